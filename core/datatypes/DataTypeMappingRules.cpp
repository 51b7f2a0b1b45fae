// Data-type mapping rules applied to one source column.

#include "datatypes/DataTypeMappingRules.h"
#include "datatypes/DBMSToDBMSDataType.h"
#include "datatypes/DBMSToYVDBDataType.h"
#include "datatypes/DataTypeFormatting.h"
#include "datatypes/DataTypeRegistry.h"
#include "datatypes/GenericDataTypeCatalogue.h"
#include "datatypes/TypeTextCompare.h"
#include "datatypes/YVDBDataType.h"
#include "registry/XmlTextFileHelpers.h"
#include "registry/YVDBDatabaseType.h"

#include "LogSystem.h"

using namespace YVDBTypeText;

namespace {

// SQL Server's NVARCHAR(MAX) seen as an NVARCHAR of PostgreSQL's largest text.
constexpr uint64_t kNvarcharMaxAsLength = 1073741823;
// The marker must contain neither a ";" nor a word that FormatDBMSDataType replaces, such as
// LENGTH, PRECISION or SCALE. Otherwise it would not come through whole and could not be found
// again.
constexpr const char* kRemoveMarker = "--REMOVE--";

// Compares contents, not addresses, because a failed lookup returns a copy of the null row.
bool isNotFoundRow(const SDataTypeParams& row)
{
    return row.dataType == YVDBHelpers::kNullSDataTypeParams.dataType &&
           Equals(row.typeName, YVDBHelpers::kNullSDataTypeParams.typeName);
}

const char* orEmpty(const char* text)
{
    return text != nullptr ? text : "";
}

// The target text without its first parameter group: "NUMBER(10,2)" gives
// "NUMBER"; later groups keep an empty "()". Unchanged when that cannot be done.
Yve::U8CString withoutFirstParameters(DB_VERSION_INFO target, const Yve::U8CString& typeText)
{
    // For "NUMBER(10,2)" the type is first reduced to its table spelling, then written with the
    // marker as its only parameter, "NUMBER(--REMOVE--)", and finally loses that group. The
    // numbers and flags are needed only for the call and are not used afterwards.
    Yve::U8CString stripped(typeText);
    uint64_t length = 0;
    bool lengthValid = false;
    int64_t scale = 0;
    bool scaleValid = false;
    int64_t leadingPrecision = 0;
    bool leadingPrecisionValid = false;
    PreFormatDBMSDataType(target, stripped, length, lengthValid, scale, scaleValid, leadingPrecision,
                          leadingPrecisionValid, -1);
    stripped = FormatDBMSDataType(target, stripped.c_str(), 0, 0, 0, 0, 0, 0, 0, kRemoveMarker);
    const Yve::U8CString inParentheses = Yve::U8CString("(") + kRemoveMarker + ")";
    // Exactly one replacement proves that the marker landed in a parameter group; with any other
    // count the text is returned untouched.
    return stripped.Replace(inParentheses.c_str(), "") == 1 ? stripped : typeText;
}

} // namespace

