/*
 * Decides which characters an identifier may hold, how long it may be and what is stripped from
 * it, given the DBMS identity and the object kind. The four character tests work out an allowed
 * flag in a switch over dbType and return its negation. The byte tests first go through
 * prepareByteTest, which picks the classifier and may refuse at once; the code-point tests refuse
 * one range first and then use the Unicode tables. Each switch groups the DBMSs in its own way, so
 * a kind that a switch does not name takes that switch's default.
 */
#include "registry/IdentifierCharactersAndLengths.h"

#include "registry/YVDBDatabaseType.h"
#include "registry/YVDBObjectKinds.h"

#include "YVETextConversions.h"
#include "YVEUnicodeChar.h"

#include <cstring>
#include <string>

namespace {

constexpr uint64_t kObjectVariable = YVDB_DBO_VARIABLE;

// Excel refuses these in a name, compared as whole characters.
constexpr char kExcelCharacters[] = "~@#$%^&*_-+=\\}{\"';:?/><,.![]|";
// The subtraction leaves out the terminating NUL of the array.
static_assert(sizeof(kExcelCharacters) - 1 == 29, "29 Excel characters");

// Characters a file name cannot hold, removed in this order.
constexpr const char* kFileNameCharacters[] = {".", "\\", "/", ":", "*", "?", "\"", "<",
                                               ">", "|",  "[", "]", "'", "`", ";"};
static_assert(sizeof(kFileNameCharacters) / sizeof(kFileNameCharacters[0]) == 15, "15 file-name characters");

bool isExcelCharacter(uint32_t c)
{
    // Both bounds are needed. strchr also finds the terminating NUL, so 0 would count as a listed
    // character; and it narrows its argument to char, so code point 0x140 would be taken for 0x40,
    // the '@'.
    return c != 0 && c < 128 && std::strchr(kExcelCharacters, static_cast<int>(c)) != nullptr;
}

bool isOneOf(uint32_t c, const char* set)
{
    // Guarded like isExcelCharacter, which lets the code-point tests pass values far above 127
    // without a false match.
    return c != 0 && c < 128 && std::strchr(set, static_cast<int>(c)) != nullptr;
}

// Letter and digit tests of the 8-bit forms: the library's Unicode tables
// with a locale text, plain ASCII without one.
struct ByteClassifier
{
    // Set by prepareByteTest before any test is asked; true when a locale text is present.
    bool wide;
    bool letter(int c) const
    {
        // A byte above 127 taken from a signed char arrives negative. The check keeps -28 from
        // turning into 4294967268 and being looked up as a code point.
        if (wide)
            return c >= 0 && Yve::UChar::iswalpha(static_cast<uint32_t>(c));
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    }
    bool digit(int c) const
    {
        if (wide)
            return c >= 0 && Yve::UChar::iswdigit(static_cast<uint32_t>(c));
        return c >= '0' && c <= '9';
    }
    bool letterOrDigit(int c) const { return letter(c) || digit(c); }
};

// Steps common to both 8-bit tests: the Unicode code pages classify as
// Japanese, and without a locale text only ASCII can be allowed. Returns false
// when the character is refused outright.
bool prepareByteTest(Yve::U8CString& locale, bool codePageFlag, int character, ByteClassifier& classifier)
{
    // Overwrites the caller's own by-value copy. Only whether the text is empty matters
    // afterwards, so any non-empty text would select the same classifier.
    if (YVDB::DoesCodePageRequireUnicode(codePageFlag))
        locale = "japanese";
    classifier.wide = !locale.IsEmpty();
    // Without a locale text this refuses everything outside 0 to 127 before the DBMS is looked at,
    // so even Excel, whose rule only lists forbidden characters, does not accept such a byte.
    return classifier.wide || (character >= 0 && character <= 127);
}

bool letterIsAllowedFirst(uint32_t c)
{
    return Yve::UChar::iswalpha(c);
}

bool digitIsAllowedFirst(uint32_t c)
{
    return Yve::UChar::iswdigit(c);
}

// A pair comparison of (major, minor) against a first version, both unsigned,
// so that a newer major version never falls back to an older one's limits.
bool versionAtLeast(const DB_VERSION_INFO& identity, uint64_t major, uint64_t minor)
{
    // The casts turn an unknown -1 into the largest value. Against a limit of 12.2, version 12.1
    // fails on the minor number, 19.0 passes on the major number alone, and an unknown major
    // passes whatever the minor is.
    const auto identityMajor = static_cast<uint64_t>(identity.major);
    const auto identityMinor = static_cast<uint64_t>(identity.minor);
    return identityMajor > major || (identityMajor == major && identityMinor >= minor);
}

// Limits for the DB2 group. The AS/400 branch ignores the version, the z/OS branch looks at the
// major number only, and the remaining subtypes compare major and minor. Both platform branches
// return before the database check, so a database name gets a real limit there and 0 elsewhere.
int64_t db2MaxIdentifierSize(uint64_t objectKind, const DB_VERSION_INFO& identity)
{
    const auto major = static_cast<uint64_t>(identity.major);
    if (identity.subType == YVDB_DB2_UDB_FOR_AS400_AND_iSERIES) {
        if (objectKind == YVDB_DBO_USER_DEFINED_TYPE || objectKind == YVDB_DBO_CURSOR)
            return 18;
        if (objectKind == YVDB_DBO_COLUMN || objectKind == YVDB_DBO_ALIAS)
            return 30;
        return 128;
    }
    if (identity.subType == YVDB_DB2_UDB_FOR_zOS_AND_OS390) {
        // The comparison is unsigned, so an unknown major of -1 lies above 8 and gets the longer
        // limits.
        if (major <= 8) {
            if (objectKind == YVDB_DBO_TRIGGER || objectKind == YVDB_DBO_FOREIGN_KEY ||
                objectKind == YVDB_DBO_REFERENCES_CONSTRAINT)
                return 8;
            return 18;
        }
        if (objectKind == YVDB_DBO_COLUMN || objectKind == YVDB_DBO_CURSOR)
            return 30;
        return 128;
    }
    // Must come before the version check, which would otherwise answer 128 for a database from 9.5
    // on.
    if (objectKind == YVDB_DBO_DATABASE)
        return 0;
    // Long names from 9.5 on (the first version past major 8 and minor 4).
    if (versionAtLeast(identity, 9, 5))
        return 128;
    // Only versions before 9.5 get here. On 9.1 an index may have 18 characters, a column 30 and a
    // table, through the default, 128; on 9.5 all three would have 128.
    switch (objectKind) {
    case YVDB_DBO_FUNCTION:
    case YVDB_DBO_TRIGGER:
    case YVDB_DBO_USER_DEFINED_TYPE:
    case YVDB_DBO_PRIMARY_KEY:
    case YVDB_DBO_FOREIGN_KEY:
    case YVDB_DBO_REFERENCES_CONSTRAINT:
    case YVDB_DBO_UNIQUE_CONSTRAINT:
    case YVDB_DBO_CHECK_CONSTRAINT:
    case YVDB_DBO_INDEX:
    case YVDB_DBO_CURSOR:
        return 18;
    case YVDB_DBO_COLUMN:
    case YVDB_DBO_SCHEMA:
    case YVDB_DBO_ALIAS:
        return 30;
    default:
        return 128;
    }
}

} // namespace

