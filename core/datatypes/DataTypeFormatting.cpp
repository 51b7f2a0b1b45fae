// Data-type text formatting: source texts to table spellings and back.

#include "datatypes/DataTypeFormatting.h"
#include "datatypes/DBMSToYVDBDataType.h"
#include "datatypes/TypeTextCompare.h"
#include "registry/YVDBDatabaseType.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace YVDBTypeText;

namespace {

constexpr const char* kTrailingWhiteSpace = "\t\n\v\f\r ";
constexpr uint64_t kDb2ZosVarcharLimit = 32672;
// A DECIMAL whose scale arrives as this value counts as having none, and preFormatInformix turns
// it into a valid scale of 0.
constexpr int64_t kInformixUnsetScale = 255;
constexpr int64_t kDecfloatScale = 34;
constexpr uint64_t kPostgresDefaultVarcharLength = 4000;
constexpr uint64_t kOracleBfileLength = 255;
constexpr uint64_t kOracleRowidLength = 18;
constexpr uint64_t kOracleDayToSecondLength = 30;
constexpr uint64_t kOracleYearToMonthLength = 15;
constexpr int64_t kTeradataAnyNumber = -128; // NUMERIC(*) in Teradata's catalogue
constexpr int64_t kHirdbDefaultTimestampScale = 6;
constexpr int64_t kTeradataPeriodMaxScale = 99;

// Informix interval qualifiers with one parenthesis group (the leading precision).
constexpr const char* kInformixIntervals[] = {
    "INTERVAL YEAR() TO YEAR",     "INTERVAL YEAR() TO MONTH",    "INTERVAL MONTH() TO MONTH",
    "INTERVAL DAY() TO DAY",       "INTERVAL DAY() TO HOUR",      "INTERVAL DAY() TO MINUTE",
    "INTERVAL DAY() TO SECOND",    "INTERVAL HOUR() TO HOUR",     "INTERVAL HOUR() TO MINUTE",
    "INTERVAL HOUR() TO SECOND",   "INTERVAL MINUTE() TO MINUTE", "INTERVAL MINUTE() TO SECOND",
    "INTERVAL SECOND() TO SECOND",
};
// ... and those ending in FRACTION(n), with a second group for the fraction digits.
constexpr const char* kInformixFractionIntervals[] = {
    "INTERVAL DAY() TO FRACTION()",
    "INTERVAL HOUR() TO FRACTION()",
    "INTERVAL MINUTE() TO FRACTION()",
    "INTERVAL SECOND() TO FRACTION()",
};

// N is deduced from the array, so a list can gain or lose entries without a count to keep in step.
template <std::size_t N> bool equalsOneOfNoCase(const std::string& text, const char* const (&words)[N])
{
    return std::any_of(std::begin(words), std::end(words),
                       [&](const char* word) { return EqualsNoCase(text.c_str(), word); });
}

// Replaces each occurrence and returns how many there were. The search resumes behind the inserted
// text, so a replacement that itself contains the searched word is not replaced again.
int replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // An empty search text would be found at every position and the loop would not end.
    if (from.empty())
        return 0;
    int count = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
        ++count;
    }
    return count;
}

bool contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

std::string decimal(int64_t value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%" PRId64, value);
    return buffer;
}

// A decimal number read as strtol reads it, from offset from; end receives the
// offset where the number stops (from itself when there are no digits).
// Nothing is read beyond the end of the text.
int64_t numberAt(const std::string& text, std::size_t from, std::size_t& end)
{
    // Callers pass the offset after a separator, which can lie at or past the end of the text.
    // That reads as 0 with end at the text's size, which isEndOr then accepts as a proper stop.
    if (from >= text.size()) {
        end = text.size();
        return 0;
    }
    const char* begin = text.c_str() + from;
    char* stop = nullptr;
    const long long value = std::strtoll(begin, &stop, 10);
    end = from + static_cast<std::size_t>(stop - begin);
    return static_cast<int64_t>(value);
}

// Tells whether a number stopped where a group may stop: at the end of the text or at one of the
// characters in set. The search covers strlen(set) characters, so a NUL inside the text does not
// match the set's terminator.
bool isEndOr(const std::string& text, std::size_t at, const char* set)
{
    return at >= text.size() || std::char_traits<char>::find(set, std::strlen(set), text[at]) != nullptr;
}

