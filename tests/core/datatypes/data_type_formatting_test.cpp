// Data-type text formatting: source texts to table spellings with their
// values, table spellings and numbers back to DBMS texts, and array bounds.
// The short form of FormatDBMSDataType reads parameter rows: first from a
// fixture table registered under a kind without tables, then from the real
// tables of MySQL, SingleStore and Teradata.

#include "datatypes/DataTypeFormatting.h"
#include "datatypes/DataTypeRegistration.h"
#include "registry/YVDBDatabaseType.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

// Checks data-type texts on their way in and out. PreFormatDBMSDataType reduces a source text to a
// table spelling and moves numbers such as an interval's precisions into separate values;
// FormatDBMSDataType goes the other way and writes numbers back into the text. Its long form
// receives the limits and parameter groups as arguments, while its short form first picks a
// parameter row by name, type id and length, so its tests depend on registered tables. The fixture
// rows have a kind of their own, which keeps them apart from the rows of a real DBMS.
// GetArrayDataType, tested last, works on the text alone.
constexpr int64_t kFixtureKind = 128; // no real table has this kind

// Subtype and major version default to -1, which the cases use for unknown. That choice can
// matter: SQL Server with major version -1 treats NVARCHAR(MAX) like versions 10 and 11, not like
// version 8.
DB_VERSION_INFO dbms(int64_t kind, int64_t subType = -1, int64_t major = -1)
{
    return YVDBMakeVersionInfo(kind, subType, major, -1);
}

// The values that travel with a type text.
struct TypeValues
{
    // The defaults let a case write {} for a text that arrives without any values. A number and
    // its flag are independent: an Oracle day-to-second interval sets the length to 30 but leaves
    // lengthValid false.
    uint64_t length = 0;
    bool lengthValid = false;
    int64_t scale = 0;
    bool scaleValid = false;
    int64_t leadingPrecision = 0;
    bool leadingPrecisionValid = false;
};

// Compares a number even when its flag is false, so a case that expects {30, false} fails if the
// length stays 0. EXPECT_EQ on two TypeValues needs this operator.
bool operator==(const TypeValues& a, const TypeValues& b)
{
    return a.length == b.length && a.lengthValid == b.lengthValid && a.scale == b.scale &&
           a.scaleValid == b.scaleValid && a.leadingPrecision == b.leadingPrecision &&
           a.leadingPrecisionValid == b.leadingPrecisionValid;
}

// Lets GoogleTest print readable values when a comparison fails. The values {30, false, 6, true,
// 2, true} print as "{length 30, scale 6 valid, leading precision 2 valid}".
std::ostream& operator<<(std::ostream& out, const TypeValues& v)
{
    return out << "{length " << v.length << (v.lengthValid ? " valid" : "") << ", scale " << v.scale
               << (v.scaleValid ? " valid" : "") << ", leading precision " << v.leadingPrecision
               << (v.leadingPrecisionValid ? " valid" : "") << "}";
}

// One call of PreFormatDBMSDataType: what goes in, and how the text and the six values must look
// afterwards. Both the text and the values are changed in place by the call.
struct PreFormatCase
{
    const char* what;
    DB_VERSION_INFO version;
    const char* text;
    // Values the caller already holds. They matter because several rules depend on a flag: SQL
    // Server turns VARCHAR(MAX) into length 2147483647 if lengthValid is true, while PostgreSQL
    // puts in its default of 4000 if it is false.
    TypeValues in;
    // With -1 the result is in upper case, apart from the Teradata PERIOD text with parentheses,
    // which stays as written. With 3 the letters keep their case, so "Numeric(5)" becomes
    // "Numeric()".
    int64_t caseCode;
    const char* expectedText;
    TypeValues expected;
};

