// Data types of the session in the description, and what they become in the
// target DBMS.

#include "description/CXMLDatabaseInfoBuilder.h"

#include "datatypes/DBMSToYVDBDataType.h"
#include "datatypes/GenericDataTypeCatalogue.h"
#include "datatypes/YVDBDataType.h"
#include "datatypes/YVDBToDBMSDataType.h"
#include "description/BuilderText.h"
#include "description/DataTypeInfoFormatting.h"
#include "objects/CYVDBUnknownListT.h"
#include "objects/IYVDBDataTypeInfo.h"
#include "objects/IYVDBDatabaseSession.h"
#include "options/CYVDBOptionWrapper.h"

#include <algorithm>

namespace {

constexpr const char* kDataTypesMessage = "Cannot retrieve list of data types.";

struct DataTypeFields
{
    Yve::U8CString name;
    Yve::U8CString createParams;
    long genericId = YVDB_DT_UNKNOWN;
    long length = 0;
    bool lengthValid = false;
    long precision = 0;
    bool precisionValid = false;
    long minScale = 0;
    bool minScaleValid = false;
    long maxScale = 0;
    bool maxScaleValid = false;
    long leadingPrecision = 0;
    bool leadingPrecisionValid = false;
    bool fixed = false;
    bool isUnsigned = false;
    bool unsignedValid = false;
    long userType = 0;
};

void ReadValue(int (IYVDBDataTypeInfo::*getter)(long*), IYVDBDataTypeInfo& type, long& value, bool& valid)
{
    long read = 0;
    valid = (type.*getter)(&read) == 0;
    value = valid ? read : 0;
}

DataTypeFields ReadFields(IYVDBDataTypeInfo& type)
{
    DataTypeFields fields;
    fields.name = YVDBBuilderText::Read([&](char* b, size_t s, size_t* l) { return type.get_TypeName(b, s, l); });
    fields.createParams =
        YVDBBuilderText::Read([&](char* b, size_t s, size_t* l) { return type.get_CreateParams(b, s, l); });
    long id = -1;
    if (type.get_DataType(&id) == 0)
        fields.genericId = id;
    ReadValue(&IYVDBDataTypeInfo::get_Length, type, fields.length, fields.lengthValid);
    ReadValue(&IYVDBDataTypeInfo::get_Precision, type, fields.precision, fields.precisionValid);
    ReadValue(&IYVDBDataTypeInfo::get_MinScale, type, fields.minScale, fields.minScaleValid);
    ReadValue(&IYVDBDataTypeInfo::get_MaxScale, type, fields.maxScale, fields.maxScaleValid);
    ReadValue(&IYVDBDataTypeInfo::get_LeadingPrecision, type, fields.leadingPrecision, fields.leadingPrecisionValid);
    bool fixed = false;
    if (type.IsPrecScaleFixed(&fixed) == 0)
        fields.fixed = fixed;
    bool isUnsigned = false;
    fields.unsignedValid = type.IsUnsigned(&isUnsigned) == 0;
    fields.isUnsigned = fields.unsignedValid && isUnsigned;
    fields.userType = static_cast<long>(type.GetUserType());
    return fields;
}

} // namespace