bool IsIdentifierInUtf8(const Yve::U8CString& name)
{
    // Works on the raw bytes, so the answer does not depend on any locale; a caller can use it to
    // choose between the byte tests and the code-point tests.
    return YVDB::IsValidUTF8(name.bytes());
}

// Tests a character for any position after the first. The groups differ in the punctuation they
// add to letters and digits: '$' passes for Oracle and SQL Server, while '@' passes for SQL Server
// but is refused for Oracle.
bool IsDBMSNotAllowedChar(DB_VERSION_INFO identity, uint64_t objectKind, int character, Yve::U8CString locale,
                          bool codePage1251IsUnicode)
{
    ByteClassifier is{};
    // The classifier is usable only after this call, and a false result already means that the
    // character is refused.
    if (!prepareByteTest(locale, codePage1251IsUnicode, character, is))
        return true;
    const auto c = static_cast<uint32_t>(character);
    bool allowed = false;
    switch (identity.dbType) {
    case YVDB_DB_MySQL:
    case YVDB_DB_INFORMIX:
    case YVDB_DB_POSTGRESQL:
    case YVDB_DB_ENTERPRISEDB:
    case YVDB_DB_GREENPLUM:
    case YVDB_DB_ANTS:
    case YVDB_DB_SOLID:
    case YVDB_DB_VPOSTGRES:
    case YVDB_DB_INGRES:
    case YVDB_DB_4GL_INFORMIX:
    case YVDB_DB_4GL_SEA:
    case YVDB_DB_SingleStoreDB:
        allowed = is.letterOrDigit(character) || isOneOf(c, "_$");
        break;
    case YVDB_DB_MSSQL:
    case YVDB_DB_SYBASE:
    case YVDB_DB_INTERBASE:
    case YVDB_DB_FIREBIRD:
        allowed = is.letterOrDigit(character) || isOneOf(c, "#$@_");
        break;
    case YVDB_DB_ORA:
        allowed = is.letterOrDigit(character) || isOneOf(c, "#$_");
        break;
    case YVDB_DB_TERADATA:
    case YVDB_DB_SEABASE:
        // The colon is accepted for variables only; in a table or column name it is refused.
        allowed = is.letterOrDigit(character) || c == '_' || (objectKind == kObjectVariable && c == ':');
        break;
    case YVDB_DB_EXCEL:
        // Works by exclusion, unlike the other cases: a space passes, while the underscore, which
        // the other cases accept, is refused.
        allowed = !isExcelCharacter(c);
        break;
    // Covers DB2 among others; a DBMS with further punctuation needs a case of its own.
    default:
        allowed = is.letterOrDigit(character) || c == '_';
        break;
    }
    return !allowed;
}

