/*
 * Answers how a DBMS quotes identifiers, along with related questions on variable prefixes,
 * delimiters, letter case, table types and ODBC type codes. The choice of quoting marks is made
 * once, in enclosingOf; the open and close functions turn its result into code points and the
 * AsChar pair narrows those to a char, so the two ends of a name match. Escaping and trimming do
 * not ask enclosingOf: the first goes by the Sybase subtype, the second by the text alone.
 */
#include "registry/IdentifierEnclosing.h"

#include "registry/YVDBDatabaseType.h"

#include "YVEUTF8.h"

#include <cstring>

namespace {

constexpr uint32_t kDoubleQuote = '"';
constexpr uint32_t kBackquote = '`';

bool unsignedGreater(int64_t value, uint64_t limit)
{
    // An unknown version of -1 becomes the largest unsigned value and so exceeds every limit used
    // here.
    return static_cast<uint64_t>(value) > limit;
}

bool unsignedAtLeast(int64_t value, uint64_t limit)
{
    return static_cast<uint64_t>(value) >= limit;
}

// SQL Server 6.50 and older quote with double quotes; 7 on, an unknown major
// version, and a minor number above 50 select brackets.
bool mssqlUsesBrackets(const DB_VERSION_INFO& identity)
{
    // Either number is enough: 6.50 fails both parts, 6.51 passes on the minor number and 7.0 on
    // the major number.
    return unsignedGreater(identity.major, 6) || unsignedGreater(identity.minor, 50);
}

// ASE: 11.x and 12.50 on (an unknown major included) use brackets, 12.0-12.49
// and 10 or older double quotes.
bool aseUsesBrackets(const DB_VERSION_INFO& identity)
{
    if (unsignedGreater(identity.major, 12))
        return true;
    // The minor number is compared as a plain integer, so 12.5 has to arrive as minor 50; a minor
    // of 5 selects double quotes. An unknown minor selects brackets.
    if (identity.major == 12)
        return unsignedAtLeast(identity.minor, 50);
    return identity.major == 11;
}

enum class Enclosing
{
    DoubleQuote,
    Brackets,
    Backquote,
    None
};

// The single place that ties an identity to its marks. A change here reaches both ends of a name
// and the char versions together.
Enclosing enclosingOf(const DB_VERSION_INFO& identity)
{
    switch (identity.dbType) {
    case YVDB_DB_MySQL:
    case YVDB_DB_ACCESS:
    case YVDB_DB_INGRES:
    case YVDB_DB_SingleStoreDB:
        return Enclosing::Backquote;
    case YVDB_DB_CS:
    case YVDB_DB_CPP:
    case YVDB_DB_C:
    case YVDB_DB_4GL_INFORMIX:
    case YVDB_DB_OBJECTIVEC:
    case YVDB_DB_IPHONE:
    case YVDB_DB_WINDOWS_PHONE_XNA:
    case YVDB_DB_WINDOWS_PHONE_SILVERLIGHT:
    case YVDB_DB_4GL_SEA:
        // Program languages have no quoted identifiers, so their opening and closing marks are 0.
        return Enclosing::None;
    case YVDB_DB_MSSQL:
        return mssqlUsesBrackets(identity) ? Enclosing::Brackets : Enclosing::DoubleQuote;
    case YVDB_DB_SYBASE:
        // Only Adaptive Server Enterprise depends on the version; other Sybase subtypes take
        // double quotes at once.
        if (identity.subType == YVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE && aseUsesBrackets(identity))
            return Enclosing::Brackets;
        return Enclosing::DoubleQuote;
    default:
        return Enclosing::DoubleQuote;
    }
}

char asSingleByte(uint32_t codepoint)
{
    // Zero means that there is no mark. It is passed on as a NUL char, so a caller has to test for
    // it before adding it to a text.
    if (codepoint == 0)
        return 0;
    // Four bytes hold the longest UTF-8 sequence. The length is taken from the returned end
    // pointer, so no terminator is needed.
    char encoded[4] = {};
    const char* end = Yve::utf8_from_codepoint(codepoint, encoded);
    // A character of several bytes cannot be one char.
    return end - encoded == 1 ? encoded[0] : '`';
}

bool isSybaseOtherThanAse(const DB_VERSION_INFO& identity)
{
    return identity.dbType == YVDB_DB_SYBASE && identity.subType != YVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE;
}

// {ODBC SQL type code, generic type id}, in the data-type registry's order:
// the ODBC 2 date and time codes come before the ODBC 3 ones, so the first
// match gives 9, 10 and 11 for date, time and timestamp.
struct OdbcGenericPair
{
    // Several codes may share one generic id; 9 and 91 both stand beside 48.
    int64_t odbcType;
    int64_t genericTypeId;
};

constexpr OdbcGenericPair kOdbcGenericPairs[] = {
    {1, 0},    {12, 1},   {-1, 4},   {-8, 8},   {-9, 9},   {-10, 10}, {3, 25},   {2, 26},   {5, 34},    {4, 35},
    {7, 42},   {6, 43},   {8, 46},   {-7, 27},  {-6, 33},  {-5, 37},  {-2, 16},  {-3, 17},  {-4, 20},   {9, 48},
    {91, 48},  {10, 49},  {92, 49},  {11, 53},  {93, 53},  {101, 61}, {107, 62}, {102, 63}, {103, 64},  {108, 65},
    {109, 66}, {110, 67}, {104, 69}, {111, 70}, {112, 71}, {105, 72}, {113, 73}, {106, 74}, {-11, 103},
};
static_assert(sizeof(kOdbcGenericPairs) / sizeof(kOdbcGenericPairs[0]) == 39, "39 ODBC pairs");

// The answer for a generic id that the table does not hold.
constexpr int64_t kSqlVarchar = 12;

} // namespace

