#include "objects/CTriggerParamInfo.h"

#include "objects/YVDBGetStrValue.h"

CTriggerParamInfo::CTriggerParamInfo(const std::shared_ptr<CDatabaseSession>& session)
    : m_Session(session)
{
}

int CTriggerParamInfo::get_ParamTriggerName(char* buf, size_t size, size_t* length)
{
    return YVDBGetStrValue(m_TriggerName.c_str(), buf, size, length);
}

int CTriggerParamInfo::get_ParamRelationTable(char* buf, size_t size, size_t* length)
{
    return YVDBGetStrValue(m_RelationTable.c_str(), buf, size, length);
}

int CTriggerParamInfo::get_ParamTriggerType(char* buf, size_t size, size_t* length)
{
    return YVDBGetStrValue(m_TriggerType.c_str(), buf, size, length);
}

int CTriggerParamInfo::get_ParamTriggerPosition(char* buf, size_t size, size_t* length)
{
    return YVDBGetStrValue(m_TriggerPosition.c_str(), buf, size, length);
}

int CTriggerParamInfo::get_ParamRelationSchema(Yve::U8CString& schema)
{
    if (&schema != &m_RelationSchema)
        schema = m_RelationSchema;
    return 0;
}

int CTriggerParamInfo::get_Param_condition_timing(char* buf, size_t size, size_t* length)
{
    return YVDBGetStrValue(m_ConditionTiming.c_str(), buf, size, length);
}

int CTriggerParamInfo::get_Param_event_manipulation(char* buf, size_t size, size_t* length)
{
    return YVDBGetStrValue(m_EventManipulation.c_str(), buf, size, length);
}

int CTriggerParamInfo::get_Param_event_object_table(char* buf, size_t size, size_t* length)
{
    return YVDBGetStrValue(m_EventObjectTable.c_str(), buf, size, length);
}

int CTriggerParamInfo::get_Param_action_orientation(char* buf, size_t size, size_t* length)
{
    return YVDBGetStrValue(m_ActionOrientation.c_str(), buf, size, length);
}
