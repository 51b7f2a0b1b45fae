// DBMS-to-DBMS data-type conversion through the generic types.

#include "datatypes/DBMSToDBMSDataType.h"
#include "datatypes/DBMSToYVDBDataType.h"
#include "datatypes/DataTypeFormatting.h"
#include "datatypes/TypeTextCompare.h"
#include "datatypes/YVDBDataType.h"
#include "datatypes/YVDBToDBMSDataType.h"
#include "registry/YVDBDatabaseType.h"

#include <string>

using namespace YVDBTypeText;

namespace {

constexpr uint64_t kDefaultVarcharLength = 255;
constexpr uint64_t kIntervalWithFractionLength = 14;
constexpr uint64_t kIntervalHourToMinuteLength = 5;
constexpr uint64_t kIntervalToSecondOrMonthLength = 8;

// Generic ids that the source's spelling would give but that a pair of DBMSs
// wants otherwise: 4GL Informix SMALLINT is SQL Server INTEGER, and a
// PostgreSQL NUMERIC without precision or scale is a SQL Server FLOAT.
int64_t adjustedForPair(int64_t dataType, const DB_VERSION_INFO& source, const DB_VERSION_INFO& target, uint64_t length,
                        int64_t scale)
{
    if (dataType == YVDB_DT_SMALLINT && source.dbType == YVDB_DB_4GL_INFORMIX && target.dbType == YVDB_DB_MSSQL)
        return YVDB_DT_INTEGER;
    if (dataType == YVDB_DT_NUMERIC && source.dbType == YVDB_DB_POSTGRESQL && target.dbType == YVDB_DB_MSSQL &&
        length == 0 && scale == 0)
        return YVDB_DT_FLOAT;
    return dataType;
}

} // namespace

Yve::U8CString DBMSToDBMSDataType(DB_VERSION_INFO source, DB_VERSION_INFO target, Yve::U8CString& text,
                                  uint64_t& length, bool& lengthValid, int64_t& leadingPrecision,
                                  bool& leadingPrecisionValid, int64_t& scale, bool& scaleValid, bool identity,
                                  int64_t odbcType, int64_t* dataType)
{
    Yve::U8CString sourceName(text);
    PreFormatDBMSDataType(source, sourceName, length, lengthValid, scale, scaleValid, leadingPrecision,
                          leadingPrecisionValid, -1);
    // The precision argument takes no part in the lookup.
    int64_t generic = ODBCToYVDBDataType(source, odbcType, sourceName.c_str(), length, scale, scale);
    generic = adjustedForPair(generic, source, target, length, scale);
    if (generic != YVDB_DT_UNKNOWN) {
        text = YVDBToDBMSDataType(target, generic, length, scale, scale, identity);
    } else {
        length = kDefaultVarcharLength;
        scale = 0;
        text = YVDBToDBMSDataType(target, YVDB_DT_VARCHAR, kDefaultVarcharLength, 0, 0, false);
        generic = YVDB_DT_VARCHAR;
    }
    Yve::U8CString result =
        FormatDBMSDataType(target, text.c_str(), static_cast<int64_t>(length), scale, leadingPrecision, generic);
    if (dataType != nullptr)
        *dataType = generic;
    return result;
}

Yve::U8CString GetDefDBMSToDBMSConverting(DB_VERSION_INFO source, DB_VERSION_INFO target, const char* text,
                                          int64_t& dataType, uint64_t length, uint64_t precision, int64_t /*extra*/,
                                          int64_t scale, bool identity, bool formatted)
{
    const int64_t s = source.dbType;
    const int64_t t = target.dbType;
    uint64_t workLength = length != 0 ? length : precision;
    int64_t leadingPrecision = static_cast<int64_t>(precision);
    bool lengthValid = true;
    bool leadingPrecisionValid = true;
    bool scaleValid = scale != 0;
    Yve::U8CString typeText(text != nullptr ? text : "");
    Yve::U8CString result;

    if (s == YVDB_DB_4GL_INFORMIX && t == YVDB_DB_MSSQL && dataType == YVDB_DT_SMALLINT)
        dataType = YVDB_DT_INTEGER;
    else if (dataType == YVDB_DT_NUMERIC && s == YVDB_DB_POSTGRESQL && t == YVDB_DB_MSSQL && workLength == 0 &&
             scale == 0)
        dataType = YVDB_DT_FLOAT;
    if (s == YVDB_DB_MSSQL && t == YVDB_DB_POSTGRESQL && EqualsNoCase(typeText.c_str(), "NVARCHAR(MAX)"))
        dataType = YVDB_DT_TEXT;
    if (t == YVDB_DB_POSTGRESQL && EqualsNoCase(typeText.c_str(), "NUMBER") && length == 0)
        dataType = YVDB_DT_NUMERIC;
    // SQL Server to SQL Server keeps its DATETIME as written.
    if (s == YVDB_DB_MSSQL && t == YVDB_DB_MSSQL && EqualsNoCase(typeText.c_str(), "DateTime"))
        return typeText;

    // Informix intervals become SQL Server texts of a fixed width.
    if (s == YVDB_DB_INFORMIX && t == YVDB_DB_MSSQL) {
        if (dataType == YVDB_DT_INTERVAL_HOUR_TO_SECOND) {
            workLength = kIntervalWithFractionLength;
        } else if (dataType == YVDB_DT_INTERVAL_YEAR_TO_MONTH) {
            workLength = kIntervalToSecondOrMonthLength;
        } else if (dataType == YVDB_DT_UNKNOWN) {
            if (typeText == "INTERVAL HOUR() TO MINUTE")
                workLength = kIntervalHourToMinuteLength;
            else if (typeText == "INTERVAL HOUR() TO SECOND" || typeText == "INTERVAL YEAR() TO MONTH")
                workLength = kIntervalToSecondOrMonthLength;
            if (typeText == "INTERVAL HOUR() TO FRACTION")
                typeText = "INTERVAL HOUR() TO FRACTION()";
            if (typeText == "INTERVAL HOUR() TO FRACTION()")
                workLength = kIntervalWithFractionLength;
        }
    }

    if (dataType != YVDB_DT_UNKNOWN) {
        // Only the values are wanted from the source's rules, not its spelling.
        Yve::U8CString sourceName(typeText);
        PreFormatDBMSDataType(source, sourceName, workLength, lengthValid, scale, scaleValid, leadingPrecision,
                              leadingPrecisionValid, -1);
        typeText = YVDBToDBMSDataType(target, dataType, workLength, scale, scale, identity);
        if (formatted)
            result = FormatDBMSDataType(target, typeText.c_str(), static_cast<int64_t>(workLength), scale,
                                        leadingPrecision, dataType);
    } else {
        result = DBMSToDBMSDataType(source, target, typeText, workLength, lengthValid, leadingPrecision,
                                    leadingPrecisionValid, scale, scaleValid, identity, 0, &dataType);
    }

    // Teradata's largest LOBs are written without their size.
    if (t == YVDB_DB_TERADATA &&
        (EqualsNoCase(result.c_str(), "BLOB(2097088000)") || EqualsNoCase(result.c_str(), "CLOB(2097088000)")))
        result = result.Left(result.Find("("));
    return formatted ? result : typeText;
}
