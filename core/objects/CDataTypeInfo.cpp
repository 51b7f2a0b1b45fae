#include "objects/CDataTypeInfo.h"

#include "datatypes/DBMSToYVDBDataType.h"
#include "datatypes/GenericDataTypeCatalogue.h"
#include "datatypes/YVDBDataType.h"
#include "objects/YVDBGetStrValue.h"

namespace {

constexpr int kNotApplicable = 300;

// The catalogue's unsigned integer types, which have consecutive ids.
bool IsUnsignedGenericType(int64_t dataType)
{
    return dataType >= YVDB_DT_UTINYINT && dataType <= YVDB_DT_UBIGINT;
}

int StoreIf(bool applies, int64_t value, long* out)
{
    if (!applies)
        return kNotApplicable;
    if (!out)
        return -4;
    *out = static_cast<long>(value);
    return 0;
}

} // namespace

CDataTypeInfo::CDataTypeInfo(const std::shared_ptr<CDatabaseSession>& session)
    : m_Session(session)
{
}

int CDataTypeInfo::get_TypeName(char* buf, size_t size, size_t* length)
{
    return YVDBGetStrValue(m_DataTypeName.c_str(), buf, size, length);
}

int CDataTypeInfo::set_TypeName(const char* name)
{
    m_DataTypeName = PrepareName(name);
    return 0;
}

int CDataTypeInfo::get_DataType(long* dataType)
{
    if (!dataType)
        return -4;
    *dataType = static_cast<long>(GetDataType());
    return 0;
}

int CDataTypeInfo::get_OriginalTypeName(char* buf, size_t size, size_t* length)
{
    return YVDBGetStrValue(m_OriginalTypeName.c_str(), buf, size, length);
}

int CDataTypeInfo::get_Length(long* length)
{
    return StoreIf(IsLengthValid(), m_ColumnSize, length);
}

void CDataTypeInfo::set_Length(long length)
{
    m_ColumnSize = length;
    m_ColumnSizeSet = true;
}

int CDataTypeInfo::get_Precision(long* precision)
{
    return StoreIf(IsPrecisionValid(), m_ColumnSize, precision);
}

int CDataTypeInfo::get_MinScale(long* scale)
{
    return StoreIf(m_MinScaleSet, m_MinScale, scale);
}

int CDataTypeInfo::get_MaxScale(long* scale)
{
    return StoreIf(m_MaxScaleSet, m_MaxScale, scale);
}

void CDataTypeInfo::set_MaxScale(long scale)
{
    m_MaxScale = scale;
    m_MaxScaleSet = true;
}

int CDataTypeInfo::IsPrecScaleFixed(bool* fixed)
{
    if (!fixed)
        return -4;
    *fixed = m_PrecScaleFixed;
    return 0;
}

int CDataTypeInfo::get_CreateParams(char* buf, size_t size, size_t* length)
{
    return YVDBGetStrValue(m_CreateParams.c_str(), buf, size, length);
}

int CDataTypeInfo::IsUnsigned(bool* isUnsigned)
{
    if (!IsUnsignedValid())
        return kNotApplicable;
    if (!isUnsigned)
        return -4;
    *isUnsigned = IsUnsigned();
    return 0;
}

int CDataTypeInfo::get_LeadingPrecision(long* precision)
{
    return StoreIf(m_LeadingPrecisionSet, m_LeadingPrecision, precision);
}

int CDataTypeInfo::get_ArrayType(char* buf, size_t size, size_t* length)
{
    return YVDBGetStrValue(m_ArrayType.c_str(), buf, size, length);
}

int64_t CDataTypeInfo::GetDataType()
{
    return m_DataType;
}

int64_t CDataTypeInfo::GetDataType(DB_VERSION_INFO version)
{
    if (m_DataType != YVDB_DT_UNKNOWN)
        return m_DataType;
    m_DataType = ODBCToYVDBDataType(version, m_ODBCType, m_DataTypeName.c_str(), static_cast<uint64_t>(m_ColumnSize),
                                    m_MinScale, m_MaxScale);
    return m_DataType;
}

// A size with a scale is a precision; without one the catalogue says which.
bool CDataTypeInfo::IsLengthValid()
{
    if (!m_ColumnSizeSet || m_MinScaleSet || m_MaxScaleSet)
        return false;
    return GetYVDBDataTypeColumnSizePurpose(GetDataType()) == 0;
}

bool CDataTypeInfo::IsPrecisionValid()
{
    if (!m_ColumnSizeSet)
        return false;
    if (m_MinScaleSet || m_MaxScaleSet)
        return true;
    return GetYVDBDataTypeColumnSizePurpose(GetDataType()) == 1;
}

bool CDataTypeInfo::IsUnsigned()
{
    return IsUnsignedGenericType(GetDataType()) || m_Unsigned;
}

bool CDataTypeInfo::IsUnsignedValid()
{
    return IsUnsignedGenericType(GetDataType()) || m_UnsignedValid;
}