// Drops the blank before the placeholder, so that "VARCHAR () FOR BIT DATA" is spelled "VARCHAR()
// FOR BIT DATA". The text must already be in upper case with its parentheses emptied, or nothing
// is found.
void applyForBitDataRule(std::string& text)
{
    replaceAll(text, "CHARACTER () FOR BIT DATA", "CHARACTER() FOR BIT DATA");
    replaceAll(text, "VARCHAR () FOR BIT DATA", "VARCHAR() FOR BIT DATA");
}

// Overrides whatever scale the caller passed for a text that contains DECFLOAT anywhere, and marks
// it valid.
void applyDecfloatRule(const std::string& text, int64_t& scale, bool& scaleValid)
{
    if (contains(text, "DECFLOAT")) {
        scale = kDecfloatScale;
        scaleValid = true;
    }
}

// Reads the interval numbers out of params, where each group's contents end with ";". The caller
// has cleared the validity flags, so a flag set here means that the number was followed by a
// proper separator or the end. A value may be stored while its flag stays false.
void preFormatInformix(const std::string& text, const std::string& params, int64_t& scale, bool& scaleValid,
                       int64_t& leadingPrecision, bool& leadingPrecisionValid)
{
    if (EqualsNoCase(text.c_str(), "DECIMAL")) {
        if (scale == kInformixUnsetScale) {
            scale = 0;
            scaleValid = true;
        }
        return;
    }
    std::size_t end = 0;
    // "INTERVAL DAY(5) TO SECOND" arrives as "INTERVAL DAY() TO SECOND" with params "5;". The
    // number is 5, reading stops at the ";", and the leading precision becomes valid.
    if (equalsOneOfNoCase(text, kInformixIntervals)) {
        leadingPrecision = numberAt(params, 0, end);
        if (isEndOr(params, end, ".;"))
            leadingPrecisionValid = true;
        return;
    }
    if (!equalsOneOfNoCase(text, kInformixFractionIntervals))
        return;
    leadingPrecision = numberAt(params, 0, end);
    if (!isEndOr(params, end, ".;"))
        return;
    leadingPrecisionValid = true;
    // "DAY(5.2)": a fraction written with the leading precision comes first.
    if (end < params.size() && params[end] == '.')
        scale = numberAt(params, end + 1, end);
    if (end >= params.size())
        return;
    // end stands on the ";" here, so end + 1 is the start of the second group. "5;3;" gives
    // leading precision 5 and scale 3; with "5.2;3;" the 3 replaces the 2 read just before.
    scale = numberAt(params, end + 1, end);
    if (isEndOr(params, end, ";"))
        scaleValid = true;
}

// Sets fixed lengths for types whose text carries none and reads the interval digits from params.
// "INTERVAL DAY(2) TO SECOND(6)" arrives with params "2;6;" and gives leading precision 2 and
// scale 6, both valid. Text that matches no name here leaves all the values as the caller passed
// them.
void preFormatOracle(const std::string& text, const std::string& params, uint64_t& length, int64_t& scale,
                     bool& scaleValid, int64_t& leadingPrecision, bool& leadingPrecisionValid)
{
    std::size_t end = 0;
    if (EqualsNoCase(text.c_str(), "BFILE")) {
        length = kOracleBfileLength;
    } else if (EqualsNoCase(text.c_str(), "ROWID") || EqualsNoCase(text.c_str(), "UROWID")) {
        length = kOracleRowidLength;
    } else if (EqualsNoCase(text.c_str(), "INTERVAL YEAR() TO MONTH")) {
        leadingPrecision = numberAt(params, 0, end);
        if (isEndOr(params, end, ";"))
            leadingPrecisionValid = true;
    } else if (EqualsNoCase(text.c_str(), "INTERVAL DAY() TO SECOND()")) {
        leadingPrecision = numberAt(params, 0, end);
        if (isEndOr(params, end, ";")) {
            leadingPrecisionValid = true;
            // The scale is read only after the leading precision ended properly, because its
            // position depends on where that number stopped.
            if (end < params.size()) {
                scale = numberAt(params, end + 1, end);
                if (isEndOr(params, end, ";"))
                    scaleValid = true;
            }
        }
    }
    // The interval lengths depend on the name alone, so they are set even if the digits could not
    // be read, and also for the spellings without any group.
    if (EqualsNoCase(text.c_str(), "INTERVAL DAY() TO SECOND()") ||
        EqualsNoCase(text.c_str(), "INTERVAL DAY TO SECOND") || EqualsNoCase(text.c_str(), "INTERVAL DAY() TO SECOND"))
        length = kOracleDayToSecondLength;
    if (EqualsNoCase(text.c_str(), "INTERVAL YEAR() TO MONTH") || EqualsNoCase(text.c_str(), "INTERVAL YEAR TO MONTH"))
        length = kOracleYearToMonthLength;
}

