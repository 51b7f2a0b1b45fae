// Qualified names: database, schema, object and member of one source name
// rewritten for the target, with the DBMS-pair rules and options around the
// conversion of the name path.

#include "naming/CNormalizeName.h"

#include "naming/AsciiText.h"
#include "naming/NamingDescriptionAccess.h"
#include "objects/IYVDBDatabaseInfo2.h"
#include "options/CYVDBOptionWrapper.h"
#include "registry/IdentifierEnclosing.h"
#include "registry/YVDBDatabaseType.h"
#include "registry/YVDBObjectKinds.h"

#include "YVEUTF8.h"

#include <limits>
#include <utility>

namespace {

constexpr const char* kEmptyLevel = "dunmereempty";
constexpr uint64_t kNoKind = std::numeric_limits<uint64_t>::max();

const OptionName kConvertDatabaseToSchema("CONVERT_DATABASE_TO_SCHEMA");
const OptionName kConvertPackageToSchema("CONVERT_PACKAGE_TO_SCHEMA");
const OptionName kConvertDblinkToSchema("CONVERT_DBLINK_TO_SCHEMA");
const OptionName kSchemaToObjectName("SCHEMA_TO_OBJ_NAME");

bool IsOneOf(int64_t value, std::initializer_list<int64_t> values)
{
    for (int64_t candidate : values)
        if (candidate == value)
            return true;
    return false;
}

bool IsAsciiDigits(const Yve::U8CString& text)
{
    for (unsigned char byte : text.bytes())
        if (byte < '0' || byte > '9')
            return false;
    return true;
}

Yve::U8CString CodepointText(uint32_t codepoint)
{
    if (codepoint == 0)
        return "";
    char buffer[5] = {0};
    Yve::utf8_from_codepoint(codepoint, buffer);
    return buffer;
}

} // namespace

int CNormalizeName::NormalizeName(uint64_t kind, Yve::U8CString& database, Yve::U8CString& schema,
                                  Yve::U8CString& object, Yve::U8CString& member, Yve::U8CString objectTarget,
                                  Yve::U8CString memberTarget, Yve::U8CString context, bool record, double level)
{
    const Operation operation(*this);
    const Yve::U8CString entrySchema = schema;
    const bool databaseSupplied = !database.IsEmpty();
    const bool schemaSupplied = !schema.IsEmpty();
    return NormalizeQualified(kind, database, schema, object, member, objectTarget, memberTarget, context, record,
                              level, databaseSupplied, schemaSupplied, entrySchema);
}

int CNormalizeName::NormalizeQualifiedIdentifier(uint64_t kind, Yve::U8CString& database, Yve::U8CString& schema,
                                                 Yve::U8CString& object, Yve::U8CString& member,
                                                 Yve::U8CString objectTarget, Yve::U8CString memberTarget,
                                                 Yve::U8CString context, bool record, double level,
                                                 bool databaseSupplied, bool schemaSupplied,
                                                 Yve::U8CString /*entryDatabase*/, Yve::U8CString entrySchema,
                                                 Yve::U8CString /*entryObject*/, Yve::U8CString /*entryMember*/)
{
    const Operation operation(*this);
    return NormalizeQualified(kind, database, schema, object, member, objectTarget, memberTarget, context, record,
                              level, databaseSupplied, schemaSupplied, entrySchema);
}

