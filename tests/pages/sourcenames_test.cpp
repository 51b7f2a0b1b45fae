// Object names holding backslashes, read from a real source through its real
// ODBC driver, reach both trees, the drags between them, the summary and
// dunmere.xml exactly as the database names them. Only where the reader
// appends parts of its own to names (DB2 for i, temporal Teradata; fed here
// through SQLite rows) are those parts shown in columns and written as
// attributes. One program, run against the DBMS named by
// HOLLISK_NAMES_BACKEND: "sqlite", "postgres" ("PostgreSQL Unicode"),
// "postgres_ansi" ("PostgreSQL ANSI") or "mariadb" ("MariaDB Unicode").

#include "app/hollisk.h"
#include "dbinfo/databaseinfo.h"
#include "dbinfo/utf8environment.h"
#include "pages/dbobjectspage.h"
#include "pages/dbobjectsview.h"
#include "pages/dbobjectswidget.h"
#include "pages/summarypage.h"
#include "pages/treemodel.h"
#include "pages/welcomepage.h"
#include "shorttemporarydir.h"
#include "testdatabases.h"
#include "tests/support/memorysecretstore.h"
#include "tests/support/scriptedanswers.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <memory>

namespace {

// One object of a source: kind, schema, name as the database holds them.
struct Object
{
    // The label of the type node in the trees, such as "Tables"; it is also the key into the
    // target's objects map, so it must match to the letter.
    QString kind;
    // Empty for MariaDB and SQLite; the expected tree then has no schema level and the expected
    // element no schema attribute.
    QString schema;
    QString name;
};

// The names of every backslash form, beside the plain names they must not
// be taken for.
const char* const kTableNames[] = {"orders", "orders\\Table", "stock\\View", "bs_a\\b", "a\\b\\c", "x\\", "\\\\"};
// Each doubled backslash is one character in the name, so the second view is v1\View, seven
// characters long. It must show up beside v1 as an object of its own.
const char* const kViewNames[] = {"v1", "v1\\View"};
const char* const kProcedureNames[] = {"pr", "pr\\x"};

QString quoted(const QString& name, QChar quote)
{
    // A quote inside the name is doubled, as SQL asks: a"b becomes "a""b". Backslashes pass
    // unchanged, being ordinary characters in a quoted identifier.
    return quote + QString(name).replace(quote, QString(2, quote)) + quote;
}

// "schema/name | column 1" for each object node of `kind`, as the tree shows them.
QStringList shownObjects(const QAbstractItemModel& model, const QString& kind)
{
    // Walks database, type, then either objects or schemas with objects, and reads the displayed
    // text, so a name cut or split for display is noticed.
    QStringList out;
    const QModelIndex database = model.index(0, 0);
    for (int t = 0; t < model.rowCount(database); ++t) {
        const QModelIndex type = model.index(t, 0, database);
        if (type.data().toString() != kind)
            continue;
        for (int c = 0; c < model.rowCount(type); ++c) {
            const QModelIndex child = model.index(c, 0, type);
            // A child without rows counts as an object directly under its type. It gets an empty
            // schema part, so SQLite's table orders gives "/orders | " and PostgreSQL's gives
            // "public/orders | ".
            if (model.rowCount(child) == 0) {
                out << QStringLiteral("/") + child.data().toString() + QStringLiteral(" | ") +
                           child.siblingAtColumn(1).data().toString();
                continue;
            }
            for (int o = 0; o < model.rowCount(child); ++o) {
                const QModelIndex object = model.index(o, 0, child);
                out << child.data().toString() + QLatin1Char('/') + object.data().toString() + QStringLiteral(" | ") +
                           object.siblingAtColumn(1).data().toString();
            }
        }
    }
    out.sort();
    return out;
}

// The node of `kind`, `schema` and full name `name` in the tree.
QModelIndex objectIndex(const TreeModel& model, const QString& kind, const QString& schema, const QString& name)
{
    // Matches on TreeModel::fullName() where shownObjects() reads the displayed text. The result
    // is invalid when nothing matches, and it is good only until the model changes, so it is
    // looked up again after a move.
    const QModelIndex database = model.index(0, 0);
    for (int t = 0; t < model.rowCount(database); ++t) {
        const QModelIndex type = model.index(t, 0, database);
        if (type.data().toString() != kind)
            continue;
        QModelIndex parent = type;
        if (!schema.isEmpty()) {
            // Starting from an invalid index tells a missing schema from a found one; with parent
            // still at the type node, the loop below would search the schemas as if they were
            // objects.
            parent = QModelIndex();
            for (int c = 0; c < model.rowCount(type); ++c) {
                if (model.index(c, 0, type).data().toString() == schema)
                    parent = model.index(c, 0, type);
            }
            if (!parent.isValid())
                return {};
        }
        for (int o = 0; o < model.rowCount(parent); ++o) {
            const QModelIndex object = model.index(o, 0, parent);
            if (TreeModel::fullName(model.itemForIndex(object)) == name)
                return object;
        }
    }
    return {};
}

// The object elements of dunmere.xml, "Element attribute=value ...", sorted.
QStringList projectFileObjects(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot open ") + path};
    QXmlStreamReader reader(&file);
    QStringList out;
    // Number of elements open at the reader's position. The root raises it to 1, and the object
    // elements are those that raise it to 4; anything nested deeper is passed over.
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement())
            --depth;
        // The short circuit keeps the count right: only a start element gets as far as the
        // increment, so text and comments leave depth alone.
        if (!reader.isStartElement() || ++depth != 4)
            continue;
        QString line = reader.name().toString();
        // Attributes are taken in document order and not sorted, so a change in the order they are
        // written in fails the comparison too.
        for (const QXmlStreamAttribute& attribute : reader.attributes())
            line += QLatin1Char(' ') + attribute.name().toString() + QLatin1Char('=') + attribute.value().toString();
        out << line;
    }
    // A broken file ends the loop early; the extra line keeps the objects read so far from passing
    // as the whole list.
    if (reader.hasError())
        out << QStringLiteral("XML error: ") + reader.errorString();
    out.sort();
    return out;
}