// The size of a DB2-style large object in the unit its size rounded up to
// kilobytes calls for: "1K", "512M", "2G". The amount rounds up in every unit,
// so the declared object always holds the source's length.
std::string largeObjectSize(int64_t effectiveLength)
{
    constexpr uint64_t kKilo = 1024, kMega = 1048576, kGiga = 1073741824;
    const uint64_t length = static_cast<uint64_t>(effectiveLength);
    // The unit is chosen by the size rounded up to kilobytes. 1048000 bytes round past the
    // megabyte limit and give "1M", not "1024K".
    const uint64_t rounded = length + (kKilo - 1);
    uint64_t amount = 1;
    char unit = 'K';
    // Length 0 ends up here, and so does -1: as an unsigned number it wraps round to 1022 in the
    // sum. Both are written as "1K".
    if (rounded < kKilo) {
        amount = 1;
    } else if (rounded < kMega) {
        amount = rounded / kKilo;
    } else if (rounded < kGiga) {
        // The remainder is tested instead of adding to the length before dividing, so the sum
        // cannot overflow. 1572864 bytes are one megabyte and a rest, which gives "2M".
        amount = length / kMega + (length % kMega != 0 ? 1 : 0);
        unit = 'M';
    } else {
        amount = length / kGiga + (length % kGiga != 0 ? 1 : 0);
        unit = 'G';
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%" PRIu64 "%c", amount, unit);
    return buffer;
}

// Sums that may run past the 64-bit range wrap instead of overflowing.
int64_t wrappingAdd(int64_t left, int64_t right)
{
    return static_cast<int64_t>(static_cast<uint64_t>(left) + static_cast<uint64_t>(right));
}

int64_t wrappingSubtract(int64_t left, int64_t right)
{
    return static_cast<int64_t>(static_cast<uint64_t>(left) - static_cast<uint64_t>(right));
}

// The part of a create params text from index to the next ";" (or its end);
// index moves past that ";".
std::string nextGroup(const std::string& params, std::size_t& index)
{
    const std::size_t semicolon = params.find(';', index);
    std::string part = params.substr(index, semicolon == std::string::npos ? std::string::npos : semicolon - index);
    // Without a further ";" the index becomes the text's size, which ends the callers' index <
    // params.size() checks. For "10;2" the calls return "10" with index 3, then "2" with index 4.
    index = semicolon == std::string::npos ? params.size() : semicolon + 1;
    return part;
}

} // namespace

