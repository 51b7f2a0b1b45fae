// The source page in the real window against the fixture's PostgreSQL server:
// a wrong password, a server that goes away between two Next presses (through
// a forwarder the test stops), a server that goes away while the catalogue is
// read, and a project file whose schema list holds SQL.

#include "app/hollisk.h"
#include "dbinfo/databaseinfo.h"
#include "dbinfo/utf8environment.h"
#include "pages/sourcedbpage.h"
#include "pages/welcomepage.h"
#include "sourcetestsupport.h"
#include "tcpproxy.h"
#include "testdatabases.h"
#include "tests/support/memorysecretstore.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

using SourceTest::DebugCapture;
using SourceTest::ProgressWatcher;
using SourceTest::ScriptedUser;
using SourceTest::ScriptedUserScope;

namespace {

const QString kWrongPassword = QStringLiteral("Wrong-Secret-0815");

QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class SourcePagePostgresTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private:
    QTemporaryDir m_dir;
    HolliskTest::PgServer m_server;
    SourceTest::TcpProxy m_proxy;
    int m_proxyPort = 0;
    std::unique_ptr<ScriptedUser> m_user;
    std::unique_ptr<ScriptedUserScope> m_scope;
    std::unique_ptr<Hollisk> m_wizard;
    QString m_project;
    int m_projectCount = 0;

    SourceDbPage* page() const { return m_wizard->getSourcePage(); }
    DatabaseInfo* informer() const { return m_wizard->getDbInformer(); }

    void login(const QString& source, const QString& user, const QString& password)
    {
        QComboBox* combo = page()->sysDsnComboBox;
        combo->setCurrentIndex(combo->findText(source));
        QCOMPARE(combo->currentText(), source);
        page()->userNameEdit->setText(user);
        page()->passwordEdit->setText(password);
    }

    bool ordersStillThere(QString* error) const
    {
        return HolliskTest::runStatements(
            QStringLiteral("DSN=Pg Source;UID=%1;PWD=%2").arg(m_server.user, m_server.password),
            {QStringLiteral("SELECT id FROM hollisk_src.orders")}, error);
    }