// {length, valid, scale, valid, leading precision, valid}
const PreFormatCase kPreFormatCases[] = {
    {"Oracle NUMBER keeps the caller's values",
     dbms(YVDB_DB_ORA),
     "NUMBER(10,2)",
     {10, true, 2, true, 0, false},
     -1,
     "NUMBER()",
     {10, true, 2, true, 0, false}},
    {"Oracle day-to-second interval",
     dbms(YVDB_DB_ORA),
     "INTERVAL DAY(2) TO SECOND(6)",
     {},
     -1,
     "INTERVAL DAY() TO SECOND()",
     {30, false, 6, true, 2, true}},
    {"Oracle year-to-month interval",
     dbms(YVDB_DB_ORA),
     "interval year(4) to month",
     {},
     -1,
     "INTERVAL YEAR() TO MONTH",
     {15, false, 0, false, 4, true}},
    {"Oracle interval without qualifiers",
     dbms(YVDB_DB_ORA),
     "INTERVAL DAY TO SECOND",
     {},
     -1,
     "INTERVAL DAY TO SECOND",
     {30, false, 0, false, 0, false}},
    {"Oracle interval with a non-number leading precision",
     dbms(YVDB_DB_ORA),
     "INTERVAL DAY(x) TO SECOND(6)",
     {},
     -1,
     "INTERVAL DAY() TO SECOND()",
     {30, false, 0, false, 0, false}},
    {"Oracle TIMESTAMP(n)",
     dbms(YVDB_DB_ORA),
     "TIMESTAMP(6)",
     {0, false, 3, true, 0, false},
     -1,
     "TIMESTAMP",
     {0, false, 3, true, 0, false}},
    {"Oracle BFILE", dbms(YVDB_DB_ORA), "bfile", {}, -1, "BFILE", {255, false, 0, false, 0, false}},
    {"Oracle UROWID",
     dbms(YVDB_DB_ORA),
     "UROWID",
     {7, true, 0, false, 0, false},
     -1,
     "UROWID",
     {18, true, 0, false, 0, false}},
    {"SQL Server 11 VARCHAR(MAX)",
     dbms(YVDB_DB_MSSQL, -1, 11),
     "VARCHAR(MAX)",
     {0, true, 0, false, 0, false},
     -1,
     "VARCHAR",
     {2147483647, true, 0, false, 0, false}},
    {"SQL Server 8 VARCHAR(MAX)",
     dbms(YVDB_DB_MSSQL, -1, 8),
     "VARCHAR(MAX)",
     {0, true, 0, false, 0, false},
     -1,
     "VARCHAR",
     {0, true, 0, false, 0, false}},
    {"SQL Server of unknown version",
     dbms(YVDB_DB_MSSQL),
     "nvarchar(max)",
     {0, true, 0, false, 0, false},
     -1,
     "NVARCHAR",
     {2147483647, true, 0, false, 0, false}},
    {"SQL Server VARBINARY(MAX)",
     dbms(YVDB_DB_MSSQL, -1, 10),
     "varbinary(max)",
     {0, true, 0, false, 0, false},
     -1,
     "VARBINARY",
     {2147483647, true, 0, false, 0, false}},
    {"SQL Server LONG VARCHAR",
     dbms(YVDB_DB_MSSQL, -1, 11),
     "LONG VARCHAR",
     {0, true, 0, false, 0, false},
     -1,
     "LONG VARCHAR",
     {0, true, 0, false, 0, false}},
    {"SQL Server length not valid", dbms(YVDB_DB_MSSQL, -1, 11), "VARCHAR(MAX)", {}, -1, "VARCHAR", {}},
    {"SQL Server identity", dbms(YVDB_DB_MSSQL, -1, 11), "int identity", {}, -1, "INT", {}},
    {"Sybase ASE identity",
     dbms(YVDB_DB_SYBASE, YVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE),
     "numeric(10) identity",
     {},
     -1,
     "NUMERIC()",
     {}},
    {"Sybase ASA keeps IDENTITY",
     dbms(YVDB_DB_SYBASE, YVDB_SYBASE_ADAPTIVE_SERVER_ANYWHERE),
     "INT IDENTITY",
     {},
     -1,
     "INT IDENTITY",
     {}},
    {"Informix DECIMAL with scale 255",
     dbms(YVDB_DB_INFORMIX),
     "DECIMAL",
     {16, true, 255, false, 0, false},
     -1,
     "DECIMAL",
     {16, false, 0, true, 0, false}},
    {"Informix DECIMAL drops every flag",
     dbms(YVDB_DB_INFORMIX),
     "decimal",
     {16, true, 4, true, 3, true},
     -1,
     "DECIMAL",
     {16, false, 4, false, 3, false}},
    {"Informix day-to-fraction interval",
     dbms(YVDB_DB_INFORMIX),
     "INTERVAL DAY(5) TO FRACTION(3)",
     {},
     -1,
     "INTERVAL DAY() TO FRACTION()",
     {0, false, 3, true, 5, true}},
    {"Informix fraction written after a full stop",
     dbms(YVDB_DB_INFORMIX),
     "INTERVAL SECOND(5.2) TO FRACTION(3)",
     {},
     -1,
     "INTERVAL SECOND() TO FRACTION()",
     {0, false, 3, true, 5, true}},
    {"Informix leading precision that is no number",
     dbms(YVDB_DB_INFORMIX),
     "INTERVAL DAY(x) TO FRACTION(3)",
     {},
     -1,
     "INTERVAL DAY() TO FRACTION()",
     {}},
    {"Informix hour-to-minute interval",
     dbms(YVDB_DB_INFORMIX),
     "interval hour(3) to minute",
     {},
     -1,
     "INTERVAL HOUR() TO MINUTE",
     {0, false, 0, false, 3, true}},
    {"DB2 z/OS LONG VARCHAR that fits",
     dbms(YVDB_DB_DB2, YVDB_DB2_UDB_FOR_zOS_AND_OS390),
     "LONG VARCHAR",
     {32672, true, 0, false, 0, false},
     -1,
     "VARCHAR",
     {32672, true, 0, false, 0, false}},
    {"DB2 z/OS LONG VARCHAR too long",
     dbms(YVDB_DB_DB2, YVDB_DB2_UDB_FOR_zOS_AND_OS390),
     "LONG VARCHAR",
     {32673, true, 0, false, 0, false},
     -1,
     "LONG VARCHAR",
     {32673, true, 0, false, 0, false}},
    {"DB2 DECFLOAT", dbms(YVDB_DB_DB2), "DECFLOAT(16)", {}, -1, "DECFLOAT()", {0, false, 34, true, 0, false}},
    {"DB2 for i drops trailing parentheses",
     dbms(YVDB_DB_DB2, YVDB_DB2_UDB_FOR_AS400_AND_iSERIES),
     "DECFLOAT(16)",
     {},
     -1,
     "DECFLOAT",
     {0, false, 34, true, 0, false}},
    {"DB2 FOR BIT DATA", dbms(YVDB_DB_DB2), "CHARACTER (10) FOR BIT DATA", {}, -1, "CHARACTER() FOR BIT DATA", {}},
    {"DB2 z/OS VARCHAR FOR BIT DATA",
     dbms(YVDB_DB_DB2, YVDB_DB2_UDB_FOR_zOS_AND_OS390),
     "varchar (20) for bit data",
     {},
     -1,
     "VARCHAR() FOR BIT DATA",
     {}},
    {"HiRDB FOR BIT DATA, no DECFLOAT rule",
     dbms(YVDB_DB_HIRDB),
     "VARCHAR (20) FOR BIT DATA DECFLOAT",
     {},
     -1,
     "VARCHAR() FOR BIT DATA DECFLOAT",
     {}},
    {"Oracle has no FOR BIT DATA rule",
     dbms(YVDB_DB_ORA),
     "CHARACTER (10) FOR BIT DATA",
     {},
     -1,
     "CHARACTER () FOR BIT DATA",
     {}},
    {"PostgreSQL VARCHAR without a length",
     dbms(YVDB_DB_POSTGRESQL),
     "character varying",
     {},
     -1,
     "CHARACTER VARYING",
     {4000, true, 0, false, 0, false}},
    {"Greenplum VARCHAR without a length",
     dbms(YVDB_DB_GREENPLUM),
     "varchar",
     {},
     -1,
     "VARCHAR",
     {4000, true, 0, false, 0, false}},
    {"PostgreSQL VARCHAR with a valid length",
     dbms(YVDB_DB_VPOSTGRES),
     "VARCHAR",
     {0, true, 0, false, 0, false},
     -1,
     "VARCHAR",
     {0, true, 0, false, 0, false}},
    {"Any DBMS: TIMESTAMP(n)", dbms(kFixtureKind), "timestamp(3)", {}, -1, "TIMESTAMP", {}},
    {"Trailing white space", dbms(kFixtureKind), "integer \t\r\n", {}, -1, "INTEGER", {}},
    {"Case code 3 keeps the case", dbms(kFixtureKind), "Numeric(5)", {}, 3, "Numeric()", {}},
    {"Teradata PERIOD stays as written",
     dbms(YVDB_DB_TERADATA),
     "PERIOD(timestamp(6) WITH TIME ZONE)",
     {},
     -1,
     "PERIOD(timestamp(6) WITH TIME ZONE)",
     {}},
    {"Teradata other types are normalised", dbms(YVDB_DB_TERADATA), "period", {}, -1, "PERIOD", {}},
};