// Works in three steps: normalise the text, trim its end, then apply the rules of the one DBMS in
// version. The numbers and flags are both input and output, and what no rule touches keeps the
// caller's value. The groups taken out of the text are read only for Informix and Oracle;
// elsewhere the numbers must come from the caller.
void PreFormatDBMSDataType(DB_VERSION_INFO version, Yve::U8CString& text, uint64_t& length, bool& lengthValid,
                           int64_t& scale, bool& scaleValid, int64_t& leadingPrecision, bool& leadingPrecisionValid,
                           int64_t caseCode)
{
    std::string params;
    std::string typeText;
    // Teradata's PERIOD(...) keeps its inner type's parentheses.
    if (version.dbType == YVDB_DB_TERADATA && StartsWith(text.c_str(), "PERIOD(")) {
        typeText = text.bytes();
    } else {
        Yve::U8CString groups;
        typeText = NormalizeTypeName(text.c_str(), groups, version, caseCode).bytes();
        params = groups.bytes();
    }
    // A text of nothing but white space has no last character to keep and becomes empty.
    const std::size_t lastKept = typeText.find_last_not_of(kTrailingWhiteSpace);
    typeText.erase(lastKept == std::string::npos ? 0 : lastKept + 1);
    if (EqualsNoCase(typeText.c_str(), "TIMESTAMP()"))
        typeText = "TIMESTAMP";

    const int64_t subType = version.subType;
    switch (version.dbType) {
    case YVDB_DB_MSSQL:
        replaceAll(typeText, " IDENTITY", "");
        // A length of 0 that is flagged valid stands for a MAX type here and becomes
        // kUnlimitedTypeLength. The search by part also catches NVARCHAR, which is why the LONG
        // types have to be excluded by name.
        if (YVDBVersionFieldLess(8, version.major) && length == 0 && lengthValid &&
            ((contains(typeText, "VARCHAR") && !contains(typeText, "LONG VARCHAR")) ||
             (contains(typeText, "VARBINARY") && !contains(typeText, "LONG VARBINARY"))))
            length = kUnlimitedTypeLength;
        break;
    case YVDB_DB_SYBASE:
        if (subType == YVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE)
            replaceAll(typeText, " IDENTITY", "");
        break;
    case YVDB_DB_INFORMIX:
        // The caller's flags are dropped first, so that for Informix only what preFormatInformix
        // establishes from the text counts as valid.
        lengthValid = false;
        scaleValid = false;
        leadingPrecisionValid = false;
        preFormatInformix(typeText, params, scale, scaleValid, leadingPrecision, leadingPrecisionValid);
        break;
    case YVDB_DB_DB2:
        if (subType == YVDB_DB2_UDB_FOR_zOS_AND_OS390) {
            if (EqualsNoCase(typeText.c_str(), "LONG VARCHAR") && length <= kDb2ZosVarcharLimit)
                typeText = "VARCHAR";
        } else if (subType == YVDB_DB2_UDB_FOR_AS400_AND_iSERIES) {
            // Strips only parentheses at the very end: "VARCHAR()" becomes "VARCHAR", while the
            // placeholder inside "CHAR() FOR BIT DATA" stays for the rule below.
            const std::size_t kept = typeText.find_last_not_of("()");
            typeText.erase(kept == std::string::npos ? 0 : kept + 1);
        }
        applyForBitDataRule(typeText);
        applyDecfloatRule(typeText, scale, scaleValid);
        break;
    case YVDB_DB_POSTGRESQL:
    case YVDB_DB_ENTERPRISEDB:
    case YVDB_DB_GREENPLUM:
    case YVDB_DB_VPOSTGRES:
        // Length 0 without the valid flag means that no length was declared, and the default is
        // filled in. A 0 that is flagged valid is left alone.
        if ((EqualsNoCase(typeText.c_str(), "CHARACTER VARYING") || EqualsNoCase(typeText.c_str(), "VARCHAR")) &&
            length == 0 && !lengthValid) {
            length = kPostgresDefaultVarcharLength;
            lengthValid = true;
        }
        break;
    case YVDB_DB_ORA:
        preFormatOracle(typeText, params, length, scale, scaleValid, leadingPrecision, leadingPrecisionValid);
        break;
    case YVDB_DB_HIRDB:
    case YVDB_DB_SAP_HANA:
        applyForBitDataRule(typeText);
        break;
    default:
        break;
    }
    text = Yve::U8CString(typeText);
}

// Since lengthValid starts out false, the SQL Server rule for unlimited lengths cannot apply
// through this overload, while the PostgreSQL default length can.
void PreFormatDBMSDataType(DB_VERSION_INFO version, Yve::U8CString& text, uint64_t& length, int64_t& scale)
{
    bool lengthValid = false;
    bool scaleValid = false;
    bool leadingPrecisionValid = false;
    int64_t leadingPrecision = 0;
    PreFormatDBMSDataType(version, text, length, lengthValid, scale, scaleValid, leadingPrecision,
                          leadingPrecisionValid, -1);
}

