#include "objects/CStoredProcedureParamInfo.h"

#include "objects/YVDBGetStrValue.h"

namespace {

int StoreNumber(int64_t value, long* out)
{
    if (!out)
        return -4;
    *out = static_cast<long>(value);
    return 0;
}

} // namespace

CStoredProcedureParamInfo::CStoredProcedureParamInfo(const std::shared_ptr<CDatabaseSession>& session)
    : m_Session(session)
{
}

int CStoredProcedureParamInfo::get_ParamType(long* kind)
{
    return StoreNumber(m_ParamType, kind);
}

int CStoredProcedureParamInfo::get_ParamName(char* buf, size_t size, size_t* length)
{
    return YVDBGetStrValue(m_ParamName.c_str(), buf, size, length);
}

int CStoredProcedureParamInfo::get_ParamFieldType(char* buf, size_t size, size_t* length)
{
    return YVDBGetStrValue(m_ParamFieldType.c_str(), buf, size, length);
}

int CStoredProcedureParamInfo::get_ParamFieldLength(long* value)
{
    return StoreNumber(m_ParamFieldLength, value);
}

int CStoredProcedureParamInfo::get_ParamFieldPrecision(long* value)
{
    return StoreNumber(m_ParamFieldPrecision, value);
}

int CStoredProcedureParamInfo::get_ParamFieldScale(long* value)
{
    return StoreNumber(m_ParamFieldScale, value);
}

int CStoredProcedureParamInfo::get_CharacterSetId(long* value)
{
    return StoreNumber(m_CharacterSetId, value);
}

int CStoredProcedureParamInfo::getColumn_name(char* buf, size_t size, size_t* length)
{
    return YVDBGetStrValue(m_ColumnName.c_str(), buf, size, length);
}

int CStoredProcedureParamInfo::getTable_name(char* buf, size_t size, size_t* length)
{
    return YVDBGetStrValue(m_TableName.c_str(), buf, size, length);
}

int CStoredProcedureParamInfo::getDefault_value(char* buf, size_t size, size_t* length)
{
    return YVDBGetStrValue(m_DefaultValue.c_str(), buf, size, length);
}
