// Qualified names: database, schema, object and member of one source name
// rewritten for the target, with the DBMS-pair rules and options around the
// conversion of the name path.

#include "naming/CNormalizeName.h"

#include "naming/AsciiText.h"
#include "naming/NamingDescriptionAccess.h"
#include "objects/IYVDBDatabaseInfo2.h"
#include "options/CYVDBOptionWrapper.h"
#include "registry/IdentifierEnclosing.h"
#include "registry/NamingHelpers.h"
#include "registry/YVDBDatabaseType.h"
#include "registry/YVDBObjectKinds.h"

#include <limits>
#include <utility>

namespace {

// The largest unsigned value; AssignLevelCodes turns it into -1 when it narrows the kind to an
// int.
constexpr uint64_t kNoKind = std::numeric_limits<uint64_t>::max();

const OptionName kConvertDatabaseToSchema("CONVERT_DATABASE_TO_SCHEMA");
const OptionName kConvertPackageToSchema("CONVERT_PACKAGE_TO_SCHEMA");
const OptionName kConvertDblinkToSchema("CONVERT_DBLINK_TO_SCHEMA");
const OptionName kSchemaToObjectName("SCHEMA_TO_OBJ_NAME");

using YVDBNamingHelpers::CodepointText;
using YVDBNamingHelpers::IsAsciiDigits;
using YVDBNamingHelpers::IsMySqlFamily;
using YVDBNamingHelpers::IsOneOf;
using YVDBNamingHelpers::kEmptyLevel;

// The DBMS type alone is not enough: other Sybase subtypes do not get the rules that ask this.
bool IsSybaseAse(const DB_VERSION_INFO& version)
{
    return version.dbType == YVDB_DB_SYBASE && version.subType == 1;
}

} // namespace

// Rewrites the four parts in place and returns 0, kMissingObjectName or kNoFreeName. Whether
// database and schema were supplied is judged here by their being non-empty, before any step fills
// or clears them.
int CNormalizeName::NormalizeName(uint64_t kind, Yve::U8CString& database, Yve::U8CString& schema,
                                  Yve::U8CString& object, Yve::U8CString& member, Yve::U8CString objectTarget,
                                  Yve::U8CString memberTarget, Yve::U8CString context, bool record, double level)
{
    const Operation operation(*this);
    // A copy, because schema is a reference that the steps overwrite, while MergeSchemaIntoObject
    // may still need the value it had on entry.
    const Yve::U8CString entrySchema = schema;
    const bool databaseSupplied = !database.IsEmpty();
    const bool schemaSupplied = !schema.IsEmpty();
    return NormalizeQualified(kind, database, schema, object, member, objectTarget, memberTarget, context, record,
                              level, databaseSupplied, schemaSupplied, entrySchema);
}

// Same work as NormalizeName, but the caller says which parts were supplied and what the schema
// was on entry. That matters when the parts were already changed before this call. The other three
// entry values are not used.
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

// One qualified name on its way through NormalizeQualified: the caller's
// parts, the pair it is converted for, and what the steps before the
// conversion leave for the steps after it.
struct CNormalizeName::QualifiedName
{
    // May change on the way: a name without a kind becomes a table in NormalizeQualified.
    uint64_t kind;
    // The four parts are references to the caller's texts, so a step's change is visible to the
    // caller at once, even if a later step ends with an error code.
    Yve::U8CString& database;
    Yve::U8CString& schema;
    Yve::U8CString& object;
    Yve::U8CString& member;
    const Yve::U8CString& context;
    const DB_VERSION_INFO sourceVersion;
    const DB_VERSION_INFO targetVersion;
    bool convertDatabaseToSchema = false;
    bool convertPackageToSchema = false;
    bool linkConverted = false; // a database link's target became the schema
    // What the schema, object and member levels are in the name path.
    int schemaCode = YVDB_DBO_SCHEMA;
    // Both codes stay -1 where AssignLevelCodes has nothing to say about the level.
    int objectCode = -1;
    int memberCode = -1;
};

