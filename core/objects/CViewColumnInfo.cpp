/*
 * Hands a view column's stored name to callers through YVDBGetStrValue, whose return code passes
 * through unchanged.
 */
#include "objects/CViewColumnInfo.h"

#include "objects/YVDBGetStrValue.h"

CViewColumnInfo::CViewColumnInfo(const std::shared_ptr<CDatabaseSession>& session)
    : m_Session(session)
{
}

int CViewColumnInfo::get_ColumnName(char* buf, size_t size, size_t* length)
{
    return YVDBGetStrValue(m_ColumnName.c_str(), buf, size, length);
}
