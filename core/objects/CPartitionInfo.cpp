#include "objects/CPartitionInfo.h"

#include "objects/YVDBGetStrValue.h"

int CPartitionInfo::get_PartitionType(char* buf, size_t size, size_t* length)
{
    return YVDBGetStrValue(m_PartitionType.c_str(), buf, size, length);
}

int CPartitionInfo::get_PartitionColumn(char* buf, size_t size, size_t* length)
{
    return YVDBGetStrValue(m_PartitionColumn.c_str(), buf, size, length);
}

int CPartitionInfo::get_PartitionName(char* buf, size_t size, size_t* length)
{
    return YVDBGetStrValue(m_PartitionName.c_str(), buf, size, length);
}

int CPartitionInfo::get_PartitionText(char* buf, size_t size, size_t* length)
{
    return YVDBGetStrValue(m_PartitionText.c_str(), buf, size, length);
}
