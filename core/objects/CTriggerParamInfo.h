#pragma once
// Trigger details as read through a session (held weakly). Its producer
// fills the fields.

#include "YVEUnicodeString.h"
#include "objects/IYVDBTriggerParamInfo.h"

#include <memory>

class CDatabaseSession;

class CTriggerParamInfo : public IYVDBTriggerParamInfo
{
public:
    explicit CTriggerParamInfo(const std::shared_ptr<CDatabaseSession>& session);
    ~CTriggerParamInfo() override = default;

    int get_ParamTriggerName(char* buf, size_t size, size_t* length) override;
    int get_ParamRelationTable(char* buf, size_t size, size_t* length) override;
    int get_ParamTriggerType(char* buf, size_t size, size_t* length) override;
    int get_ParamTriggerPosition(char* buf, size_t size, size_t* length) override;
    // schema := the relation schema; 0.
    int get_ParamRelationSchema(Yve::U8CString& schema) override;
    int get_Param_condition_timing(char* buf, size_t size, size_t* length) override;
    int get_Param_event_manipulation(char* buf, size_t size, size_t* length) override;
    int get_Param_event_object_table(char* buf, size_t size, size_t* length) override;
    int get_Param_action_orientation(char* buf, size_t size, size_t* length) override;

    std::weak_ptr<CDatabaseSession> m_Session;
    Yve::U8CString m_TriggerName;
    Yve::U8CString m_RelationTable;
    Yve::U8CString m_TriggerType;
    Yve::U8CString m_TriggerPosition;
    Yve::U8CString m_RelationSchema;
    Yve::U8CString m_ConditionTiming;
    Yve::U8CString m_EventManipulation;
    Yve::U8CString m_EventObjectTable;
    Yve::U8CString m_ActionOrientation;
};
