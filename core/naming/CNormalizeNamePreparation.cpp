// Writing one name part as a DBMS needs it: plainly or enclosed.

#include "naming/CNormalizeName.h"

#include "naming/AsciiText.h"
#include "naming/NamingDescriptionAccess.h"
#include "objects/IYVDBDatabaseInfo2.h"
#include "registry/IdentifierCharactersAndLengths.h"
#include "registry/IdentifierEnclosing.h"
#include "registry/YVDBDatabaseType.h"
#include "registry/YVDBNamesHelper.h"
#include "registry/YVDBObjectKinds.h"

#include "YVEUTF8.h"
#include "YVEUnicodeChar.h"

#include <limits>

namespace {

// Matched in full and without regard to case by IsInvalidParamName; PrepareAnew consults the list
// for parameter names of PostgreSQL only.
const char* const kInvalidParamNames[] = {
    "BETWEEN",   "BIGINT",    "BIT",           "CHAR",      "CHARACTER", "COALESCE",  "DEC",           "DECIMAL",
    "EXISTS",    "EXTRACT",   "FLOAT",         "GREATEST",  "GROUPING",  "INOUT",     "INT",           "INTEGER",
    "INTERVAL",  "LEAST",     "NATIONAL",      "NCHAR",     "NONE",      "NORMALIZE", "NULLIF",        "NUMERIC",
    "OUT",       "OVERLAY",   "POSITION",      "PRECISION", "REAL",      "ROW",       "SETOF",         "SMALLINT",
    "TIME",      "TIMESTAMP", "TREAT",         "TRIM",      "VALUES",    "VARCHAR",   "XMLATTRIBUTES", "XMLELEMENT",
    "XMLEXISTS", "XMLFOREST", "XMLNAMESPACES", "XMLPARSE",  "XMLPI",     "XMLROOT",   "XMLSERIALIZE",  "XMLTABLE",
    "ISNULL",    "QUERY"};

// The whole name has to match: "out" is found, "out_1" is not.
bool IsInvalidParamName(const Yve::U8CString& name)
{
    for (const char* word : kInvalidParamNames)
        if (YVDBNaming::EqualsIgnoringCase(name, word))
            return true;
    return false;
}

PreparedNameCache::Entry Plain(Yve::U8CString text)
{
    PreparedNameCache::Entry prepared;
    prepared.result = std::move(text);
    return prepared;
}

} // namespace

// Goes through Prepare with recording on, so a column that ends up in double quotes also gets an
// entry in m_ReportMap.
Yve::U8CString CNormalizeName::PrepareSingleObjectName(Yve::U8CString name, uint64_t kind,
                                                       std::shared_ptr<IYVDBDatabaseInfo2> dbInfo, uint64_t flags)
{
    const Operation operation(*this);
    return Prepare(name, kind, dbInfo, flags, true);
}

// Picks the facts of the description, answers from the prepared-name cache where that is allowed,
// and otherwise has PrepareAnew do the work. An empty name returns at once, before any facts,
// session or cache are touched.
Yve::U8CString CNormalizeName::Prepare(const Yve::U8CString& name, uint64_t kind,
                                       const std::shared_ptr<IYVDBDatabaseInfo2>& dbInfo, uint64_t flags, bool record)
{
    if (name.IsEmpty())
        return Yve::U8CString();
    // The bound descriptions' facts follow their identities (the caller's
    // public operation asked for them); another description is asked now.
    DescriptionFacts asked;
    // Points at the local facts until the description turns out to be a bound one. The comparison
    // is by address and the target comes first, so a description bound on both sides counts as the
    // target.
    const DescriptionFacts* facts = &asked;
    if (dbInfo && dbInfo.get() == m_TargetFacts.info)
        facts = &m_TargetFacts;
    else if (dbInfo && dbInfo.get() == m_SourceFacts.info)
        facts = &m_SourceFacts;
    else
        ReadFacts(dbInfo, asked);
    // The session is asked every time: a description may be given another.
    if (dbInfo)
        ReadLocaleOptionOf(YVDBNaming::SessionOf(dbInfo));

    // Parameter names and the case test read settings the cache does not watch.
    const bool cached = facts != &asked && (flags & (kPrepareParameterNames | kPrepareCaseTest)) == 0;
    // Part of the cache key: the same name, kind and flags can be written differently for the
    // source and for the target.
    const bool target = facts == &m_TargetFacts;
    if (cached) {
        // Remembered results depend on the reserved-word template and on the locale, so both are
        // handed over before the lookup. The locale option was read just above for the same
        // reason.
        m_Remembered.preparedNames.Validate(m_ReservedWordTemplate, m_DatabaseLocale);
        if (const PreparedNameCache::Held* known = m_Remembered.preparedNames.Find(target, kind, flags, name)) {
            const Yve::U8CString result = known->Result();
            // The report entry is a side effect that the cached text alone would not repeat, so a
            // hit has to record the quoted column again.
            if (record && known->quotedColumn)
                RecordQuotedColumn(known->Unenclosed(), result);
            return result;
        }
    }
    PreparedNameCache::Entry prepared = PrepareAnew(name, kind, dbInfo, *facts, flags);
    if (record && prepared.quotedColumn)
        RecordQuotedColumn(prepared.Unenclosed(), prepared.result);
    if (!cached)
        return prepared.result;
    // Stored before the result is moved out below; the other way round the cache would keep a
    // moved-from text. The quotedColumn mark is stored even when this call does not record, so
    // that a later hit can.
    m_Remembered.preparedNames.Store(target, kind, flags, name, prepared);
    return std::move(prepared.result);
}

