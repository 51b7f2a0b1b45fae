// The parameter tables of programming and legacy languages.
// Rows are kept exactly as they are (README.md says why), oddities included:
// names in the language's own letter case (which an upper-casing lookup never
// reaches), names whose rows are not adjacent, and names that stand for a
// generic type other than the one they resemble. Kinds that share a list
// register the one array under each key; each key still gets its own copy in
// the registry.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"
#include "datatypes/YVDBDataType.h"
#include "registry/YVDBDatabaseType.h"

#include <array>
#include <cstddef>

namespace {

// Turns a built-in array into a std::array, because a built-in array can't be returned by value.
// The parameter is a reference to an array rather than a pointer, so N is deduced from the
// argument: kAdabasRows gives 21 and kVisualBasicRows gives 8. SqrRows and VbNetRows each take
// such a copy and change one field of one row in it, which leaves the table that other keys share
// as it was. It must stay constexpr, since both variants are built as constant expressions.
template <std::size_t N>
constexpr std::array<SDataTypeParams, N> CopyOfRows(const SDataTypeParams (&rows)[N])
{
    // The braces give each element a value before the loop runs; some language versions reject a
    // local left uninitialized in a constexpr function.
    std::array<SDataTypeParams, N> copy{};
    // Row i goes to index i, so the row numbers written beside the source table hold for the copy
    // too. SqrRows and VbNetRows rely on that when they pick a row by its index.
    for (std::size_t i = 0; i < N; ++i)
        copy[i] = rows[i];
    return copy;
}

// Adabas and 4D SQL Server; SQR takes a variant of it below.
constexpr SDataTypeParams kAdabasRows[] = {
    {YVDB_DT_CHAR, "CHAR", 2000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_CHAR, "CHARACTER", 2000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {YVDB_DT_VARCHAR, "VARCHAR", 31995, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {YVDB_DT_VARCHAR, "CHARACTER VARYING", 31995, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 3
    {YVDB_DT_BINARY, "BINARY", 2000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 4
    {YVDB_DT_VARBINARY, "VARBINARY", 31995, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 5
    {YVDB_DT_LONG_VARBINARY, "LVARBINARY", 2000000000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 6
    {YVDB_DT_DECIMAL, "DECIMAL", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", false}, // 7
    {YVDB_DT_DECIMAL, "DEC", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", true}, // 8
    {YVDB_DT_NUMERIC, "NUMERIC", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", false}, // 9
    {YVDB_DT_BIT, "BIT", 1, 1, 0, false, 0, 0, true, false, "", false}, // 10
    {YVDB_DT_TINYINT, "TINYINT", 3, 1, 0, false, 0, 0, true, true, "", false}, // 11
    {YVDB_DT_SMALLINT, "SMALLINT", 5, 1, 0, false, 0, 0, true, true, "", false}, // 12
    {YVDB_DT_INTEGER, "INTEGER", 10, 1, 0, false, 0, 0, true, true, "", false}, // 13
    {YVDB_DT_INTEGER, "INT", 10, 1, 0, false, 0, 0, true, true, "", false}, // 14
    {YVDB_DT_REAL, "REAL", 24, 1, 0, false, 0, 0, true, false, "", false}, // 15
    {YVDB_DT_FLOAT, "FLOAT", 53, 1, 0, false, 0, 0, true, false, "", false}, // 16
    {YVDB_DT_DOUBLE, "DOUBLE", 53, 1, 0, false, 0, 0, true, false, "", false}, // 17
    {YVDB_DT_DATE, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 18
    {YVDB_DT_TIME, "TIME", 9, 1, 0, false, 0, 0, true, false, "", false}, // 19
    {YVDB_DT_TIMESTAMP, "TIMESTAMP", 26, 1, 0, false, 3, 3, true, false, "", false}, // 20
};

// SQR hides "CHARACTER" from its type list; every other value is Adabas's.
constexpr std::array<SDataTypeParams, std::size(kAdabasRows)> SqrRows()
{
    // Works on a copy because kAdabasRows is const and is also registered under two other keys,
    // whose CHARACTER row has to stay unflagged.
    auto rows = CopyOfRows(kAdabasRows);
    // Row 1 is found by position, not by name. A row inserted above it in kAdabasRows would make
    // this line flag a different type, with no compile error. With the flag set, the variant has
    // three alias rows, 1, 3 and 8 (CHARACTER, CHARACTER VARYING and DEC), where the source has
    // two.
    rows[1].isAlias = true;
    return rows;
}
// The array is built during compilation and has static storage, so the pointer that data() returns
// stays valid for the whole run, and the rows are in place before any dynamic initialization.
constexpr auto kSqrRows = SqrRows();

// Java, Android and JPL. The rows of "String" and "StringBuffer" interleave.
constexpr SDataTypeParams kJavaRows[] = {
    {YVDB_DT_CHAR, "CHARACTER", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_VARCHAR, "String", 254, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {YVDB_DT_VARCHAR, "StringBuffer", 254, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 2
    {YVDB_DT_LONG_VARCHAR, "String", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 3
    {YVDB_DT_LONG_VARCHAR, "StringBuffer", 2147483647, 0, 0, false, 0, 0, false, false, "", true}, // 4
    {YVDB_DT_TINYINT, "Byte", 3, 1, 0, false, 0, 0, true, false, "", false}, // 5
    {YVDB_DT_SMALLINT, "Short", 5, 1, 0, false, 0, 0, true, false, "", false}, // 6
    {YVDB_DT_INTEGER, "Integer", 10, 1, 0, false, 0, 0, true, false, "", false}, // 7
    {YVDB_DT_BIGINT, "Long", 19, 1, 0, false, 0, 0, true, false, "", false}, // 8
    {YVDB_DT_DOUBLE, "Double", 15, 1, 0, false, 0, 0, true, false, "", false}, // 9
    {YVDB_DT_FLOAT, "Float", 15, 1, 0, false, 0, 0, true, false, "", false}, // 10
    {YVDB_DT_DECIMAL, "BigDecimal", 1, 1, 0, false, 0, 0, true, false, "", false}, // 11
    {YVDB_DT_BIT, "Boolean", 1, 1, 0, false, 0, 0, true, false, "", false}, // 12
    {YVDB_DT_LONG_VARBINARY, "byte[]", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 13
    {YVDB_DT_DATE, "Date", 10, 0, 0, false, 0, 0, false, false, "", false}, // 14
    {YVDB_DT_TIMESTAMP, "Timestamp", 14, 1, 0, false, 6, 6, true, false, "", false}, // 15
    {YVDB_DT_TIME, "Time", 6, 1, 0, false, 6, 6, true, false, "", false}, // 16
};

// C++, C++ resource scripts, C, Objective-C and iPhone.
constexpr SDataTypeParams kCFamilyRows[] = {
    {YVDB_DT_CHAR, "CHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_VARCHAR, "CHAR", 32768, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {YVDB_DT_LONG_VARCHAR, "CHAR", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 2
    {YVDB_DT_TINYINT, "SHORT", 3, 1, 0, false, 0, 0, true, false, "", false}, // 3
    {YVDB_DT_INTEGER, "int", 10, 1, 0, false, 0, 0, true, false, "", false}, // 4
    {YVDB_DT_INTEGER, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 5
    {YVDB_DT_DOUBLE, "DOUBLE", 15, 1, 0, false, 0, 0, true, false, "", false}, // 6
    {YVDB_DT_BIGINT, "LONG", 20, 1, 0, false, 0, 0, true, false, "", false}, // 7
    {YVDB_DT_BIGINT, "UNSIGNED LONG", 20, 1, 0, false, 0, 0, true, false, "", false}, // 8
    {YVDB_DT_DOUBLE, "double", 15, 1, 0, false, 0, 0, true, false, "", false}, // 9
    {YVDB_DT_FLOAT, "float", 15, 1, 0, false, 0, 0, true, false, "", false}, // 10
    {YVDB_DT_BIT, "bool", 1, 1, 0, false, 0, 0, true, false, "", false}, // 11
};

// Visual Basic and Visual Basic for Crystal; Visual Basic.NET takes a variant.
constexpr SDataTypeParams kVisualBasicRows[] = {
    {YVDB_DT_CHAR, "CHARACTER", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_VARCHAR, "String", 254, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {YVDB_DT_LONG_VARCHAR, "String", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 2
    {YVDB_DT_TINYINT, "SHORT", 3, 1, 0, false, 0, 0, true, false, "", false}, // 3
    {YVDB_DT_INTEGER, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", false}, // 4
    {YVDB_DT_DOUBLE, "DOUBLE", 15, 1, 0, false, 0, 0, true, false, "", false}, // 5
    {YVDB_DT_FLOAT, "DOUBLE", 15, 1, 0, false, 0, 0, true, false, "", false}, // 6
    {YVDB_DT_BIT, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 7
};

// Visual Basic.NET spells row 4 "Integer"; every other value is Visual Basic's.
constexpr std::array<SDataTypeParams, std::size(kVisualBasicRows)> VbNetRows()
{
    // The result type takes its length from std::size(kVisualBasicRows), so a row appended to that
    // table is carried over without a change here.
    auto rows = CopyOfRows(kVisualBasicRows);
    // Only the spelling changes: the row keeps YVDB_DT_INTEGER and size 10. The effect shows in a
    // case-sensitive search for "INTEGER", which matches row 4 of kVisualBasicRows but no row of
    // kVbNetRows. The index is positional, so it has to follow if row 4 moves.
    rows[4].typeName = "Integer";
    return rows;
}
// Since constexpr forces the evaluation into compilation, an index beyond the 8 rows in VbNetRows
// would be a compile error and not a stray write at run time.
constexpr auto kVbNetRows = VbNetRows();

// C#, JavaScript, PowerShell and the two Windows Phone kinds.
constexpr SDataTypeParams kCSharpRows[] = {
    {YVDB_DT_CHAR, "CHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_VARCHAR, "String", 254, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {YVDB_DT_LONG_VARCHAR, "String", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 2
    {YVDB_DT_TINYINT, "int", 3, 1, 0, false, 0, 0, true, false, "", false}, // 3
    {YVDB_DT_INTEGER, "int", 10, 1, 0, false, 0, 0, true, false, "", false}, // 4
    {YVDB_DT_DOUBLE, "double", 15, 1, 0, false, 0, 0, true, false, "", false}, // 5
    {YVDB_DT_FLOAT, "float", 15, 1, 0, false, 0, 0, true, false, "", false}, // 6
    {YVDB_DT_DECIMAL, "decimal", 32, 1, 0, false, 0, 32, true, false, "", false}, // 7
    {YVDB_DT_BIT, "bool", 1, 1, 0, false, 0, 0, true, false, "", false}, // 8
};

// Several names stand under a broader id: BYTE under YVDB_DT_CHAR, VARBYTE under YVDB_DT_VARCHAR,
// and NUMERIC as an alias under YVDB_DT_DECIMAL, so there is no YVDB_DT_NUMERIC row. In interval
// rows 28 to 39 the size follows from the leading precision of 9: each further field adds 3, and a
// maximum scale of 9 adds 10 more. DAY TO SECOND is thus 9 + 3 + 3 + 3 + 10 = 28. Row 40 has no
// valid leading precision, so a reader must test that flag before using the value.
constexpr SDataTypeParams kSasRows[] = {
    {YVDB_DT_CHAR, "CHAR", 64000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_CHAR, "CHARACTER", 64000, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 1
    {YVDB_DT_VARCHAR, "VARCHAR", 64000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {YVDB_DT_VARCHAR, "CHARACTER VARYING", 64000, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 3
    {YVDB_DT_VARCHAR, "CHAR VARYING", 64000, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 4
    {YVDB_DT_LONG_VARCHAR, "LONG VARCHAR", 64000, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {YVDB_DT_VARCHAR, "VARBYTE", 32000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 6
    {YVDB_DT_CHAR, "BYTE", 32000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {YVDB_DT_WCHAR, "GRAPHIC", 32000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {YVDB_DT_VARWCHAR, "VARGRAPHIC", 32000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 9
    {YVDB_DT_LONG_VARWCHAR, "LONG VARGRAPHIC", 32000, 0, 0, false, 0, 0, false, false, "", false}, // 10
    {YVDB_DT_DECIMAL, "DECIMAL", 18, 1, 0, false, 0, 5, true, false, "PRECISION,SCALE", false}, // 11
    {YVDB_DT_DECIMAL, "DEC", 18, 1, 0, false, 0, 5, true, false, "PRECISION,SCALE", true}, // 12
    {YVDB_DT_DECIMAL, "NUMERIC", 18, 1, 0, false, 0, 5, true, false, "PRECISION,SCALE", true}, // 13
    {YVDB_DT_TINYINT, "BYTEINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 14
    {YVDB_DT_SMALLINT, "SMALLINT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 15
    {YVDB_DT_INTEGER, "INTEGER", 19, 1, 0, false, 0, 0, true, false, "", false}, // 16
    {YVDB_DT_INTEGER, "INT", 10, 1, 0, false, 0, 0, true, false, "", true}, // 17
    {YVDB_DT_REAL, "REAL", 6, 1, 0, false, 0, 0, true, false, "", false}, // 18
    {YVDB_DT_FLOAT, "FLOAT", 15, 1, 0, false, 0, 0, true, false, "", false}, // 19
    {YVDB_DT_DOUBLE, "DOUBLE PRECISION", 19, 1, 0, false, 0, 0, true, false, "", false}, // 20
    {YVDB_DT_DATE, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 21
    {YVDB_DT_TIMESTAMP, "TIMESTAMP", 26, 1, 0, false, 0, 6, true, false, "SCALE", false}, // 22
    {YVDB_DT_TIMESTAMP, "TIMESTAMP WITH TIME ZONE", 26, 1, 0, false, 0, 6, true, false, "", false}, // 23
    {YVDB_DT_TIMESTAMP, "TIMESTAMP() WITH TIME ZONE", 26, 1, 0, false, 0, 6, true, false, "", false}, // 24
    {YVDB_DT_TIME, "TIME()", 8, 1, 0, false, 0, 6, true, false, "", false}, // 25
    {YVDB_DT_TIME, "TIME() WITH TIME ZONE", 8, 1, 0, false, 0, 6, true, false, "", false}, // 26
    {YVDB_DT_TIME, "TIME", 8, 1, 0, false, 0, 6, true, false, "SCALE", false}, // 27
    {YVDB_DT_INTERVAL_YEAR_TO_YEAR, "INTERVAL YEAR()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 28
    {YVDB_DT_INTERVAL_YEAR_TO_MONTH, "INTERVAL YEAR() TO MONTH", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 29
    {YVDB_DT_INTERVAL_MONTH_TO_MONTH, "INTERVAL MONTH()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 30
    {YVDB_DT_INTERVAL_DAY_TO_DAY, "INTERVAL DAY()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 31
    {YVDB_DT_INTERVAL_DAY_TO_HOUR, "INTERVAL DAY() TO HOUR", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 32
    {YVDB_DT_INTERVAL_DAY_TO_MINUTE, "INTERVAL DAY() TO MINUTE", 15, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 33
    {YVDB_DT_INTERVAL_DAY_TO_SECOND, "INTERVAL DAY() TO SECOND", 28, 1, 9, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 34
    {YVDB_DT_INTERVAL_HOUR_TO_HOUR, "INTERVAL HOUR()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 35
    {YVDB_DT_INTERVAL_HOUR_TO_MINUTE, "INTERVAL HOUR() TO MINUTE", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 36
    {YVDB_DT_INTERVAL_HOUR_TO_SECOND, "INTERVAL HOUR() TO SECOND", 25, 1, 9, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 37
    {YVDB_DT_INTERVAL_MINUTE_TO_MINUTE, "INTERVAL MINUTE()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 38
    {YVDB_DT_INTERVAL_MINUTE_TO_SECOND, "INTERVAL MINUTE() TO SECOND", 22, 1, 9, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 39
    {YVDB_DT_INTERVAL_SECOND_TO_SECOND, "INTERVAL SECOND()", 12, 1, 0, false, 0, 6, true, false, "PRECISION,SCALE", false}, // 40
};

// Bit strings are listed as text: BIT is under YVDB_DT_CHAR, and VARBIT and BIT VARYING are under
// YVDB_DT_VARCHAR, while YVDB_DT_BIT holds BOOLEAN and its alias BOOL. Searching for the name BIT
// and searching for the id YVDB_DT_BIT therefore end at different rows. Here NUMERIC has its own
// id, unlike in kSasRows. Interval rows 34 to 46 carry the same values as rows 28 to 40 of
// kSasRows, but they are separate text, so a change to one list doesn't reach the other.
constexpr SDataTypeParams kHpNonStopRows[] = {
    {YVDB_DT_CHAR, "CHAR", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_CHAR, "CHARACTER", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 1
    {YVDB_DT_VARCHAR, "VARCHAR", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {YVDB_DT_VARCHAR, "CHARACTER VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 3
    {YVDB_DT_LONG_VARBINARY, "BYTEA", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {YVDB_DT_WCHAR, "NCHAR", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 5
    {YVDB_DT_WCHAR, "NATIONAL CHARACTER", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 6
    {YVDB_DT_WCHAR, "NATIONAL CHAR", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 7
    {YVDB_DT_VARWCHAR, "NCHAR VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {YVDB_DT_VARWCHAR, "NATIONAL CHARACTER VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 9
    {YVDB_DT_VARWCHAR, "NATIONAL CHAR VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 10
    {YVDB_DT_DECIMAL, "DECIMAL", 128, 1, 0, false, 0, 5, true, false, "PRECISION,SCALE", false}, // 11
    {YVDB_DT_DECIMAL, "DEC", 128, 1, 0, false, 0, 5, true, false, "PRECISION,SCALE", true}, // 12
    {YVDB_DT_NUMERIC, "NUMERIC", 128, 1, 0, false, 0, 5, true, false, "PRECISION,SCALE", false}, // 13
    {YVDB_DT_BIT, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 14
    {YVDB_DT_BIT, "BOOL", 1, 1, 0, false, 0, 0, true, false, "", true}, // 15
    {YVDB_DT_CHAR, "BIT", 83886080, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 16
    {YVDB_DT_VARCHAR, "VARBIT", 83886080, 0, 0, false, 0, 0, false, false, "", false}, // 17
    {YVDB_DT_VARCHAR, "BIT VARYING", 83886080, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 18
    {YVDB_DT_SMALLINT, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 19
    {YVDB_DT_INTEGER, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 20
    {YVDB_DT_INTEGER, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 21
    {YVDB_DT_BIGINT, "LARGEINT", 19, 1, 0, false, 0, 0, true, false, "", false}, // 22
    {YVDB_DT_DOUBLE, "DOUBLE PRECISION", 15, 1, 0, false, 0, 0, true, false, "", false}, // 23
    {YVDB_DT_MONEY, "MONEY", 8, 1, 0, false, 2, 2, true, true, "", false}, // 24
    {YVDB_DT_DATE, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 25
    {YVDB_DT_TIMESTAMP, "TIMESTAMPTZ", 26, 1, 0, false, 0, 6, true, false, "", false}, // 26
    {YVDB_DT_TIMESTAMP, "TIMESTAMP", 26, 1, 0, false, 0, 6, true, false, "SCALE", false}, // 27
    {YVDB_DT_TIMESTAMP, "TIMESTAMP WITH TIME ZONE", 26, 1, 0, false, 0, 6, true, false, "", false}, // 28
    {YVDB_DT_TIMESTAMP, "TIMESTAMP() WITH TIME ZONE", 26, 1, 0, false, 0, 6, true, false, "", false}, // 29
    {YVDB_DT_TIME, "TIME()", 8, 1, 0, false, 0, 6, true, false, "", false}, // 30
    {YVDB_DT_TIME, "TIME() WITH TIME ZONE", 8, 1, 0, false, 0, 6, true, false, "", false}, // 31
    {YVDB_DT_TIME, "TIME", 8, 1, 0, false, 0, 6, true, false, "SCALE", false}, // 32
    {YVDB_DT_TIME, "TIMETZ", 8, 1, 0, false, 0, 6, true, false, "", false}, // 33
    {YVDB_DT_INTERVAL_YEAR_TO_YEAR, "INTERVAL YEAR()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 34
    {YVDB_DT_INTERVAL_YEAR_TO_MONTH, "INTERVAL YEAR() TO MONTH", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 35
    {YVDB_DT_INTERVAL_MONTH_TO_MONTH, "INTERVAL MONTH()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 36
    {YVDB_DT_INTERVAL_DAY_TO_DAY, "INTERVAL DAY()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 37
    {YVDB_DT_INTERVAL_DAY_TO_HOUR, "INTERVAL DAY() TO HOUR", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 38
    {YVDB_DT_INTERVAL_DAY_TO_MINUTE, "INTERVAL DAY() TO MINUTE", 15, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 39
    {YVDB_DT_INTERVAL_DAY_TO_SECOND, "INTERVAL DAY() TO SECOND", 28, 1, 9, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 40
    {YVDB_DT_INTERVAL_HOUR_TO_HOUR, "INTERVAL HOUR()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 41
    {YVDB_DT_INTERVAL_HOUR_TO_MINUTE, "INTERVAL HOUR() TO MINUTE", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 42
    {YVDB_DT_INTERVAL_HOUR_TO_SECOND, "INTERVAL HOUR() TO SECOND", 25, 1, 9, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 43
    {YVDB_DT_INTERVAL_MINUTE_TO_MINUTE, "INTERVAL MINUTE()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 44
    {YVDB_DT_INTERVAL_MINUTE_TO_SECOND, "INTERVAL MINUTE() TO SECOND", 22, 1, 9, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 45
    {YVDB_DT_INTERVAL_SECOND_TO_SECOND, "INTERVAL SECOND()", 12, 1, 0, false, 0, 6, true, false, "PRECISION,SCALE", false}, // 46
};

} // namespace

// Constructing an object of this specialization is what registers the table. With both template
// arguments fixed, the constructor is an ordinary function: it needs exactly one definition in the
// program and a declaration ahead of any use that would instantiate it. It stands outside the
// unnamed namespace because a specialization must be defined in a namespace that encloses its
// template, while the rows stay private to this source file.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_ADABAS, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // The key is written twice, as template arguments above and as call arguments here, and the
    // language doesn't check that they agree. When a block is copied for a new key, both places
    // have to change, or the rows are registered under the old key.
    RegisterDataTypeParamsTable(YVDB_DB_ADABAS, YVDB_DB_SUB_TYPE_UNKNOWN, kAdabasRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_4DSQLSERVER, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // Passing the array itself, not a pointer, keeps its length of 21 in the type, so there is no
    // count to maintain. An edit to kAdabasRows reaches this key and, through SqrRows, the SQR
    // variant as well.
    RegisterDataTypeParamsTable(YVDB_DB_4DSQLSERVER, YVDB_DB_SUB_TYPE_UNKNOWN, kAdabasRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_SQR, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // A std::array doesn't bind to a reference to a built-in array, so this call passes a pointer
    // and a count. Both must come from the same object, since a larger count would read past the
    // last row and a smaller one would drop rows.
    RegisterDataTypeParamsTable(YVDB_DB_SQR, YVDB_DB_SUB_TYPE_UNKNOWN, kSqrRows.data(), kSqrRows.size());
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_JAVA, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // "String" is in row 1 as YVDB_DT_VARCHAR with size 254 and in row 3 as YVDB_DT_LONG_VARCHAR
    // with size 2147483647. The name alone can't tell them apart; the id or the size has to.
    RegisterDataTypeParamsTable(YVDB_DB_JAVA, YVDB_DB_SUB_TYPE_UNKNOWN, kJavaRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_ANDROID, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // Of the 17 names only "CHARACTER" is wholly upper case, so a search with an upper-cased name
    // can match just row 0. Going from a generic id to a name doesn't depend on the spelling.
    RegisterDataTypeParamsTable(YVDB_DB_ANDROID, YVDB_DB_SUB_TYPE_UNKNOWN, kJavaRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_JPL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // Both "StringBuffer" rows, 2 and 4, are aliases and follow the "String" row of the same id,
    // which leaves "String" as the unflagged name for each of the two ids.
    RegisterDataTypeParamsTable(YVDB_DB_JPL, YVDB_DB_SUB_TYPE_UNKNOWN, kJavaRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_CPP, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // "CHAR" covers three ids that differ in size: 255 as YVDB_DT_CHAR, 32768 as YVDB_DT_VARCHAR
    // and 2147483647 as YVDB_DT_LONG_VARCHAR. Dropping the seeming duplicates would leave the last
    // two ids without a row.
    RegisterDataTypeParamsTable(YVDB_DB_CPP, YVDB_DB_SUB_TYPE_UNKNOWN, kCFamilyRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_CPP_RC, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // "int" and "INT" are both listed with the same id and size, as are "double" and "DOUBLE", so
    // either spelling of those is found by an exact match. "float" and "bool" have a lower-case
    // row only.
    RegisterDataTypeParamsTable(YVDB_DB_CPP_RC, YVDB_DB_SUB_TYPE_UNKNOWN, kCFamilyRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_C, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_C, YVDB_DB_SUB_TYPE_UNKNOWN, kCFamilyRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_OBJECTIVEC, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // No row of kCFamilyRows is flagged as an alias, and there are no rows for date, time, decimal
    // or binary ids, so this key offers no type name for those.
    RegisterDataTypeParamsTable(YVDB_DB_OBJECTIVEC, YVDB_DB_SUB_TYPE_UNKNOWN, kCFamilyRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_IPHONE, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // This is the last of five keys on the same array. A type meant for one of them needs a
    // changed copy, made the way SqrRows does it, and not an edit to kCFamilyRows.
    RegisterDataTypeParamsTable(YVDB_DB_IPHONE, YVDB_DB_SUB_TYPE_UNKNOWN, kCFamilyRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_VB, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // "DOUBLE" stands in row 5 under YVDB_DT_DOUBLE and in row 6 under YVDB_DT_FLOAT, both with
    // size 15. A name search that stops at the first match gets YVDB_DT_DOUBLE, so the order of
    // the two rows matters to it.
    RegisterDataTypeParamsTable(YVDB_DB_VB, YVDB_DB_SUB_TYPE_UNKNOWN, kVisualBasicRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_VBFORCRYSTAL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_VBFORCRYSTAL, YVDB_DB_SUB_TYPE_UNKNOWN, kVisualBasicRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_VBNET, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // Registers the altered copy, again by pointer and count because it is a std::array. Passing
    // kVisualBasicRows here would compile just as well and bring back the upper-case spelling of
    // row 4.
    RegisterDataTypeParamsTable(YVDB_DB_VBNET, YVDB_DB_SUB_TYPE_UNKNOWN, kVbNetRows.data(), kVbNetRows.size());
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_CS, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // "int" serves YVDB_DT_TINYINT with size 3 and YVDB_DT_INTEGER with size 10, so both ids lead
    // to one name, but the name leads back to two ids.
    RegisterDataTypeParamsTable(YVDB_DB_CS, YVDB_DB_SUB_TYPE_UNKNOWN, kCSharpRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_JAVASCRIPT, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // "decimal" has size 32 and a maximum scale of 32 but an empty parameter list, unlike the
    // decimal rows of kAdabasRows, which name PRECISION,SCALE.
    RegisterDataTypeParamsTable(YVDB_DB_JAVASCRIPT, YVDB_DB_SUB_TYPE_UNKNOWN, kCSharpRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_POWERSHELL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_POWERSHELL, YVDB_DB_SUB_TYPE_UNKNOWN, kCSharpRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_WINDOWS_PHONE_XNA, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_WINDOWS_PHONE_XNA, YVDB_DB_SUB_TYPE_UNKNOWN, kCSharpRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_WINDOWS_PHONE_SILVERLIGHT, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // Five keys share these 9 rows, and none of the rows is an alias. There is no row for
    // YVDB_DT_SMALLINT, YVDB_DT_BIGINT or a date or time id.
    RegisterDataTypeParamsTable(YVDB_DB_WINDOWS_PHONE_SILVERLIGHT, YVDB_DB_SUB_TYPE_UNKNOWN, kCSharpRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_SAS, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // Names such as "TIME()" and "INTERVAL DAY() TO HOUR" include their empty parentheses, so an
    // exact match needs them too: "TIME()" is row 25 and "TIME" is row 27, and only the latter
    // names SCALE as a parameter.
    RegisterDataTypeParamsTable(YVDB_DB_SAS, YVDB_DB_SUB_TYPE_UNKNOWN, kSasRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_HPNonStop, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // The time zone forms repeat one id: YVDB_DT_TIMESTAMP has four rows, 26 to 29, and
    // YVDB_DT_TIME has four, 30 to 33. In each group the plain name, row 27 or 32, is the one that
    // takes a SCALE parameter.
    RegisterDataTypeParamsTable(YVDB_DB_HPNonStop, YVDB_DB_SUB_TYPE_UNKNOWN, kHpNonStopRows);
}