int CXMLDatabaseInfoBuilder::GetDataTypeInfo(std::shared_ptr<IYVDBDataTypeInfo> dataType, Yve::U8CString& out,
                                             bool element)
{
    out.Empty();
    try {
        if (!dataType)
            throw -1;
        const DataTypeFields f = ReadFields(*dataType);
        long caseCode = -1;
        if (m_spSession && m_spSession->get_QuotedIdentifierCase(&caseCode) < 0)
            caseCode = -1;
        if (element)
            out = FormatDataTypeInfo(dataType, m_DbVersion, f.name.c_str(), f.genericId, f.length, f.lengthValid,
                                     f.precision, f.precisionValid, f.leadingPrecision, f.leadingPrecisionValid,
                                     f.minScale, f.minScaleValid, f.maxScale, f.maxScaleValid, f.fixed, f.isUnsigned,
                                     f.unsignedValid, f.userType, f.createParams.c_str(), caseCode,
                                     m_CompleteNames.get());
        else
            out = FormatDataTypeInfoStr(dataType, m_DbVersion, f.name.c_str(), f.genericId, f.length, f.lengthValid,
                                        f.precision, f.precisionValid, f.leadingPrecision, f.leadingPrecisionValid,
                                        f.minScale, f.minScaleValid, f.maxScale, f.maxScaleValid, f.fixed, f.isUnsigned,
                                        f.unsignedValid, f.createParams.c_str());
        return 0;
    } catch (int code) {
        return code;
    } catch (...) {
        return -1;
    }
}

int CXMLDatabaseInfoBuilder::ReadDataTypeList(std::shared_ptr<YVDBObjectList>& list)
{
    if (!m_spSession)
        throw -1;
    const int rc = m_spSession->get_DataTypes(list);
    if (rc < 0)
        throw -1;
    if (rc == 300)
        throw 300;
    // No list at all lists nothing.
    if (!list)
        list = std::make_shared<CYVDBUnknownListT<std::shared_ptr<IYVDBObject>>>();
    list->Reset();
    return 0;
}

int CXMLDatabaseInfoBuilder::GetDataTypes(Yve::U8CString& out)
{
    out.Empty();
    try {
        std::shared_ptr<YVDBObjectList> list;
        ReadDataTypeList(list);
        for (;;) {
            std::shared_ptr<IYVDBObject> entry;
            const int rc = list->get_Next(entry);
            if (rc == 100)
                return 0;
            if (rc == 400)
                continue;
            if (rc < 0)
                throw rc;
            const std::shared_ptr<IYVDBDataTypeInfo> type = entry ? entry->cast<IYVDBDataTypeInfo>() : nullptr;
            if (!type)
                throw -1;
            Yve::U8CString text;
            GetDataTypeInfo(type, text, true);
            out += text;
        }
    } catch (int code) {
        if (code < 0)
            AddError(kDataTypesMessage, m_strErrors);
        return code;
    } catch (...) {
        AddError(kDataTypesMessage, m_strErrors);
        return -1;
    }
}