uint32_t GetDBMSEncloseCharOpen(DB_VERSION_INFO identity)
{
    switch (enclosingOf(identity)) {
    case Enclosing::Backquote:
        return kBackquote;
    case Enclosing::Brackets:
        return '[';
    case Enclosing::None:
        return 0;
    case Enclosing::DoubleQuote:
        break;
    }
    // The double-quote case leaves the switch to end here, which also gives a result for a value
    // outside the enumeration.
    return kDoubleQuote;
}

uint32_t GetDBMSEncloseCharClose(DB_VERSION_INFO identity)
{
    switch (enclosingOf(identity)) {
    case Enclosing::Backquote:
        return kBackquote;
    case Enclosing::Brackets:
        return ']';
    case Enclosing::None:
        return 0;
    case Enclosing::DoubleQuote:
        break;
    }
    return kDoubleQuote;
}

char GetDBMSEncloseOpenAsChar(DB_VERSION_INFO identity)
{
    return asSingleByte(GetDBMSEncloseCharOpen(identity));
}

char GetDBMSEncloseCloseAsChar(DB_VERSION_INFO identity)
{
    return asSingleByte(GetDBMSEncloseCharClose(identity));
}

// Doubles the double quotes inside a name and adds none around it: a"b becomes a""b. It must run
// before the name is enclosed, or the outer quotes would be doubled too. Adaptive Server
// Enterprise and all other DBMSs get the name back unchanged.
Yve::U8CString EscIdentifier(DB_VERSION_INFO identity, const Yve::U8CString& identifier)
{
    Yve::U8CString result(identifier);
    if (isSybaseOtherThanAse(identity))
        result.Replace("\"", "\"\"");
    return result;
}

// Reverses EscIdentifier under the same Sybase condition. The outer quotes must be gone already,
// since an empty quoted name, "", would shrink to a single quote.
Yve::U8CString UnEscIdentifier(DB_VERSION_INFO identity, const Yve::U8CString& identifier)
{
    Yve::U8CString result(identifier);
    if (isSybaseOtherThanAse(identity))
        result.Replace("\"\"", "\"");
    return result;
}