// For intervals the numbers move from the text into the values: "INTERVAL DAY(2) TO SECOND(6)"
// leaves empty parentheses, leading precision 2 and scale 6, both flagged valid. If the leading
// part is no number, as in "DAY(x)", the parentheses are still emptied but the 6 is not taken
// either. Other types do not hand over their numbers this way: "numeric(10) identity" leaves the
// length at 0, and DECFLOAT(16) yields scale 34.
TEST(PreFormatDBMSDataType, TableOfCases)
{
    // Neighbouring cases often mark the two sides of a rule. DB2 for z/OS shortens LONG VARCHAR to
    // VARCHAR at length 32672 but not at 32673. Informix DECIMAL turns scale 255 into a valid 0,
    // whereas scale 4 is kept and loses its flag.
    for (const PreFormatCase& c : kPreFormatCases) {
        SCOPED_TRACE(c.what);
        Yve::U8CString text(c.text);
        // Works on a copy, because the call writes through its arguments and the table is const.
        TypeValues values = c.in;
        PreFormatDBMSDataType(c.version, text, values.length, values.lengthValid, values.scale, values.scaleValid,
                              values.leadingPrecision, values.leadingPrecisionValid, c.caseCode);
        EXPECT_STREQ(text.c_str(), c.expectedText);
        // Checks the values a rule must leave alone as well as those it sets: Oracle TIMESTAMP(6)
        // drops the 6 from the text but keeps the caller's scale of 3.
        EXPECT_EQ(values, c.expected);
    }
}