// Runs the steps in an order they depend on: fix the source name, convert the whole path, then
// place schema and database, apply the rules of the kind and quote last. The steps share the
// QualifiedName and the scratch lists in m_Scratch.
int CNormalizeName::NormalizeQualified(uint64_t kind, Yve::U8CString& database, Yve::U8CString& schema,
                                       Yve::U8CString& object, Yve::U8CString& member,
                                       const Yve::U8CString& objectTarget, const Yve::U8CString& memberTarget,
                                       const Yve::U8CString& context, bool record, double level, bool databaseSupplied,
                                       bool schemaSupplied, const Yve::U8CString& entrySchema)
{
    QualifiedName name{kind, database, schema, object, member, context, SourceVersion(), TargetVersion()};
    // These names are finished here: they skip conversion and quoting, and nothing is recorded for
    // them.
    if (TakeTargetsOwnName(name))
        return 0;
    SetDefaultDboSchema(name);
    // Options are read only for the names the target does not fix.
    name.convertDatabaseToSchema = SourceBool(kConvertDatabaseToSchema);
    name.convertPackageToSchema = SourceBool(kConvertPackageToSchema);
    // Comes before the substitution and before the key, so the substitution sees the chosen schema
    // and the report entry is filed under it.
    ChooseSourceSchema(name);
    SubstituteBoundIdentifiers(name);
    CObjects key;
    // Joined before the conversion, because the parts hold the target's names afterwards.
    key.name = JoinParts(name.schema, name.object, name.member);

    // Any value other than zero counts, a negative one too.
    m_NonZeroLevel = level != 0.0;
    // A name without a kind and without a member is a table.
    if (name.kind == kNoKind && !name.object.IsEmpty() && name.member.IsEmpty())
        name.kind = YVDB_DBO_TABLE;
    // Needs the final kind, so it follows the table default above. It can also clear the schema,
    // which the key has already taken in.
    AssignLevelCodes(name);
    key.type = name.kind;
    updateHashValue(key);
    // Ends before the conversion; no report entry is written.
    if (LacksItsTable(name))
        return kMissingObjectName;

    uint64_t reasons = ApplyKindRulesBefore(name, key);

    // The name path converted as one name, then split back into the parts.
    const Yve::U8CString fixedTarget = BuildNamePath(name, objectTarget, memberTarget, databaseSupplied);
    // The path has at least the database and schema levels, so back() is valid.
    const int lastCode = m_Scratch.pathTypes.back();
    const CConvertedName converted = NormalizeObjectAt(lastCode, m_Scratch.pathTypes, m_Scratch.pathNames, fixedTarget,
                                                       name.context, nullptr, &m_Scratch.convertedParts);
    // Checked before the converted parts are taken over, so on failure the caller's parts still
    // hold the source name as the earlier steps left it.
    if (m_UniqueNameFailed)
        return kNoFreeName;
    TakeConvertedParts(converted.name, name);

    OmitSchemaWhereAsked(name, schemaSupplied);
    // The merge goes before the database move, which would otherwise overwrite the schema that is
    // to be joined to the object.
    const bool schemaMerged = MergeSchemaIntoObject(name, converted.reasons, entrySchema);
    // A schema set for temporary tables wins: the database must not replace it.
    if (!SetTemporaryTableSchema(name))
        MoveDatabaseIntoSchema(name, schemaMerged);
    // Goes last of the schema steps, since MoveDatabaseIntoSchema still reads the database.
    DropDatabaseAndOmittedSchema(name, databaseSupplied);

    reasons |= ApplyKindRulesAfter(name, key);
    QuoteForTarget(name);

    reasons |= converted.reasons;
    // The key is moved because this is its last use. The entry holds the parts after quoting, with
    // the reasons of the conversion and of both rounds of kind rules combined.
    if (record)
        m_ReportMap[std::move(key)] = CConvertedName{JoinParts(name.schema, name.object, name.member), reasons};
    return 0;
}

