#pragma once
// A data type of a column or of a DBMS's type list. Whether its column size
// is a length or a precision follows its scales and the generic catalogue.
// The fields that no operation sets are filled by the code that makes it.

#include "datatypes/YVDBDataType.h"
#include "objects/CObjectInfoT.h"
#include "objects/IYVDBDataTypeInfo.h"
#include "registry/DBVersionInfo.h"

#include <cstdint>
#include <memory>

class CDatabaseSession;

class CDataTypeInfo : public CObjectInfoT<YVDB_DBO_DATATYPE, IYVDBDataTypeInfo>
{
public:
    // The session is held weakly: a type listed by a session never keeps it alive.
    explicit CDataTypeInfo(const std::shared_ptr<CDatabaseSession>& session = nullptr);
    ~CDataTypeInfo() override = default;

    using CObjectInfoT<YVDB_DBO_DATATYPE, IYVDBDataTypeInfo>::get_TypeName;
    int get_TypeName(char* buf, size_t size, size_t* length) override;
    // Raises std::logic_error for a null name.
    int set_TypeName(const char* name) override;

    int get_DataType(long* dataType) override;
    int get_OriginalTypeName(char* buf, size_t size, size_t* length) override;
    int get_Length(long* length) override;
    void set_Length(long length) override;
    int get_Precision(long* precision) override;
    int get_MinScale(long* scale) override;
    int get_MaxScale(long* scale) override;
    void set_MaxScale(long scale) override;
    int IsPrecScaleFixed(bool* fixed) override;
    int get_CreateParams(char* buf, size_t size, size_t* length) override;
    int IsUnsigned(bool* isUnsigned) override;
    int get_LeadingPrecision(long* precision) override;
    int64_t GetUserType() override { return m_UserType; }
    int get_ArrayType(char* buf, size_t size, size_t* length) override;

    // The generic type id as stored (-1 while unknown).
    virtual int64_t GetDataType();
    // The generic type id, resolved once through the registry when unknown.
    virtual int64_t GetDataType(DB_VERSION_INFO version);

    bool IsLengthValid();
    bool IsPrecisionValid();
    bool IsUnsigned();
    bool IsUnsignedValid();

    std::weak_ptr<CDatabaseSession> m_Session;
    Yve::U8CString m_DataTypeName;
    Yve::U8CString m_OriginalTypeName;
    Yve::U8CString m_CreateParams;
    int64_t m_DataType = YVDB_DT_UNKNOWN;
    int64_t m_ColumnSize = 0;
    bool m_ColumnSizeSet = false;
    int64_t m_MinScale = 0;
    bool m_MinScaleSet = false;
    int64_t m_MaxScale = 0;
    bool m_MaxScaleSet = false;
    bool m_PrecScaleFixed = false;
    bool m_Unsigned = false;
    bool m_UnsignedValid = false;
    int64_t m_LeadingPrecision = 0;
    bool m_LeadingPrecisionSet = false;
    int64_t m_ODBCType = -1;
    int64_t m_UserType = 0;
    Yve::U8CString m_ArrayType;
};