// Replaces the words in createParams with numbers and puts the resulting groups into the name's
// "()" placeholders. DECIMAL with "PRECISION,SCALE", length 10, column size 38, scale 2 and
// maximum scale 38 turns the params into "10,2" and yields "DECIMAL(10,2)". Later steps suppress
// the parentheses simply by clearing params.
Yve::U8CString FormatDBMSDataType(DB_VERSION_INFO version, const char* name, int64_t length, int64_t columnSize,
                                  int64_t leadingPrecision, int64_t rowLeadingPrecision, int64_t scale,
                                  int64_t minScale, int64_t maxScale, const char* createParams)
{
    std::string result = NormalizeTypeName(name, version).bytes();
    std::string params = createParams != nullptr ? createParams : "";
    // A row without create params takes no numbers, so the normalised name is the whole answer.
    if (params.empty())
        return Yve::U8CString(result);

    const int64_t dbType = version.dbType;
    int64_t effectiveLength = 0;
    // -1 means no particular length: the row's column size is used, or -1 is kept if the row has
    // none. Any other length is capped, so 8000 against a column size of 4000 is written as 4000.
    if (length == -1)
        effectiveLength = columnSize == 0 ? -1 : columnSize;
    else
        effectiveLength = std::min(length, columnSize);

    // A scale beyond the row's maximum is not clamped for this type. The placeholder and the
    // params go together; clearing only one would leave an empty "()" or a group at the end.
    if (dbType == YVDB_DB_POSTGRESQL && result == "TIMESTAMP() WITH TIME ZONE" && scale > maxScale) {
        params.clear();
        result = "TIMESTAMP WITH TIME ZONE";
    }

    std::string lengthText = decimal(effectiveLength);
    if ((dbType == YVDB_DB_DB2 || dbType == YVDB_DB_HIRDB || dbType == YVDB_DB_SAP_HANA) &&
        (Equals(name, "CLOB") || Equals(name, "BLOB") || Equals(name, "DBCLOB")))
        lengthText = largeObjectSize(effectiveLength);
    // The test looks at name and not at result, because normalising has already taken "MAX" out of
    // the parentheses there.
    const bool unlimited = dbType == YVDB_DB_MSSQL
                               ? EqualsNoCase(name, "VARCHAR(MAX)") || EqualsNoCase(name, "NVARCHAR(MAX)") ||
                                     EqualsNoCase(name, "VARBINARY(MAX)")
                               : EqualsNoCase(name, "VARBINARY(MAX)");
    if (unlimited)
        lengthText = "MAX";
    // Sybase ASE writes FLOAT without a precision when none was given.
    if (dbType == YVDB_DB_SYBASE && version.subType == YVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE && result == "FLOAT" &&
        leadingPrecision == 0)
        lengthText.clear();

    // Each sign is limited on one side only: scale 12 with a maximum of 7 gives 7, and -3 with a
    // minimum of 0 gives 0.
    const int64_t clampedScale = scale >= 0 ? std::min(scale, maxScale) : std::max(scale, minScale);
    const int64_t precision = std::min(leadingPrecision, rowLeadingPrecision);
    std::string scaleText = decimal(clampedScale);
    std::string precisionText = decimal(precision);
    if (dbType == YVDB_DB_HIRDB) {
        if (Equals(name, "TIMESTAMP")) {
            // HiRDB keeps an even number of fraction digits, 6 when none is given.
            int64_t digits = clampedScale;
            if (digits > 0 && digits % 2 == 1)
                digits = wrappingAdd(digits, 1);
            if (digits == 0)
                digits = kHirdbDefaultTimestampScale;
            scaleText = decimal(digits);
        } else if (Equals(name, "DEC") && clampedScale < 0) {
            // A negative scale becomes extra integer digits.
            precisionText = decimal(wrappingSubtract(precision, clampedScale));
            scaleText = "0";
        }
    }

    // "LEADING PRECISION" goes before "PRECISION" can take part of it.
    replaceAll(params, "MAX LENGTH", lengthText);
    // "MAX LENGTH" has to be replaced before this, or a stray "MAX " would stay in front of the
    // number.
    replaceAll(params, "LENGTH", lengthText);
    replaceAll(params, "LEADING PRECISION", precisionText);
    // A plain "PRECISION" takes the length, not the leading precision: callers hand over a numeric
    // type's precision in the length argument.
    replaceAll(params, "PRECISION", lengthText);
    replaceAll(params, "SCALE", scaleText);

    if (dbType == YVDB_DB_TERADATA) {
        // Both values at the marker give "*". If only the length has it, the scale is kept, as in
        // "*,2".
        if (EqualsNoCase(name, "NUMERIC") && length == kTeradataAnyNumber)
            params = scale == kTeradataAnyNumber ? std::string("*") : "*," + scaleText;
    } else if (dbType == YVDB_DB_GREENPLUM || dbType == YVDB_DB_POSTGRESQL) {
        // "0,0" means that neither precision nor scale is known, so the bare name is written
        // instead of NUMERIC(0,0).
        if (Equals(name, "NUMERIC") && params == "0,0")
            params.clear();
        // A length equal to the column size is no real restriction, whether it was capped to it or
        // taken from it for -1.
        if (dbType == YVDB_DB_POSTGRESQL && result == "BIT VARYING" && effectiveLength == columnSize)
            params.clear();
    } else if (dbType == YVDB_DB_ORA) {
        if (EqualsNoCase(result.c_str(), "NUMBER") && params == "0,0")
            params.clear();
    }

    // One group per "()" placeholder, in order.
    std::size_t index = 0;
    // "INTERVAL DAY() TO SECOND()" with params "2;6" becomes "INTERVAL DAY(2) TO SECOND(6)". The
    // next search starts behind the ")" just served, which the insertion has moved by the length
    // of the part.
    std::size_t close = result.find(')');
    while (close != std::string::npos && index < params.size()) {
        const std::string part = nextGroup(params, index);
        result.insert(close, part);
        close = result.find(')', close + part.size() + 1);
    }
    // A scale above the maximum leaves this name bare; without the early return the remaining
    // group would be appended below.
    if (dbType == YVDB_DB_TERADATA && result == "TIMESTAMP WITH TIME ZONE" && scale > maxScale)
        return Yve::U8CString(result);
    // A name without (enough) placeholders takes the next group after it.
    if (index < params.size())
        result += "(" + nextGroup(params, index) + ")";
    return Yve::U8CString(result);
}