// Returns true for names the target defines itself, which must not be converted. DUAL for Oracle
// loses its other parts unless it came from Oracle, in which case it stays as written. For DB2,
// SAP HANA and HiRDB the schemas SYSIBM and SESSION are kept and the database is dropped.
bool CNormalizeName::TakeTargetsOwnName(QualifiedName& name)
{
    const int64_t source = name.sourceVersion.dbType;
    const int64_t target = name.targetVersion.dbType;
    if (target == YVDB_DB_ORA && YVDBNaming::EqualsIgnoringCase(name.object, "dual")) {
        if (source != YVDB_DB_ORA) {
            name.database.Empty();
            name.schema.Empty();
            name.member.Empty();
            name.object = "dual";
        }
        return true;
    }
    if (IsOneOf(target, {YVDB_DB_DB2, YVDB_DB_SAP_HANA, YVDB_DB_HIRDB})) {
        if (YVDBNaming::EqualsIgnoringCase(name.schema, "SYSIBM")) {
            name.database.Empty();
            name.schema = Yve::U8CString("\"") + name.schema + "\"";
            return true;
        }
        if (YVDBNaming::EqualsIgnoringCase(name.schema, "SESSION")) {
            name.database.Empty();
            return true;
        }
    }
    return false;
}

// Fills only an empty schema. The schemaSupplied flag was settled earlier, so a dbo set here still
// counts as not supplied in OmitSchemaWhereAsked.
void CNormalizeName::SetDefaultDboSchema(QualifiedName& name)
{
    if (name.sourceVersion.dbType == YVDB_DB_INFORMIX && name.targetVersion.dbType == YVDB_DB_MSSQL &&
        name.context == "1" && name.schema.IsEmpty())
        name.schema = "dbo";
}

void CNormalizeName::ChooseSourceSchema(QualifiedName& name)
{
    // Text options are read where they are used: reading one never traces.
    if (SourceInt(kConvertDblinkToSchema) == 1 && !name.database.IsEmpty() &&
        name.database != SourceText("DATABASE_NAME")) {
        YVDB::TextToTextMap linkTargets;
        CYVDBOptionWrapper::GetOptSetParam<YVDB::TextToTextMap>(m_Source.get(), "DBLINK_TARGET_NAME", linkTargets);
        // A database other than the configured one is treated as a link. With a map from
        // sales_link to SALES the schema becomes SALES; without an entry the link's own name is
        // used.
        const auto linked = linkTargets.find(name.database);
        name.schema = linked != linkTargets.end() ? linked->second : name.database;
        name.linkConverted = true;
    }
    // The schema is dropped for these sources whatever the caller passed.
    if (IsMySqlFamily(name.sourceVersion.dbType))
        name.schema.Empty();
    // A dotted alias text becomes one enclosed schema text, so its dots do not read as separators:
    // dbo.emp becomes [dbo.emp] where the marks are brackets. If both object and member contain a
    // dot, the member wins because it is tested last.
    if (name.kind == YVDB_DBO_ALIAS) {
        const Yve::U8CString open = CodepointText(GetDBMSEncloseCharOpen(name.targetVersion));
        const Yve::U8CString close = CodepointText(GetDBMSEncloseCharClose(name.targetVersion));
        if (!name.object.IsEmpty() && name.object.Find(".") >= 0)
            name.schema = open + name.object + close;
        if (!name.member.IsEmpty() && name.member.Find(".") >= 0)
            name.schema = open + name.member + close;
    }
}

void CNormalizeName::SubstituteBoundIdentifiers(QualifiedName& name) const
{
    // Without bound identifiers the substitution gives the parts back as they are.
    if (m_BoundIdentifiers.empty())
        return;
    const Identifiers path{name.schema, name.object, name.member};
    const Identifiers bound = GetIdentifiers(path.begin(), path.end());
    // A longer substitution than the three parts has no place.
    Yve::U8CString* parts[] = {&name.schema, &name.object, &name.member};
    // A shorter substitution leaves the remaining parts unchanged.
    for (size_t index = 0; index < bound.size() && index < 3; ++index)
        *parts[index] = bound[index];
}