// This overload has no flags and no leading precision among its arguments, so the 2 of "DAY(2)"
// leaves the text without reaching the caller, while length 30 and scale 6 do come back.
TEST(PreFormatDBMSDataType, ShortFormKeepsLengthAndScaleOnly)
{
    Yve::U8CString text("INTERVAL DAY(2) TO SECOND(6)");
    uint64_t length = 0;
    int64_t scale = 0;
    PreFormatDBMSDataType(dbms(YVDB_DB_ORA), text, length, scale);
    EXPECT_STREQ(text.c_str(), "INTERVAL DAY() TO SECOND()");
    EXPECT_EQ(length, 30u);
    EXPECT_EQ(scale, 6);

    // The flags start false, so PostgreSQL's default length applies.
    text = "varchar";
    // The first call left 30 here. The reset makes sure that the 4000 checked below comes from
    // this call.
    length = 0;
    PreFormatDBMSDataType(dbms(YVDB_DB_POSTGRESQL), text, length, scale);
    EXPECT_EQ(length, 4000u);

    // ... and SQL Server's unlimited length does not.
    text = "varchar(max)";
    // Clears the 4000 of the previous call, since this call is expected to leave the length as it
    // finds it.
    length = 0;
    PreFormatDBMSDataType(dbms(YVDB_DB_MSSQL, -1, 11), text, length, scale);
    EXPECT_STREQ(text.c_str(), "VARCHAR");
    EXPECT_EQ(length, 0u);
}

// One call of the long form. From version to createParams the fields stand in the order of the
// function's parameters, which helps when reading the long rows of numbers below.
struct LongFormCase
{
    const char* what;
    DB_VERSION_INFO version;
    const char* name;
    // Signed, because some negative values have a meaning. A length of -1 takes the column size,
    // 8000 in one case, but is written as -1 when the column size is 0. Teradata writes -128 as
    // "*".
    int64_t length;
    // Upper limit for the length: 100 against a column size of 50 is written as 50. For PostgreSQL
    // BIT VARYING, a length that ends up equal to the column size is left out of the text.
    int64_t columnSize;
    // For Sybase ASE FLOAT this decides whether a precision is written at all, while the number
    // itself comes from the length: 0 gives FLOAT, and 1 with length 10 gives FLOAT(10).
    int64_t leadingPrecision;
    // Upper limit for the leading precision: 12 against 9 gives DAY(9).
    int64_t rowLeadingPrecision;
    int64_t scale;
    int64_t minScale;
    // A scale outside the two limits is normally moved to the nearer one, so Oracle turns -100
    // into -84. For time zone types PostgreSQL and Teradata drop a scale that is too large: 9
    // against a maximum of 6 leaves no number.
    int64_t maxScale;
    // A semicolon separates groups and a comma separates values inside a group. Groups fill the
    // empty parentheses from left to right: "LENGTH;LEADING PRECISION,SCALE;SCALE" turns "A() B()
    // C" into "A(7) B(3,1) C(1)". Once no parentheses are left, one further group is appended, so
    // "A" with "LENGTH;SCALE" becomes "A(5)" and the scale is not written.
    const char* createParams;
    const char* expected;
};

// Serves as a column size that does not cap the length, and as the largest LOB length. Divided by
// 2^30 and rounded up it gives 2^33, the 8589934592G expected for DB2, which does not fit in 32
// bits.
constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();

