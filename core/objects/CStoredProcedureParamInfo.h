#pragma once
// A procedure parameter as read through a session (held weakly). Its
// producer fills the fields.

#include "YVEUnicodeString.h"
#include "objects/IYVDBStoredProcedureParamInfo.h"

#include <cstdint>
#include <memory>

class CDatabaseSession;

class CStoredProcedureParamInfo : public IYVDBStoredProcedureParamInfo
{
public:
    explicit CStoredProcedureParamInfo(const std::shared_ptr<CDatabaseSession>& session);
    ~CStoredProcedureParamInfo() override = default;

    // The number getters answer -4 for a null out-parameter.
    int get_ParamType(long* kind) override;
    int get_ParamName(char* buf, size_t size, size_t* length) override;
    int get_ParamFieldType(char* buf, size_t size, size_t* length) override;
    int get_ParamFieldLength(long* value) override;
    int get_ParamFieldPrecision(long* value) override;
    int get_ParamFieldScale(long* value) override;
    int get_CharacterSetId(long* value) override;
    int getColumn_name(char* buf, size_t size, size_t* length) override;
    int getTable_name(char* buf, size_t size, size_t* length) override;
    int getDefault_value(char* buf, size_t size, size_t* length) override;

    std::weak_ptr<CDatabaseSession> m_Session;
    int64_t m_ParamType = 0;
    Yve::U8CString m_ParamName;
    Yve::U8CString m_ParamFieldType;
    int64_t m_ParamFieldLength = 0;
    int64_t m_ParamFieldPrecision = 0;
    int64_t m_ParamFieldScale = 0;
    int64_t m_CharacterSetId = 0;
    Yve::U8CString m_ColumnName;
    Yve::U8CString m_TableName;
    Yve::U8CString m_DefaultValue;
};