// Decides what each part stands for in the name path. The order of the branches matters: the
// special cases of C# targets and aliases have to be caught before the general comparison with
// YVDB_DBO_EVENT.
void CNormalizeName::AssignLevelCodes(QualifiedName& name)
{
    const uint64_t kind = name.kind;
    const int kindCode = static_cast<int>(static_cast<int64_t>(kind));
    const bool csTarget = name.targetVersion.dbType == YVDB_DB_CS;
    // For a C# class the name sits in the schema part with no object, so that level is the class.
    // For a function the schema is the class and the object the function.
    if (csTarget && kind == YVDB_DBO_CLASS && !name.schema.IsEmpty() && name.object.IsEmpty()) {
        name.schemaCode = YVDB_DBO_CLASS;
    } else if (csTarget && kind == YVDB_DBO_FUNCTION && !name.schema.IsEmpty() && !name.object.IsEmpty()) {
        name.schemaCode = YVDB_DBO_CLASS;
        name.objectCode = YVDB_DBO_FUNCTION;
    } else if (kind == YVDB_DBO_ALIAS && !name.object.IsEmpty()) {
        name.schemaCode = YVDB_DBO_CLASS;
        name.objectCode = YVDB_DBO_ALIAS;
    } else if (kind == YVDB_DBO_ALIAS && IsAsciiDigits(name.schema)) {
        // An alias whose schema is only digits, such as 12, has no real schema; the text is
        // dropped and the level gets no kind.
        name.schemaCode = -1;
        name.schema.Empty();
    } else if (kind == YVDB_DBO_ALIAS) {
        name.schemaCode = YVDB_DBO_SCHEMA;
    } else if (kind == YVDB_DBO_VARIABLE || kind == YVDB_DBO_CURSOR) {
        // Variables and cursors are members of a routine, so the object level above them is a
        // stored procedure rather than a table.
        name.objectCode = YVDB_DBO_STORED_PROCEDURE;
        name.memberCode = kindCode;
    } else if (kind <= YVDB_DBO_EVENT) {
        // Kinds up to this value are objects themselves, and their members are columns. The
        // comparison relies on the numeric order of the kinds.
        name.objectCode = kindCode;
        name.memberCode = YVDB_DBO_COLUMN;
    } else {
        // The remaining kinds are members of a table, or of a user-defined type when the context
        // says so. A name that still has no kind ends here too, with -1 as its member code.
        name.objectCode = name.context == "UdtAttribute" ? YVDB_DBO_USER_DEFINED_TYPE : YVDB_DBO_TABLE;
        name.memberCode = kindCode;
    }
}

// True when the object level should be a table but its name is empty, as for a member given
// without object and kind. AssignLevelCodes must have run.
bool CNormalizeName::LacksItsTable(const QualifiedName& name)
{
    if (name.objectCode != YVDB_DBO_TABLE || !name.object.IsEmpty())
        return false;
    const int64_t source = name.sourceVersion.dbType;
    const int64_t target = name.targetVersion.dbType;
    // Three cases may go on without a table name: SQL Server to DB2, SAP HANA or HiRDB when the
    // database becomes the schema, Sybase with subtype 1 to any target, and Neoview to Teradata.
    const bool letThrough = (name.convertDatabaseToSchema && source == YVDB_DB_MSSQL &&
                             IsOneOf(target, {YVDB_DB_DB2, YVDB_DB_SAP_HANA, YVDB_DB_HIRDB})) ||
                            IsSybaseAse(name.sourceVersion) ||
                            (source == YVDB_DB_NEOVIEW && target == YVDB_DB_TERADATA);
    return !letThrough;
}