// First decides whether the rule fits the column, and only then works out the generic type and
// both texts. If the rule does not fit, there is no error: the source and target texts stay empty
// and the generic type is the name of YVDB_DT_UNKNOWN. The four results are always assigned.
void ConvertParams(DB_VERSION_INFO source, DB_VERSION_INFO target, const char* sourceType, const char* genericName,
                   uint64_t length, uint64_t precision, int64_t extra, int64_t scale, bool identity,
                   const char* ruleSourceType, uint64_t ruleLength, uint64_t rulePrecision, int64_t ruleMinScale,
                   int64_t ruleMaxScale, bool /*ruleFlag*/, const char* ruleTargetType, bool withParameters,
                   Yve::U8CString& resultSourceType, Yve::U8CString& resultGenericType,
                   Yve::U8CString& resultSourceText, Yve::U8CString& resultTargetType, bool exactSizes)
{
    const int64_t s = source.dbType;
    const int64_t t = target.dbType;
    // A numeric column with length 0 and precision 10 is written with 10, which FormatDBMSDataType
    // puts in place of "PRECISION".
    const uint64_t writtenLength = length != 0 ? length : precision;
    Yve::U8CString sourceName(orEmpty(sourceType));
    uint64_t matchLength = length;
    int64_t dataType = YVDB_DT_UNKNOWN;
    Yve::U8CString targetText;
    Yve::U8CString sourceText;

    // Two pairs look at the scale bounds, so they need the source's create params.
    Yve::U8CString sourceCreateParams;
    const bool msSqlToPostgres = s == YVDB_DB_MSSQL && t == YVDB_DB_POSTGRESQL;
    // Lets a rule for plain NVARCHAR take an NVARCHAR(MAX) column, provided its length limit
    // admits the substitute length. A rule that names NVARCHAR(MAX) itself is compared with the
    // unchanged name. The substituted name is also the one reported as the source type.
    if (msSqlToPostgres && Equals(orEmpty(sourceType), "NVARCHAR(MAX)") &&
        !Equals(orEmpty(ruleSourceType), "NVARCHAR(MAX)")) {
        sourceName = "NVARCHAR";
        matchLength = kNvarcharMaxAsLength;
    }
    if (msSqlToPostgres || (s == YVDB_DB_NEOVIEW && t == YVDB_DB_TERADATA)) {
        const SDataTypeParams& row = GetDBMSDataTypeParams(source, sourceName.c_str(), -1);
        if (!isNotFoundRow(row)) {
            // For other pairs and unknown types this text stays empty, and the rule's scale bounds
            // are then not looked at. Upper case is needed for the search for "SCALE" below.
            sourceCreateParams = orEmpty(row.createParams);
            sourceCreateParams.MakeUpper();
        }
    }

    bool matches = sourceName == orEmpty(ruleSourceType);
    // Normally the rule's sizes are upper limits: a rule with length 4000 takes a column of length
    // 50. With exactSizes it takes only a column of length 4000 and equal precision.
    if (exactSizes)
        matches = matches && matchLength == ruleLength && precision == rulePrecision;
    else
        matches = matches && matchLength <= ruleLength && precision <= rulePrecision;
    if (matches && sourceCreateParams.Find("SCALE") != -1) {
        // Each bound is open on its own when it is kNoScaleBound. With bounds 0 and 4, scale 6 is
        // refused and scale 4 is taken.
        if (ruleMinScale != kNoScaleBound && scale < ruleMinScale)
            matches = false;
        if (ruleMaxScale != kNoScaleBound && scale > ruleMaxScale)
            matches = false;
    }

    if (matches) {
        if (genericName != nullptr && *genericName != '\0')
            dataType = GetYVDBDataType(genericName);
        Yve::U8CString ruleTarget(orEmpty(ruleTargetType));
        // given must be fixed before ruleTarget may be filled with the source's own name, because
        // the two cases are written differently below: a kept type gets its numbers from the
        // column, a target named by the rule brings its own.
        const bool given = !ruleTarget.IsEmpty();
        const bool format = !given && withParameters;
        // Within one DBMS and version a type the target knows stays as it is
        // (Oracle and Pervasive excepted, whose spellings the conversion mends).
        if (!given && s == t && source.major == target.major && s != YVDB_DB_PERVASIVE && s != YVDB_DB_ORA &&
            !isNotFoundRow(GetDBMSDataTypeParams(target, sourceName.c_str(), dataType)))
            ruleTarget = sourceName;

        // Called also when the rule names the target: it settles the generic id.
        targetText = GetDefDBMSToDBMSConverting(source, target, sourceName.c_str(), dataType, matchLength, precision,
                                                extra, scale, identity, withParameters);
        // An empty ruleTarget leaves the converted text in place. A target given as "NUMBER(10,2)"
        // stays as it is with withParameters and becomes "NUMBER" without it; a given target
        // without "(" is not touched. A kept source type is either formatted with the column's
        // numbers or stripped.
        if (!ruleTarget.IsEmpty()) {
            targetText = ruleTarget;
            if (format)
                targetText =
                    FormatDBMSDataType(target, targetText.c_str(), static_cast<int64_t>(writtenLength), scale, 0, -1);
            else if (!(given && (targetText.Find("(") == -1 || withParameters)))
                targetText = withoutFirstParameters(target, targetText);
        }

        // MySQL's DATETIME takes fraction digits only from timestamps that have them.
        if ((t == YVDB_DB_MySQL || t == YVDB_DB_SingleStoreDB) && s != YVDB_DB_MSSQL &&
            StartsWith(targetText.c_str(), "DATETIME(") &&
            !((s == YVDB_DB_ORA || s == YVDB_DB_DB2) && StartsWith(sourceName.c_str(), "TIMESTAMP")))
            targetText = targetText.Left(8);
        sourceText = FormatDBMSDataType(source, sourceName.c_str(), static_cast<int64_t>(writtenLength), scale, 0, -1);
    }

    // Escaping comes last, so that all comparisons and lookups above work on plain text. The
    // callers can place the results in XML without escaping them again, and doing so would escape
    // them twice.
    resultSourceType = YVDBEscapeXML(sourceName.c_str());
    resultGenericType = YVDBEscapeXML(GetYVDBDataTypeName(dataType));
    resultSourceText = YVDBEscapeXML(sourceText.c_str());
    resultTargetType = YVDBEscapeXML(targetText.c_str());
}