// Looks up the rows of the name, chooses one and passes its limits and create params to the
// overload above. With generic id -1 the choice falls to the last row unless a row carries that id
// itself.
Yve::U8CString FormatDBMSDataType(DB_VERSION_INFO version, const char* name, int64_t length, int64_t scale,
                                  int64_t leadingPrecision, int64_t dataType)
{
    YVDB::CArray<const SDataTypeParams*> rows;
    DBMSToYVDBDataTypeRange(version, name, rows);
    if (rows.empty()) {
        Yve::U8CString result(name != nullptr ? name : "");
        // The scale goes into the inner type's empty parentheses. The offsets 18 and 13 are the
        // lengths of the two prefixes, so "PERIOD(TIMESTAMP())" with scale 6 continues with the
        // final ")" and gives "PERIOD(TIMESTAMP(6))".
        if (version.dbType == YVDB_DB_TERADATA && scale >= 0 && scale <= kTeradataPeriodMaxScale &&
            StartsWith(name, "PERIOD(")) {
            if (StartsWith(name, "PERIOD(TIMESTAMP()"))
                result.FormatImpl("PERIOD(TIMESTAMP(%" PRId64 ")%s", scale, name + 18);
            else if (StartsWith(name, "PERIOD(TIME()"))
                result.FormatImpl("PERIOD(TIME(%" PRId64 ")%s", scale, name + 13);
        }
        return result;
    }
    // MySQL and SingleStore write DATETIME's fraction digits whatever the row says.
    const bool datetimeWithScale =
        EqualsNoCase(name, "DATETIME") &&
        ((version.dbType == YVDB_DB_MySQL && scale != 0) || (version.dbType == YVDB_DB_SingleStoreDB && scale > 5));
    const auto createParamsOf = [&](const SDataTypeParams& row) -> const char* {
        if (datetimeWithScale)
            return "SCALE";
        return row.createParams != nullptr ? row.createParams : "";
    };
    const SDataTypeParams* chosen = rows.back();
    // The first row with the id that is large enough wins, so table order matters. A row without
    // create params fits any length. Length -1 turns into the largest unsigned value here, so rows
    // with params practically do not fit it.
    for (const SDataTypeParams* row : rows) {
        if (row->dataType == dataType &&
            (createParamsOf(*row)[0] == '\0' || row->columnSize >= static_cast<uint64_t>(length))) {
            chosen = row;
            break;
        }
    }
    // The create params pass through the same helper as in the choice, so the DATETIME exception
    // also holds for the text that is written.
    return FormatDBMSDataType(version, name, length, static_cast<int64_t>(chosen->columnSize), leadingPrecision,
                              chosen->leadingPrecision, scale, chosen->minScale, chosen->maxScale,
                              createParamsOf(*chosen));
}

// Keeps the brackets and whatever follows the first closing one, so "INTEGER[10][3]" gives
// "INTEGER[][3]". Text without brackets comes back as it is.
Yve::U8CString GetArrayDataType(const Yve::U8CString& text)
{
    const std::string& bytes = text.bytes();
    const std::size_t open = bytes.find('[');
    const std::size_t close = bytes.find(']');
    if (open == std::string::npos && close == std::string::npos)
        return text;
    // An opening bracket that is never closed holds no bounds to remove.
    if (open != std::string::npos && bytes.find(']', open) == std::string::npos)
        return text;
    const std::string head = open == std::string::npos ? std::string() : bytes.substr(0, open + 1);
    const std::string tail = close == std::string::npos ? std::string() : bytes.substr(close);
    return Yve::U8CString(head + tail);
}
