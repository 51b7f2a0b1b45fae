// DatabaseInfo against a real PostgreSQL server (the CTest fixture "postgres")
// through the PostgreSQL Unicode driver: identification, passwords that need
// quoting or are not ASCII, wrong passwords and a server that is down.
#include "dbinfo/databaseinfo.h"
#include "messagerecorder.h"
#include "odbcsession.h"
#include "testdatabases.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using HolliskTest::OdbcIni;
using HolliskTest::PgServer;

class DatabaseInfoPostgresTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    PgServer m_server;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_server = PgServer::fromFixture();
        QVERIFY2(m_server.available, qPrintable(m_server.error));
        OdbcIni ini(m_dir.path());
        ini.addPostgres(QStringLiteral("Pg Source"), m_server);
        ini.addPostgres(QStringLiteral("Pg Down"), m_server, HolliskTest::unusedTcpPort());
        QVERIFY(ini.install());
    }

    void connectsAndIdentifiesPostgreSQL()
    {
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        info.startLog(m_dir.filePath(QStringLiteral("project")));
        QVERIFY2(info.connect(QStringLiteral("Pg Source"), m_server.user, m_server.password),
                 qPrintable(boxes.allText()));
        info.getDbInfo();
        QVERIFY2(boxes.shown.isEmpty(), qPrintable(boxes.allText()));

        QCOMPARE(info.getDbmsName(), QStringLiteral("PostgreSQL"));
        const DbmsVersionInfo version = info.getVersionInfo();
        QCOMPARE(version.dbmsType, int(DBT_POSTGRESQL));
        QCOMPARE(version.dbmsSubType, -1);
        QCOMPARE(version.majorVersion, 15);
        QCOMPARE(info.getQueryFileName(), QStringLiteral("PostgreSQL.xml"));
        QCOMPARE(info.getDriverDescription(), QStringLiteral("PostgreSQL Unicode"));

        const YvQtApp::Hollisk::DbInfoHeader header = info.getDbInfoHeader();
        QCOMPARE(header.DatabaseName, m_server.database);
        QCOMPARE(header.DbmsType, QStringLiteral("7"));
        QCOMPARE(header.MajorDbmsVersion, QStringLiteral("15"));
        // "15.05.0000" style: the minor version is the number after the first dot.
        const QStringList parts = info.getDbmsVersion().split(QLatin1Char('.'));
        QVERIFY(parts.size() >= 2);
        QCOMPARE(header.MinorDbmsVersion, QString::number(parts.at(1).toInt()));
        QVERIFY(header.DataDriverName.contains(QStringLiteral("psqlodbcw")));

        QFile log(m_dir.filePath(QStringLiteral("project/dbinfo.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        QVERIFY(text.contains(QStringLiteral("SQL_DATABASE_NAME: ") + m_server.database + QLatin1Char('\n')));
        QVERIFY(text.contains(QStringLiteral("SQL_DBMS_NAME: PostgreSQL\n")));
        QVERIFY(!text.contains(m_server.password));
    }

    void awkwardUsersAndPasswordsConnect_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::newRow("separators in the password") << m_server.oddUser << m_server.oddPassword;
        QTest::newRow("non-ASCII user and password") << m_server.intlUser << m_server.intlPassword;
    }

    void awkwardUsersAndPasswordsConnect()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        QVERIFY2(info.connect(QStringLiteral("Pg Source"), user, password), qPrintable(boxes.allText()));
        QCOMPARE(info.getConnectionUsername(), user);
    }

    void refusedLoginsExplainThemselves_data()
    {
        QTest::addColumn<QString>("dataSource");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("expected");
        QTest::newRow("wrong password") << QStringLiteral("Pg Source") << m_server.user
                                        << QStringLiteral("wrong;pass}word") << QStringLiteral("password authentication failed");
        QTest::newRow("wrong non-ASCII password") << QStringLiteral("Pg Source") << m_server.intlUser
                                                  << QStringLiteral("fälsch€s") << QStringLiteral("password authentication failed");
        QTest::newRow("password of another user") << QStringLiteral("Pg Source") << m_server.oddUser
                                                  << m_server.password << QStringLiteral("password authentication failed");
        QTest::newRow("unknown user") << QStringLiteral("Pg Source") << QStringLiteral("nobody_here")
                                      << QStringLiteral("whatever") << QStringLiteral("nobody_here");
        QTest::newRow("server down") << QStringLiteral("Pg Down") << m_server.user << m_server.password
                                     << QStringLiteral("127.0.0.1");
    }

    void refusedLoginsExplainThemselves()
    {
        QFETCH(QString, dataSource);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, expected);
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        info.startLog(m_dir.filePath(QStringLiteral("failed")));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!info.connect(dataSource, user, password));
        QVERIFY(clock.elapsed() < 20000);
        QVERIFY(!info.isConnected());
        QVERIFY(info.getConnectionPassword().isEmpty());
        QCOMPARE(boxes.shown.size(), 2);
        QCOMPARE(boxes.shown.at(0).kind, DbInfoMessage::Kind::DriverWarning);
        QVERIFY2(boxes.shown.at(0).text.contains(expected), qPrintable(boxes.shown.at(0).text));
        QCOMPARE(boxes.shown.at(1).kind, DbInfoMessage::Kind::ConnectionError);
        QVERIFY(!boxes.allText().contains(password));
        QFile log(m_dir.filePath(QStringLiteral("failed/dbinfo.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(!QString::fromUtf8(log.readAll()).contains(password));

        // The same values again really try again, and the right ones succeed.
        QVERIFY(info.connect(QStringLiteral("Pg Source"), m_server.user, m_server.password));
    }

    void longDiagnosticIsReadWhole()
    {
        HolliskTest::OdbcSession session(QStringLiteral("DSN=Pg Source;UID=%1;PWD=%2")
                                             .arg(m_server.user, m_server.password));
        QVERIFY(session.isConnected());
        const QString reason = QStringLiteral("end-of-reason-") + QString(1500, QLatin1Char('r')) + QStringLiteral("-end");
        QVERIFY(!SQL_SUCCEEDED(session.exec(
            QStringLiteral("DO $$BEGIN RAISE EXCEPTION '%1'; END$$").arg(reason))));
        const QString text = DatabaseInfo::readDiagnosticText(SQL_HANDLE_STMT, session.statement());
        QVERIFY2(text.contains(reason), qPrintable(text.left(120)));
    }

    void columnReaderReadsLongServerText()
    {
        HolliskTest::OdbcSession session(QStringLiteral("DSN=Pg Source;UID=%1;PWD=%2")
                                             .arg(m_server.user, m_server.password));
        QVERIFY(session.isConnected());
        QVERIFY(SQL_SUCCEEDED(session.exec(QStringLiteral("SELECT repeat('ä€𝄞x', 3000), NULL::text, ''"))));
        QCOMPARE(SQLFetch(session.statement()), SQLRETURN(SQL_SUCCESS));
        QCOMPARE(qGetStringData(session.statement(), 0, true), QString(QStringLiteral("ä€𝄞x")).repeated(3000));
        QVERIFY(qGetStringData(session.statement(), 1, true).isNull());
        const QString empty = qGetStringData(session.statement(), 2, true);
        QVERIFY(empty.isEmpty());
    }

    void passwordEchoedByTheServerIsBlankedOut()
    {
        // A user name that is the password itself: the server's refusal names
        // the user, and with it the secret.
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        const QString secret = QStringLiteral("Echo-Me-Secret");
        QVERIFY(!info.connect(QStringLiteral("Pg Source"), secret, secret));
        QVERIFY(!boxes.shown.isEmpty());
        QVERIFY2(!boxes.allText().contains(secret), qPrintable(boxes.allText()));
        QVERIFY(boxes.allText().contains(QStringLiteral("***")));
    }
};

QTEST_MAIN(DatabaseInfoPostgresTest)
#include "databaseinfo_postgres_test.moc"