// Brings both type names to upper case and empties their array bounds before comparing, so a
// column "integer[10]" meets a rule for "INTEGER[]". The target type of the rule is passed on as
// written.
Yve::U8CString GetDBMSToDBMSConvertingEx(DB_VERSION_INFO source, DB_VERSION_INFO target, const char* sourceType,
                                         const char* genericName, uint64_t length, uint64_t precision, int64_t extra,
                                         int64_t scale, bool identity, const char* ruleSourceType, uint64_t ruleLength,
                                         uint64_t rulePrecision, int64_t ruleMinScale, int64_t ruleMaxScale,
                                         bool ruleFlag, const char* ruleTargetType, bool withParameters,
                                         bool exactSizes)
{
    Yve::U8CString columnType(orEmpty(sourceType));
    columnType.MakeUpper();
    columnType = GetArrayDataType(columnType);
    Yve::U8CString ruleType(orEmpty(ruleSourceType));
    ruleType.MakeUpper();
    ruleType = GetArrayDataType(ruleType);

    Yve::U8CString resultSourceType, resultGenericType, resultSourceText, resultTargetType;
    ConvertParams(source, target, columnType.c_str(), genericName, length, precision, extra, scale, identity,
                  ruleType.c_str(), ruleLength, rulePrecision, ruleMinScale, ruleMaxScale, ruleFlag, ruleTargetType,
                  withParameters, resultSourceType, resultGenericType, resultSourceText, resultTargetType, exactSizes);
    Yve::U8CString joined;
    // The order of the four fields is fixed: source type, generic type, source text, target text.
    // After a rule that did not fit, the last two are empty but their delimiters are still there.
    joined.FormatImpl("%s%s%s%s%s%s%s", resultSourceType.c_str(), kDataTypeMappingDelimiter, resultGenericType.c_str(),
                      kDataTypeMappingDelimiter, resultSourceText.c_str(), kDataTypeMappingDelimiter,
                      resultTargetType.c_str());
    CLogWrapper::WriteTraceF("\nTranslator> Datatype mapping: %s\n", joined.c_str());
    return joined;
}