QString elementName(const QString& kind)
{
    // Takes out the spaces and then the last letter: "Stored Procedures" becomes
    // "StoredProcedures" and then "StoredProcedure". It relies on a plural that adds just one
    // letter.
    QString group = kind;
    group.remove(QLatin1Char(' '));
    return group.left(group.size() - 1);
}

} // namespace

// initTestCase() fills the chosen database once and notes in m_objects what it must contain. A
// test then builds a wizard of its own with readSource(), and cleanup() takes that wizard and its
// project folder away, so what tests and data rows share is the database, the data source and the
// scripted helpers.
class SourceNamesTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void namesReachTreesSummaryAndProjectFileWhole();
    void readerPartsAsTheyAlwaysWere_data();
    void readerPartsAsTheyAlwaysWere();

private:
    void setUpPostgres(bool ansi);
    void setUpMariaDb();
    void setUpSqlite();
    // What the source page does on Next, then the trees are built; the
    // objects page's widget with a model tester on each tree.
    DbObjectsWidget* readSource(const QString& queryDirectory = QString(), const DbmsVersionInfo* identity = nullptr);
    QString project() const { return m_dir.filePath(QStringLiteral("project")); }
    QString boxTexts() const
    {
        QStringList texts;
        for (const MessageBoxRequest& box : m_answers.messages)
            texts << box.text;
        return texts.join(QLatin1Char('\n'));
    }

    QString m_backend;
    QTemporaryDir m_dir;
    // Made by setUpSqlite() alone and kept to the end, because the database file lives in it.
    std::unique_ptr<HolliskTest::ShortTemporaryDir> m_sqliteDir;
    MemorySecretStore m_store;
    ScriptedAnswers m_answers;
    QString m_user;
    QString m_password;
    // Filled beside the CREATE statements, one entry for each object; the expected trees, summary
    // counts and XML of the first test are all derived from it.
    QList<Object> m_objects;
    std::unique_ptr<Hollisk> m_wizard;
    // Both testers watch models that belong to the wizard. Being declared after m_wizard they are
    // destroyed before it, the order cleanup() follows as well.
    std::unique_ptr<QAbstractItemModelTester> m_sourceTester;
    std::unique_ptr<QAbstractItemModelTester> m_targetTester;
    const QString m_dsn = QStringLiteral("Names");
};

void SourceNamesTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Set before any wizard exists, so settings kept under the home folder come from this run and
    // not from the account running the tests.
    qputenv("HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("home"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("home/.config"))));
    SecretStore::setCurrent(&m_store);
    ModalDialogs::setHandler(&m_answers);

    m_backend = QString::fromLocal8Bit(qgetenv("HOLLISK_NAMES_BACKEND"));
    // An unset or unknown backend fails in the last branch, so a badly configured run cannot pass
    // with nothing tested. When a set-up step fails, Qt Test runs none of the tests.
    if (m_backend == QLatin1String("sqlite"))
        setUpSqlite();
    else if (m_backend == QLatin1String("postgres") || m_backend == QLatin1String("postgres_ansi"))
        setUpPostgres(m_backend == QLatin1String("postgres_ansi"));
    else if (m_backend == QLatin1String("mariadb"))
        setUpMariaDb();
    else
        QFAIL("HOLLISK_NAMES_BACKEND must be \"sqlite\", \"postgres\", \"postgres_ansi\" or \"mariadb\"");
}

void SourceNamesTest::cleanupTestCase()
{
    // Both handlers are members registered by address, so they are withdrawn before this object
    // goes.
    ModalDialogs::setHandler(nullptr);
    SecretStore::setCurrent(nullptr);
}

void SourceNamesTest::cleanup()
{
    // The testers go first, since they refer to the wizard's models. The project folder must go
    // too: a project file left there would hand its stored system schemas to the next
    // readSource().
    m_sourceTester.reset();
    m_targetTester.reset();
    m_wizard.reset();
    QDir(project()).removeRecursively();
}

