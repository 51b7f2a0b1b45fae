// The read-only records: partitions, view columns, procedure parameters,
// trigger details and error records.

#include "objects/CPartitionInfo.h"
#include "objects/CStoredProcedureParamInfo.h"
#include "objects/CTriggerParamInfo.h"
#include "objects/CViewColumnInfo.h"
#include "objects/CYVDBErrorInfoT.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using TextGetter = std::function<int(char*, size_t, size_t*)>;

// Every text getter: a length query copies nothing, a full read copies the
// field, a null length answers -1.
void checkTextGetter(const TextGetter& getter, const std::string& expected)
{
    // The longest text passed in by these tests is "VALUES LESS THAN (2021)", 23 characters, so 32
    // bytes hold it with its terminator; a longer expected text would need a larger buffer.
    char buffer[32];
    // The fill contains no zero byte, so a correct string further down proves that the getter
    // wrote its own terminator.
    std::fill(std::begin(buffer), std::end(buffer), '#');
    // 99 is longer than any expected text here, so a getter that forgets to write the length is
    // noticed, even for an empty field.
    size_t length = 99;
    EXPECT_EQ(getter(buffer, 0, &length), 0);
    EXPECT_EQ(length, expected.size());
    EXPECT_EQ(buffer[0], '#');
    EXPECT_EQ(getter(buffer, sizeof buffer, &length), 0);
    EXPECT_EQ(std::string(buffer), expected);
    // The null length is refused even with a usable buffer. The code is -1 here, while the number
    // getters below answer -4 to their null pointer.
    EXPECT_EQ(getter(buffer, sizeof buffer, nullptr), -1);
}

TEST(Records, Partition)
{
    auto partition = std::make_shared<CPartitionInfo>();
    partition->m_PartitionType = "RANGE";
    partition->m_PartitionColumn = "created";
    partition->m_PartitionName = "p2020";
    partition->m_PartitionText = "VALUES LESS THAN (2021)";
    // The lambdas capture the shared pointer by reference, so partition has to outlive this
    // vector. Four different values make a getter that reads the wrong field show up.
    const std::vector<std::pair<TextGetter, std::string>> getters{
        {[&](char* b, size_t s, size_t* l) { return partition->get_PartitionType(b, s, l); }, "RANGE"},
        {[&](char* b, size_t s, size_t* l) { return partition->get_PartitionColumn(b, s, l); }, "created"},
        {[&](char* b, size_t s, size_t* l) { return partition->get_PartitionName(b, s, l); }, "p2020"},
        {[&](char* b, size_t s, size_t* l) { return partition->get_PartitionText(b, s, l); },
         "VALUES LESS THAN (2021)"},
    };
    for (const auto& getter : getters)
        checkTextGetter(getter.first, getter.second);
    EXPECT_NE(partition->cast<IYVDBPartitionInfo>(), nullptr);
}

TEST(Records, ViewColumn)
{
    auto column = std::make_shared<CViewColumnInfo>(nullptr);
    // An unset name counts as an empty text: the query gives length 0 and the read still writes a
    // terminator.
    checkTextGetter([&](char* b, size_t s, size_t* l) { return column->get_ColumnName(b, s, l); }, "");
    column->m_ColumnName = "total";
    // The same getter now gives the new name, so the field is read at the time of the call and not
    // captured when the record is built.
    checkTextGetter([&](char* b, size_t s, size_t* l) { return column->get_ColumnName(b, s, l); }, "total");
}

TEST(Records, NewProcedureParameterIsBlank)
{
    auto parameter = std::make_shared<CStoredProcedureParamInfo>(nullptr);
    using NumberGetter = int (CStoredProcedureParamInfo::*)(long*);
    // The getters share one signature, so a loop over member pointers puts each of them through
    // the same three checks. A new number getter of the record belongs in this list.
    for (NumberGetter getter :
         {&CStoredProcedureParamInfo::get_ParamType, &CStoredProcedureParamInfo::get_ParamFieldLength,
          &CStoredProcedureParamInfo::get_ParamFieldPrecision, &CStoredProcedureParamInfo::get_ParamFieldScale,
          &CStoredProcedureParamInfo::get_CharacterSetId}) {
        // A non-zero start value, set afresh for each getter, shows that the 0 was written by the
        // call and not left over from the previous one.
        long value = 5;
        EXPECT_EQ((parameter.get()->*getter)(&value), 0);
        EXPECT_EQ(value, 0);
        EXPECT_EQ((parameter.get()->*getter)(nullptr), -4);
    }
    using Getter = int (CStoredProcedureParamInfo::*)(char*, size_t, size_t*);
    // The lambda below holds the loop's getter by reference, which works because checkTextGetter
    // calls it before the iteration ends.
    for (Getter getter : {&CStoredProcedureParamInfo::get_ParamName, &CStoredProcedureParamInfo::get_ParamFieldType,
                          &CStoredProcedureParamInfo::getColumn_name, &CStoredProcedureParamInfo::getTable_name,
                          &CStoredProcedureParamInfo::getDefault_value})
        checkTextGetter([&](char* b, size_t s, size_t* l) { return (parameter.get()->*getter)(b, s, l); }, "");
}