const LongFormCase kLongFormCases[] = {
    {"Oracle NUMBER", dbms(YVDB_DB_ORA), "NUMBER", 10, 38, 0, 0, 2, -84, 127, "PRECISION,SCALE", "NUMBER(10,2)"},
    {"Oracle NUMBER without precision", dbms(YVDB_DB_ORA), "number", 0, 38, 0, 0, 0, -84, 127, "PRECISION,SCALE",
     "NUMBER"},
    {"Oracle NUMBER with a negative scale", dbms(YVDB_DB_ORA), "NUMBER", 10, 38, 0, 0, -100, -84, 127,
     "PRECISION,SCALE", "NUMBER(10,-84)"},
    {"Length -1 and no column size", dbms(kFixtureKind), "VARCHAR", -1, 0, 0, 0, 0, 0, 0, "LENGTH", "VARCHAR(-1)"},
    {"Length -1 takes the column size", dbms(kFixtureKind), "VARCHAR", -1, 8000, 0, 0, 0, 0, 0, "LENGTH",
     "VARCHAR(8000)"},
    {"Length above the column size", dbms(kFixtureKind), "VARCHAR", 100, 50, 0, 0, 0, 0, 0, "LENGTH", "VARCHAR(50)"},
    {"Length past 32 bits", dbms(kFixtureKind), "VARCHAR", 4294967295LL, kMax64, 0, 0, 0, 0, 0, "LENGTH",
     "VARCHAR(4294967295)"},
    {"No create params: the normalised name", dbms(kFixtureKind), "numeric(10,2)", 10, 38, 0, 0, 2, 0, 38, "",
     "NUMERIC()"},
    {"Time zone scale", dbms(YVDB_DB_ORA), "TIMESTAMP() WITH TIME ZONE", 0, 9, 0, 0, 6, 0, 9, "SCALE",
     "TIMESTAMP(6) WITH TIME ZONE"},
    {"Time zone scale clamped", dbms(YVDB_DB_ORA), "TIMESTAMP() WITH TIME ZONE", 0, 9, 0, 0, 9, 0, 6, "SCALE",
     "TIMESTAMP(6) WITH TIME ZONE"},
    {"PostgreSQL time zone scale too large", dbms(YVDB_DB_POSTGRESQL), "TIMESTAMP() WITH TIME ZONE", 0, 9, 0, 0, 9, 0,
     6, "SCALE", "TIMESTAMP WITH TIME ZONE"},
    {"Interval with two groups", dbms(YVDB_DB_ORA), "INTERVAL DAY() TO SECOND()", 0, 28, 2, 9, 6, 0, 9,
     "LEADING PRECISION;SCALE", "INTERVAL DAY(2) TO SECOND(6)"},
    {"Leading precision clamped to the row's", dbms(YVDB_DB_ORA), "INTERVAL DAY() TO SECOND()", 0, 28, 12, 9, 6, 0, 9,
     "LEADING PRECISION;SCALE", "INTERVAL DAY(9) TO SECOND(6)"},
    {"DB2 CLOB of 1 byte", dbms(YVDB_DB_DB2), "CLOB", 1, 2147483647, 0, 0, 0, 0, 0, "LENGTH", "CLOB(1K)"},
    {"DB2 CLOB of 0 bytes", dbms(YVDB_DB_DB2), "CLOB", 0, 2147483647, 0, 0, 0, 0, 0, "LENGTH", "CLOB(1K)"},
    {"DB2 CLOB of 1025 bytes", dbms(YVDB_DB_DB2), "CLOB", 1025, 2147483647, 0, 0, 0, 0, 0, "LENGTH", "CLOB(2K)"},
    {"DB2 CLOB of 1M", dbms(YVDB_DB_DB2), "CLOB", 1048576, 2147483647, 0, 0, 0, 0, 0, "LENGTH", "CLOB(1M)"},
    {"DB2 CLOB of 2G", dbms(YVDB_DB_DB2), "CLOB", 2147483647, 2147483647, 0, 0, 0, 0, 0, "LENGTH", "CLOB(2G)"},
    {"DB2 CLOB past 32 bits of gigabytes", dbms(YVDB_DB_DB2), "CLOB", kMax64, kMax64, 0, 0, 0, 0, 0, "LENGTH",
     "CLOB(8589934592G)"},
    // Sizes round up, so the object holds the source's length.
    {"DB2 BLOB of 1.5M", dbms(YVDB_DB_DB2), "BLOB", 1572864, 2147483647, 0, 0, 0, 0, 0, "LENGTH", "BLOB(2M)"},
    {"DB2 BLOB a byte over 1G", dbms(YVDB_DB_DB2), "BLOB", 1073741825, 2147483647, 0, 0, 0, 0, 0, "LENGTH", "BLOB(2G)"},
    {"HiRDB BLOB", dbms(YVDB_DB_HIRDB), "BLOB", 5000000, 2147483647, 0, 0, 0, 0, 0, "LENGTH", "BLOB(5M)"},
    {"SAP HANA DBCLOB", dbms(YVDB_DB_SAP_HANA), "DBCLOB", 2048, 2147483647, 0, 0, 0, 0, 0, "LENGTH", "DBCLOB(2K)"},
    {"DB2 clob in lower case is no LOB name", dbms(YVDB_DB_DB2), "clob", 1, 2147483647, 0, 0, 0, 0, 0, "LENGTH",
     "CLOB(1)"},
    {"Oracle CLOB is written in bytes", dbms(YVDB_DB_ORA), "CLOB", 1048576, 2147483647, 0, 0, 0, 0, 0, "LENGTH",
     "CLOB(1048576)"},
    {"SQL Server varchar(max)", dbms(YVDB_DB_MSSQL, -1, 11), "varchar(max)", 100, 8000, 0, 0, 0, 0, 0, "LENGTH",
     "VARCHAR(MAX)"},
    {"SQL Server NVARCHAR(MAX)", dbms(YVDB_DB_MSSQL, -1, 11), "NVARCHAR(MAX)", 100, 4000, 0, 0, 0, 0, 0, "LENGTH",
     "NVARCHAR(MAX)"},
    {"Other DBMSs: only VARBINARY(MAX)", dbms(kFixtureKind), "varbinary(max)", 100, 8000, 0, 0, 0, 0, 0, "LENGTH",
     "VARBINARY(MAX)"},
    {"Other DBMSs: NVARCHAR(MAX) is a length", dbms(kFixtureKind), "nvarchar(max)", 100, 4000, 0, 0, 0, 0, 0, "LENGTH",
     "NVARCHAR(100)"},
    {"Sybase ASE FLOAT without precision", dbms(YVDB_DB_SYBASE, YVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE), "FLOAT", 10,
     48, 0, 0, 0, 0, 0, "PRECISION", "FLOAT"},
    {"Sybase ASE FLOAT with precision", dbms(YVDB_DB_SYBASE, YVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE), "FLOAT", 10, 48,
     1, 0, 0, 0, 0, "PRECISION", "FLOAT(10)"},
    {"Teradata NUMERIC(*)", dbms(YVDB_DB_TERADATA), "NUMERIC", -128, 38, 0, 0, -128, 0, 38, "PRECISION,SCALE",
     "NUMERIC(*)"},
    {"Teradata NUMERIC(*,2)", dbms(YVDB_DB_TERADATA), "numeric", -128, 38, 0, 0, 2, 0, 38, "PRECISION,SCALE",
     "NUMERIC(*,2)"},
    {"Teradata time zone scale too large", dbms(YVDB_DB_TERADATA), "TIMESTAMP WITH TIME ZONE", 0, 26, 0, 0, 9, 0, 6,
     "SCALE", "TIMESTAMP WITH TIME ZONE"},
    {"Teradata time zone scale that fits", dbms(YVDB_DB_TERADATA), "TIMESTAMP WITH TIME ZONE", 0, 26, 0, 0, 3, 0, 6,
     "SCALE", "TIMESTAMP WITH TIME ZONE(3)"},
    {"HiRDB odd TIMESTAMP scale", dbms(YVDB_DB_HIRDB), "TIMESTAMP", 0, 26, 0, 0, 3, 0, 6, "SCALE", "TIMESTAMP(4)"},
    {"HiRDB TIMESTAMP without scale", dbms(YVDB_DB_HIRDB), "TIMESTAMP", 0, 26, 0, 0, 0, 0, 6, "SCALE", "TIMESTAMP(6)"},
    {"HiRDB even TIMESTAMP scale", dbms(YVDB_DB_HIRDB), "TIMESTAMP", 0, 26, 0, 0, 4, 0, 6, "SCALE", "TIMESTAMP(4)"},
    {"HiRDB DEC with a negative scale", dbms(YVDB_DB_HIRDB), "DEC", 0, 38, 5, 38, -2, -10, 38,
     "LEADING PRECISION,SCALE", "DEC(7,0)"},
    {"PostgreSQL NUMERIC without precision", dbms(YVDB_DB_POSTGRESQL), "NUMERIC", 0, 1000, 0, 0, 0, 0, 1000,
     "PRECISION,SCALE", "NUMERIC"},
    {"Greenplum NUMERIC with precision", dbms(YVDB_DB_GREENPLUM), "NUMERIC", 10, 1000, 0, 0, 0, 0, 1000,
     "PRECISION,SCALE", "NUMERIC(10,0)"},
    {"PostgreSQL BIT VARYING of the column size", dbms(YVDB_DB_POSTGRESQL), "BIT VARYING", -1, 83886080, 0, 0, 0, 0, 0,
     "LENGTH", "BIT VARYING"},
    {"PostgreSQL BIT VARYING of a length", dbms(YVDB_DB_POSTGRESQL), "BIT VARYING", 10, 83886080, 0, 0, 0, 0, 0,
     "LENGTH", "BIT VARYING(10)"},
    {"Only the next group is appended", dbms(kFixtureKind), "A", 5, 5, 0, 0, 2, 0, 2, "LENGTH;SCALE", "A(5)"},
    {"MAX LENGTH", dbms(kFixtureKind), "CHAR()", 20, 100, 0, 0, 0, 0, 0, "MAX LENGTH", "CHAR(20)"},
    {"Groups fill the placeholders in order", dbms(kFixtureKind), "A() B() C", 7, 10, 3, 4, 1, 0, 5,
     "LENGTH;LEADING PRECISION,SCALE;SCALE", "A(7) B(3,1) C(1)"},
};

