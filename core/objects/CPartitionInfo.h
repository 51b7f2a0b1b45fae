#pragma once
// A table partition as read from a database. Its producer fills the fields;
// everyone else reads them through the interface.

#include "YVEUnicodeString.h"
#include "objects/IYVDBPartitionInfo.h"

class CPartitionInfo : public IYVDBPartitionInfo
{
public:
    CPartitionInfo() = default;
    ~CPartitionInfo() override = default;

    int get_PartitionType(char* buf, size_t size, size_t* length) override;
    int get_PartitionColumn(char* buf, size_t size, size_t* length) override;
    int get_PartitionName(char* buf, size_t size, size_t* length) override;
    int get_PartitionText(char* buf, size_t size, size_t* length) override;

    Yve::U8CString m_PartitionType;
    Yve::U8CString m_PartitionColumn;
    Yve::U8CString m_PartitionName;
    Yve::U8CString m_PartitionText;
};