int CXMLDatabaseInfoBuilder::GetDBMSToDBMSDataTypeMapping(DB_VERSION_INFO target, const char* typeName,
                                                          const char* genericTypeName, unsigned long length,
                                                          unsigned long precision, long scale, Yve::U8CString& out,
                                                          const DB_VERSION_INFO* source)
{
    DB_VERSION_INFO sourceVersion;
    if (source)
        sourceVersion = *source;
    else if (m_spSession)
        m_spSession->get_DbmsVersion(&sourceVersion);

    YVDB::CArray<const SDataTypeParams*> candidates;
    DBMSToYVDBDataTypeRange(sourceVersion, typeName ? typeName : "", candidates);

    SDataTypeParams fallback{YVDB_DT_VARCHAR, "VARCHAR", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false};
    const Yve::U8CString fallbackName(typeName ? typeName : "");
    if (candidates.empty()) {
        if (genericTypeName && *genericTypeName) {
            fallback.typeName = fallbackName.c_str();
            fallback.dataType = GetYVDBDataType(genericTypeName);
            fallback.columnSize = std::max(length, precision);
            fallback.minScale = 0;
            fallback.maxScale = scale;
        } else {
            int64_t dataType = YVDB_DT_VARCHAR;
            uint64_t defaultLength = 0;
            int64_t defaultPrecision = 0;
            int64_t defaultScale = 0;
            GetDefaultDBMSDataType(sourceVersion, dataType, defaultLength, defaultPrecision, defaultScale);
            fallback.dataType = dataType;
            fallback.columnSize = defaultLength;
            fallback.minScale = defaultPrecision;
            fallback.maxScale = defaultScale;
        }
        candidates.push_back(&fallback);
    }

    const uint64_t size = std::max(length, precision);
    for (size_t i = 0; i < candidates.size(); ++i) {
        const SDataTypeParams& candidate = *candidates[i];
        if (candidate.isAlias || candidate.columnSize != size || candidate.maxScale > scale)
            continue;
        const bool precisionValid = candidate.columnSizePurpose == 1;
        const bool lengthValid = candidate.columnSizePurpose == 0;
        const char* params = candidate.createParams ? candidate.createParams : "";
        auto write = [&](uint64_t columnSize, int64_t leadingPrecision, int64_t minScale, int64_t maxScale) {
            const long sizeValue = static_cast<long>(columnSize);
            out += FormatDataTypeInfo(nullptr, sourceVersion, candidate.typeName, static_cast<long>(candidate.dataType),
                                      sizeValue, lengthValid, sizeValue, precisionValid,
                                      static_cast<long>(leadingPrecision), candidate.leadingPrecisionValid,
                                      static_cast<long>(minScale), candidate.scaleValid, static_cast<long>(maxScale),
                                      candidate.scaleValid, candidate.precScaleFixed, false, false, 0, params, -1);
        };
        if (*params) {
            YVDB::CArray<const SYVDBToDBMSDataType*> shorter;
            YVDBToDBMSDataTypesRange(target, candidate.dataType, size, candidate.minScale, candidate.maxScale, shorter,
                                     true);
            for (size_t r = 0; r < shorter.size(); ++r)
                write(shorter[r]->maxSize, shorter[r]->leadingPrecision, shorter[r]->minScale, shorter[r]->maxScale);
        }
        write(candidate.columnSize, candidate.leadingPrecision, candidate.minScale, candidate.maxScale);
    }
    return 0;
}

int CXMLDatabaseInfoBuilder::GetResolvedDataTypeInfo(std::shared_ptr<IYVDBDataTypeInfo> dataType, Yve::U8CString& out)
{
    out.Empty();
    try {
        if (!dataType)
            throw -1;
        const DataTypeFields f = ReadFields(*dataType);
        DB_VERSION_INFO target;
        CYVDBOptionWrapper::GetParam<DB_VERSION_INFO>(std::static_pointer_cast<IYVDBDatabaseInfo2>(m_spSession),
                                                      "TargetDB", target);
        const long scale = f.minScaleValid ? f.minScale : 0;
        GetDBMSToDBMSDataTypeMapping(target, f.name.c_str(), GetYVDBDataTypeName(f.genericId),
                                     static_cast<unsigned long>(f.lengthValid ? f.length : 0),
                                     static_cast<unsigned long>(f.precisionValid ? f.precision : 0), scale, out,
                                     nullptr);
        return 0;
    } catch (int code) {
        return code;
    } catch (...) {
        return -1;
    }
}

int CXMLDatabaseInfoBuilder::GetResolvedDataTypes(Yve::U8CString& out)
{
    out = "<ResolvedDataTypes>";
    try {
        std::shared_ptr<YVDBObjectList> list;
        ReadDataTypeList(list);
        for (;;) {
            std::shared_ptr<IYVDBObject> entry;
            const int rc = list->get_Next(entry);
            if (rc == 100)
                break;
            if (rc == 400)
                continue;
            if (rc < 0)
                throw rc;
            const std::shared_ptr<IYVDBDataTypeInfo> type = entry ? entry->cast<IYVDBDataTypeInfo>() : nullptr;
            if (!type)
                throw -1;
            Yve::U8CString text;
            GetResolvedDataTypeInfo(type, text);
            out += text;
        }
        out += "</ResolvedDataTypes>";
        return 0;
    } catch (int code) {
        if (code < 0)
            AddError(kDataTypesMessage, m_strErrors);
        return code;
    } catch (...) {
        AddError(kDataTypesMessage, m_strErrors);
        return -1;
    }
}