// Stricter than the test for later positions in most groups: '_' may follow in an Oracle name but
// may not start one, and '@' may start a SQL Server name only when the object is a variable.
bool IsDBMSNotAllowedCharFPos(DB_VERSION_INFO identity, uint64_t objectKind, int character, Yve::U8CString locale)
{
    ByteClassifier is{};
    // This test takes no code page flag from its caller and passes false, so its outcome can
    // differ from that of the later-position test on the same system.
    if (!prepareByteTest(locale, false, character, is))
        return true;
    const auto c = static_cast<uint32_t>(character);
    const bool variable = objectKind == kObjectVariable;
    bool allowed = false;
    switch (identity.dbType) {
    case YVDB_DB_MSSQL:
    case YVDB_DB_SYBASE:
        allowed = is.letter(character) || isOneOf(c, "_#") || (variable && c == '@');
        break;
    case YVDB_DB_ORA:
    case YVDB_DB_INTERBASE:
    case YVDB_DB_FIREBIRD:
        allowed = is.letter(character) || (variable && c == ':');
        break;
    case YVDB_DB_TERADATA:
    case YVDB_DB_SEABASE:
        // This group accepts a digit in first place, which the other cases of this switch do not.
        allowed = is.letterOrDigit(character) || c == '_' || (variable && c == ':');
        break;
    case YVDB_DB_MySQL:
    case YVDB_DB_INGRES:
    case YVDB_DB_SingleStoreDB:
        // Letters, '_' and '$' only; the code-point test for first positions also lets a digit
        // lead for these three DBMSs.
        allowed = is.letter(character) || isOneOf(c, "_$");
        break;
    case YVDB_DB_PERVASIVE:
        // The colon is accepted for every object kind here, not just for variables.
        allowed = is.letter(character) || c == ':';
        break;
    case YVDB_DB_INFORMIX:
    case YVDB_DB_POSTGRESQL:
    case YVDB_DB_ENTERPRISEDB:
    case YVDB_DB_GREENPLUM:
    case YVDB_DB_ANTS:
    case YVDB_DB_SOLID:
    case YVDB_DB_CS:
    case YVDB_DB_VPOSTGRES:
    case YVDB_DB_CPP:
    case YVDB_DB_C:
    case YVDB_DB_4GL_INFORMIX:
    case YVDB_DB_OBJECTIVEC:
    case YVDB_DB_IPHONE:
    case YVDB_DB_WINDOWS_PHONE_XNA:
    case YVDB_DB_WINDOWS_PHONE_SILVERLIGHT:
    case YVDB_DB_4GL_SEA:
        allowed = is.letter(character) || c == '_';
        break;
    default:
        allowed = is.letter(character);
        break;
    }
    return !allowed;
}