    QStringList tablesRead() const
    {
        return informer()->getAllObjectsList()->value(QStringLiteral("Tables")).second.values();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        qputenv("HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("home"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("home/.config"))));
        m_server = HolliskTest::PgServer::fromFixture();
        QVERIFY2(m_server.available, qPrintable(m_server.error));
        QVERIFY(m_proxy.start(m_server.port));
        m_proxyPort = m_proxy.port();

        HolliskTest::OdbcIni ini(m_dir.path());
        ini.addPostgres(QStringLiteral("Pg Source"), m_server);
        // Through the forwarder: the server is reached over 127.0.0.1.
        HolliskTest::PgServer viaProxy = m_server;
        viaProxy.host = QStringLiteral("127.0.0.1");
        ini.addPostgres(QStringLiteral("Pg Proxy"), viaProxy, m_proxyPort);
        QVERIFY(ini.install());

        QString error;
        QVERIFY2(HolliskTest::runStatements(
                     QStringLiteral("DSN=Pg Source;UID=%1;PWD=%2").arg(m_server.user, m_server.password),
                     {QStringLiteral("DROP SCHEMA IF EXISTS hollisk_src CASCADE"),
                      QStringLiteral("CREATE SCHEMA hollisk_src"),
                      QStringLiteral("CREATE TABLE hollisk_src.orders (id int PRIMARY KEY)"),
                      QStringLiteral("CREATE VIEW hollisk_src.order_view AS SELECT id FROM hollisk_src.orders")},
                     &error),
                 qPrintable(error));
    }

    void cleanupTestCase() { m_proxy.stop(); }

    void init()
    {
        m_user = std::make_unique<ScriptedUser>();
        m_scope = std::make_unique<ScriptedUserScope>(*m_user);
        m_wizard = std::make_unique<Hollisk>();
        m_project = m_dir.filePath(QStringLiteral("project%1").arg(++m_projectCount));
        m_wizard->getWelcomePage()->projectDirEdit()->setText(m_project);
        m_wizard->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_wizard.get()));
        m_wizard->next();
        QCOMPARE(m_wizard->currentId(), 1);
    }

    void cleanup()
    {
        m_wizard.reset();
        m_scope.reset();
        m_user.reset();
    }

    void wrongPasswordStaysAndTheNextNextConnects()
    {
        DebugCapture debug;
        ProgressWatcher progress;
        login(QStringLiteral("Pg Source"), m_server.user, kWrongPassword);
        m_wizard->next();
        QCOMPARE(m_wizard->currentId(), 1);
        QVERIFY(!page()->getValidationResult());
        QCOMPARE(m_user->shown.size(), 2);
        QCOMPARE(m_user->shown.at(0).title, QStringLiteral("Yvoran Hollisk"));
        QVERIFY2(m_user->shown.at(0).text.contains(QStringLiteral("password authentication failed")),
                 qPrintable(m_user->allText()));
        QCOMPARE(m_user->shown.at(1).title, QStringLiteral("Connection Error"));
        QCOMPARE(progress.values(), (QList<int>{0, 1, 2, 3, 8}));
        QVERIFY(informer()->getConnectionDSN().isEmpty());

        // The right password, same data source and user: connects and reads.
        m_user->shown.clear();
        page()->passwordEdit->setText(m_server.password);
        m_wizard->next();
        QVERIFY2(m_wizard->currentId() == 2, qPrintable(m_user->allText()));
        QVERIFY(m_user->shown.isEmpty());
        QCOMPARE(progress.values(), (QList<int>{0, 1, 2, 3, 8, 0, 1, 2, 3, 4, 5, 7, 8}));
        QCOMPARE(informer()->getDbmsName(), QStringLiteral("PostgreSQL"));
        QVERIFY(tablesRead().contains(QStringLiteral("orders")));
        QVERIFY(!informer()->isConnected());

        // Neither password went to the log, the debug output or a box.
        const QString log = readAll(m_project + QStringLiteral("/dbinfo.log"));
        QVERIFY(log.contains(QStringLiteral("SQL_DBMS_NAME: PostgreSQL")));
        for (const QString& secret : {kWrongPassword, m_server.password}) {
            QVERIFY(!log.contains(secret));
            QVERIFY(!debug.all().contains(secret));
            QVERIFY(!m_user->allText().contains(secret));
        }
    }

    // A pasted user name or password far beyond any real one is kept one
    // character over the limit and refused on Next, before the driver (which
    // crashes on such values) is called.
    void overLongLoginIsRefusedBeforeTheDriver_data()
    {
        QTest::addColumn<bool>("inUserName");
        QTest::newRow("user name") << true;
        QTest::newRow("password") << false;
    }

    void overLongLoginIsRefusedBeforeTheDriver()
    {
        QFETCH(bool, inUserName);
        ProgressWatcher progress;
        const QString pasted(40000, QLatin1Char('x'));
        login(QStringLiteral("Pg Source"), inUserName ? pasted : m_server.user,
              inUserName ? m_server.password : pasted);
        QLineEdit* edit = inUserName ? page()->userNameEdit : page()->passwordEdit;
        const int limit = inUserName ? DatabaseInfo::kMaxUserNameLength : DatabaseInfo::kMaxPasswordLength;
        QCOMPARE(edit->text().size(), limit + 1);
        m_wizard->next();
        QCOMPARE(m_wizard->currentId(), 1);
        QCOMPARE(m_user->shown.size(), 1);
        QCOMPARE(m_user->shown.first().title, QStringLiteral("Connection Error"));
        QVERIFY2(m_user->shown.first().text.contains(
                     QStringLiteral("has %1 characters; at most %2 are accepted").arg(limit + 1).arg(limit)),
                 qPrintable(m_user->allText()));
        QVERIFY(informer()->getConnectionDSN().isEmpty());

        // Shortened to a real value, the same page connects.
        m_user->shown.clear();
        edit->setText(inUserName ? m_server.user : m_server.password);
        m_wizard->next();
        QVERIFY2(m_wizard->currentId() == 2, qPrintable(m_user->allText()));
    }

    // Cancel, then "Yes": the settings and the INI file are saved and the
    // wizard closes without connecting (a wrong password would otherwise
    // bring its boxes one after the other).
    void savingOnCancelNeverConnects()
    {
        MemorySecretStore store;
        SecretStore* previous = SecretStore::setCurrent(&store);
        login(QStringLiteral("Pg Source"), m_server.user, kWrongPassword);
        m_user->boxAnswer = QStringLiteral("Yes");
        m_wizard->reject();
        SecretStore::setCurrent(previous);
        QVERIFY(!m_wizard->isVisible());
        QCOMPARE(m_user->shown.size(), 1);
        QCOMPARE(m_user->shown.first().text, QStringLiteral("Save settings made after the last assessment process?"));
        QVERIFY(informer()->getConnectionDSN().isEmpty());
        QVERIFY(!QFile::exists(m_project + QStringLiteral("/dbinfo.log")));
        QVERIFY(QFile::exists(m_project + QStringLiteral("/dunmere_wzd.ini")));
    }

    void serverGoneBetweenTwoNexts()
    {
        login(QStringLiteral("Pg Proxy"), m_server.user, m_server.password);
        m_wizard->next();
        QVERIFY2(m_wizard->currentId() == 2, qPrintable(m_user->allText()));

        m_proxy.stop();
        // The same values keep the reading made while the server was there.
        m_wizard->back();
        m_wizard->next();
        QCOMPARE(m_wizard->currentId(), 2);
        QVERIFY(m_user->shown.isEmpty());

        // Another login must connect: the server is gone, and the user is told so.
        m_wizard->back();
        page()->userNameEdit->setText(m_server.oddUser);
        page()->passwordEdit->setText(m_server.oddPassword);
        m_wizard->next();
        QCOMPARE(m_wizard->currentId(), 1);
        QVERIFY(!m_user->shown.isEmpty());
        QCOMPARE(m_user->shown.last().title, QStringLiteral("Connection Error"));
        // The driver's own reason: nobody listens at the server's address.
        QVERIFY2(m_user->shown.last().text.contains(QStringLiteral("refused"), Qt::CaseInsensitive),
                 qPrintable(m_user->allText()));
        QVERIFY(!m_user->allText().contains(m_server.oddPassword));
        QVERIFY(!informer()->isConnected());

        // Back again: the next Next connects.
        QVERIFY(m_proxy.start(m_server.port, m_proxyPort));
        m_user->shown.clear();
        m_wizard->next();
        QVERIFY2(m_wizard->currentId() == 2, qPrintable(m_user->allText()));
        QCOMPARE(informer()->getConnectionUsername(), m_server.oddUser);
    }

    // The server goes away while the catalogue is read: the page stays, the
    // user is told as at a failed connect, and nothing of that reading is
    // offered; with the server back, the same values read it whole.
    void serverGoneDuringTheReadStays()
    {
        QTemporaryDir queries;
        QVERIFY(queries.isValid());
        QFile file(queries.filePath(QStringLiteral("PostgreSQL.xml")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<QuerySet>"
                   "<Queries name=\"YVDB_QUERY_TABLELIST\"><Query><body>SELECT NULL, 's', 't', NULL</body></Query>"
                   "</Queries>"
                   "<Queries name=\"YVDB_QUERY_FUNCTIONLIST\"><Query><body>SELECT NULL, 'f' FROM pg_sleep(60) "
                   "/* hollisk-server-gone */</body></Query></Queries>"
                   "</QuerySet>");
        file.close();
        informer()->setQueryDirectory(queries.path() + QLatin1Char('/'));
        login(QStringLiteral("Pg Proxy"), m_server.user, m_server.password);

        // The forwarder stops once the server runs the slow query; the backend
        // left behind is ended too.
        const QString admin = QStringLiteral("DSN=Pg Source;UID=%1;PWD=%2").arg(m_server.user, m_server.password);
        const QString running =
            QStringLiteral("DO $$BEGIN IF NOT EXISTS (SELECT 1 FROM pg_stat_activity WHERE query LIKE "
                           "'%hollisk-server-gone%' AND pid <> pg_backend_pid()) THEN RAISE EXCEPTION 'not yet'; "
                           "END IF; END$$");
        const QString endIt = QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE query "
                                             "LIKE '%hollisk-server-gone%' AND pid <> pg_backend_pid()");
        std::atomic<bool> gone{false};
        std::thread server([&] {
            for (int attempt = 0; attempt < 1200; ++attempt) {
                if (HolliskTest::runStatements(admin, {running})) {
                    m_proxy.stop();
                    gone = true;
                    HolliskTest::runStatements(admin, {endIt});
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
        ProgressWatcher progress;
        m_wizard->next();
        server.join();
        QVERIFY(gone);

        QCOMPARE(m_wizard->currentId(), 1);
        QVERIFY(!page()->getValidationResult());
        QCOMPARE(m_user->shown.size(), 2);
        QCOMPARE(m_user->shown.at(0).title, QStringLiteral("Yvoran Hollisk"));
        QCOMPARE(m_user->shown.at(1).title, QStringLiteral("Connection Error"));
        QVERIFY2(m_user->shown.at(1).text.contains(QStringLiteral("was lost while its objects were read")),
                 qPrintable(m_user->allText()));
        QCOMPARE(progress.values(), (QList<int>{0, 1, 2, 3, 4}));
        QVERIFY(informer()->getAllObjectsList()->isEmpty());
        QVERIFY(!informer()->isConnected());
        QVERIFY(informer()->getConnectionDSN().isEmpty());
        QVERIFY(!m_user->allText().contains(m_server.password));

        // Back, with the real queries: the same values connect and read again.
        QVERIFY(m_proxy.start(m_server.port, m_proxyPort));
        informer()->setQueryDirectory(QStringLiteral(":/queries/"));
        m_user->shown.clear();
        m_wizard->next();
        QVERIFY2(m_wizard->currentId() == 2, qPrintable(m_user->allText()));
        QVERIFY(tablesRead().contains(QStringLiteral("orders")));
    }

    void schemaListOfProjectFileNeverRuns()
    {
        QVERIFY(QDir().mkpath(m_project));
        QFile project(m_project + QStringLiteral("/dunmere.xml"));
        QVERIFY(project.open(QIODevice::WriteOnly));
        project.write("<DatabaseInfo><SystemSchemas>x'); DROP TABLE hollisk_src.orders; --</SystemSchemas>"
                      "</DatabaseInfo>");
        project.close();
        login(QStringLiteral("Pg Source"), m_server.user, m_server.password);
        m_wizard->next();
        QVERIFY2(m_wizard->currentId() == 2, qPrintable(m_user->allText()));
        QVERIFY(tablesRead().contains(QStringLiteral("orders")));
        QString error;
        QVERIFY2(ordersStillThere(&error), qPrintable(error));
    }
};

QTEST_MAIN(SourcePagePostgresTest)
#include "sourcepage_postgres_test.moc"