// Hands the source name to the rule of its kind before the conversion and returns the reason bits
// for the report, or 0 for a kind without a rule. Its counterpart ApplyKindRulesAfter does not
// cover exactly the same kinds.
uint64_t CNormalizeName::ApplyKindRulesBefore(QualifiedName& name, CObjects& key)
{
    Yve::U8CString& schema = name.schema;
    Yve::U8CString& object = name.object;
    Yve::U8CString& member = name.member;
    const Yve::U8CString& context = name.context;
    switch (name.kind) {
    case YVDB_DBO_TABLE:
        return NormalizeTableBefore(schema, object, context, key);
    case YVDB_DBO_COLUMN:
        return NormalizeColumnBefore(schema, object, member, context, key);
    case YVDB_DBO_PRIMARY_KEY:
        return NormalizePrimaryKeyBefore(schema, object, member, context, key);
    case YVDB_DBO_REFERENCES_CONSTRAINT:
        return NormalizeReferenceConstraintBefore(schema, object, member, context, key);
    case YVDB_DBO_INDEX:
        return NormalizeIndexBefore(schema, object, member, context, key);
    case YVDB_DBO_CURSOR:
        // Every @ is replaced, so @cur becomes v_cur; the change gives no reason bit.
        member.Replace("@", "v_");
        return 0;
    case YVDB_DBO_VIEW:
        return NormalizeViewBefore(schema, object, context, key);
    case YVDB_DBO_SYNONYM:
        return NormalizeSynonymBefore(schema, object, context, key);
    case YVDB_DBO_USER_ACCOUNT:
        return NormalizeUserAccountBefore(schema, object, context, key);
    case YVDB_DBO_SEQUENCE:
        return NormalizeSequenceBefore(schema, object, context, key);
    case YVDB_DBO_STORED_PROCEDURE:
        return NormalizeStoredProcBefore(schema, object, context, key);
    case YVDB_DBO_FUNCTION:
        return NormalizeFunctBefore(schema, object, context, key);
    case YVDB_DBO_TRIGGER:
        return NormalizeTriggerBefore(schema, object, context, key);
    case YVDB_DBO_PACKAGE:
        return NormalizePackageBefore(schema, object, context, key);
    case YVDB_DBO_EXCEPTION:
        return NormalizeExceptionBefore(schema, object, context, key);
    case YVDB_DBO_EVENT:
        return NormalizeEventBefore(schema, object, context, key);
    case YVDB_DBO_VARIABLE:
        return NormalizeVariableBefore(schema, object, member, context, key);
    default:
        return 0;
    }
}

// Fills the two parallel lists, level kinds and level texts, and returns the target text the
// conversion has to use, empty if there is none. The lists must stay equally long.
Yve::U8CString CNormalizeName::BuildNamePath(const QualifiedName& name, const Yve::U8CString& objectTarget,
                                             const Yve::U8CString& memberTarget, bool databaseSupplied)
{
    // Lists of the converter, kept from name to name so their room is reused.
    KindPath& types = m_Scratch.pathTypes;
    Identifiers& names = m_Scratch.pathNames;
    types.clear();
    names.clear();
    // Database and schema are present in every path, with kEmptyLevel standing in for a missing
    // text, because TakeConvertedParts assigns the parts by their position. A real database text
    // goes in only for Informix and only if it was supplied.
    types.push_back(YVDB_DBO_DATABASE);
    names.push_back(!name.database.IsEmpty() && databaseSupplied && name.sourceVersion.dbType == YVDB_DB_INFORMIX
                        ? name.database
                        : Yve::U8CString(kEmptyLevel));
    types.push_back(name.schemaCode);
    names.push_back(name.schema.IsEmpty() ? Yve::U8CString(kEmptyLevel) : name.schema);
    Yve::U8CString fixedTarget;
    // Tells whether index 2 is the object. The prefix below depends on it: for a temporary table
    // orders becomes tmptblorders, while a member at that place must stay as it is.
    bool objectLevelAdded = false;
    // A column with a target for its object but none for itself: the object's target must not be
    // taken for the column's, so no fixed target is passed on.
    if (!objectTarget.IsEmpty() && memberTarget.IsEmpty() && name.kind == YVDB_DBO_COLUMN) {
        types.push_back(name.objectCode);
        names.push_back(name.object);
        objectLevelAdded = true;
    } else {
        if (!name.object.IsEmpty()) {
            types.push_back(name.objectCode);
            names.push_back(name.object);
            objectLevelAdded = true;
        }
        fixedTarget = objectTarget;
    }
    if (!name.member.IsEmpty()) {
        types.push_back(name.memberCode);
        names.push_back(name.member);
        // Object target T and member target C give T.C; without an object target the member's
        // stands alone.
        fixedTarget = fixedTarget.IsEmpty() ? memberTarget : fixedTarget + "." + memberTarget;
    }
    // Only the object level carries the temporary-table prefix.
    if (name.objectCode == YVDB_DBO_TABLE && name.context == "temp" && objectLevelAdded)
        names[2] = Yve::U8CString("tmptbl") + names[2];
    return fixedTarget;
}

