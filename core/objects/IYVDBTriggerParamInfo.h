#pragma once
// The details of a trigger.

#include "YVEUnicodeString.h"
#include "objects/IYVDBObject.h"

#include <cstddef>

class IYVDBTriggerParamInfo : public IYVDBObject
{
public:
    ~IYVDBTriggerParamInfo() override = default;
    virtual int get_ParamTriggerName(char* buf, size_t size, size_t* length) = 0;
    virtual int get_ParamRelationTable(char* buf, size_t size, size_t* length) = 0;
    virtual int get_ParamTriggerType(char* buf, size_t size, size_t* length) = 0;
    virtual int get_ParamTriggerPosition(char* buf, size_t size, size_t* length) = 0;
    virtual int get_ParamRelationSchema(Yve::U8CString& schema) = 0;
    virtual int get_Param_condition_timing(char* buf, size_t size, size_t* length) = 0;
    virtual int get_Param_event_manipulation(char* buf, size_t size, size_t* length) = 0;
    virtual int get_Param_event_object_table(char* buf, size_t size, size_t* length) = 0;
    virtual int get_Param_action_orientation(char* buf, size_t size, size_t* length) = 0;
};
