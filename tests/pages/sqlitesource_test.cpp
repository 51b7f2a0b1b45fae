// The pages over a real source: an SQLite database through unixODBC is read
// as the source page reads it, its objects fill the trees, a selection goes
// into dunmere.xml with the connected database's header, and the choices
// interface answers from it. The data source lives in this test's own
// ODBCINI file.

#include "app/hollisk.h"
#include "dbinfo/databaseinfo.h"
#include "dbinfo/utf8environment.h"
#include "pages/dbobjectspage.h"
#include "pages/dbobjectsview.h"
#include "pages/dbobjectswidget.h"
#include "pages/treemodel.h"
#include "pages/welcomepage.h"
#include "shorttemporarydir.h"
#include "testdatabases.h"
#include "tests/support/memorysecretstore.h"
#include "tests/support/scriptedanswers.h"

#include <QApplication>
#include <QDomDocument>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <memory>

class SqliteSourceTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void readSelectAndWrite();

private:
    QTemporaryDir m_dir;
    // SQLite opens no file whose path is longer than 504 bytes: the database
    // is in the short root, not below the checkout's folder.
    HolliskTest::ShortTemporaryDir m_databaseDir;
    // This and m_answers are registered by address, so they must outlive every use of the wizard;
    // cleanupTestCase() unregisters both.
    MemorySecretStore m_store;
    ScriptedAnswers m_answers;
};

void SqliteSourceTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Both variables are set because XDG_CONFIG_HOME takes precedence over HOME/.config; with only
    // HOME changed, an inherited value would still lead to the user's own settings.
    qputenv("HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("home"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("home/.config"))));
    SecretStore::setCurrent(&m_store);
    ModalDialogs::setHandler(&m_answers);

    QVERIFY2(m_databaseDir.isValid(), m_databaseDir.errorString().c_str());
    const QString database = QString::fromStdString(m_databaseDir.path()) + QStringLiteral("/shop.sqlite");
    HolliskTest::OdbcIni sources(m_dir.path());
    sources.addSqlite(QStringLiteral("Shop"), database);
    QVERIFY(sources.install());
    QString error;
    // Two tables and one view make the three objects counted later, and the view is the one the
    // selection must leave out.
    QVERIFY2(HolliskTest::createSqliteDatabase(
                 database,
                 {QStringLiteral("CREATE TABLE customers (id INTEGER PRIMARY KEY, name TEXT)"),
                  QStringLiteral("CREATE TABLE orders (id INTEGER PRIMARY KEY, customer INTEGER)"),
                  QStringLiteral("CREATE VIEW customer_names AS SELECT name FROM customers")},
                 &error),
             qPrintable(error));
}

void SqliteSourceTest::cleanupTestCase()
{
    ModalDialogs::setHandler(nullptr);
    SecretStore::setCurrent(nullptr);
}

void SqliteSourceTest::readSelectAndWrite()
{
    const QString project = m_dir.filePath(QStringLiteral("project"));
    // A failed check returns from the function at once; the unique_ptr destroys the wizard on that
    // path too.
    auto wizard = std::make_unique<Hollisk>();
    wizard->getWelcomePage()->projectDirEdit()->setText(project);
    DatabaseInfo* informer = wizard->getDbInformer();
    QVERIFY(informer->getDsnDescriptionMap().contains(QStringLiteral("Shop")));

    // What the source page does on Next.
    informer->startLog(project);
    QVERIFY(informer->connect(QStringLiteral("Shop"), QString(), QString()));
    informer->getDbInfo();
    // No project file has been written yet, so the first value is false, and the pair goes on to
    // SetSystemSchemas() before the lists are filled.
    const QPair<bool, QString> stored = wizard->readSystemSchemasFromProjectFile(wizard->getProjectFilePath());
    QVERIFY(!stored.first);
    informer->SetSystemSchemas(stored.first, stored.second);
    // The lists need the open connection and the trees are built from them. Everything after
    // disconnect() works on what was read by then, the header included.
    QVERIFY(informer->fillObjectLists());
    wizard->buildTrees();
    informer->disconnect();

    DbObjectsWidget* objects = wizard->getObjectsPage()->objectsWidget();
    TreeModel* source = objects->sourceModel();
    QCOMPARE(source->getObjectsNumber(), 3);
    QVERIFY(!wizard->getObjectsPage()->isComplete());

    // Select the tables row and add it.
    const QModelIndex database = source->index(0, 0);
    // Stays invalid unless a row labelled "Tables" turns up, so a missing group fails at the check
    // below. The row is found by its label, so its position does not matter.
    QModelIndex tables;
    for (int row = 0; row < source->rowCount(database); ++row) {
        if (source->index(row, 0, database).data().toString() == QLatin1String("Tables"))
            tables = source->index(row, 0, database);
    }
    QVERIFY(tables.isValid());
    objects->sourceView()->selectionModel()->select(tables, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    objects->addSelectedObjects();
    QVERIFY(wizard->getObjectsPage()->isComplete());
    // Accepting the page writes the project file that is parsed below.
    QVERIFY(wizard->getObjectsPage()->validatePage());
    QVERIFY(m_answers.messages.isEmpty());

    QFile file(wizard->getProjectFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    // Newer Qt 6 releases return a result object with an explicit bool conversion here, older ones
    // a plain bool; the cast compiles with both.
    QVERIFY(bool(document.setContent(file.readAll())));
    const QDomElement root = document.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("DatabaseInfo"));
    QCOMPARE(root.attribute(QStringLiteral("DbmsName")), QStringLiteral("SQLite"));
    QCOMPARE(root.attribute(QStringLiteral("DbmsType")), informer->getDbInfoHeader().DbmsType);
    QCOMPARE(wizard->getDbInfoHeader().DbmsName, QStringLiteral("SQLite"));
    QStringList tableNames;
    const QDomNodeList rows = root.elementsByTagName(QStringLiteral("Table"));
    for (int i = 0; i < rows.size(); ++i)
        tableNames << rows.at(i).toElement().attribute(QStringLiteral("name"));
    // Sorted so that the order of the elements in the file does not matter.
    tableNames.sort();
    QCOMPARE(tableNames, (QStringList{"customers", "orders"}));
    QVERIFY(root.elementsByTagName(QStringLiteral("View")).isEmpty());
    QVERIFY(QFile::exists(project + QStringLiteral("/dbinfo.log")));
}

QTEST_MAIN(SqliteSourceTest)
#include "sqlitesource_test.moc"
