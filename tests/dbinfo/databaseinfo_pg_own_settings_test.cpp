// DatabaseInfo against the fixture's PostgreSQL server through both drivers,
// with data sources that set their own libpq options (pqopt) and start-up
// statements (ConnSettings). The reader adds its own to both, for a UTF8
// database, a SQL_ASCII one and a MULE_INTERNAL one (which is connected to a
// second time): the server must run the reader's connection with the data
// source's settings and the reader's client encoding.
#include "dbinfo/columntext.h"
#include "dbinfo/databaseinfo.h"
#include "dbinfo/datasourcedriver.h"
#include "dbinfo/utf8environment.h"
#include "messagerecorder.h"
#include "odbcsession.h"
#include "testdatabases.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using HolliskTest::OdbcIni;
using HolliskTest::OdbcSession;
using HolliskTest::PgServer;

namespace {

struct Database
{
    const char* tag;
    QString name;
    QString encoding;
    // The client encoding the reader reads it in.
    QString readIn;
};

const Database kDatabases[] = {
    {"UTF8", QStringLiteral("hollisk_own_utf8"), QStringLiteral("UTF8"), QStringLiteral("UTF8")},
    {"SQL_ASCII", QStringLiteral("hollisk_own_sql_ascii"), QStringLiteral("SQL_ASCII"), QStringLiteral("SQL_ASCII")},
    {"MULE_INTERNAL", QStringLiteral("hollisk_own_mule"), QStringLiteral("MULE_INTERNAL"),
     QStringLiteral("MULE_INTERNAL")},
};

// Found only through the search path the data source's ConnSettings set:
// notes the settings of the connection that calls it.
const QString kNoteLogin = QStringLiteral("SET search_path TO app;SELECT note_login()");

// How a data source writes its own settings.
const char* const kForms[] = {
    "written",
    // Other case; a stored ConnSettings of one word is percent-encoded.
    "respelt",
    // A bare pqopt value ending in a backslash, which escapes nothing at
    // the end and would escape the blank before an option put after it.
    "backslash",
    // A pqopt name with an empty value at the end, which would take in an
    // option put after it.
    "left empty",
    // A stored ConnSettings of more than two words holding '+' and '%',
    // which psqlodbc takes as it stands, and a pqopt holding them, which
    // the driver would read percent-encoded if it came without braces.
    "plus",
};

// The application name and the search path the server sees for a data
// source of that form.
QString expectedApplicationName(const QString& ownName, const char* form)
{
    return qstrcmp(form, "plus") == 0 ? ownName + QStringLiteral("+a%41") : ownName;
}

QString expectedSearchPath(const char* form)
{
    return qstrcmp(form, "plus") == 0 ? QStringLiteral("app, \"p+q%41 r\"") : QStringLiteral("app");
}

// pqopt values libpq cannot read, and a part of the reader's refusal.
struct RefusedOptions
{
    const char* tag; // in the data source's name
    QString pqopt;
    QString problem;
};

const RefusedOptions kRefusedOptions[] = {
    {"open quote", QStringLiteral("application_name='own_open"),
     QStringLiteral("the value of \"application_name\" opens a quote (') that is never closed")},
    {"no equals", QStringLiteral("sslmode=prefer application_name"),
     QStringLiteral("hold \"application_name\" with no \"=\" after it")},
};

QString refusedDataSource(const char* driver, const char* refused)
{
    return QStringLiteral("refused %1 %2")
        .arg(QLatin1String(driver).endsWith(QLatin1String("ANSI")) ? QStringLiteral("ansi") : QStringLiteral("uni"),
             QLatin1String(refused));
}

} // namespace

class DatabaseInfoPgOwnSettingsTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private:
    QTemporaryDir m_dir;
    PgServer m_server;

    // No UTF-8 client is let into a MULE_INTERNAL database: its statements go
    // in its own bytes.
    QString adminConnection(const Database& database) const
    {
        const QString encoding =
            database.encoding == QLatin1String("MULE_INTERNAL") ? database.encoding : QStringLiteral("UTF8");
        return QStringLiteral("Driver=PostgreSQL Unicode;Servername=%1;Port=%2;Database=%3;UID=%4;PWD=%5;"
                              "pqopt={client_encoding=%6};ConnSettings={SET client_encoding TO '%6'}")
            .arg(m_server.host, QString::number(m_server.port), database.name, m_server.user, m_server.password,
                 encoding);
    }

    // The data source's own keys in one of kForms.
    static OdbcIni::Keys ownKeys(const QString& applicationName, const char* form)
    {
        const QString pqopt = QStringLiteral("pqopt");
        const QString connSettings = QStringLiteral("ConnSettings");
        const QString named = QStringLiteral("application_name=") + applicationName;
        if (qstrcmp(form, "respelt") == 0)
            return {{QStringLiteral("PQOPT"), named},
                    {QStringLiteral("CONNSETTINGS"), QStringLiteral("SET+search_path+TO+app%3BSELECT+note_login()")}};
        if (qstrcmp(form, "backslash") == 0)
            return {{pqopt, named + QLatin1Char('\\')}, {connSettings, kNoteLogin}};
        if (qstrcmp(form, "left empty") == 0)
            return {{pqopt, QStringLiteral("fallback_application_name=%1 application_name=").arg(applicationName)},
                    {connSettings, kNoteLogin}};
        if (qstrcmp(form, "plus") == 0)
            return {{pqopt, QStringLiteral("application_name=") + expectedApplicationName(applicationName, form)},
                    {connSettings,
                     QStringLiteral("SET search_path TO %1;SELECT note_login()").arg(expectedSearchPath(form))}};
        return {{pqopt, named}, {connSettings, kNoteLogin}};
    }

    OdbcIni::Keys serverKeys(const char* driver, const Database& database) const
    {
        return {{QStringLiteral("Driver"), QLatin1String(driver)},
                {QStringLiteral("Servername"), m_server.host},
                {QStringLiteral("Port"), QString::number(m_server.port)},
                {QStringLiteral("Database"), database.name},
                {QStringLiteral("ConnectTimeout"), QStringLiteral("5")}};
    }

    // Short: unixODBC finds no data source whose name is longer than 32 bytes.
    static QString dataSource(const Database& database, const char* driver, const char* form)
    {
        const QString driverTag =
            QLatin1String(driver).endsWith(QLatin1String("ANSI")) ? QStringLiteral("ansi") : QStringLiteral("uni");
        return QStringLiteral("%1 %2 %3").arg(QLatin1String(database.tag), driverTag, QLatin1String(form));
    }

    static QString applicationName(const Database& database, const char* driver, const char* form)
    {
        QString name = dataSource(database, driver, form).toLower();
        name.replace(QLatin1Char(' '), QLatin1Char('_'));
        return QStringLiteral("own_") + name;
    }

    // A file data source of the Unicode driver with these own keys.
    bool writeFileDataSource(const QString& path, const Database& database, const OdbcIni::Keys& own) const
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        QString text = QStringLiteral("[ODBC]\n");
        for (const auto& key : serverKeys("PostgreSQL Unicode", database) + own)
            text += key.first + QLatin1Char('=') + key.second + QLatin1Char('\n');
        return file.write(text.toUtf8()) == text.toUtf8().size() && file.flush();
    }

    // The server runs the reader's open connection with this application
    // name, after the data source's ConnSettings (the search path that finds
    // note_login).
    void verifyServerSawOwnSettings(const Database& source, const QString& applicationName,
                                    const QString& searchPath = QStringLiteral("app")) const
    {
        OdbcSession admin(adminConnection(source));
        QVERIFY(admin.isConnected());
        QVERIFY(SQL_SUCCEEDED(admin.exec(
            QStringLiteral("SELECT l.search_path FROM pg_stat_activity a JOIN app.logins l ON l.pid = a.pid AND "
                           "l.application_name = a.application_name WHERE a.application_name = '%1' AND "
                           "a.datname = current_database()")
                .arg(applicationName))));
        QVERIFY2(SQL_SUCCEEDED(SQLFetch(admin.statement())),
                 "no open connection of the reader with the data source's application name ran its ConnSettings");
        // The refused first login of a MULE_INTERNAL database may not have
        // left yet; it ran them too.
        do
            QCOMPARE(qGetStringData(admin.statement(), 0).text, searchPath);
        while (SQL_SUCCEEDED(SQLFetch(admin.statement())));
    }

    // How many logins with this application name the server noted.
    int loginsNoted(const Database& source, const QString& applicationName) const
    {
        OdbcSession admin(adminConnection(source));
        if (!admin.isConnected() ||
            !SQL_SUCCEEDED(admin.exec(QStringLiteral("SELECT count(*) FROM app.logins WHERE application_name = '%1'")
                                          .arg(applicationName))) ||
            !SQL_SUCCEEDED(SQLFetch(admin.statement())))
            return -1;
        return qGetStringData(admin.statement(), 0).text.toInt();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_server = PgServer::fromFixture();
        QVERIFY2(m_server.available, qPrintable(m_server.error));

        OdbcIni ini(m_dir.path());
        for (const Database& database : kDatabases) {
            for (const char* driver : {"PostgreSQL Unicode", "PostgreSQL ANSI"}) {
                for (const char* form : kForms) {
                    ini.add(dataSource(database, driver, form),
                            serverKeys(driver, database) + ownKeys(applicationName(database, driver, form), form));
                }
            }
            // A file data source hands its keys over in the connection string.
            QVERIFY(writeFileDataSource(m_dir.filePath(QStringLiteral("%1.dsn").arg(QLatin1String(database.tag))),
                                        database,
                                        ownKeys(applicationName(database, "PostgreSQL Unicode", "file"), "written")));
        }
        for (const char* driver : {"PostgreSQL Unicode", "PostgreSQL ANSI"}) {
            for (const auto& refused : kRefusedOptions)
                ini.add(refusedDataSource(driver, refused.tag),
                        serverKeys(driver, kDatabases[0]) + OdbcIni::Keys{{QStringLiteral("pqopt"), refused.pqopt}});
        }
        QVERIFY(ini.install());

        QString error;
        Database admin{"admin", m_server.database, QStringLiteral("UTF8"), QString()};
        for (const Database& database : kDatabases) {
            QVERIFY2(HolliskTest::runStatements(adminConnection(admin),
                                                {QStringLiteral("DROP DATABASE IF EXISTS %1").arg(database.name),
                                                 QStringLiteral("CREATE DATABASE %1 ENCODING '%2' LC_COLLATE 'C' "
                                                                "LC_CTYPE 'C' TEMPLATE template0")
                                                     .arg(database.name, database.encoding)},
                                                &error),
                     qPrintable(error));
            QVERIFY2(HolliskTest::runStatements(
                         adminConnection(database),
                         {QStringLiteral("CREATE SCHEMA app"),
                          QStringLiteral("CREATE TABLE app.logins (pid int, application_name text, search_path "
                                         "text)"),
                          QStringLiteral("CREATE FUNCTION app.note_login() RETURNS void LANGUAGE sql AS $$INSERT "
                                         "INTO app.logins VALUES (pg_backend_pid(), "
                                         "current_setting('application_name'), current_setting('search_path'))$$"),
                          QStringLiteral("CREATE TABLE app.\"utf8_café\" (x int)")},
                         &error),
                     qPrintable(error));
        }
    }

    // The server runs the reader's connection with the data source's
    // application name (its pqopt) and after its ConnSettings (the search
    // path that finds note_login), and hands the names over in the reader's
    // client encoding.
    void dataSourceKeepsItsOwnSettings_data()
    {
        QTest::addColumn<int>("database");
        QTest::addColumn<QString>("dsn");
        QTest::addColumn<QString>("applicationName");
        QTest::addColumn<QString>("searchPath");
        for (int i = 0; i < int(std::size(kDatabases)); ++i) {
            const Database& database = kDatabases[i];
            for (const char* driver : {"PostgreSQL Unicode", "PostgreSQL ANSI"}) {
                for (const char* form : kForms) {
                    QTest::addRow("%s", qPrintable(dataSource(database, driver, form)))
                        << i << dataSource(database, driver, form)
                        << expectedApplicationName(applicationName(database, driver, form), form)
                        << expectedSearchPath(form);
                }
            }
            QTest::addRow("%s file data source", database.tag)
                << i << m_dir.filePath(QStringLiteral("%1.dsn").arg(QLatin1String(database.tag)))
                << applicationName(database, "PostgreSQL Unicode", "file") << expectedSearchPath("written");
        }
    }

    void dataSourceKeepsItsOwnSettings()
    {
        QFETCH(int, database);
        QFETCH(QString, dsn);
        QFETCH(QString, applicationName);
        QFETCH(QString, searchPath);
        const Database& source = kDatabases[database];
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        info.startLog(m_dir.filePath(QStringLiteral("log ") + QFileInfo(dsn).fileName()));
        QVERIFY2(info.connect(dsn, m_server.user, m_server.password), qPrintable(boxes.allText()));
        QCOMPARE(info.clientEncoding(), source.readIn);
        info.getDbInfo();
        info.SetSystemSchemas(false, QString());
        QVERIFY(info.fillObjectLists());
        QVERIFY2(boxes.shown.isEmpty(), qPrintable(boxes.allText()));
        const auto tables = info.getAllObjectsList()->value(QStringLiteral("Tables"));
        QVERIFY2(tables.first.isEmpty(), qPrintable(tables.first));
        QStringList appTables = tables.second.values(QStringLiteral("app"));
        appTables.sort();
        QCOMPARE(appTables, (QStringList{QStringLiteral("logins"), QStringLiteral("utf8_café")}));

        // The reader's connection, as the server sees it while it is open.
        verifyServerSawOwnSettings(source, applicationName, searchPath);
    }

    // A pqopt that libpq cannot read is refused before the driver is called,
    // naming the data source and what is wrong (libpq's own refusal names
    // neither; an open quote would take in the reader's client encoding).
    void optionsLibpqCannotReadAreRefused_data()
    {
        QTest::addColumn<QString>("dsn");
        QTest::addColumn<QString>("problem");
        for (const char* driver : {"PostgreSQL Unicode", "PostgreSQL ANSI"}) {
            for (const auto& refused : kRefusedOptions) {
                const QString dsn = refusedDataSource(driver, refused.tag);
                QTest::addRow("%s", qPrintable(dsn)) << dsn << refused.problem;
            }
        }
    }

    void optionsLibpqCannotReadAreRefused()
    {
        QFETCH(QString, dsn);
        QFETCH(QString, problem);
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        QVERIFY(!info.connect(dsn, m_server.user, m_server.password));
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown.first().kind, DbInfoMessage::Kind::ConnectionError);
        const QString& text = boxes.shown.first().text;
        QVERIFY2(text.contains(problem.toHtmlEscaped()), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("(\"pqopt\") of the data source \"%1\"").arg(dsn).toHtmlEscaped()),
                 qPrintable(text));
        QVERIFY(info.getConnectionDSN().isEmpty());
    }

    // The length check counts the longer string the driver may be handed:
    // the connect again in a MULE_INTERNAL database's own bytes, with the
    // data source's ConnSettings and the reader's after them. A file data
    // source hands all its keys over in the string, a long Description too.
    // At the limit it is handed over and its settings reach the server; one
    // over, the reader says so, though the first login's string fits, and
    // the driver is never called.
    void retryStringIsBoundedBeforeTheDriver_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("at the limit") << DatabaseInfo::kMaxConnectionStringLength;
        QTest::newRow("one over") << DatabaseInfo::kMaxConnectionStringLength + 1;
    }

    void retryStringIsBoundedBeforeTheDriver()
    {
        QFETCH(int, length);
        const Database& source = kDatabases[2];
        QCOMPARE(source.encoding, QStringLiteral("MULE_INTERNAL"));
        const QString name = QStringLiteral("own_long_%1").arg(length);
        const QString path = m_dir.filePath(QStringLiteral("long %1.dsn").arg(length));
        const OdbcIni::Keys own = ownKeys(name, "written");
        // The strings the driver is handed, first without the Description's text.
        const auto handed = [&](qsizetype* first, qsizetype* again) {
            QString problem;
            const QString keys =
                DatabaseInfo::fileDataSourceConnectionString(path, m_server.user, m_server.password, &problem);
            const DataSourceDriver driver = DataSourceDriver::fromConnectionString(keys);
            *first = keys.size() + driver.loginKeywords().size();
            *again = *first + driver.ownBytesKeywords().size();
        };
        qsizetype first = 0;
        qsizetype again = 0;
        QVERIFY(writeFileDataSource(path, source, own + OdbcIni::Keys{{QStringLiteral("Description"), QString()}}));
        handed(&first, &again);
        QVERIFY(again < length);
        QVERIFY(writeFileDataSource(
            path, source,
            own + OdbcIni::Keys{{QStringLiteral("Description"), QString(length - again, QLatin1Char('d'))}}));
        handed(&first, &again);
        QCOMPARE(again, qsizetype(length));
        QVERIFY(first < DatabaseInfo::kMaxConnectionStringLength);

        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        const bool connected = info.connect(path, m_server.user, m_server.password);
        if (length <= DatabaseInfo::kMaxConnectionStringLength) {
            QVERIFY2(connected, qPrintable(boxes.allText()));
            QCOMPARE(info.clientEncoding(), source.readIn);
            QVERIFY2(boxes.shown.isEmpty(), qPrintable(boxes.allText()));
            verifyServerSawOwnSettings(source, name);
            return;
        }
        QVERIFY(!connected);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown.first().kind, DbInfoMessage::Kind::ConnectionError);
        QVERIFY2(boxes.shown.first().text.contains(
                     QStringLiteral("The connection string of the data source has %1 characters; at most %2 are "
                                    "accepted.")
                         .arg(length)
                         .arg(DatabaseInfo::kMaxConnectionStringLength)),
                 qPrintable(boxes.allText()));
        QCOMPARE(loginsNoted(source, name), 0);
    }
};

QTEST_MAIN(DatabaseInfoPgOwnSettingsTest)
#include "databaseinfo_pg_own_settings_test.moc"