// Reads the parts back by count, the reverse of BuildNamePath. The database level at index 0 is
// skipped, so name.database keeps the value it had.
void CNormalizeName::TakeConvertedParts(const Yve::U8CString& converted, QualifiedName& name)
{
    Identifiers& convertedParts = m_Scratch.convertedParts;
    // Has to live as long as the reference below, which binds either to it or to the converter's
    // own list. Splitting the joined text is needed only when that list cannot be used.
    Identifiers splitParts;
    Identifiers& parts = KeepPartsOfJoined(convertedParts)
                             ? convertedParts
                             : (splitParts = SplitIdentifier(converted, name.targetVersion));
    // Both lists are scratch: their texts are moved out.
    if (parts.size() == 4) {
        name.schema = std::move(parts[1]);
        name.object = std::move(parts[2]);
        name.member = std::move(parts[3]);
    } else if (parts.size() == 3) {
        name.schema = std::move(parts[1]);
        name.object = std::move(parts[2]);
        name.member.Empty();
    } else if (parts.size() == 2) {
        // Two parts are a database and an object, so schema and member are cleared.
        name.schema.Empty();
        name.object = std::move(parts[1]);
        name.member.Empty();
    } else {
        // Any other count leaves only the last part, as the member; an empty list clears all three
        // texts.
        name.schema.Empty();
        name.object.Empty();
        name.member = parts.empty() ? Yve::U8CString() : std::move(parts.back());
    }
    for (Yve::U8CString* part : {&name.schema, &name.object, &name.member})
        if (part->bytes().find(kEmptyLevel) != std::string::npos)
            part->Replace(kEmptyLevel, "");
}

// Clears the schema in four cases: it was not supplied and may be omitted, an Informix database is
// to take its place, an Oracle package conversion lets it be omitted, or the name is an alias. In
// the Informix case a schema taken from a database link is spared.
void CNormalizeName::OmitSchemaWhereAsked(QualifiedName& name, bool schemaSupplied)
{
    const int64_t source = name.sourceVersion.dbType;
    const int64_t target = name.targetVersion.dbType;
    if ((!schemaSupplied && !name.convertDatabaseToSchema && OmitsSchema(name.schema)) ||
        (source == YVDB_DB_INFORMIX && name.convertDatabaseToSchema && !name.linkConverted) ||
        (source == YVDB_DB_ORA && name.convertPackageToSchema && OmitsSchema(name.schema)) ||
        name.kind == YVDB_DBO_ALIAS)
        name.schema.Empty();
    // For this pair only the member remains. The option is tested last, so it is read only when
    // the pair and the member call for it.
    if (source == YVDB_DB_ORA && target == YVDB_DB_HPNonStop && !name.member.IsEmpty() && SourceBool("EMPTY_SCHEMA")) {
        name.schema.Empty();
        name.object.Empty();
    }
}

