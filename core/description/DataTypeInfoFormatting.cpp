#include "description/DataTypeInfoFormatting.h"

#include "datatypes/DBMSToYVDBDataType.h"
#include "datatypes/DataTypeFormatting.h"
#include "datatypes/DataTypeRegistry.h"
#include "datatypes/GenericDataTypeCatalogue.h"
#include "description/BuilderText.h"
#include "description/CXMLDatabaseInfoBuilder.h"
#include "description/CompleteNameCache.h"
#include "objects/IYVDBDataTypeInfo.h"
#include "objects/IYVDBObjectInfo.h"

#include <algorithm>

using YVDBBuilderText::Escape;

namespace {

Yve::U8CString GenericName(long genericId)
{
    const char* name = GetYVDBDataTypeName(genericId);
    return Yve::U8CString(name && *name ? name : "UNKNOWN");
}

Yve::U8CString CompleteName(DB_VERSION_INFO version, const char* name, long length, bool lengthValid, long precision,
                            bool precisionValid, long leadingPrecision, long maxScale, long genericId,
                            CompleteNameCache* cache = nullptr)
{
    (void)lengthValid;
    const long size = precisionValid ? precision : length;
    if (cache)
        return cache->Get(version, name, size, maxScale, leadingPrecision, genericId);
    return FormatDBMSDataType(version, name, size, maxScale, leadingPrecision, genericId);
}

} // namespace

Yve::U8CString FormatDataTypeInfo(std::shared_ptr<IYVDBObjectInfo> dataType, DB_VERSION_INFO version,
                                  const char* typeName, long genericId, long length, bool lengthValid, long precision,
                                  bool precisionValid, long leadingPrecision, bool leadingPrecisionValid, long minScale,
                                  bool minScaleValid, long maxScale, bool maxScaleValid, bool precScaleFixed,
                                  bool isUnsigned, bool unsignedValid, long userType, const char* createParams,
                                  long caseCode, CompleteNameCache* cache)
{
    Yve::U8CString name(typeName ? typeName : "");
    if (caseCode != 3)
        name.MakeUpper();

    using YVDBBuilderText::AppendNumber;
    Yve::U8CString out("<DataType name=\"");
    out += Escape(name);
    out += "\" type=\"";
    out += Escape(GenericName(genericId));
    out += "\"";
    const char* fixed = precScaleFixed ? "Yes" : "No";
    if (precisionValid) {
        out += " precision=\"";
        AppendNumber(out, precision);
        if (minScaleValid || maxScaleValid) {
            out += "\" minScale=\"";
            AppendNumber(out, minScale);
            out += "\" maxScale=\"";
            AppendNumber(out, maxScale);
        }
        out += "\" fixedPrecScale=\"";
        out += fixed;
        out += "\"";
    } else if (lengthValid) {
        out += " length=\"";
        AppendNumber(out, length);
        out += "\"";
    }
    if (leadingPrecisionValid) {
        out += " leading_precision=\"";
        AppendNumber(out, leadingPrecision);
        out += "\"";
    }
    Yve::U8CString params(createParams ? createParams : "");
    if (!params.IsEmpty()) {
        params.MakeUpper();
        out += " createParams=\"";
        out += Escape(params);
        out += "\"";
    }
    if (unsignedValid) {
        out += " unsigned=\"";
        out += isUnsigned ? "Yes" : "No";
        out += "\"";
    }
    const Yve::U8CString complete = CompleteName(version, name.c_str(), length, lengthValid, precision, precisionValid,
                                                 leadingPrecision, maxScale, genericId, cache);
    out += " completeName=\"";
    out += Escape(complete);
    out += "\" ";

    if (dataType) {
        if (const std::shared_ptr<IYVDBDataTypeInfo> info = dataType->cast<IYVDBDataTypeInfo>()) {
            const Yve::U8CString arrayType =
                YVDBBuilderText::Read([&](char* b, size_t s, size_t* l) { return info->get_ArrayType(b, s, l); });
            if (!arrayType.IsEmpty()) {
                const Yve::U8CString arrayText =
                    CompleteName(version, arrayType.c_str(), length, lengthValid, precision, precisionValid,
                                 leadingPrecision, maxScale, genericId);
                out.AppendFormat(" array_type=\"%s\" ", Escape(arrayText).c_str());
            }
        }
        if (const YVDBXMLAttributes* map = dataType->get_XMLAttributes())
            std::for_each(map->begin(), map->end(), CXMLDatabaseInfoBuilder::AttrBuilder(out));
    }
    out += " UserType=\"";
    AppendNumber(out, userType);
    out += "\"/>";
    return out;
}

