#pragma once
// The session's access object for the database API. It works with the DBMS
// identity the session gives it; its state and everything else it does
// belong to the connection, outside the core library.

#include "registry/DBVersionInfo.h"

class CDatabaseApi
{
public:
    // The state 2 tells the description builder to ignore a failed object read.
    static constexpr int kStateIgnoreObjectReadFailures = 2;

    virtual ~CDatabaseApi() = default;

    // Takes all 12 values; 0.
    virtual int SetDbVersion(DB_VERSION_INFO version);
    virtual int GetApiState() = 0;

    const DB_VERSION_INFO& GetDbVersion() const { return m_DbVersion; }

protected:
    CDatabaseApi() = default;
    CDatabaseApi(const CDatabaseApi&) = delete;
    CDatabaseApi& operator=(const CDatabaseApi&) = delete;

    DB_VERSION_INFO m_DbVersion;
};
