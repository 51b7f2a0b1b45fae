#pragma once
// A view column as read through a session. The session is held weakly: the
// record never keeps its session alive.

#include "YVEUnicodeString.h"
#include "objects/IYVDBViewColumnInfo.h"

#include <memory>

class CDatabaseSession;

class CViewColumnInfo : public IYVDBViewColumnInfo
{
public:
    explicit CViewColumnInfo(const std::shared_ptr<CDatabaseSession>& session);
    ~CViewColumnInfo() override = default;

    int get_ColumnName(char* buf, size_t size, size_t* length) override;

    std::weak_ptr<CDatabaseSession> m_Session;
    Yve::U8CString m_ColumnName;
};