bool IsDBMSNotAllowedCharUtf8(DB_VERSION_INFO identity, uint64_t objectKind, uint32_t codepoint,
                              Yve::U8CString /*locale*/, bool postgresAsciiOnly)
{
    // Both ends belong to the refused range. Code point 233 is refused for every DBMS, Excel
    // included, while 321 goes on to the rules below.
    if (codepoint >= 128 && codepoint <= 256)
        return true;
    const bool alnum = Yve::UChar::iswalnum_l(codepoint);
    const bool ascii = codepoint <= 127;
    bool allowed = false;
    switch (identity.dbType) {
    case YVDB_DB_MSSQL:
        // The ASCII condition is needed because the Unicode tables also report letters and digits
        // of other scripts. Sybase has its own case without it.
        allowed = ascii && (alnum || isOneOf(codepoint, "#$@_"));
        break;
    case YVDB_DB_SYBASE:
    case YVDB_DB_INTERBASE:
    case YVDB_DB_FIREBIRD:
        allowed = alnum || isOneOf(codepoint, "#$@_");
        break;
    case YVDB_DB_ORA:
        allowed = ascii && (alnum || isOneOf(codepoint, "#$_"));
        break;
    case YVDB_DB_MySQL:
    case YVDB_DB_INFORMIX:
    case YVDB_DB_ANTS:
    case YVDB_DB_SOLID:
    case YVDB_DB_INGRES:
    case YVDB_DB_4GL_INFORMIX:
    case YVDB_DB_4GL_SEA:
    case YVDB_DB_SingleStoreDB:
    case YVDB_DB_VPOSTGRES:
        allowed = alnum || isOneOf(codepoint, "_$");
        break;
    case YVDB_DB_POSTGRESQL:
        // The only place that reads postgresAsciiOnly. With the flag off, letters above 256 pass
        // as well; EnterpriseDB and Greenplum below stay with ASCII whatever the flag says.
        allowed = (ascii || !postgresAsciiOnly) && (alnum || isOneOf(codepoint, "_$"));
        break;
    case YVDB_DB_ENTERPRISEDB:
    case YVDB_DB_GREENPLUM:
        allowed = ascii && (alnum || isOneOf(codepoint, "_$"));
        break;
    case YVDB_DB_TERADATA:
    case YVDB_DB_SEABASE:
        allowed = alnum || codepoint == '_' || (objectKind == kObjectVariable && codepoint == ':');
        break;
    case YVDB_DB_DB2:
        // Named here for the ASCII limit alone; the default accepts the same characters without
        // it.
        allowed = ascii && (alnum || codepoint == '_');
        break;
    case YVDB_DB_EXCEL:
        // The list holds ASCII only, so every code point above 256 is accepted in an Excel name.
        allowed = !isExcelCharacter(codepoint);
        break;
    default:
        allowed = alnum || codepoint == '_';
        break;
    }
    return !allowed;
}

bool IsDBMSNotAllowedCharFPosUtf8(DB_VERSION_INFO identity, uint64_t objectKind, uint32_t codepoint,
                                  Yve::U8CString /*locale*/)
{
    // The same range as in the later-position test, refused before any DBMS rule can let it
    // through.
    if (codepoint >= 128 && codepoint <= 256)
        return true;
    const bool letter = letterIsAllowedFirst(codepoint);
    const bool ascii = codepoint <= 127;
    const bool variable = objectKind == kObjectVariable;
    bool allowed = false;
    switch (identity.dbType) {
    case YVDB_DB_INFORMIX:
    case YVDB_DB_ANTS:
    case YVDB_DB_SOLID:
    case YVDB_DB_CS:
    case YVDB_DB_CPP:
    case YVDB_DB_C:
    case YVDB_DB_4GL_INFORMIX:
    case YVDB_DB_OBJECTIVEC:
    case YVDB_DB_IPHONE:
    case YVDB_DB_WINDOWS_PHONE_XNA:
    case YVDB_DB_WINDOWS_PHONE_SILVERLIGHT:
    case YVDB_DB_4GL_SEA:
    case YVDB_DB_ENTERPRISEDB:
    case YVDB_DB_GREENPLUM:
    case YVDB_DB_VPOSTGRES:
        allowed = letter || codepoint == '_';
        break;
    case YVDB_DB_POSTGRESQL:
        // There is no flag for this position: the first character must be ASCII even when the
        // later-position test is told to accept more.
        allowed = ascii && (letter || codepoint == '_');
        break;
    case YVDB_DB_PERVASIVE:
    case YVDB_DB_SAP_HANA:
        allowed = letter || codepoint == ':';
        break;
    case YVDB_DB_HIRDB:
        allowed = ascii && letter;
        break;
    case YVDB_DB_MySQL:
    case YVDB_DB_INGRES:
    case YVDB_DB_SingleStoreDB:
        // A digit may lead here, so a name such as 2024_sales passes on its first character.
        allowed = letter || digitIsAllowedFirst(codepoint) || isOneOf(codepoint, "_$");
        break;
    case YVDB_DB_MSSQL:
        // A variable may start with '@' and with a letter outside ASCII; any other object needs an
        // ASCII letter, '_' or '#'.
        if (variable)
            allowed = letter || isOneOf(codepoint, "#@_");
        else
            allowed = ascii && (letter || isOneOf(codepoint, "_#"));
        break;
    case YVDB_DB_SYBASE:
        allowed = letter || isOneOf(codepoint, "_#") || (variable && codepoint == '@');
        break;
    case YVDB_DB_INTERBASE:
    case YVDB_DB_FIREBIRD:
        allowed = letter || (variable && codepoint == ':');
        break;
    case YVDB_DB_TERADATA:
    case YVDB_DB_SEABASE:
        allowed = letter || digitIsAllowedFirst(codepoint) || codepoint == '_' || (variable && codepoint == ':');
        break;
    case YVDB_DB_ORA:
        // The ASCII condition binds to the letter only; the colon of a variable is ASCII anyway.
        allowed = (ascii && letter) || (variable && codepoint == ':');
        break;
    default:
        allowed = letter;
        break;
    }
    return !allowed;
}

