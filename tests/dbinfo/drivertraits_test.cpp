// What the source reader makes of a driver's name and library before it
// connects, for drivers installed here and for those it only meets elsewhere.
#include "dbinfo/databaseinfo.h"
#include "dbinfo/datasourcedriver.h"
#include "dbinfo/drivertraits.h"

#include <gtest/gtest.h>

namespace {

struct DriverCase
{
    const char* name;
    const char* library;
    bool bracesHonoured;
    const char* utf8Keyword;
    const char* utf8Statement;
    bool loginTimeoutNeedsKeyword;
};

TEST(DriverTraits, FromTheDriversNameOrLibrary)
{
    const char* charset = ";CHARSET=utf8mb4";
    const char* clientEncoding = "SET client_encoding TO 'UTF8'";
    const char* names = "SET character_set_client = utf8mb4, character_set_connection = utf8mb4, "
                        "character_set_results = utf8mb4";
    const DriverCase cases[] = {
        {"SQLite3", "libsqlite3odbc.so", false, "", "", false},
        {"SQLite", "/usr/lib/x86_64-linux-gnu/odbc/libsqliteodbc.so", false, "", "", false},
        {"PostgreSQL Unicode", "psqlodbcw.so", true, "", clientEncoding, false},
        {"PostgreSQL ANSI", "psqlodbca.so", true, "", clientEncoding, false},
        // A name of the user's own choosing: the library tells.
        {"Sales server", "/usr/lib/x86_64-linux-gnu/odbc/psqlodbcw.so", true, "", clientEncoding, false},
        {"Old sales", "libmaodbc.so", true, charset, names, true},
        {"MariaDB Unicode", "", true, charset, names, true},
        {"MySQL ODBC 8.0 Unicode Driver", "libmyodbc8w.so", true, charset, names, false},
        {"ODBC Driver 18 for SQL Server", "libmsodbcsql-18.so", true, "", "", false},
        {"", "", true, "", "", false},
    };
    for (const DriverCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DriverTraits traits = DriverTraits::forDriver(QString::fromUtf8(c.name), QString::fromUtf8(c.library));
        EXPECT_EQ(traits.bracesHonoured, c.bracesHonoured);
        EXPECT_EQ(traits.utf8Keyword.toStdString(), c.utf8Keyword);
        EXPECT_EQ(traits.utf8Statement.toStdString(), c.utf8Statement);
        EXPECT_EQ(traits.sqlite, !c.bracesHonoured);
        EXPECT_EQ(traits.loginTimeoutNeedsKeyword, c.loginTimeoutNeedsKeyword);
        // Only PostgreSQL's drivers read a SQL_ASCII database with its own bytes.
        const bool postgres = c.utf8Statement == std::string(clientEncoding);
        EXPECT_EQ(traits.serverEncodingQuery.toStdString(), postgres ? "SHOW server_encoding" : "");
        EXPECT_EQ(traits.ownBytesStatement.toStdString(), postgres ? "SET client_encoding TO 'SQL_ASCII'" : "");
    }
}

TEST(DriverTraits, SemicolonsRefusedOnlyWhereBracesAreNot)
{
    const DriverTraits sqlite = DriverTraits::forDriver(QStringLiteral("SQLite3"), QString());
    const DriverTraits postgres = DriverTraits::forDriver(QStringLiteral("PostgreSQL ANSI"), QString());
    const QString injected = QStringLiteral("x;Database=/tmp/other");
    EXPECT_TRUE(DatabaseInfo::separatorProblem(postgres, "S", injected, injected).isEmpty());
    EXPECT_TRUE(DatabaseInfo::separatorProblem(sqlite, "S", "{u}", "p}{w=").isEmpty());
    const QString user = DatabaseInfo::separatorProblem(sqlite, "S", injected, "pw");
    EXPECT_TRUE(user.startsWith(QStringLiteral("The user name holds a semicolon"))) << user.toStdString();
    EXPECT_TRUE(user.contains(QStringLiteral("\"SQLite3\"")));
    const QString password = DatabaseInfo::separatorProblem(sqlite, "S", "u", injected);
    EXPECT_TRUE(password.startsWith(QStringLiteral("The password holds a semicolon")));
    // The refused password itself is never shown.
    EXPECT_FALSE(password.contains(injected));
    EXPECT_TRUE(DatabaseInfo::separatorProblem(sqlite, "a;Database=/tmp/other", "u", "p")
                    .startsWith(QStringLiteral("The data source name holds")));
    // A file data source's path is not part of what the driver reads.
    EXPECT_TRUE(DatabaseInfo::separatorProblem(sqlite, "/home/u/a;b.dsn", "u", "p").isEmpty());
}

// The PostgreSQL drivers take a keyword of the connection string instead of
// the data source's own: what the reader adds comes after the source's own
// value, read as the driver reads it (a value without braces is
// percent-encoded, the last key counts, in any case or by its short form).
TEST(DriverTraits, PostgresKeywordsJoinTheSourcesOwn)
{
    const char* kAsciiSettings = ";ConnSettings={SET client_encoding TO 'SQL_ASCII'}";
    struct Case
    {
        const char* connectionString;
        const char* loginKeywords;
        const char* ownBytesKeywords;
    };
    const Case cases[] = {
        {"Driver=PostgreSQL Unicode;Servername=h", ";pqopt={client_encoding=SQL_ASCII}",
         ";ConnSettings={SET client_encoding TO 'SQL_ASCII'}"},
        {"Driver=PostgreSQL Unicode;pqopt={sslrootcert=/a b/c}}a+1%.pem};ConnSettings={SET search_path TO app;SET "
         "x.y TO '+'}",
         ";pqopt={sslrootcert=/a b/c}}a+1%.pem client_encoding=SQL_ASCII}",
         ";ConnSettings={SET search_path TO app;SET x.y TO '+';SET client_encoding TO 'SQL_ASCII'}"},
        {"Driver=PostgreSQL ANSI;PQOPT=application_name=a+b%2Bc;connsettings=SET+search_path+TO+app",
         ";pqopt={application_name=a b+c client_encoding=SQL_ASCII}",
         ";ConnSettings={SET search_path TO app;SET client_encoding TO 'SQL_ASCII'}"},
        {"Driver=PostgreSQL Unicode;pqopt=application_name=first;D5={application_name=second};A6={SET search_path TO "
         "app}",
         ";pqopt={application_name='second' client_encoding=SQL_ASCII}",
         ";ConnSettings={SET search_path TO app;SET client_encoding TO 'SQL_ASCII'}"},
        {"Driver=PostgreSQL Unicode;pqopt={ };ConnSettings=", ";pqopt={client_encoding=SQL_ASCII}",
         ";ConnSettings={SET client_encoding TO 'SQL_ASCII'}"},
        // libpq's reading of theirs is kept, and nothing of theirs can take
        // ours in: a bare value ending in a backslash would escape the blank
        // before ours, an empty value at the end would become ours.
        {"Driver=PostgreSQL Unicode;pqopt={application_name=g\\}",
         ";pqopt={application_name='g' client_encoding=SQL_ASCII}", kAsciiSettings},
        {"Driver=PostgreSQL Unicode;pqopt={fallback_application_name=x application_name=}",
         ";pqopt={fallback_application_name='x' application_name='' client_encoding=SQL_ASCII}", kAsciiSettings},
        {"Driver=PostgreSQL Unicode;pqopt={fallback_application_name=x application_name=  }",
         ";pqopt={fallback_application_name='x' application_name='' client_encoding=SQL_ASCII}", kAsciiSettings},
        {"Driver=PostgreSQL Unicode;pqopt={ application_name = a\\ b\tsslmode='prefer'  options='-c x=\\'y\\'' }",
         ";pqopt={application_name='a b' sslmode='prefer' options='-c x=\\'y\\'' client_encoding=SQL_ASCII}",
         kAsciiSettings},
        {"Driver=PostgreSQL Unicode;pqopt={sslkey='/k\\\\d\\'s' application_name=caf\u00e9}}}",
         ";pqopt={sslkey='/k\\\\d\\'s' application_name='caf\u00e9}}' client_encoding=SQL_ASCII}", kAsciiSettings},
        {"Driver=MariaDB Unicode;pqopt=application_name=x;ConnSettings=SET+a", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.connectionString);
        const DataSourceDriver driver = DataSourceDriver::fromConnectionString(QString::fromUtf8(c.connectionString));
        EXPECT_EQ(driver.loginKeywords().toStdString(), c.loginKeywords);
        EXPECT_EQ(driver.ownBytesKeywords().toStdString(), c.ownBytesKeywords);
    }
}

// A data source's own pqopt that libpq cannot read is refused before the
// driver is called, saying where it goes wrong; libpq would refuse the login
// with words naming neither the data source nor the entry, and an open quote
// would take in the client encoding added after it.
TEST(DriverTraits, PostgresOptionsLibpqCannotReadAreRefused)
{
    struct Case
    {
        const char* connectionString;
        const char* problem; // a part of the refusal; empty: none
    };
    const Case cases[] = {
        {"Driver=PostgreSQL Unicode;pqopt={application_name='abc}",
         "the value of \"application_name\" opens a quote (') that is never closed"},
        {"Driver=PostgreSQL ANSI;pqopt={sslmode=prefer application_name='a\\' b\\'}",
         "the value of \"application_name\" opens a quote"},
        {"Driver=PostgreSQL Unicode;pqopt={sslmode=prefer application_name}",
         "hold \"application_name\" with no \"=\""},
        {"Driver=PostgreSQL Unicode;pqopt={sslmode =prefer keepalives  }", "hold \"keepalives\" with no \"=\""},
        // Read by the driver percent-encoded: "b+c" stands alone.
        {"Driver=PostgreSQL Unicode;pqopt=application_name=a+b%2Bc", "hold \"b+c\" with no \"=\""},
        {"Driver=PostgreSQL Unicode;pqopt={postgresql://h/db?sslmode=prefer}", "are written as a connection URI"},
        {"Driver=PostgreSQL Unicode;pqopt={postgres://h}", "are written as a connection URI"},
        {"Driver=PostgreSQL Unicode;pqopt={application_name=g\\}", ""},
        {"Driver=PostgreSQL Unicode;pqopt={ application_name = 'a b' }", ""},
        {"Driver=PostgreSQL Unicode;pqopt={application_name=it's}", ""},
        {"Driver=PostgreSQL Unicode;pqopt={application_name=}", ""},
        {"Driver=PostgreSQL Unicode;pqopt={   }", ""},
        // Their own drivers read no pqopt.
        {"Driver=MariaDB Unicode;pqopt={application_name='abc}", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.connectionString);
        const DataSourceDriver driver = DataSourceDriver::fromConnectionString(QString::fromUtf8(c.connectionString));
        const QString problem = driver.problemBeforeConnect(QStringLiteral("Sales \u00e9"));
        if (*c.problem == '\0') {
            EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
            continue;
        }
        EXPECT_TRUE(problem.contains(QString::fromUtf8(c.problem))) << problem.toStdString();
        EXPECT_TRUE(problem.contains(QStringLiteral("(\"pqopt\") of the data source \"Sales \u00e9\"")))
            << problem.toStdString();
    }
}

} // namespace