Yve::U8CString FormatDataTypeInfoStr(std::shared_ptr<IYVDBObjectInfo> dataType, DB_VERSION_INFO version,
                                     const char* typeName, long genericId, long length, bool lengthValid,
                                     long precision, bool precisionValid, long leadingPrecision,
                                     bool leadingPrecisionValid, long minScale, bool minScaleValid, long maxScale,
                                     bool maxScaleValid, bool precScaleFixed, bool isUnsigned, bool unsignedValid,
                                     const char* createParams)
{
    Yve::U8CString name(typeName ? typeName : "");
    name.MakeUpper();

    Yve::U8CString out;
    out.FormatImpl("__DATATYPE_NAME__%s__TYPE__%s", Escape(name).c_str(), Escape(GenericName(genericId)).c_str());
    const char* fixed = precScaleFixed ? "Yes" : "No";
    if (precisionValid && (minScaleValid || maxScaleValid))
        out.AppendFormat("__PERCISION__%ld__MIN_SCALE__%ld__MAX_SCALE__%ld__FIXED_PREC_SCALE__%s", precision, minScale,
                         maxScale, fixed);
    else if (precisionValid)
        out.AppendFormat("__PERCISION__%ld__FIXED_PREC_SCALE__%s", precision, fixed);
    else if (lengthValid)
        out.AppendFormat("__LENGHT__%ld", length);
    if (leadingPrecisionValid)
        out.AppendFormat("__LEADING_PRECISION__%ld", leadingPrecision);
    Yve::U8CString params(createParams ? createParams : "");
    if (!params.IsEmpty()) {
        params.MakeUpper();
        out.AppendFormat("__CREATE_PARAMS__%s", Escape(params).c_str());
    }
    if (unsignedValid)
        out.AppendFormat("__UNSIGNED__%s", isUnsigned ? "Yes" : "No");
    const Yve::U8CString complete = CompleteName(version, name.c_str(), length, lengthValid, precision, precisionValid,
                                                 leadingPrecision, maxScale, genericId);
    out.AppendFormat("__COMPLETE_NAME__%s", complete.c_str());
    out += " ";
    if (dataType) {
        if (const YVDBXMLAttributes* map = dataType->get_XMLAttributes())
            std::for_each(map->begin(), map->end(), CXMLDatabaseInfoBuilder::AttrBuilderStr(out));
    }
    return out;
}

int AddDataTypeInfo(DB_VERSION_INFO version, const SYVDBToDBMSDataType& row, Yve::U8CString& out)
{
    const char* typeName = row.typeName ? row.typeName : "";
    const char* createParams = GetDBMSDataTypeCreateParams(version, typeName, row.dataType);
    const int64_t purpose = GetDBMSDataTypeColumnSizePurpose(version, typeName, row.dataType);
    const bool leadingValid = IsDBMSDataTypeLeadingPrecisionValid(version, typeName, row.dataType);
    const bool scaleValid = IsDBMSDataTypeScaleValid(version, typeName, row.dataType);
    const bool fixed = IsDBMSDataTypePrecScaleFixed(version, typeName, row.dataType);
    const long size = static_cast<long>(row.maxSize);
    out += FormatDataTypeInfo(nullptr, version, typeName, static_cast<long>(row.dataType), size, purpose == 0, size,
                              purpose == 1, static_cast<long>(row.leadingPrecision), leadingValid,
                              static_cast<long>(row.minScale), scaleValid, static_cast<long>(row.maxScale), scaleValid,
                              fixed, false, false, 0, createParams, -1);
    return 0;
}

int GetYVDBToDBMSDataTypeMapping(DB_VERSION_INFO version, const std::vector<SYVDBToDBMSDataType>& rows,
                                 Yve::U8CString& out)
{
    out = "<DataTypes>";
    for (const SYVDBToDBMSDataType& row : rows)
        AddDataTypeInfo(version, row, out);
    out += "</DataTypes>";
    return 0;
}

int GetYVDBToDBMSDataTypeMapping(DB_VERSION_INFO version, Yve::U8CString& out)
{
    return GetYVDBToDBMSDataTypeMapping(version, GetYVDBToDBMSDataTypeList(version), out);
}