// DB2, HiRDB and SAP HANA write LOB sizes with a unit and round up: 1025 bytes become 2K and
// 5000000 bytes become 5M, with 1K as the least, even for 0. The unit depends on the name as
// passed in, so DB2 "clob" in lower case gets a plain byte count although the result is in upper
// case.
TEST(FormatDBMSDataType, LongFormTableOfCases)
{
    for (const LongFormCase& c : kLongFormCases) {
        SCOPED_TRACE(c.what);
        // HiRDB adjusts numbers in its own way. A TIMESTAMP scale of 3 is raised to 4, and 0
        // becomes 6. A negative DEC scale is folded into the precision, so leading precision 5
        // with scale -2 gives DEC(7,0).
        const Yve::U8CString text =
            FormatDBMSDataType(c.version, c.name, c.length, c.columnSize, c.leadingPrecision, c.rowLeadingPrecision,
                               c.scale, c.minScale, c.maxScale, c.createParams);
        EXPECT_STREQ(text.c_str(), c.expected);
    }
}

// {id, name, size, purpose, leading precision, valid, min scale, max scale,
//  scale valid, fixed, create params, alias}
constexpr SDataTypeParams kFixtureRows[] = {
    {26, "NUM()", 10, 1, 0, false, 0, 2, true, false, "PRECISION,SCALE", false},
    {35, "INT", 10, 1, 0, false, 0, 0, true, false, "", false},
    {26, "NUM()", 38, 1, 0, false, -84, 127, true, false, "PRECISION,SCALE", false},
    {27, "NUM()", 5, 1, 0, false, 0, 0, true, false, "PRECISION", false},
    {68, "IV() TO S()", 28, 1, 2, true, 0, 6, true, false, "LEADING PRECISION;SCALE", false},
    {1, "TXT()", 100, 0, 0, false, 0, 0, false, false, "", false},
    {1, "TXT()", 200, 0, 0, false, 0, 0, false, false, "LENGTH", false},
};