int CNormalizeName::NormalizeQualified(uint64_t kind, Yve::U8CString& database, Yve::U8CString& schema,
                                       Yve::U8CString& object, Yve::U8CString& member,
                                       const Yve::U8CString& objectTarget, const Yve::U8CString& memberTarget,
                                       const Yve::U8CString& context, bool record, double level, bool databaseSupplied,
                                       bool schemaSupplied, const Yve::U8CString& entrySchema)
{
    const DB_VERSION_INFO sourceVersion = SourceVersion();
    const DB_VERSION_INFO targetVersion = TargetVersion();
    const int64_t source = sourceVersion.dbType;
    const int64_t target = targetVersion.dbType;
    const bool aseSource = source == YVDB_DB_SYBASE && sourceVersion.subType == 1;
    const bool mySqlFamilyTarget = IsOneOf(target, {YVDB_DB_MySQL, YVDB_DB_SingleStoreDB, YVDB_DB_INGRES});

    // 1-3: fixed names of particular targets.
    if (target == YVDB_DB_ORA && YVDBNaming::EqualsIgnoringCase(object, "dual")) {
        if (source != YVDB_DB_ORA) {
            database.Empty();
            schema.Empty();
            member.Empty();
            object = "dual";
        }
        return 0;
    }
    if (IsOneOf(target, {YVDB_DB_DB2, YVDB_DB_SAP_HANA, YVDB_DB_HIRDB})) {
        if (YVDBNaming::EqualsIgnoringCase(schema, "SYSIBM")) {
            database.Empty();
            schema = Yve::U8CString("\"") + schema + "\"";
            return 0;
        }
        if (YVDBNaming::EqualsIgnoringCase(schema, "SESSION")) {
            database.Empty();
            return 0;
        }
    }
    if (source == YVDB_DB_INFORMIX && target == YVDB_DB_MSSQL && context == "1" && schema.IsEmpty())
        schema = "dbo";

    // 4-7: databases, links and packages as schemas.
    const bool convertDatabaseToSchema = SourceBool(kConvertDatabaseToSchema);
    const bool convertPackageToSchema = SourceBool(kConvertPackageToSchema);
    const int convertDblinkToSchema = SourceInt(kConvertDblinkToSchema);
    // Text options are read where they are used: reading one never traces.
    bool linkConverted = false;
    if (convertDblinkToSchema == 1 && !database.IsEmpty() && database != SourceText("DATABASE_NAME")) {
        YVDB::TextToTextMap linkTargets;
        CYVDBOptionWrapper::GetOptSetParam<YVDB::TextToTextMap>(m_Source.get(), "DBLINK_TARGET_NAME", linkTargets);
        const auto linked = linkTargets.find(database);
        schema = linked != linkTargets.end() ? linked->second : database;
        linkConverted = true;
    }
    if (IsOneOf(source, {YVDB_DB_MySQL, YVDB_DB_SingleStoreDB, YVDB_DB_INGRES}))
        schema.Empty();
    if (kind == YVDB_DBO_ALIAS) {
        const Yve::U8CString open = CodepointText(GetDBMSEncloseCharOpen(targetVersion));
        const Yve::U8CString close = CodepointText(GetDBMSEncloseCharClose(targetVersion));
        if (!object.IsEmpty() && object.Find(".") >= 0)
            schema = open + object + close;
        if (!member.IsEmpty() && member.Find(".") >= 0)
            schema = open + member + close;
    }

    // 8: bound identifiers; a longer substitution than the three parts has no place.
    CObjects key;
    key.type = kind;
    // Without bound identifiers the substitution gives the parts back as they are.
    if (!m_BoundIdentifiers.empty()) {
        const Identifiers path{schema, object, member};
        const Identifiers bound = GetIdentifiers(path.begin(), path.end());
        Yve::U8CString* parts[] = {&schema, &object, &member};
        for (size_t index = 0; index < bound.size() && index < 3; ++index)
            *parts[index] = bound[index];
    }
    key.name = JoinParts(schema, object, member);

    m_NonZeroLevel = level != 0.0;
    if (kind == kNoKind && !object.IsEmpty() && member.IsEmpty())
        kind = YVDB_DBO_TABLE;

    // 11: level codes.
    int schemaCode = YVDB_DBO_SCHEMA;
    int objectCode = -1;
    int memberCode = -1;
    const int kindCode = static_cast<int>(static_cast<int64_t>(kind));
    if (target == YVDB_DB_CS && kind == YVDB_DBO_CLASS && !schema.IsEmpty() && object.IsEmpty()) {
        schemaCode = YVDB_DBO_CLASS;
    } else if (target == YVDB_DB_CS && kind == YVDB_DBO_FUNCTION && !schema.IsEmpty() && !object.IsEmpty()) {
        schemaCode = YVDB_DBO_CLASS;
        objectCode = YVDB_DBO_FUNCTION;
    } else if (kind == YVDB_DBO_ALIAS && !object.IsEmpty()) {
        schemaCode = YVDB_DBO_CLASS;
        objectCode = YVDB_DBO_ALIAS;
    } else if (kind == YVDB_DBO_ALIAS && IsAsciiDigits(schema)) {
        schemaCode = -1;
        schema.Empty();
    } else if (kind == YVDB_DBO_ALIAS) {
        schemaCode = YVDB_DBO_SCHEMA;
    } else if (kind == YVDB_DBO_VARIABLE || kind == YVDB_DBO_CURSOR) {
        objectCode = YVDB_DBO_STORED_PROCEDURE;
        memberCode = kindCode;
    } else if (kind <= YVDB_DBO_EVENT) {
        objectCode = kindCode;
        memberCode = YVDB_DBO_COLUMN;
    } else {
        objectCode = context == "UdtAttribute" ? YVDB_DBO_USER_DEFINED_TYPE : YVDB_DBO_TABLE;
        memberCode = kindCode;
    }
    key.type = kind;
    updateHashValue(key);

    // 12: a table-level name without its table.
    if (objectCode == YVDB_DBO_TABLE && object.IsEmpty()) {
        const bool letThrough = (convertDatabaseToSchema && source == YVDB_DB_MSSQL &&
                                 IsOneOf(target, {YVDB_DB_DB2, YVDB_DB_SAP_HANA, YVDB_DB_HIRDB})) ||
                                aseSource || (source == YVDB_DB_NEOVIEW && target == YVDB_DB_TERADATA);
        if (!letThrough)
            return kMissingObjectName;
    }

    // 13: rules before the conversion.
    uint64_t reasons = 0;
    switch (kind) {
    case YVDB_DBO_TABLE:
        reasons |= NormalizeTableBefore(schema, object, context, key);
        break;
    case YVDB_DBO_COLUMN:
        reasons |= NormalizeColumnBefore(schema, object, member, context, key);
        break;
    case YVDB_DBO_PRIMARY_KEY:
        reasons |= NormalizePrimaryKeyBefore(schema, object, member, context, key);
        break;
    case YVDB_DBO_REFERENCES_CONSTRAINT:
        reasons |= NormalizeReferenceConstraintBefore(schema, object, member, context, key);
        break;
    case YVDB_DBO_INDEX:
        reasons |= NormalizeIndexBefore(schema, object, member, context, key);
        break;
    case YVDB_DBO_CURSOR:
        member.Replace("@", "v_");
        break;
    case YVDB_DBO_VIEW:
        reasons |= NormalizeViewBefore(schema, object, context, key);
        break;
    case YVDB_DBO_SYNONYM:
        reasons |= NormalizeSynonymBefore(schema, object, context, key);
        break;
    case YVDB_DBO_USER_ACCOUNT:
        reasons |= NormalizeUserAccountBefore(schema, object, context, key);
        break;
    case YVDB_DBO_SEQUENCE:
        reasons |= NormalizeSequenceBefore(schema, object, context, key);
        break;
    case YVDB_DBO_STORED_PROCEDURE:
        reasons |= NormalizeStoredProcBefore(schema, object, context, key);
        break;
    case YVDB_DBO_FUNCTION:
        reasons |= NormalizeFunctBefore(schema, object, context, key);
        break;
    case YVDB_DBO_TRIGGER:
        reasons |= NormalizeTriggerBefore(schema, object, context, key);
        break;
    case YVDB_DBO_PACKAGE:
        reasons |= NormalizePackageBefore(schema, object, context, key);
        break;
    case YVDB_DBO_EXCEPTION:
        reasons |= NormalizeExceptionBefore(schema, object, context, key);
        break;
    case YVDB_DBO_EVENT:
        reasons |= NormalizeEventBefore(schema, object, context, key);
        break;
    case YVDB_DBO_VARIABLE:
        reasons |= NormalizeVariableBefore(schema, object, member, context, key);
        break;
    default:
        break;
    }

    // 14-15: the name path.
    // Lists of the converter, kept from name to name so their room is reused.
    KindPath& types = m_Scratch.pathTypes;
    Identifiers& names = m_Scratch.pathNames;
    types.clear();
    names.clear();
    types.push_back(YVDB_DBO_DATABASE);
    names.push_back(
        !database.IsEmpty() && databaseSupplied && source == YVDB_DB_INFORMIX ? database : Yve::U8CString(kEmptyLevel));
    types.push_back(schemaCode);
    names.push_back(schema.IsEmpty() ? Yve::U8CString(kEmptyLevel) : schema);
    Yve::U8CString fixedTarget;
    bool objectLevelAdded = false;
    if (!objectTarget.IsEmpty() && memberTarget.IsEmpty() && kind == YVDB_DBO_COLUMN) {
        types.push_back(objectCode);
        names.push_back(object);
        objectLevelAdded = true;
    } else {
        if (!object.IsEmpty()) {
            types.push_back(objectCode);
            names.push_back(object);
            objectLevelAdded = true;
        }
        fixedTarget = objectTarget;
    }
    if (!member.IsEmpty()) {
        types.push_back(memberCode);
        names.push_back(member);
        fixedTarget = fixedTarget.IsEmpty() ? memberTarget : fixedTarget + "." + memberTarget;
    }
    // Only the object level carries the temporary-table prefix.
    if (objectCode == YVDB_DBO_TABLE && context == "temp" && objectLevelAdded)
        names[2] = Yve::U8CString("tmptbl") + names[2];

    // 16-17: the conversion, split back into the parts.
    const int lastCode = types.back();
    Identifiers& convertedParts = m_Scratch.convertedParts;
    const CConvertedName converted =
        NormalizeObjectAt(lastCode, types, names, fixedTarget, context, nullptr, &convertedParts);
    if (m_UniqueNameFailed)
        return kNoFreeName;
    Identifiers splitParts;
    Identifiers& parts = KeepPartsOfJoined(convertedParts)
                             ? convertedParts
                             : (splitParts = SplitIdentifier(converted.name, targetVersion));
    // Both lists are scratch: their texts are moved out.
    if (parts.size() == 4) {
        schema = std::move(parts[1]);
        object = std::move(parts[2]);
        member = std::move(parts[3]);
    } else if (parts.size() == 3) {
        schema = std::move(parts[1]);
        object = std::move(parts[2]);
        member.Empty();
    } else if (parts.size() == 2) {
        schema.Empty();
        object = std::move(parts[1]);
        member.Empty();
    } else {
        schema.Empty();
        object.Empty();
        member = parts.empty() ? Yve::U8CString() : std::move(parts.back());
    }
    for (Yve::U8CString* part : {&schema, &object, &member})
        if (part->bytes().find(kEmptyLevel) != std::string::npos)
            part->Replace(kEmptyLevel, "");

    // 18-24: schema and database options.
    if ((!schemaSupplied && !convertDatabaseToSchema && OmitsSchema(schema)) ||
        (source == YVDB_DB_INFORMIX && convertDatabaseToSchema && !linkConverted) ||
        (source == YVDB_DB_ORA && convertPackageToSchema && OmitsSchema(schema)) || kind == YVDB_DBO_ALIAS)
        schema.Empty();
    if (source == YVDB_DB_ORA && target == YVDB_DB_HPNonStop && !member.IsEmpty() && SourceBool("EMPTY_SCHEMA")) {
        schema.Empty();
        object.Empty();
    }
    bool schemaMerged = false;
    if (kind != YVDB_DBO_ALIAS && SourceBool(kSchemaToObjectName) && !OmitsSchema(schema)) {
        if ((source == YVDB_DB_MSSQL || aseSource) && mySqlFamilyTarget && (converted.reasons & kReasonSchemaOmitted))
            schema = entrySchema;
        if (!schema.IsEmpty()) {
            object.Trim("\"");
            object = schema + "_" + object;
            schema.Empty();
            schemaMerged = true;
        }
    }
    bool temporarySchemaSet = false;
    if (aseSource && target == YVDB_DB_ORA) {
        const Yve::U8CString temporarySchema = SourceText("TEMP_TAB_SCHEMA");
        if (!temporarySchema.IsEmpty() && !OmitsSchema(schema) && objectCode == YVDB_DBO_TABLE &&
            YVDBNaming::EqualsIgnoringCase(context, "temp")) {
            schema = temporarySchema;
            temporarySchemaSet = true;
        }
    }
    if (!temporarySchemaSet && kind != YVDB_DBO_ALIAS && convertDatabaseToSchema && !linkConverted &&
        (!OmitsSchema(schema) || schemaMerged)) {
        const Yve::U8CString outSchema = SourceText("OUTSCHEMA");
        schema = outSchema.IsEmpty() ? database : outSchema;
        database.Empty();
        if (!schema.IsEmpty())
            schema += SourceText("SCHEMA_SUFFIX");
    }
    if (kind == YVDB_DBO_ALIAS) {
        database.Empty();
    } else {
        const bool keepsDatabase = target == YVDB_DB_MSSQL ||
                                   (target == YVDB_DB_SYBASE && targetVersion.subType == 1) ||
                                   (target == YVDB_DB_DB2 && targetVersion.subType == 1);
        if (!(!OmitsSchema(schema) && databaseSupplied && keepsDatabase))
            database.Empty();
    }
    if (OmitsSchema(schema))
        schema.Empty();

    // 25: rules after the conversion.
    switch (kind) {
    case YVDB_DBO_FUNCTION:
        reasons |= NormalizeFunctAfter(schema, object, context, key);
        break;
    case YVDB_DBO_PRIMARY_KEY:
        reasons |= NormalizePrimaryKeyAfter(schema, object, member, context, key);
        break;
    case YVDB_DBO_REFERENCES_CONSTRAINT:
        reasons |= NormalizeReferenceConstraintAfter(schema, object, member, context, key);
        break;
    case YVDB_DBO_INDEX:
        reasons |= NormalizeIndexAfter(schema, object, member, context, key);
        break;
    case YVDB_DBO_CURSOR:
        reasons |= NormalizeCursorAfter(schema, object, member, context, key);
        break;
    case YVDB_DBO_CLASS:
        if (IsOneOf(target, {YVDB_DB_JAVA, YVDB_DB_ANDROID, YVDB_DB_JPL, YVDB_DB_NEOVIEW, YVDB_DB_HPNonStop,
                             YVDB_DB_VERTICA_ANALYTIC_DATABASE}))
            object.MakeLower();
        break;
    case YVDB_DBO_VARIABLE:
        reasons |= NormalizeVariableAfter(schema, object, member, context, key);
        break;
    case YVDB_DBO_TABLE:
        reasons |= NormalizeTableAfter(schema, object, context, key);
        break;
    case YVDB_DBO_VIEW:
        reasons |= NormalizeViewAfter(schema, object, context, key);
        break;
    case YVDB_DBO_SYNONYM:
        reasons |= NormalizeSynonymAfter(schema, object, context, key);
        break;
    case YVDB_DBO_USER_ACCOUNT:
        reasons |= NormalizeUserAccountAfter(schema, object, context, key);
        break;
    case YVDB_DBO_SEQUENCE:
        reasons |= NormalizeSequenceAfter(schema, object, context, key);
        break;
    case YVDB_DBO_STORED_PROCEDURE:
        reasons |= NormalizeStoredProcAfter(schema, object, context, key);
        break;
    case YVDB_DBO_TRIGGER:
        reasons |= NormalizeTriggerAfter(schema, object, context, key);
        break;
    case YVDB_DBO_PACKAGE:
        reasons |= NormalizePackageAfter(schema, object, context, key);
        break;
    case YVDB_DBO_EXCEPTION:
        reasons |= NormalizeExceptionAfter(schema, object, context, key);
        break;
    case YVDB_DBO_EVENT:
        reasons |= NormalizeEventAfter(schema, object, context, key);
        break;
    case YVDB_DBO_COLUMN:
        reasons |= NormalizeColumnAfter(schema, object, member, context, key);
        break;
    default:
        break;
    }

    // 26-27: quoting rules.
    if (target == YVDB_DB_ORA &&
        IsOneOf(source, {YVDB_DB_COBOL, YVDB_DB_PACBASE, YVDB_DB_IBM_RPG, YVDB_DB_TELON_COBOL, YVDB_DB_NATURAL,
                         YVDB_DB_ABAP4, YVDB_DB_JCL, YVDB_DB_IBM_CL}) &&
        member.Find("-") >= 0 && member.Find("\"") < 0)
        member = Yve::U8CString("\"") + member + "\"";
    if (kind < YVDB_DBO_SCHEMA || kind > YVDB_DBO_VARIABLE)
        QuoteSaphanaIdentifier(schema, object, member);

    // 28: the report entry.
    reasons |= converted.reasons;
    if (record)
        m_ReportMap[std::move(key)] = CConvertedName{JoinParts(schema, object, member), reasons};
    return 0;
}