bool IsIdentifierQuoted(const char* name, DB_VERSION_INFO /*identity*/, const char* quote)
{
    // An empty quote would match every name, because comparing zero characters always reports
    // equality.
    if (quote == nullptr || *quote == '\0')
        return false;
    const size_t quoteLength = std::strlen(quote);
    // Only the start is compared, so [abc without a closing bracket counts as quoted when the
    // quote is "[".
    return name != nullptr && std::strncmp(name, quote, quoteLength) == 0;
}

Yve::U8CString TrimDelimited(const Yve::U8CString& identifier)
{
    // Every delimiter opens with one of these bytes; most names open with none.
    const char lead = identifier.bytes().empty() ? '\0' : identifier.bytes()[0];
    // A cheap way out for plain names, taken before any substring is built.
    if (lead != '[' && lead != '"' && lead != '`')
        return identifier;
    const int length = identifier.GetLength();
    // A lone quote is its own first and last character; without this check it would count as a
    // pair and ask for a middle part of length -1.
    if (length <= 1)
        return identifier;
    const Yve::U8CString first = identifier.Left(1);
    const Yve::U8CString last = identifier.Right(1);
    // Has to come before the single marks: "[name]" also starts and ends with a double quote, and
    // the later test would leave [name]. At length 4 the text "[]" gives an empty name.
    if (length >= 4 && identifier.Left(2).compare("\"[") == 0 && identifier.Right(2).compare("]\"") == 0)
        return identifier.Mid(2, length - 4);
    // Both ends must belong to the same pair, so a mixed text such as [a" is returned as it is.
    const bool brackets = first.compare("[") == 0 && last.compare("]") == 0;
    const bool doubleQuotes = first.compare("\"") == 0 && last.compare("\"") == 0;
    const bool backquotes = first.compare("`") == 0 && last.compare("`") == 0;
    // Takes off one layer only: [my table] has 10 characters, and the 8 from position 1 give my
    // table. Doubled quotes inside remain for UnEscIdentifier.
    if (brackets || doubleQuotes || backquotes)
        return identifier.Mid(1, length - 2);
    return identifier;
}

Yve::U8CString DBMSVariablePrefix(DB_VERSION_INFO identity)
{
    switch (identity.dbType) {
    case YVDB_DB_PERVASIVE:
        return Yve::U8CString(":");
    case YVDB_DB_MSSQL:
    case YVDB_DB_SYBASE:
    case YVDB_DB_COMMON:
        return Yve::U8CString("@");
    default:
        return Yve::U8CString();
    }
}

Yve::U8CString GetDBMStatementDelimeter(DB_VERSION_INFO identity)
{
    switch (identity.dbType) {
    case YVDB_DB_DB2:
    case YVDB_DB_PERVASIVE:
    case YVDB_DB_HIRDB:
    case YVDB_DB_SAP_HANA:
        return Yve::U8CString();
    default:
        return Yve::U8CString(";");
    }
}

// A guess from the DBMS kind alone: neither version nor subtype is looked at and no server is
// asked. DB2 is not listed and so gets upper case.
uint16_t YVDBGetIdentifierCaseGuess(DB_VERSION_INFO identity)
{
    switch (identity.dbType) {
    case YVDB_DB_POSTGRESQL:
    case YVDB_DB_ENTERPRISEDB:
    case YVDB_DB_GREENPLUM:
    case YVDB_DB_VPOSTGRES:
        return kIdentifierCaseLower;
    case YVDB_DB_CS:
    case YVDB_DB_CPP:
    case YVDB_DB_C:
    case YVDB_DB_OBJECTIVEC:
    case YVDB_DB_IPHONE:
    case YVDB_DB_WINDOWS_PHONE_XNA:
    case YVDB_DB_WINDOWS_PHONE_SILVERLIGHT:
        return kIdentifierCaseSensitive;
    case YVDB_DB_ORA:
    case YVDB_DB_MSSQL:
    case YVDB_DB_SYBASE:
    case YVDB_DB_MySQL:
    case YVDB_DB_PERVASIVE:
    case YVDB_DB_INFORMIX:
    case YVDB_DB_HIRDB:
    case YVDB_DB_ACCESS:
    case YVDB_DB_VB:
    case YVDB_DB_VBNET:
    case YVDB_DB_TERADATA:
    case YVDB_DB_FIREBIRD:
    case YVDB_DB_INGRES:
    case YVDB_DB_SEABASE:
    case YVDB_DB_FOXPRO:
    case YVDB_DB_4GL_INFORMIX:
    case YVDB_DB_PROGRESS:
    case YVDB_DB_4GL_PROGRESS:
    case YVDB_DB_OPENEDGE_ABL:
    case YVDB_DB_PASCAL:
    case YVDB_DB_PASCAL_FRM:
    case YVDB_DB_PBScripts:
    case YVDB_DB_SQR:
    case YVDB_DB_VBFORCRYSTAL:
    case YVDB_DB_CRYSTAL:
    case YVDB_DB_4D:
    case YVDB_DB_DELPHI:
    case YVDB_DB_DELPHI_DFM:
    case YVDB_DB_4GL_SEA:
    case YVDB_DB_PROGRESS_REPORTS:
    case YVDB_DB_SingleStoreDB:
        return kIdentifierCaseMixed;
    default:
        return kIdentifierCaseUpper;
    }
}