// Puts the schema in front of the object: HR and EMP give HR_EMP with an empty schema. Returns
// true only if that happened, which MoveDatabaseIntoSchema needs to know because the schema is
// empty by then.
bool CNormalizeName::MergeSchemaIntoObject(QualifiedName& name, uint64_t conversionReasons,
                                           const Yve::U8CString& entrySchema)
{
    if (name.kind == YVDB_DBO_ALIAS || !SourceBool(kSchemaToObjectName) || OmitsSchema(name.schema))
        return false;
    const int64_t source = name.sourceVersion.dbType;
    // The conversion omitted the schema; the object takes the one the name came with.
    if ((source == YVDB_DB_MSSQL || IsSybaseAse(name.sourceVersion)) && IsMySqlFamily(name.targetVersion.dbType) &&
        (conversionReasons & kReasonSchemaOmitted))
        name.schema = entrySchema;
    if (name.schema.IsEmpty())
        return false;
    // Without this the object's quotes would end up in the middle, as in HR_"EMP".
    name.object.Trim("\"");
    name.object = name.schema + "_" + name.object;
    name.schema.Empty();
    return true;
}

// Applies to Sybase with subtype 1 going to Oracle. True means the schema is final and the
// database is not to be moved into it; with an empty TEMP_TAB_SCHEMA the usual steps go on.
bool CNormalizeName::SetTemporaryTableSchema(QualifiedName& name)
{
    if (!IsSybaseAse(name.sourceVersion) || name.targetVersion.dbType != YVDB_DB_ORA)
        return false;
    const Yve::U8CString temporarySchema = SourceText("TEMP_TAB_SCHEMA");
    if (!temporarySchema.IsEmpty() && !OmitsSchema(name.schema) && name.objectCode == YVDB_DBO_TABLE &&
        YVDBNaming::EqualsIgnoringCase(name.context, "temp")) {
        name.schema = temporarySchema;
        return true;
    }
    return false;
}

// Lets the database, or OUTSCHEMA if that is set, become the schema. With database sales, no
// OUTSCHEMA and the suffix _x the schema is sales_x and the database is empty.
void CNormalizeName::MoveDatabaseIntoSchema(QualifiedName& name, bool schemaMerged)
{
    // After a link conversion the database was a link and the schema already comes from it, so
    // nothing is moved. A merged schema counts as present although its text is now empty.
    if (name.kind != YVDB_DBO_ALIAS && name.convertDatabaseToSchema && !name.linkConverted &&
        (!OmitsSchema(name.schema) || schemaMerged)) {
        const Yve::U8CString outSchema = SourceText("OUTSCHEMA");
        name.schema = outSchema.IsEmpty() ? name.database : outSchema;
        name.database.Empty();
        // An empty schema gets no suffix; otherwise the suffix alone would pass for a schema name.
        if (!name.schema.IsEmpty())
            name.schema += SourceText("SCHEMA_SUFFIX");
    }
}

// Keeps the database only for SQL Server and for subtype 1 of Sybase and DB2, and only if it was
// supplied and the schema is not omitted. Aliases lose it in every case.
void CNormalizeName::DropDatabaseAndOmittedSchema(QualifiedName& name, bool databaseSupplied)
{
    if (name.kind == YVDB_DBO_ALIAS) {
        name.database.Empty();
    } else {
        const DB_VERSION_INFO& targetVersion = name.targetVersion;
        const int64_t target = targetVersion.dbType;
        const bool keepsDatabase = target == YVDB_DB_MSSQL ||
                                   (target == YVDB_DB_SYBASE && targetVersion.subType == 1) ||
                                   (target == YVDB_DB_DB2 && targetVersion.subType == 1);
        // Has to be worked out while the schema still has its text; the last step of this method
        // may clear it.
        const bool databaseStays = !OmitsSchema(name.schema) && databaseSupplied && keepsDatabase;
        if (!databaseStays)
            name.database.Empty();
    }
    if (OmitsSchema(name.schema))
        name.schema.Empty();
}