TEST(Records, ProcedureParameterFields)
{
    auto parameter = std::make_shared<CStoredProcedureParamInfo>(nullptr);
    parameter->m_ParamType = 2;
    parameter->m_ParamFieldLength = 40;
    parameter->m_ParamName = "p_id";
    parameter->m_DefaultValue = "0";
    // The return codes are ignored from here on, as the blank record has already covered them;
    // only the values matter.
    long value = 0;
    parameter->get_ParamType(&value);
    EXPECT_EQ(value, 2);
    parameter->get_ParamFieldLength(&value);
    // value still held 2 from the call before, so 40 shows both that it was overwritten and that
    // type and length come from separate fields.
    EXPECT_EQ(value, 40);
    checkTextGetter([&](char* b, size_t s, size_t* l) { return parameter->get_ParamName(b, s, l); }, "p_id");
    checkTextGetter([&](char* b, size_t s, size_t* l) { return parameter->getDefault_value(b, s, l); }, "0");
}

TEST(Records, TriggerDetails)
{
    auto trigger = std::make_shared<CTriggerParamInfo>(nullptr);
    trigger->m_TriggerName = "trg";
    trigger->m_EventManipulation = "INSERT";
    checkTextGetter([&](char* b, size_t s, size_t* l) { return trigger->get_ParamTriggerName(b, s, l); }, "trg");
    checkTextGetter([&](char* b, size_t s, size_t* l) { return trigger->get_Param_event_manipulation(b, s, l); },
                    "INSERT");
    // Nothing has set the orientation, so it has to stay empty although other fields of the same
    // record are filled.
    checkTextGetter([&](char* b, size_t s, size_t* l) { return trigger->get_Param_action_orientation(b, s, l); }, "");

    // The schema getter fills a string object instead of a buffer and has no length to report. The
    // old content shows that an empty field replaces the caller's text and does not skip the
    // write.
    Yve::U8CString schema("previous");
    EXPECT_EQ(trigger->get_ParamRelationSchema(schema), 0);
    EXPECT_STREQ(schema.c_str(), "");
    trigger->m_RelationSchema = "sales";
    EXPECT_EQ(trigger->get_ParamRelationSchema(schema), 0);
    EXPECT_STREQ(schema.c_str(), "sales");
    // Source and target are the same string here. The getter has to survive assigning a string to
    // itself; clearing the target before copying would lose "sales".
    EXPECT_EQ(trigger->get_ParamRelationSchema(trigger->m_RelationSchema), 0);
    EXPECT_STREQ(trigger->m_RelationSchema.c_str(), "sales");
}

TEST(Records, ErrorRecord)
{
    CYVDBErrorInfo error;
    // Starts at 5 so that the 0 of a new record is seen to be written.
    long code = 5;
    EXPECT_EQ(error.get_Code(&code), 0);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(error.get_Code(nullptr), -4);
    // A negative code has to come back with its sign, since the getter hands it out as a long.
    error.m_Code = -104;
    error.m_Description = "syntax error";
    error.m_FailedQuery = "SELEC 1";
    error.get_Code(&code);
    EXPECT_EQ(code, -104);
    checkTextGetter([&](char* b, size_t s, size_t* l) { return error.get_Description(b, s, l); }, "syntax error");
    // The native text was never set, so it stays empty beside a filled description and query.
    checkTextGetter([&](char* b, size_t s, size_t* l) { return error.get_NativeInfo(b, s, l); }, "");
    checkTextGetter([&](char* b, size_t s, size_t* l) { return error.get_FailedQuery(b, s, l); }, "SELEC 1");
}

} // namespace