// Files the column under its unenclosed name, with the enclosed text as the converted one. A
// second call for the same key replaces the earlier entry.
void CNormalizeName::RecordQuotedColumn(const Yve::U8CString& unenclosed, const Yve::U8CString& enclosed)
{
    CObjects key;
    key.name = unenclosed;
    key.type = YVDB_DBO_COLUMN;
    // The hash is computed after name and type are set and before the key is used in the map.
    updateHashValue(key);
    m_ReportMap[key] = CConvertedName{enclosed, kReasonQuoted};
}

// Works in a fixed order: clean the text, swap in a parameter's target name, decide on enclosing
// by characters, then by case, then by reserved words, and finally build the text. Each step sees
// the text as the previous one left it.
PreparedNameCache::Entry CNormalizeName::PrepareAnew(const Yve::U8CString& name, uint64_t kind,
                                                     const std::shared_ptr<IYVDBDatabaseInfo2>& dbInfo,
                                                     const DescriptionFacts& facts, uint64_t flags)
{
    PreparedNameCache::Entry prepared;
    const DB_VERSION_INFO version = facts.version;
    const int64_t dbms = version.dbType;
    // Copies, because a reserved-word template may replace both marks for this one name.
    Yve::U8CString open = facts.open;
    Yve::U8CString close = facts.close;

    // Read from the inside out: old delimiters are trimmed first, then the text is escaped, then
    // characters not valid for the kind are deleted.
    Yve::U8CString working = DeleteNotValidChar(EscIdentifier(version, TrimDelimited(name)), kind, version);

    if (flags & kPrepareParameterNames) {
        Yve::U8CString key = working;
        const int dot = working.Find(".");
        // Splits at the first dot and strips the double quotes from both halves: "P"."X" gives the
        // key P.X and leaves X as the working text. The owner is gone from then on, even when the
        // map has no entry for the key.
        if (dot >= 0) {
            Yve::U8CString owner = working.Left(dot);
            owner.Trim("\"");
            working = working.Mid(dot + 1);
            working.Trim("\"");
            key = owner + "." + working;
        }
        const auto target = m_ParamTargetNames.find(key);
        if (target != m_ParamTargetNames.end())
            working = target->second;
    }

    bool enclose = false;
    if (!(flags & kPrepareSkipCharacterTests)) {
        if (IsIdentifierInUtf8(working)) {
            // The first character has a rule of its own; the characters after it share another
            // one.
            auto firstRule = m_Remembered.characterRules.For(NotAllowedCharacterCache::Test::FirstPosition, version,
                                                             kind, m_DatabaseLocale);
            auto laterRule = m_Remembered.characterRules.For(NotAllowedCharacterCache::Test::LaterPositionPostgresAscii,
                                                             version, kind, m_DatabaseLocale);
            bool sawLetter = false;
            bool walkedToEnd = true;
            const std::string& bytes = working.bytes();
            for (size_t offset = 0; offset < bytes.size();) {
                size_t length = 1;
                const uint32_t codepoint = Yve::utf8_to_codepoint(bytes.c_str() + offset, &length);
                // A length of zero would keep the loop on the same byte forever.
                if (length == 0)
                    length = 1;
                if (Yve::UChar::iswalpha(codepoint))
                    sawLetter = true;
                if (offset == 0) {
                    if (firstRule.IsNotAllowed(codepoint))
                        enclose = true;
                } else if (laterRule.IsNotAllowed(codepoint)) {
                    // One disallowed character settles the matter, so the rest of the name is not
                    // read.
                    enclose = true;
                    walkedToEnd = false;
                    break;
                }
                offset += length;
            }
            // MySQL and Ingres need a name without a single letter enclosed, such as 2024. The
            // test holds only if the walk reached the end, as a letter might otherwise follow
            // unseen.
            if (walkedToEnd && !sawLetter && !enclose && (dbms == YVDB_DB_MySQL || dbms == YVDB_DB_INGRES))
                enclose = true;
        } else {
            const std::string& bytes = working.bytes();
            // The casts keep bytes above 127 from reaching the test as negative values.
            if (!bytes.empty() &&
                IsDBMSNotAllowedCharFPos(version, kind, static_cast<unsigned char>(bytes[0]), m_DatabaseLocale))
                enclose = true;
            // Starts at 0 again, so the first byte has to pass the general test as well as the
            // first-position one.
            for (size_t offset = 0; !enclose && offset < bytes.size(); ++offset)
                if (IsDBMSNotAllowedChar(version, kind, static_cast<unsigned char>(bytes[offset]), m_DatabaseLocale,
                                         false))
                    enclose = true;
        }
    }

    if (flags & kPrepareCaseTest) {
        Yve::U8CString upper = working;
        Yve::U8CString lower = working;
        upper.MakeUpper();
        lower.MakeLower();
        // For these DBMSs only mixed case calls for enclosing: Emp is enclosed, EMP and emp are
        // not.
        if ((dbms == YVDB_DB_ORA || dbms == YVDB_DB_DB2 || dbms == YVDB_DB_SAP_HANA || dbms == YVDB_DB_HIRDB) &&
            working != upper && working != lower)
            enclose = true;
        // The description's own setting is stricter: with 1 anything not wholly upper case is
        // enclosed, with 2 anything not wholly lower case.
        const long identifierCase = YVDBNaming::IdentifierCaseOf(dbInfo);
        if (identifierCase == 1 && working != upper)
            enclose = true;
        if (identifierCase == 2 && working != lower)
            enclose = true;
    }

    if (flags & kPrepareAlwaysEnclose)
        enclose = true;

    // Set for Oracle only. With kPrepareDataTypeText it lets a type name leave unenclosed although
    // it is reserved or failed a character test.
    bool dataTypeWord = false;
    // Most names have nothing for the data-type test to trim: the Oracle
    // reserved-word answer for the name itself is then known already.
    bool nameReservedKnown = false;
    bool nameReserved = false;
    Yve::U8CString nameAsAsked;
    if (dbms == YVDB_DB_ORA) {
        // The sets are ASCII, so trimming bytes trims code points, and an
        // ASCII text is found in the bytes where it is found in the text.
        std::string_view bytes(working.bytes());
        // Peels a length off a type in three steps: NUMBER(10,2) becomes NUMBER(10,2 then NUMBER(
        // then NUMBER. If nothing is left, npos + 1 wraps to 0 and the view is empty. The view
        // points into working, which must not change while it is in use.
        bytes = bytes.substr(0, bytes.find_last_not_of(") ") + 1);
        bytes = bytes.substr(0, bytes.find_last_not_of("0123456789,- ") + 1);
        bytes = bytes.substr(0, bytes.find_last_not_of("(") + 1);
        Yve::U8CString word(bytes.data(), bytes.size());
        // Only an untrimmed word is the name itself; for EMP1 the test sees EMP, and that answer
        // must not be reused for the name.
        const bool untrimmed = bytes.size() == working.bytes().size();
        const bool wordReserved = IsReservedWord(word, YVDBMakeVersionInfo(YVDB_DB_ORA, -1));
        dataTypeWord = wordReserved || bytes.find("INTERVAL") != std::string_view::npos ||
                       bytes.find("NVARCHAR2") != std::string_view::npos ||
                       bytes.find("NCHAR") != std::string_view::npos ||
                       bytes.find("TIMESTAMP") != std::string_view::npos;
        if (untrimmed) {
            nameReservedKnown = true;
            nameReserved = wordReserved;
            nameAsAsked = std::move(word); // as the reserved-word test left it
        }
    }

    const bool dataTypeText = (flags & kPrepareDataTypeText) != 0;
    bool reserved = false;
    if (flags & kPrepareParameterNames) {
        if (dbms == YVDB_DB_POSTGRESQL) {
            if (dataTypeText && working == "Rowid") {
                working = "ROWID";
                enclose = true;
            }
            reserved = IsInvalidParamName(name);
        }
    } else {
        // Between two bound sides of the same DBMS kind the reserved-word test is skipped, and
        // reserved stays false.
        const bool sameKinds = m_Source && m_Target && SourceVersion().dbType == TargetVersion().dbType;
        if (!sameKinds) {
            if (nameReservedKnown) {
                // The same name asked of the same list: the same answer, and
                // the same rewriting of the name.
                reserved = nameReserved;
                if (nameAsAsked.bytes() != working.bytes())
                    working = nameAsAsked;
            } else {
                reserved = IsReservedWord(working, version);
            }
            if (dataTypeText && working == "Rowid")
                working = "ROWID";
        }
    }

    if (reserved) {
        // The template surrounds the marker with its own text: with [%RWORD%] the marker is at 1,
        // open becomes [ and close is what follows the 7 characters of the marker. A template of
        // the bare marker keeps the usual enclosing, and so does a DBMS other than the target's.
        const int marker = m_ReservedWordTemplate.Find("%RWORD%");
        if (dbms == TargetVersion().dbType && marker >= 0 && m_ReservedWordTemplate != "%RWORD%") {
            open = m_ReservedWordTemplate.Left(marker);
            close = m_ReservedWordTemplate.Mid(marker + 7);
        }
        if (dataTypeText && dataTypeWord)
            return Plain(std::move(working));
        enclose = true;
    } else {
        if (dataTypeText && working == "Rowid")
            working = "ROWID";
        if (!enclose)
            return Plain(std::move(working));
        if (dataTypeText && dataTypeWord)
            return Plain(std::move(working));
    }

    // Text with dynamic markers from a SQL Server source stays plain, whatever the tests above
    // decided.
    if (SourceVersion().dbType == YVDB_DB_MSSQL && m_Source && YVDBNaming::HasDynamicMarkers(working))
        return Plain(std::move(working));
    prepared.result = open + working + close;
    // Only double quotes count; a column enclosed in other marks is not reported.
    if (open == "\"" && kind == YVDB_DBO_COLUMN) {
        prepared.quotedColumn = true;
        // Counted in bytes and without the marks: 5 for "Order".
        prepared.unenclosedLength = static_cast<uint32_t>(working.bytes().size());
    }
    return prepared;
}