// Makes the fixture table available to the short-form tests, which take no limits or parameter
// groups as arguments and have to find them in a registered row.
class FormatDBMSDataTypeShortForm : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // A function-local static is initialised once per process, so the rows are registered a
        // single time even if GoogleTest sets up the suite again, as it does when tests are
        // repeated.
        static const bool registered = [] {
            // Registered with subtype -1, the same value that dbms(kFixtureKind) puts into the
            // version used for the lookups.
            RegisterDataTypeParamsTable(kFixtureKind, -1, kFixtureRows);
            return true;
        }();
        (void)registered;
    }
};

// A row has to match the name and the type id and be long enough; the first such row wins. For
// NUM() with id 26, length 5 takes the row of size 10, whose maximum scale cuts 3 to 2, while
// length 20 takes the row of size 38 and keeps scale 3. If no row qualifies, the last row of that
// name is used whatever its id: length 50 ends at the row with id 27 and size 5, which gives
// NUM(5).
TEST_F(FormatDBMSDataTypeShortForm, PicksTheRowByGenericIdAndLength)
{
    struct Case
    {
        const char* name;
        // The value -1 plays two parts. As an unsigned number it is too long for the rows of id
        // 26, so the last NUM() row is chosen; when the text is written, it then takes that row's
        // size of 5.
        int64_t length;
        int64_t scale;
        // Limited by the chosen row: 3 against the row's 2 gives "IV(2) TO S(4)".
        int64_t leadingPrecision;
        int64_t dataType;
        // A name without a row comes back unchanged, digits included, as "NOT IN TABLE(3)" shows.
        const char* expected;
    } const cases[] = {
        {"NUM()", 5, 1, 0, 26, "NUM(5,1)"},
        // The first row's size fits; its scale bound clamps the scale.
        {"num()", 5, 3, 0, 26, "NUM(5,2)"},
        {"NUM()", 20, 3, 0, 26, "NUM(20,3)"},
        // No row of the id is long enough: the name's last row.
        {"NUM()", 50, 3, 0, 26, "NUM(5)"},
        {"NUM()", 3, 0, 0, 99, "NUM(3)"},
        // Length -1 compares as the largest unsigned length.
        {"NUM()", -1, 0, 0, 26, "NUM(5)"},
        {"INT", 10, 0, 0, 35, "INT"},
        {"IV() TO S()", 0, 4, 3, 68, "IV(2) TO S(4)"},
        // A row without create params is taken whatever the length.
        {"TXT()", 500, 0, 0, 1, "TXT()"},
        {"NOT IN TABLE(3)", 10, 2, 0, 26, "NOT IN TABLE(3)"},
    };
    for (const Case& c : cases) {
        // Adds the length to the label, because several cases share the name NUM().
        SCOPED_TRACE(c.name + std::string(" length ") + std::to_string(c.length));
        EXPECT_STREQ(
            FormatDBMSDataType(dbms(kFixtureKind), c.name, c.length, c.scale, c.leadingPrecision, c.dataType).c_str(),
            c.expected);
    }
}

TEST(FormatDBMSDataTypeRealTables, MySqlAndSingleStoreDatetimeTakeTheScale)
{
    // DATETIME's rows have no create params of their own.
    EXPECT_STREQ(FormatDBMSDataType(dbms(YVDB_DB_MySQL, -1, 5), "DATETIME", 26, 3, 0, 53).c_str(), "DATETIME(3)");
    // The name is found in lower case too, and a scale of 9 is cut to 6.
    EXPECT_STREQ(FormatDBMSDataType(dbms(YVDB_DB_MySQL, -1, 5), "datetime", 26, 9, 0, 53).c_str(), "DATETIME(6)");
    // Scale 0 adds no parentheses here, unlike in the Teradata PERIOD texts below.
    EXPECT_STREQ(FormatDBMSDataType(dbms(YVDB_DB_MySQL, -1, 5), "DATETIME", 26, 0, 0, 53).c_str(), "DATETIME");
    EXPECT_STREQ(FormatDBMSDataType(dbms(YVDB_DB_SingleStoreDB), "DATETIME", 26, 6, 0, 53).c_str(), "DATETIME(6)");
    // A scale of 5 is dropped for SingleStore, neither written nor raised to the 6 accepted above.
    EXPECT_STREQ(FormatDBMSDataType(dbms(YVDB_DB_SingleStoreDB), "DATETIME", 26, 5, 0, 53).c_str(), "DATETIME");
}