// Runs on the converted parts, after schema and database have found their places and before
// quoting, so these rules see the texts without the quotes QuoteForTarget adds. Returns reason
// bits like its counterpart.
uint64_t CNormalizeName::ApplyKindRulesAfter(QualifiedName& name, CObjects& key)
{
    Yve::U8CString& schema = name.schema;
    Yve::U8CString& object = name.object;
    Yve::U8CString& member = name.member;
    const Yve::U8CString& context = name.context;
    switch (name.kind) {
    case YVDB_DBO_FUNCTION:
        return NormalizeFunctAfter(schema, object, context, key);
    case YVDB_DBO_PRIMARY_KEY:
        return NormalizePrimaryKeyAfter(schema, object, member, context, key);
    case YVDB_DBO_REFERENCES_CONSTRAINT:
        return NormalizeReferenceConstraintAfter(schema, object, member, context, key);
    case YVDB_DBO_INDEX:
        return NormalizeIndexAfter(schema, object, member, context, key);
    case YVDB_DBO_CURSOR:
        return NormalizeCursorAfter(schema, object, member, context, key);
    case YVDB_DBO_CLASS:
        // The only rule for classes: these targets get the class name in lower case, without a
        // reason bit.
        if (IsOneOf(name.targetVersion.dbType, {YVDB_DB_JAVA, YVDB_DB_ANDROID, YVDB_DB_JPL, YVDB_DB_NEOVIEW,
                                                YVDB_DB_HPNonStop, YVDB_DB_VERTICA_ANALYTIC_DATABASE}))
            object.MakeLower();
        return 0;
    case YVDB_DBO_VARIABLE:
        return NormalizeVariableAfter(schema, object, member, context, key);
    case YVDB_DBO_TABLE:
        return NormalizeTableAfter(schema, object, context, key);
    case YVDB_DBO_VIEW:
        return NormalizeViewAfter(schema, object, context, key);
    case YVDB_DBO_SYNONYM:
        return NormalizeSynonymAfter(schema, object, context, key);
    case YVDB_DBO_USER_ACCOUNT:
        return NormalizeUserAccountAfter(schema, object, context, key);
    case YVDB_DBO_SEQUENCE:
        return NormalizeSequenceAfter(schema, object, context, key);
    case YVDB_DBO_STORED_PROCEDURE:
        return NormalizeStoredProcAfter(schema, object, context, key);
    case YVDB_DBO_TRIGGER:
        return NormalizeTriggerAfter(schema, object, context, key);
    case YVDB_DBO_PACKAGE:
        return NormalizePackageAfter(schema, object, context, key);
    case YVDB_DBO_EXCEPTION:
        return NormalizeExceptionAfter(schema, object, context, key);
    case YVDB_DBO_EVENT:
        return NormalizeEventAfter(schema, object, context, key);
    case YVDB_DBO_COLUMN:
        return NormalizeColumnAfter(schema, object, member, context, key);
    default:
        return 0;
    }
}

void CNormalizeName::QuoteForTarget(QualifiedName& name)
{
    // Names in these source languages may contain hyphens, which Oracle would read as minus signs:
    // WS-TOTAL becomes "WS-TOTAL". A member that already contains a double quote is left alone, so
    // it is not quoted twice.
    if (name.targetVersion.dbType == YVDB_DB_ORA &&
        IsOneOf(name.sourceVersion.dbType, {YVDB_DB_COBOL, YVDB_DB_PACBASE, YVDB_DB_IBM_RPG, YVDB_DB_TELON_COBOL,
                                            YVDB_DB_NATURAL, YVDB_DB_ABAP4, YVDB_DB_JCL, YVDB_DB_IBM_CL}) &&
        name.member.Find("-") >= 0 && name.member.Find("\"") < 0)
        name.member = Yve::U8CString("\"") + name.member + "\"";
    // Skips the kinds from schema to variable. A name still without a kind lies above that range
    // and is therefore passed on.
    if (name.kind < YVDB_DBO_SCHEMA || name.kind > YVDB_DBO_VARIABLE)
        QuoteSaphanaIdentifier(name.schema, name.object, name.member);
}