Yve::U8CString CNormalizeName::PrepareSingleObjectNameSource(Yve::U8CString name, uint64_t kind,
                                                             std::shared_ptr<IYVDBDatabaseInfo2> dbInfo)
{
    const int64_t dbms = YVDBNaming::IdentityOf(dbInfo).dbType;
    // Only Oracle has its data type names prepared; for the others the text goes back unchanged.
    if (kind == YVDB_DBO_DATATYPE_BY_NAME) {
        if (dbms == YVDB_DB_ORA)
            return PrepareSingleObjectName(name, YVDB_DBO_DATATYPE_BY_NAME, dbInfo, kPrepareDataTypeText);
        return name;
    }
    const bool plainCase = dbms == YVDB_DB_DB2 || dbms == YVDB_DB_SAP_HANA || dbms == YVDB_DB_HIRDB ||
                           dbms == YVDB_DB_ACCESS || dbms == YVDB_DB_SYBASE || dbms == YVDB_DB_MySQL ||
                           dbms == YVDB_DB_INGRES ||
                           YVDB::NamesHelper::getInstance().isApp(static_cast<uint64_t>(dbms));
    return PrepareSingleObjectName(name, kind, dbInfo, plainCase ? 3 : 1);
}

// Prepares each dot-separated part on its own and puts the dots back. A null text counts as empty.
// An empty part stays empty, so a..b keeps both dots.
Yve::U8CString CNormalizeName::PrepareObjectName(const char* text, std::shared_ptr<IYVDBDatabaseInfo2> dbInfo,
                                                 uint64_t flags)
{
    const Yve::U8CString whole(text ? text : "");
    if (whole.IsEmpty())
        return "";
    // The parts carry no kind, so none of them is reported as a quoted column.
    const uint64_t noKind = std::numeric_limits<uint64_t>::max();
    const std::string& bytes = whole.bytes();
    Yve::U8CString result;
    size_t start = 0;
    for (;;) {
        // Searching bytes is enough, since a dot byte cannot occur inside a longer UTF-8 sequence.
        const size_t dot = bytes.find('.', start);
        const Yve::U8CString part(bytes.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        result += PrepareSingleObjectName(part, noKind, dbInfo, flags);
        if (dot == std::string::npos)
            break;
        result += ".";
        start = dot + 1;
    }
    return result;
}
