#pragma once
// Owner of one ODBC handle: frees it (a connection is disconnected first) when
// reset or destroyed, so no error path leaves a handle behind.

#include <sql.h>

class OdbcHandle
{
public:
    explicit OdbcHandle(SQLSMALLINT type)
        : m_type(type)
    {
    }
    ~OdbcHandle() { reset(); }

    OdbcHandle(const OdbcHandle&) = delete;
    OdbcHandle& operator=(const OdbcHandle&) = delete;

    // Allocates a new handle under `parent` (SQL_NULL_HANDLE for an environment),
    // freeing the one held before.
    SQLRETURN allocate(SQLHANDLE parent);
    void reset();

    SQLHANDLE get() const { return m_handle; }
    SQLSMALLINT type() const { return m_type; }
    explicit operator bool() const { return m_handle != SQL_NULL_HANDLE; }

    // For a connection handle: remember that it is connected, so that reset
    // disconnects it before freeing.
    void setConnected(bool connected) { m_connected = connected; }
    bool isConnected() const { return m_connected; }

private:
    SQLSMALLINT m_type;
    SQLHANDLE m_handle = SQL_NULL_HANDLE;
    bool m_connected = false;
};