// The flag selects only the driver of the data source under test. The objects are created through
// the Unicode driver in both cases, so both runs read the same names.
void SourceNamesTest::setUpPostgres(bool ansi)
{
    const HolliskTest::PgServer server = HolliskTest::PgServer::fromFixture();
    QVERIFY2(server.available, qPrintable(server.error));
    // A database per driver, so the two runs need not take turns.
    const QString database = QStringLiteral("hollisk_names_") + m_backend;
    const auto connection = [&server](const QString& name) {
        return QStringLiteral("Driver=PostgreSQL Unicode;Servername=%1;Port=%2;Database=%3;UID=%4;PWD=%5")
            .arg(server.host, QString::number(server.port), name, server.user, server.password);
    };
    QString error;
    // Dropping first clears what an earlier run left behind. template0 accepts an encoding other
    // than that of the server's default template, so UTF8 can be asked for whatever the server's
    // own setting.
    QVERIFY2(HolliskTest::runStatements(
                 connection(server.database),
                 {QStringLiteral("DROP DATABASE IF EXISTS ") + database,
                  QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8'").arg(database)},
                 &error),
             qPrintable(error));

    const QChar q = QLatin1Char('"');
    // A backslash in the schema name is tested apart from those in object names. PostgreSQL
    // therefore expects eight tables, seven in public and this one.
    QStringList statements{QStringLiteral("CREATE SCHEMA \"sch\\ema\""),
                           QStringLiteral("CREATE TABLE \"sch\\ema\".t (x int)")};
    m_objects << Object{"Tables", "sch\\ema", "t"};
    for (const char* name : kTableNames) {
        statements << QStringLiteral("CREATE TABLE public.%1 (x int)").arg(quoted(QString::fromUtf8(name), q));
        m_objects << Object{"Tables", "public", QString::fromUtf8(name)};
    }
    for (const char* name : kViewNames) {
        statements << QStringLiteral("CREATE VIEW public.%1 AS SELECT 1 AS x").arg(quoted(QString::fromUtf8(name), q));
        m_objects << Object{"Views", "public", QString::fromUtf8(name)};
    }
    for (const char* name : kProcedureNames) {
        statements << QStringLiteral("CREATE PROCEDURE public.%1() LANGUAGE sql AS 'SELECT 1'")
                          .arg(quoted(QString::fromUtf8(name), q));
        m_objects << Object{"Stored Procedures", "public", QString::fromUtf8(name)};
    }
    QVERIFY2(HolliskTest::runStatements(connection(database), statements, &error), qPrintable(error));

    HolliskTest::PgServer source = server;
    source.database = database;
    HolliskTest::OdbcIni ini(m_dir.path());
    if (ansi)
        ini.addPostgresAnsi(m_dsn, source);
    else
        ini.addPostgres(m_dsn, source);
    QVERIFY(ini.install());
    m_user = server.user;
    m_password = server.password;
}

// The objects are noted with an empty schema, because a MariaDB database has no schemas below it;
// they are expected directly under their type nodes, as in "/orders | ".
void SourceNamesTest::setUpMariaDb()
{
    const HolliskTest::MariaDbServer server = HolliskTest::MariaDbServer::fromFixture();
    QVERIFY2(server.available, qPrintable(server.error));
    const QString database = QStringLiteral("hollisk_names");
    QString error;
    QVERIFY2(HolliskTest::runStatements(server.connectionString(server.database),
                                        {QStringLiteral("DROP DATABASE IF EXISTS ") + database,
                                         QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4").arg(database)},
                                        &error),
             qPrintable(error));
    const QChar q = QLatin1Char('`');
    QStringList statements;
    for (const char* name : kTableNames) {
        statements << QStringLiteral("CREATE TABLE %1 (x int)").arg(quoted(QString::fromUtf8(name), q));
        m_objects << Object{"Tables", "", QString::fromUtf8(name)};
    }
    for (const char* name : kViewNames) {
        statements << QStringLiteral("CREATE VIEW %1 AS SELECT 1 AS x").arg(quoted(QString::fromUtf8(name), q));
        m_objects << Object{"Views", "", QString::fromUtf8(name)};
    }
    for (const char* name : kProcedureNames) {
        statements << QStringLiteral("CREATE PROCEDURE %1() SELECT 1").arg(quoted(QString::fromUtf8(name), q));
        m_objects << Object{"Stored Procedures", "", QString::fromUtf8(name)};
    }
    QVERIFY2(HolliskTest::runStatements(server.connectionString(database), statements, &error), qPrintable(error));

    HolliskTest::OdbcIni ini(m_dir.path());
    ini.addMariaDb(m_dsn, server, database);
    QVERIFY(ini.install());
    m_user = server.user;
    m_password = server.password;
}

// Only tables and views are made. "Stored Procedures" therefore never enters m_objects, and the
// test loops that take their kinds from that list do not ask for it.
void SourceNamesTest::setUpSqlite()
{
    // SQLite opens no file whose path is longer than 504 bytes: the database
    // is in the short root, not below the checkout's folder.
    m_sqliteDir = std::make_unique<HolliskTest::ShortTemporaryDir>();
    QVERIFY2(m_sqliteDir->isValid(), m_sqliteDir->errorString().c_str());
    const QString database = QString::fromStdString(m_sqliteDir->path()) + QStringLiteral("/names.sqlite");
    const QChar q = QLatin1Char('"');
    QStringList statements;
    for (const char* name : kTableNames) {
        statements << QStringLiteral("CREATE TABLE %1 (x INTEGER)").arg(quoted(QString::fromUtf8(name), q));
        m_objects << Object{"Tables", "", QString::fromUtf8(name)};
    }
    for (const char* name : kViewNames) {
        statements << QStringLiteral("CREATE VIEW %1 AS SELECT 1 AS x").arg(quoted(QString::fromUtf8(name), q));
        m_objects << Object{"Views", "", QString::fromUtf8(name)};
    }
    QString error;
    QVERIFY2(HolliskTest::createSqliteDatabase(database, statements, &error), qPrintable(error));
    HolliskTest::OdbcIni ini(m_dir.path());
    ini.addSqlite(m_dsn, database);
    QVERIFY(ini.install());
}

// Leaves the wizard in m_wizard with its trees built and the connection closed. Returns null when
// connecting or reading fails; otherwise the widget is part of the wizard and must not be used
// after cleanup().
DbObjectsWidget* SourceNamesTest::readSource(const QString& queryDirectory, const DbmsVersionInfo* identity)
{
    m_wizard = std::make_unique<Hollisk>();
    m_wizard->getWelcomePage()->projectDirEdit()->setText(project());
    DatabaseInfo* informer = m_wizard->getDbInformer();
    if (!queryDirectory.isEmpty())
        informer->setQueryDirectory(queryDirectory);
    informer->startLog(project());
    if (!informer->connect(m_dsn, m_user, m_password))
        return nullptr;
    informer->getDbInfo();
    // Replaces what getDbInfo() has found out about the real source. It comes before
    // fillObjectLists(), so the lists are read as for the given product while the connection stays
    // the same.
    if (identity)
        informer->setVersionInfo(*identity);
    const QPair<bool, QString> stored = m_wizard->readSystemSchemasFromProjectFile(m_wizard->getProjectFilePath());
    informer->SetSystemSchemas(stored.first, stored.second);
    // The result is kept so that the connection is closed on failure as well.
    const bool read = informer->fillObjectLists();
    informer->disconnect();
    if (!read)
        return nullptr;
    m_wizard->buildTrees();
    DbObjectsWidget* objects = m_wizard->getObjectsPage()->objectsWidget();
    // From here on the testers check the models whenever the trees change and report a breach as a
    // test failure, which covers the moves made later in the tests.
    m_sourceTester = std::make_unique<QAbstractItemModelTester>(objects->sourceModel(),
                                                                QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_targetTester = std::make_unique<QAbstractItemModelTester>(objects->targetModel(),
                                                                QAbstractItemModelTester::FailureReportingMode::QtTest);
    return objects;
}

void SourceNamesTest::namesReachTreesSummaryAndProjectFileWhole()
{
    DbObjectsWidget* objects = readSource();
    QVERIFY(objects);
    QVERIFY2(m_answers.messages.isEmpty(), qPrintable(boxTexts()));
    TreeModel* source = objects->sourceModel();
    TreeModel* target = objects->targetModel();

    QStringList kinds;
    QMap<QString, QStringList> shown;
    QStringList written;
    // Works out all expectations from one list. PostgreSQL's table orders gives "public/orders | "
    // for the tree and "Table NeedDepend=1 schema=public name=orders" for the file; with MariaDB
    // the schema is missing from both. Nothing follows the bar, as column 1 must stay empty for
    // these names.
    for (const Object& object : std::as_const(m_objects)) {
        if (!kinds.contains(object.kind))
            kinds << object.kind;
        shown[object.kind] << object.schema + QLatin1Char('/') + object.name + QStringLiteral(" | ");
        QString line = elementName(object.kind);
        if (object.kind == QLatin1String("Tables"))
            line += QStringLiteral(" NeedDepend=1");
        if (!object.schema.isEmpty())
            line += QStringLiteral(" schema=") + object.schema;
        written << line + QStringLiteral(" name=") + object.name;
    }
    written.sort();
    for (QStringList& list : shown)
        list.sort();
    for (const QString& kind : std::as_const(kinds))
        QCOMPARE(shownObjects(*source, kind), shown.value(kind));

    // All of each kind to the target, as the drag records carry them.
    const QModelIndex database = source->index(0, 0);
    // Selecting a type node stands for selecting all objects below it. Types without an entry in
    // m_objects stay unselected, so the target must end up with the listed objects alone.
    for (int row = 0; row < source->rowCount(database); ++row) {
        const QModelIndex type = source->index(row, 0, database);
        if (kinds.contains(type.data().toString()))
            objects->sourceView()->selectionModel()->select(type,
                                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    objects->addSelectedObjects();
    for (const QString& kind : std::as_const(kinds))
        QCOMPARE(shownObjects(*target, kind), shown.value(kind));

    // Each object back to the source and to the target again, alone.
    for (const Object& object : std::as_const(m_objects)) {
        const QModelIndex moved = objectIndex(*target, object.kind, object.schema, object.name);
        QVERIFY2(moved.isValid(), qPrintable(object.name));
        objects->targetView()->selectionModel()->select(moved, QItemSelectionModel::ClearAndSelect |
                                                                   QItemSelectionModel::Rows);
        objects->removeSelectedObjects();
        // Full names decide here: with orders and orders\Table both present, removing one must
        // take out that one alone. The comparison after the loop shows that no other entry was
        // lost or doubled.
        QCOMPARE(target->getObjectsMap().value(object.kind).second.count(object.schema, object.name), 0);
        const QModelIndex original = objectIndex(*source, object.kind, object.schema, object.name);
        // An object is enabled in the source only while it is not in the target, so it is enabled
        // after the removal and disabled again once added.
        QVERIFY(source->itemForIndex(original)->checkFlag(Qt::ItemIsEnabled));
        objects->sourceView()->selectionModel()->select(original, QItemSelectionModel::ClearAndSelect |
                                                                      QItemSelectionModel::Rows);
        objects->addSelectedObjects();
        QCOMPARE(target->getObjectsMap().value(object.kind).second.count(object.schema, object.name), 1);
        QVERIFY(!source->itemForIndex(original)->checkFlag(Qt::ItemIsEnabled));
    }
    for (const QString& kind : std::as_const(kinds))
        QCOMPARE(shownObjects(*target, kind), shown.value(kind));

    // The line breaks around the text pin the whole number down. SQLite must give "Tables : 7" and
    // "Views : 2"; PostgreSQL gives 8 tables, counting the one in sch\ema.
    const QString summary = m_wizard->getSummaryPage()->getSummaryInfo();
    for (const QString& kind : std::as_const(kinds))
        QVERIFY2(summary.contains(QStringLiteral("\n%1 : %2\n").arg(kind).arg(shown.value(kind).size())),
                 qPrintable(summary));

    // The page must be accepted without a message box, and the file is compared only after that.
    // Its lines cover all kinds at once, so an object too many or too few fails here.
    QVERIFY(m_wizard->getObjectsPage()->validatePage());
    QVERIFY2(m_answers.messages.isEmpty(), qPrintable(boxTexts()));
    QCOMPARE(projectFileObjects(m_wizard->getProjectFilePath()), written);
}

void SourceNamesTest::readerPartsAsTheyAlwaysWere_data()
{
    // The first four columns make up the identity given to readSource(), and the last two hold the
    // expected trees and file. For DB2 tables, '0' and '1' give (Table) and (Physical File) with
    // object_type 7 and 2; the second P is shown as P(2) but written as P, told apart by
    // specific_name.
    QTest::addColumn<int>("dbmsType");
    QTest::addColumn<int>("subType");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QString>("queries");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("written");

    // The rows the catalogue queries of these products give; the reader
    // appends the file kind, the specific name and the overload number.
    QTest::newRow("DB2 for i") << int(DBT_DB2) << int(DBST_DB2_ISERIES) << 7 << 4
                               << QStringLiteral(
                                      "<Queries name=\"YVDB_QUERY_TABLELIST\"><Query><body>SELECT NULL, 'LIB', 'T1', "
                                      "'0' UNION ALL SELECT NULL, 'LIB', 'PF1', '1'</body></Query></Queries>"
                                      "<Queries name=\"YVDB_QUERY_VIEWLIST\"><Query><body>SELECT 'LIB', 'V1', '0' "
                                      "UNION ALL SELECT 'LIB', 'LF1', '1'</body></Query></Queries>"
                                      "<Queries name=\"YVDB_QUERY_STOREDPROCEDURELIST\"><Query><body>SELECT 'LIB', "
                                      "'P', 'S1' UNION ALL SELECT 'LIB', 'P', 'S2'</body></Query></Queries>")
                               << QStringList{"Stored Procedures LIB/P | ",        "Stored Procedures LIB/P(2) | ",
                                              "Tables LIB/PF1 (Physical File) | ", "Tables LIB/T1 (Table) | ",
                                              "Views LIB/LF1 (Logical File) | ",   "Views LIB/V1 (View) | "}
                               << QStringList{"StoredProcedure schema=LIB name=P specific_name=S1",
                                              "StoredProcedure schema=LIB name=P specific_name=S2",
                                              "Table NeedDepend=1 schema=LIB name=PF1 object_type=2",
                                              "Table NeedDepend=1 schema=LIB name=T1 object_type=7",
                                              "View schema=LIB name=LF1 object_type=1",
                                              "View schema=LIB name=V1 object_type=8"};
    // The fourth value of a table row decides: B gives (bitemporal) and object_type 6, V gives
    // (v-temporal) and 4, and NULL adds neither a suffix nor the attribute. No procedure query is
    // supplied and no procedure is expected.
    QTest::newRow("Teradata 13.10") << int(DBT_TERADATA) << -1 << 13 << 10
                                    << QStringLiteral("<Queries name=\"YVDB_QUERY_TABLELIST\"><Query><body>SELECT "
                                                      "NULL, 'TD', 'A', 'B' UNION ALL SELECT NULL, 'TD', 'C', 'V' "
                                                      "UNION ALL SELECT NULL, 'TD', 'E', NULL</body></Query></Queries>"
                                                      "<Queries name=\"YVDB_QUERY_VIEWLIST\"><Query><body>SELECT "
                                                      "'TD', 'W'</body></Query></Queries>")
                                    << QStringList{"Tables TD/A (bitemporal) | ", "Tables TD/C (v-temporal) | ",
                                                   "Tables TD/E | ", "Views TD/W | "}
                                    << QStringList{"Table NeedDepend=1 schema=TD name=A object_type=6",
                                                   "Table NeedDepend=1 schema=TD name=C object_type=4",
                                                   "Table NeedDepend=1 schema=TD name=E", "View schema=TD name=W"};
}

void SourceNamesTest::readerPartsAsTheyAlwaysWere()
{
    if (m_backend != QLatin1String("sqlite"))
        QSKIP("the rows of these products are fed through SQLite");
    QFETCH(int, dbmsType);
    QFETCH(int, subType);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(QString, queries);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, written);

    // One folder for each data row, named by its tag, so a row cannot pick up the queries of
    // another.
    const QString directory = m_dir.filePath(QStringLiteral("queries-") + QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(directory));
    QFile file(directory + QStringLiteral("/All.xml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write((QStringLiteral("<QuerySet>") + queries + QStringLiteral("</QuerySet>")).toUtf8());
    file.close();

    DbmsVersionInfo identity;
    identity.dbmsType = dbmsType;
    identity.dbmsSubType = subType;
    identity.majorVersion = major;
    identity.minorVersion = minor;
    // The connection is still the SQLite one, but its real tables play no part: the queries select
    // constant rows, and only those may appear.
    DbObjectsWidget* objects = readSource(directory + QLatin1Char('/'), &identity);
    QVERIFY(objects);
    QVERIFY2(m_answers.messages.isEmpty(), qPrintable(boxTexts()));

    // Kinds are taken in alphabetical order and shownObjects() sorts within each, which gives the
    // order of the expected lists. A kind without objects adds no lines.
    const auto allShown = [](const TreeModel& model) {
        QStringList out;
        for (const QString& kind :
             {QStringLiteral("Stored Procedures"), QStringLiteral("Tables"), QStringLiteral("Views")})
            for (const QString& line : shownObjects(model, kind))
                out << kind + QLatin1Char(' ') + line;
        return out;
    };
    QCOMPARE(allShown(*objects->sourceModel()), shown);

    // Everything, through the database node's records.
    objects->sourceView()->selectionModel()->select(objects->sourceModel()->index(0, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // The selection holds just the database node, so the move has to reach down through types and
    // schemas; the suffixes must come out the same in the target.
    objects->addSelectedObjects();
    QCOMPARE(allShown(*objects->targetModel()), shown);

    QVERIFY(m_wizard->getObjectsPage()->validatePage());
    QCOMPARE(projectFileObjects(m_wizard->getProjectFilePath()), written);
}

// Runs initMain() before it creates the application object. The moc output is included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(SourceNamesTest)
#include "sourcenames_test.moc"
