#pragma once
// One plain ODBC connection with one statement handle, for tests that drive
// code which takes raw handles (column readers, diagnostic readers).

#include <QString>

#include <sql.h>
#include <sqlext.h>

namespace HolliskTest {

class OdbcSession
{
public:
    explicit OdbcSession(const QString& connectionString);
    ~OdbcSession();

    OdbcSession(const OdbcSession&) = delete;
    OdbcSession& operator=(const OdbcSession&) = delete;

    bool isConnected() const { return m_connected; }
    // Closes the previous result and runs `sql` (UTF-8, narrow call).
    SQLRETURN exec(const QString& sql);
    SQLHSTMT statement() const { return m_stmt; }

private:
    SQLHENV m_env = SQL_NULL_HENV;
    SQLHDBC m_dbc = SQL_NULL_HDBC;
    SQLHSTMT m_stmt = SQL_NULL_HSTMT;
    bool m_connected = false;
};

} // namespace HolliskTest