TEST(FormatDBMSDataTypeRealTables, TeradataPeriodTakesTheScale)
{
    const DB_VERSION_INFO teradata = dbms(YVDB_DB_TERADATA);
    // The scale goes into the empty inner parentheses, not to the end of the text. The calls in
    // this test pass -1 as the type id.
    EXPECT_STREQ(FormatDBMSDataType(teradata, "PERIOD(TIMESTAMP() WITH TIME ZONE)", 0, 6, 0, -1).c_str(),
                 "PERIOD(TIMESTAMP(6) WITH TIME ZONE)");
    // Zero is a real scale for this form and is written out.
    EXPECT_STREQ(FormatDBMSDataType(teradata, "PERIOD(TIME())", 0, 0, 0, -1).c_str(), "PERIOD(TIME(0))");
    // A scale of 100 is out of range and leaves the parentheses empty; -1 below has the same
    // effect.
    EXPECT_STREQ(FormatDBMSDataType(teradata, "PERIOD(TIMESTAMP() WITH TIME ZONE)", 0, 100, 0, -1).c_str(),
                 "PERIOD(TIMESTAMP() WITH TIME ZONE)");
    EXPECT_STREQ(FormatDBMSDataType(teradata, "PERIOD(TIMESTAMP())", 0, -1, 0, -1).c_str(), "PERIOD(TIMESTAMP())");
    // Without empty inner parentheses there is no place for the scale, so it is ignored.
    EXPECT_STREQ(FormatDBMSDataType(teradata, "PERIOD(DATE)", 0, 6, 0, -1).c_str(), "PERIOD(DATE)");
    // Only Teradata knows the form.
    EXPECT_STREQ(FormatDBMSDataType(dbms(kFixtureKind), "PERIOD(TIME())", 0, 3, 0, -1).c_str(), "PERIOD(TIME())");
}

TEST(FormatDBMSDataTypeRealTables, OracleRowsOfTheName)
{
    const DB_VERSION_INFO oracle = dbms(YVDB_DB_ORA, -1, 10);
    EXPECT_STREQ(FormatDBMSDataType(oracle, "NUMBER", 10, 2, 0, 25).c_str(), "NUMBER(10,2)");
    // Length 30, scale 6 and leading precision 2 are the values that PreFormatDBMSDataType
    // extracts from "INTERVAL DAY(2) TO SECOND(6)", so the two functions together restore the
    // original text.
    EXPECT_STREQ(FormatDBMSDataType(oracle, "INTERVAL DAY() TO SECOND()", 30, 6, 2, 68).c_str(),
                 "INTERVAL DAY(2) TO SECOND(6)");
    // A length above the type's limit is cut, here from 8000 to 4000.
    EXPECT_STREQ(FormatDBMSDataType(oracle, "VARCHAR2", 8000, 0, 0, 1).c_str(), "VARCHAR2(4000)");
}

TEST(FormatDBMSDataTypeRealTables, PostgresNumericAndBitVarying)
{
    const DB_VERSION_INFO postgres = dbms(YVDB_DB_POSTGRESQL, -1, 8);
    // Precision 0 means that none was given, so the scale is left out along with it.
    EXPECT_STREQ(FormatDBMSDataType(postgres, "NUMERIC", 0, 0, 0, 26).c_str(), "NUMERIC");
    EXPECT_STREQ(FormatDBMSDataType(postgres, "NUMERIC", 10, 2, 0, 26).c_str(), "NUMERIC(10,2)");
    // Length -1: the last row, written without a length as it is the row's own size.
    EXPECT_STREQ(FormatDBMSDataType(postgres, "BIT VARYING", -1, 0, 0, 1).c_str(), "BIT VARYING");
    // A length other than the row's own size is written, in contrast to the -1 above.
    EXPECT_STREQ(FormatDBMSDataType(postgres, "BIT VARYING", 100, 0, 0, 1).c_str(), "BIT VARYING(100)");
}

// Empties the first pair of brackets and keeps the text around it, so "INTEGER[1][2]" becomes
// "INTEGER[][2]" with the second bound intact. Text without brackets, the empty string included,
// comes back as it is. The last case puts a two-byte UTF-8 character before and inside the
// brackets, to check that bytes outside them survive.
TEST(GetArrayDataType, RemovesTheFirstBounds)
{
    struct Case
    {
        const char* text;
        const char* expected;
    } const cases[] = {
        {"INTEGER[10]", "INTEGER[]"},
        {"INTEGER", "INTEGER"},
        {"INTEGER[1][2]", "INTEGER[][2]"},
        {"INTEGER[]", "INTEGER[]"},
        {"", ""},
        // A bracket that is never closed holds no bounds.
        {"INTEGER[10", "INTEGER[10"},
        {"INTEGER]", "]"},
        {"T\xC3\xA9XT[\xC3\xA9]", "T\xC3\xA9XT[]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_STREQ(GetArrayDataType(Yve::U8CString(c.text)).c_str(), c.expected);
    }
}

} // namespace
