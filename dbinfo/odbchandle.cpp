/*
 * Allocates and frees one ODBC handle; a failed allocation leaves the owner empty, because the old
 * handle goes first.
 */
#include "dbinfo/odbchandle.h"

SQLRETURN OdbcHandle::allocate(SQLHANDLE parent)
{
    reset();
    SQLHANDLE handle = SQL_NULL_HANDLE;
    const SQLRETURN rc = SQLAllocHandle(m_type, parent, &handle);
    if (SQL_SUCCEEDED(rc))
        m_handle = handle;
    return rc;
}

void OdbcHandle::reset()
{
    if (m_handle == SQL_NULL_HANDLE)
        return;
    // Must precede the free, as ODBC refuses to free a connected handle.
    if (m_type == SQL_HANDLE_DBC && m_connected)
        SQLDisconnect(m_handle);
    SQLFreeHandle(m_type, m_handle);
    m_handle = SQL_NULL_HANDLE;
    m_connected = false;
}