// The lists differ from the unquoted ones: Oracle is mixed there but case-sensitive here, and
// PostgreSQL goes from lower case to case-sensitive.
uint16_t YVDBGetQuotedIdentifierCaseGuess(DB_VERSION_INFO identity)
{
    switch (identity.dbType) {
    case YVDB_DB_MSSQL:
    case YVDB_DB_SYBASE:
    case YVDB_DB_MySQL:
    case YVDB_DB_PERVASIVE:
    case YVDB_DB_INFORMIX:
    case YVDB_DB_HIRDB:
    case YVDB_DB_ACCESS:
    case YVDB_DB_TERADATA:
    case YVDB_DB_FIREBIRD:
    case YVDB_DB_INGRES:
    case YVDB_DB_FOXPRO:
    case YVDB_DB_4GL_INFORMIX:
    case YVDB_DB_4GL_PROGRESS:
    case YVDB_DB_PLI:
    case YVDB_DB_SingleStoreDB:
        return kIdentifierCaseMixed;
    case YVDB_DB_DB2:
        // DB2 is the one kind here where the subtype counts; 0 gives mixed case and any other
        // value case-sensitive names.
        return identity.subType == 0 ? kIdentifierCaseMixed : kIdentifierCaseSensitive;
    default:
        return kIdentifierCaseSensitive;
    }
}

// Returns a comma-separated list in a string literal, which the caller must not free or change.
const char* GetYVDBDBTableType(uint64_t kind, uint64_t subtype)
{
    if (kind == YVDB_DB_ACCESS)
        return "TABLE,ALIAS,SYNONYM";
    if (kind == YVDB_DB_EXCEL)
        return "TABLE,SYSTEM TABLE";
    if (kind == YVDB_DB_DB2 && subtype == static_cast<uint64_t>(YVDB_DB2_UDB_FOR_AS400_AND_iSERIES))
        return "BASE TABLE,TABLE";
    if (kind == YVDB_DB_ORA || kind == YVDB_DB_4GL_INFORMIX || kind == YVDB_DB_4GL_SEA)
        return "TABLE,SYSTEM TABLE";
    if (kind == YVDB_DB_SYBASE && subtype == static_cast<uint64_t>(YVDB_SYBASE_ADAPTIVE_SERVER_ANYWHERE))
        return "TABLE,GLOBAL TEMPORARY";
    return "TABLE";
}

int64_t YVDBToODBCDataType(DB_VERSION_INFO /*identity*/, int64_t genericTypeId)
{
    // Searches the table backwards, from generic id to ODBC code, and the first match wins: 48
    // gives 9 and not 91, so the order of the rows is part of the result.
    for (const OdbcGenericPair& pair : kOdbcGenericPairs)
        if (pair.genericTypeId == genericTypeId)
            return pair.odbcType;
    return kSqlVarchar;
}

bool IsSourceDBSupportedByConverter(DB_VERSION_INFO /*source*/, DB_VERSION_INFO /*target*/, int /*flags*/)
{
    return true;
}