// Unlike the Ex variant, this one hands the type names over exactly as given, so their case and
// array bounds must already agree with the rule's.
Yve::U8CString GetDBMSToDBMSConverting(DB_VERSION_INFO source, DB_VERSION_INFO target, const char* sourceType,
                                       const char* genericName, uint64_t length, uint64_t precision, int64_t extra,
                                       int64_t scale, bool identity, const char* ruleSourceType, uint64_t ruleLength,
                                       uint64_t rulePrecision, int64_t ruleMinScale, int64_t ruleMaxScale,
                                       bool ruleFlag, const char* ruleTargetType, bool withParameters, bool exactSizes)
{
    Yve::U8CString resultSourceType, resultGenericType, resultSourceText, resultTargetType;
    ConvertParams(source, target, sourceType, genericName, length, precision, extra, scale, identity, ruleSourceType,
                  ruleLength, rulePrecision, ruleMinScale, ruleMaxScale, ruleFlag, ruleTargetType, withParameters,
                  resultSourceType, resultGenericType, resultSourceText, resultTargetType, exactSizes);
    Yve::U8CString element;
    // The target text is written twice, as an attribute and as the element's content. The values
    // were escaped by ConvertParams, so quotation marks in them cannot end an attribute early.
    element.FormatImpl("<DataType name=\"%s\" type=\"%s\" source=\"%s\" target=\"%s\">%s</DataType>",
                       resultSourceType.c_str(), resultGenericType.c_str(), resultSourceText.c_str(),
                       resultTargetType.c_str(), resultTargetType.c_str());
    CLogWrapper::WriteTraceF("%s\n", element.c_str());
    return element;
}

// Spreads the two structures over the long argument list. Many neighbouring arguments are numbers
// that convert into each other silently, so a changed order would still compile; keep it in step
// with the declaration.
void ConvertParams(DB_VERSION_INFO source, DB_VERSION_INFO target, const SDataTypeMappingColumn& column,
                   const SDataTypeMappingRule& rule, Yve::U8CString& resultSourceType,
                   Yve::U8CString& resultGenericType, Yve::U8CString& resultSourceText,
                   Yve::U8CString& resultTargetType, bool exactSizes)
{
    ConvertParams(source, target, column.sourceType, column.genericName, column.length, column.precision, column.extra,
                  column.scale, column.identity, rule.sourceType, rule.length, rule.precision, rule.minScale,
                  rule.maxScale, rule.flag, rule.targetType, rule.withParameters, resultSourceType, resultGenericType,
                  resultSourceText, resultTargetType, exactSizes);
}

// The upper case and the emptied array bounds come from the overload called here, so the
// structures may hold names as the source wrote them.
Yve::U8CString GetDBMSToDBMSConvertingEx(DB_VERSION_INFO source, DB_VERSION_INFO target,
                                         const SDataTypeMappingColumn& column, const SDataTypeMappingRule& rule,
                                         bool exactSizes)
{
    return GetDBMSToDBMSConvertingEx(source, target, column.sourceType, column.genericName, column.length,
                                     column.precision, column.extra, column.scale, column.identity, rule.sourceType,
                                     rule.length, rule.precision, rule.minScale, rule.maxScale, rule.flag,
                                     rule.targetType, rule.withParameters, exactSizes);
}

// Nothing is normalised on this path either; column.sourceType and rule.sourceType reach the
// comparison as they are.
Yve::U8CString GetDBMSToDBMSConverting(DB_VERSION_INFO source, DB_VERSION_INFO target,
                                       const SDataTypeMappingColumn& column, const SDataTypeMappingRule& rule,
                                       bool exactSizes)
{
    return GetDBMSToDBMSConverting(source, target, column.sourceType, column.genericName, column.length,
                                   column.precision, column.extra, column.scale, column.identity, rule.sourceType,
                                   rule.length, rule.precision, rule.minScale, rule.maxScale, rule.flag,
                                   rule.targetType, rule.withParameters, exactSizes);
}