// Picks the limit by DBMS first, then by version or object kind where that DBMS needs it. A caller
// must treat 0 as no name of its own, not as a length to cut to.
int64_t GetDBMSMaxIdentifierSize(uint64_t objectKind, DB_VERSION_INFO identity, const char* name)
{
    const bool database = objectKind == YVDB_DBO_DATABASE;
    switch (identity.dbType) {
    case YVDB_DB_ORA:
        if (database)
            return 0;
        // Version 12.1 gives 30, while 12.2, 18.0 and an unknown major give 128.
        return versionAtLeast(identity, 12, 2) ? 128 : 30;
    case YVDB_DB_MSSQL:
        // The name matters only here, and it must equal "temp" as a whole, ignoring case; a name
        // that merely starts with it gets 128.
        if (objectKind == YVDB_DBO_TABLE && Yve::U8CString(name).CollateNoCase("temp") == 0)
            return 115;
        return 128;
    case YVDB_DB_SYBASE:
        if (database)
            return 0;
        // The subtype alone decides; the version of the server is not looked at.
        return identity.subType == YVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE ? 30 : 128;
    case YVDB_DB_MySQL:
    case YVDB_DB_INGRES:
    case YVDB_DB_SingleStoreDB:
        return objectKind == YVDB_DBO_CURSOR ? 18 : 64;
    case YVDB_DB_PERVASIVE:
        switch (objectKind) {
        case YVDB_DBO_TABLE:
        case YVDB_DBO_VIEW:
        case YVDB_DBO_COLUMN:
        case YVDB_DBO_PRIMARY_KEY:
        case YVDB_DBO_FOREIGN_KEY:
        case YVDB_DBO_REFERENCES_CONSTRAINT:
        case YVDB_DBO_UNIQUE_CONSTRAINT:
        case YVDB_DBO_INDEX:
            return 20;
        default:
            return 30;
        }
    case YVDB_DB_INFORMIX:
    case YVDB_DB_4GL_INFORMIX:
    case YVDB_DB_4GL_SEA:
        // Long names from 9.4 on (the first version past major 8 and minor 3).
        return versionAtLeast(identity, 9, 4) ? 128 : 18;
    case YVDB_DB_POSTGRESQL:
    case YVDB_DB_ENTERPRISEDB:
    case YVDB_DB_GREENPLUM:
    case YVDB_DB_ANTS:
    case YVDB_DB_SOLID:
    case YVDB_DB_VPOSTGRES:
        return 63;
    case YVDB_DB_TERADATA:
        // Version 13 gives 30 and version 14 gives 128; an unknown major, read as unsigned, also
        // gives 128.
        return static_cast<uint64_t>(identity.major) > 13 ? 128 : 30;
    case YVDB_DB_INTERBASE:
    case YVDB_DB_FIREBIRD:
        return database ? 0 : 30;
    case YVDB_DB_SEABASE:
        return 30;
    // HiRDB and SAP HANA share the DB2 rules, including those that depend on subtype and version.
    case YVDB_DB_DB2:
    case YVDB_DB_HIRDB:
    case YVDB_DB_SAP_HANA:
        return db2MaxIdentifierSize(objectKind, identity);
    default:
        return 255;
    }
}

// Works on its own copy of the name. Different names can become equal, as a.b and ab do for a
// MySQL table, and a name made up of removed characters only comes back empty.
Yve::U8CString DeleteNotValidChar(Yve::U8CString name, uint64_t objectKind, DB_VERSION_INFO identity)
{
    const bool fileBasedTable = (identity.dbType == YVDB_DB_SingleStoreDB || identity.dbType == YVDB_DB_MySQL ||
                                 identity.dbType == YVDB_DB_INGRES) &&
                                objectKind == YVDB_DBO_TABLE;
    if (fileBasedTable) {
        // Every occurrence goes, not just the first: my.table:1 becomes mytable1.
        for (const char* character : kFileNameCharacters)
            name.Replace(character, "");
    } else if (identity.dbType == YVDB_DB_MSSQL && objectKind == YVDB_DBO_COLUMN) {
        // Leading white space stays, since only the end of a column name is trimmed.
        name.TrimRight();
    }
    return name;
}
