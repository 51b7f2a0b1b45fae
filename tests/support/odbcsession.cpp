/*
 * Builds the ODBC handles in the order they depend on each other: environment, connection,
 * statement. A step that fails leaves the later handles null, which the destructor and exec() test
 * for.
 */
#include "odbcsession.h"

namespace HolliskTest {

OdbcSession::OdbcSession(const QString& connectionString)
{
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &m_env)))
        return;
    // The version must be set before a connection handle is allocated; the driver manager refuses
    // that allocation otherwise.
    SQLSetEnvAttr(m_env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, m_env, &m_dbc)))
        return;
    // A local copy, as the ODBC call takes a pointer to non-const characters.
    QByteArray text = connectionString.toUtf8();
    m_connected = SQL_SUCCEEDED(SQLDriverConnect(m_dbc, nullptr, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS,
                                                 nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT));
    if (m_connected && !SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, m_dbc, &m_stmt)))
        m_stmt = SQL_NULL_HSTMT;
}

OdbcSession::~OdbcSession()
{
    if (m_stmt != SQL_NULL_HSTMT)
        SQLFreeHandle(SQL_HANDLE_STMT, m_stmt);
    // A connection must be closed before its handle can be freed.
    if (m_connected)
        SQLDisconnect(m_dbc);
    if (m_dbc != SQL_NULL_HDBC)
        SQLFreeHandle(SQL_HANDLE_DBC, m_dbc);
    if (m_env != SQL_NULL_HENV)
        SQLFreeHandle(SQL_HANDLE_ENV, m_env);
}

SQLRETURN OdbcSession::exec(const QString& sql)
{
    if (m_stmt == SQL_NULL_HSTMT)
        return SQL_INVALID_HANDLE;
    // Closes an open cursor but keeps the statement handle for the next run; without a cursor it
    // does nothing.
    SQLFreeStmt(m_stmt, SQL_CLOSE);
    QByteArray text = sql.toUtf8();
    return SQLExecDirect(m_stmt, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS);
}

} // namespace HolliskTest
