// DatabaseInfo with data-source names, paths, logins and object names outside
// ASCII, through every installed driver: SQLite3 and PostgreSQL ANSI have no
// wide entry points, PostgreSQL Unicode and MariaDB Unicode have them. The
// servers are the fixtures'; each source is listed, connected and read.
// CTest runs it under a UTF-8 locale, under C and under a Latin-1 locale
// (HOLLISK_TEST_CODESET names the character set it must start in).
#include "dbinfo/databaseinfo.h"
#include "dbinfo/utf8environment.h"
#include "execution/assessmentcontextconfiguration.h"
#include "messagerecorder.h"
#include "shorttemporarydir.h"
#include "testdatabases.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <clocale>
#include <langinfo.h>
#include <locale.h>
#include <string>

using HolliskTest::MariaDbServer;
using HolliskTest::OdbcIni;
using HolliskTest::PgServer;

namespace {

// Outside ASCII from its first letter, as a driver may answer in any form.
const QString kDatabase = QStringLiteral("база данных");
// Holds a space and characters outside ASCII, so every statement has to put it in double quotes.
const QString kPgSchema = QStringLiteral("ünï 数据");
// One name per script: Latin with accents, Cyrillic, CJK with an emoji.
const QStringList kNames{QStringLiteral("Démo données"), QStringLiteral("Тест"), QStringLiteral("数据 😀")};
// Not found anywhere; the servers name it in their refusal.
const QString kMissingDatabase = QStringLiteral("fehlt_ü_数据");
// Databases whose own character set is Latin-1, each with one table.
const QString kLatin1Database = QStringLiteral("hollisk_latin1");
// Both accented letters exist in Latin-1, so a server can store the name in that character set and
// still convert it to UTF-8 without loss.
const QString kLatin1Table = QStringLiteral("Tablé ñ");
// PostgreSQL databases in character sets that no KOI8-R or Latin-1 client
// can be converted to.
const QString kLatin9Database = QStringLiteral("hollisk_latin9");
// The euro sign is in LATIN9 but not in Latin-1, so a connection that fell back to Latin-1 could
// not deliver this name.
const QString kLatin9Table = QStringLiteral("Tablé €");
const QString kEucJpDatabase = QStringLiteral("hollisk_euc_jp");
// Needs a multi-byte character set on the server, unlike the two Latin names above.
const QString kEucJpTable = QStringLiteral("テーブル 日本");
// A SQL_ASCII database: bytes of no character set, some of them UTF-8.
const QString kSqlAsciiDatabase = QStringLiteral("hollisk_sql_ascii");
// A MULE_INTERNAL database, whose character set has no conversion to UTF-8;
// names in UTF-8, in cp1251 and in its own multi-byte form.
const QString kMuleDatabase = QStringLiteral("hollisk_mule");
// Names that differ only in their spaces, on both servers.
const QString kSpacesDatabase = QStringLiteral("hollisk_spaces");
// Databases whose names hold characters XML, and so the project file, can
// and cannot carry.
const QString kXmlCharsDatabase = QStringLiteral("hollisk_xml_chars");

// One object of those databases: its kind and name, and how the box names it
// when it is left out (empty: it is kept). MariaDB allows no name that ends
// in white space.
struct XmlCharsObject
{
    // Becomes part of the row name, which in turn names the log and project folder of that row.
    const char* tag;
    // Key of the object lists, "Tables" or "Views". Without its last letter it is the element name
    // in the project file.
    const char* kind;
    QString name;
    // UTF-8 text without the schema, which the test puts in front where the DBMS has one.
    const char* shown;
};

// Several names differ in nothing but the character XML refuses: ctl_ and ctl_ with U+0001, or the
// two nch_ names. Were the character merely removed, two objects would end up with one name. In
// the backslash case the backslash itself is doubled before the escape, so the shown text is bs,
// two backslashes and u0002 after a third one. The z after some characters keeps white space from
// ending a MariaDB name.
const XmlCharsObject kXmlCharsObjects[] = {
    {"plain", "Tables", QStringLiteral("ctl_"), ""},
    {"C0 control U+0001", "Tables", QStringLiteral("ctl_\x01"), "ctl_\\u0001"},
    {"escape U+001B", "Tables", QStringLiteral("esc_\x1b"), "esc_\\u001B"},
    {"unit separator U+001F", "Tables", QStringLiteral("us_\x1f"), "us_\\u001F"},
    {"vertical tab U+000B", "Tables", QStringLiteral("vt_\x0bz"), "vt_\\u000Bz"},
    {"noncharacter U+FFFE", "Tables", QStringLiteral("nch_") + QChar(0xFFFE), "nch_\\uFFFE"},
    {"noncharacter U+FFFF", "Tables", QStringLiteral("nch_") + QChar(0xFFFF), "nch_\\uFFFF"},
    {"backslash and control", "Tables", QStringLiteral("bs\\\x02"), "bs\\\\\\u0002"},
    {"view with a control", "Views", QStringLiteral("v_\x01"), "v_\\u0001"},
    {"TAB", "Tables", QStringLiteral("tab_\tz"), ""},
    {"LF", "Tables", QStringLiteral("lf_\nz"), ""},
    {"CR", "Tables", QStringLiteral("cr_\rz"), ""},
    {"DEL U+007F", "Tables", QStringLiteral("del_\x7f"), ""},
    {"replacement U+FFFD", "Tables", QStringLiteral("fffd_") + QChar(0xFFFD), ""},
    {"view with a TAB", "Views", QStringLiteral("v_\tz"), ""},
};

// The (schema, name) pairs of the project file's elements of one kind.
QStringList projectObjects(const QByteArray& document, const QString& element)
{
    // Entries have the form "schema|name". An element without a schema gives "|name", the same
    // form the tests build from an empty schema.
    QStringList objects;
    QXmlStreamReader xml(document);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == element)
            objects << xml.attributes().value(QLatin1String("schema")).toString() + QLatin1Char('|') +
                           xml.attributes().value(QLatin1String("name")).toString();
    }
    // A broken document adds an entry of its own, so a comparison with the expected list fails and
    // shows the parser's reason instead of just a short list.
    if (xml.hasError())
        objects << QStringLiteral("XML error: ") + xml.errorString();
    return objects;
}

// The locale the test was started in, before any source reader rewrote it.
const QByteArray kStartLocale = qgetenv("LC_ALL");

// The character set of the locale the test was started in (set by initMain).
QByteArray& startCodeset()
{
    // A static inside the function exists from the first call on, so initMain can fill it before
    // the application object is there and initTestCase can read it later.
    static QByteArray codeset;
    return codeset;
}

// The tag goes into the data source names, and the tests look for "mariadb" or "sqlite" in those
// names to choose a login. The name is the driver description that DatabaseInfo has to report.
struct Driver
{
    const char* tag;
    QString name;
};

// The order matters: setup and row functions pick entries by index, 0 for SQLite, 1 and 2 for the
// two PostgreSQL drivers and 3 for MariaDB.
const Driver kDrivers[] = {
    {"sqlite", QStringLiteral("SQLite3")},
    {"pg unicode", QStringLiteral("PostgreSQL Unicode")},
    {"pg ansi", QStringLiteral("PostgreSQL ANSI")},
    {"mariadb", QStringLiteral("MariaDB Unicode")},
};

// Setup and tests both build the name here, so they agree on it: "Тест" with the second driver
// gives "Тест (pg unicode)".
QString dsnFor(const QString& name, const Driver& driver)
{
    return name + QStringLiteral(" (") + QLatin1String(driver.tag) + QLatin1Char(')');
}

// Works on its own copy. Lists are compared after sorting because the order in which a catalogue
// returns its objects is no part of these tests.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// A file that cannot be opened gives an empty text, so a check that looks for a line in it fails.
QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// initTestCase creates the databases and data sources once, and the tests then only read them.
// Each test makes its own DatabaseInfo, attaches a recorder for the message boxes and goes through
// connect, getDbInfo and, where lists are needed, fillObjectLists. A function ending in _data
// supplies the rows of the test with the same name.
class DatabaseInfoInternationalTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread, as the
    // wizard's main does; the character set the test was started in is taken
    // first.
    static void initMain()
    {
        // The empty name makes newlocale read the environment without changing the locale of the
        // process. For a locale that is not installed it returns null, the character set stays
        // empty, and initTestCase reports the mismatch if one was asked for.
        if (const locale_t start = newlocale(LC_CTYPE_MASK, "", locale_t(0))) {
            // The returned text belongs to the locale object, so it is copied into the byte array
            // before the object is freed.
            startCodeset() = nl_langinfo_l(CODESET, start);
            freelocale(start);
        }
        Utf8Environment::settle();
    }

private:
    // Holds the ODBC configuration, the logs and the project files, and is removed together with
    // the test object.
    QTemporaryDir m_dir;
    // SQLite opens no file whose path is longer than 504 bytes: its folder is
    // in the short root, not below the checkout's folder.
    HolliskTest::ShortTemporaryDir m_sqliteDir;
    // Filled from the fixture in initTestCase. Setup changes copies of it when a source needs
    // another database, so this one keeps pointing at the fixture's own.
    PgServer m_pg;
    MariaDbServer m_maria;
    QString m_sqliteFile;
    QString m_fileDsn;
    QString m_latin1MariaDbFile;
    QString m_xmlCharsFile;

    // The statements are UTF-8 whatever the test's locale.
    QString pgAdmin(const QString& database) const
    {
        // The braces keep the SET statement together as one value. Passing all five texts to a
        // single arg call fills them in one pass, so a percent sign and digit inside a password
        // would not be taken for a placeholder.
        return QStringLiteral("Driver=PostgreSQL Unicode;Servername=%1;Port=%2;Database=%3;UID=%4;PWD=%5;"
                              "ConnSettings={SET client_encoding TO 'UTF8'}")
            .arg(m_pg.host, QString::number(m_pg.port), database, m_pg.user, m_pg.password);
    }

    // The objects each DBMS holds: MariaDB names stay within the BMP.
    static QStringList tablesOf(const Driver& driver)
    {
        // The emoji lies beyond the BMP, at U+1F600, so MariaDB gets "Grüße" as its third table
        // instead.
        if (driver.name.startsWith(QLatin1String("MariaDB")))
            return sorted({QStringLiteral("Привет мир"), QStringLiteral("数据表"), QStringLiteral("Grüße")});
        // Sorted here because some callers join the list as it is and compare it with the sorted
        // output of listed().
        return sorted({QStringLiteral("Привет мир"), QStringLiteral("数据表"), QStringLiteral("😀 emoji")});
    }
    static QStringList viewsOf(const Driver& driver)
    {
        if (driver.name.startsWith(QLatin1String("MariaDB")))
            return {QStringLiteral("Вид ü")};
        return {QStringLiteral("Вид 😀")};
    }

    // The list entry is a pair of an error text and a map from schema to names. An error becomes
    // the result, so the comparison in the test prints it. Otherwise the names are sorted and
    // joined with bars, which makes one comparison cover missing, extra and altered names.
    static QString listed(DatabaseInfo& info, const QString& kind, const QString& schema)
    {
        const auto entry = info.getAllObjectsList()->value(kind);
        return entry.first.isEmpty() ? sorted(entry.second.values(schema)).join(QLatin1Char('|'))
                                     : QStringLiteral("error: ") + entry.first;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Without the variable the check is skipped and the test can be started by hand under any
        // locale. With it, a locale that is missing on the machine fails here and does not quietly
        // repeat a run under another character set.
        const QByteArray codeset = qgetenv("HOLLISK_TEST_CODESET");
        if (!codeset.isEmpty())
            QCOMPARE(startCodeset(), codeset);
        // A failed check in this function ends the setup, and Qt Test then skips the test
        // functions.
        QVERIFY(m_dir.isValid());
        m_pg = PgServer::fromFixture();
        QVERIFY2(m_pg.available, qPrintable(m_pg.error));
        m_maria = MariaDbServer::fromFixture();
        QVERIFY2(m_maria.available, qPrintable(m_maria.error));

        // The SQLite database and its file data source sit in a folder with
        // accents, whatever the path of the build folder.
        QVERIFY2(m_sqliteDir.isValid(), m_sqliteDir.errorString().c_str());
        // Accents, a space and CJK characters all stand in the folder, so every path below it has
        // them even where the file name is plain.
        const QString folder = QString::fromStdString(m_sqliteDir.path()) + QStringLiteral("/dé jà 数据");
        QVERIFY(QDir().mkpath(folder));
        m_sqliteFile = folder + QStringLiteral("/démo ü.sqlite");
        m_fileDsn = folder + QStringLiteral("/Quelle ü.dsn");
        QFile dsn(m_fileDsn);
        QVERIFY(dsn.open(QIODevice::WriteOnly));
        // Written as UTF-8 bytes whatever the locale of the run, because the path in the Database
        // key must match the name on disk.
        dsn.write(QStringLiteral("[ODBC]\nDriver=SQLite3\nDatabase=%1\n").arg(m_sqliteFile).toUtf8());
        dsn.close();

        // The sources are just written down here; most of the databases they name are created
        // further down. Nothing connects through them before the tests start.
        OdbcIni ini(m_dir.path());
        // A copy with another database name; host, port and login stay those of the fixture.
        PgServer intlDatabase = m_pg;
        intlDatabase.database = kDatabase;
        PgServer missingDatabase = m_pg;
        missingDatabase.database = kMissingDatabase;
        // Three names with four drivers make twelve sources, but all sources of one DBMS lead to
        // the same database. What differs between the rows is the name of the source.
        for (const QString& name : kNames) {
            ini.addSqlite(dsnFor(name, kDrivers[0]), m_sqliteFile);
            ini.addPostgres(dsnFor(name, kDrivers[1]), intlDatabase);
            ini.addPostgresAnsi(dsnFor(name, kDrivers[2]), intlDatabase);
            ini.addMariaDb(dsnFor(name, kDrivers[3]), m_maria, kDatabase);
        }
        // The fixtures' own databases, which the user outside ASCII may read.
        ini.addPostgres(QStringLiteral("Login (pg unicode)"), m_pg);
        ini.addPostgresAnsi(QStringLiteral("Login (pg ansi)"), m_pg);
        ini.addMariaDb(QStringLiteral("Login (mariadb)"), m_maria, m_maria.database);
        // The server and login are right and the database is not there, so the refusal comes from
        // the server and carries the name it was sent.
        ini.addPostgres(QStringLiteral("Missing (pg unicode)"), missingDatabase);
        ini.addPostgresAnsi(QStringLiteral("Missing (pg ansi)"), missingDatabase);
        ini.addMariaDb(QStringLiteral("Missing (mariadb)"), m_maria, kMissingDatabase);
        // Sources whose own settings ask for Latin-1 text.
        PgServer latin1Database = m_pg;
        latin1Database.database = kLatin1Database;
        ini.addPostgres(QStringLiteral("Latin-1 (pg unicode)"), latin1Database);
        ini.addPostgresAnsi(QStringLiteral("Latin-1 (pg ansi)"), latin1Database);
        // Given to the source itself, so the setting takes effect on each connection through it,
        // before DatabaseInfo can send anything of its own.
        const OdbcIni::Keys latin1Client{
            {QStringLiteral("ConnSettings"), QStringLiteral("SET client_encoding TO 'LATIN1'")}};
        ini.addPostgres(QStringLiteral("Latin-1 client (pg unicode)"), latin1Database, 0, latin1Client);
        ini.addPostgresAnsi(QStringLiteral("Latin-1 client (pg ansi)"), latin1Database, latin1Client);
        const OdbcIni::Keys latin1Charset{{QStringLiteral("CHARSET"), QStringLiteral("latin1")}};
        ini.addMariaDb(QStringLiteral("Latin-1 (mariadb)"), m_maria, kLatin1Database, latin1Charset);
        // The same CHARSET on a database whose names Latin-1 cannot hold: a reader that left the
        // setting in force could not get them whole.
        ini.addMariaDb(QStringLiteral("Latin-1 client (mariadb)"), m_maria, kDatabase, latin1Charset);
        // Five databases with two drivers give ten sources. The row functions put the same
        // suffixes after the database name, so both places have to change together.
        for (const QString& database :
             {kLatin9Database, kEucJpDatabase, kSqlAsciiDatabase, kMuleDatabase, kSpacesDatabase}) {
            PgServer server = m_pg;
            server.database = database;
            ini.addPostgres(database + QStringLiteral(" (pg unicode)"), server);
            ini.addPostgresAnsi(database + QStringLiteral(" (pg ansi)"), server);
        }
        ini.addMariaDb(kSpacesDatabase + QStringLiteral(" (mariadb)"), m_maria, kSpacesDatabase);
        {
            PgServer server = m_pg;
            server.database = kXmlCharsDatabase;
            ini.addPostgres(dsnFor(kXmlCharsDatabase, kDrivers[1]), server);
            ini.addPostgresAnsi(dsnFor(kXmlCharsDatabase, kDrivers[2]), server);
            ini.addMariaDb(dsnFor(kXmlCharsDatabase, kDrivers[3]), m_maria, kXmlCharsDatabase);
            // Set before the sources are installed because the configuration needs the path; the
            // file itself is created near the end of this function.
            m_xmlCharsFile = folder + QStringLiteral("/xml chars.sqlite");
            ini.addSqlite(dsnFor(kXmlCharsDatabase, kDrivers[0]), m_xmlCharsFile);
        }
        // Data sources whose own start-up statement undoes CHARSET=utf8mb4.
        for (const char* charset : {"cp1251", "latin2"})
            ini.addMariaDb(QStringLiteral("SET NAMES %1 (mariadb)").arg(QLatin1String(charset)), m_maria, kDatabase,
                           {{QStringLiteral("INITSTMT"), QStringLiteral("SET NAMES %1").arg(QLatin1String(charset))}});
        // Comes after the last source has been added and before the first DatabaseInfo is made.
        QVERIFY(ini.install());
        m_latin1MariaDbFile = folder + QStringLiteral("/Latin-1 mariadb.dsn");
        QFile latin1Dsn(m_latin1MariaDbFile);
        QVERIFY(latin1Dsn.open(QIODevice::WriteOnly));
        // Carries no login: connect adds the user and password of the caller. CHARSET asks for
        // Latin-1 as in the installed source, this time by way of a file.
        latin1Dsn.write(
            QStringLiteral("[ODBC]\nDriver=MariaDB Unicode\nServer=%1\nPort=%2\nDatabase=%3\nCHARSET=latin1\n")
                .arg(m_maria.host, QString::number(m_maria.port), kLatin1Database)
                .toUtf8());
        latin1Dsn.close();

        QString error;
        // These names have to match tablesOf and viewsOf for the SQLite driver, which the tests
        // use as the expected result.
        QVERIFY2(
            HolliskTest::createSqliteDatabase(m_sqliteFile,
                                              {QStringLiteral("CREATE TABLE \"Привет мир\" (x INTEGER)"),
                                               QStringLiteral("CREATE TABLE \"数据表\" (x INTEGER)"),
                                               QStringLiteral("CREATE TABLE \"😀 emoji\" (x INTEGER)"),
                                               QStringLiteral("CREATE VIEW \"Вид 😀\" AS SELECT x FROM \"数据表\"")},
                                              &error),
            qPrintable(error));
        // The servers may still hold the databases of an earlier run, so each is dropped before it
        // is created. PostgreSQL accepts an encoding other than the template's for template0
        // alone. The tables need a second connection, since a PostgreSQL connection stays within
        // one database.
        QVERIFY2(HolliskTest::runStatements(
                     pgAdmin(m_pg.database),
                     {QStringLiteral("DROP DATABASE IF EXISTS \"%1\"").arg(kDatabase),
                      QStringLiteral("CREATE DATABASE \"%1\" TEMPLATE template0 ENCODING 'UTF8'").arg(kDatabase)},
                     &error),
                 qPrintable(error));
        const QString schema = QLatin1Char('"') + kPgSchema + QLatin1Char('"');
        // Without the public schema the one named outside ASCII is the sole place where tables can
        // be found. In the last statement the placeholder occurs twice, and one arg call replaces
        // both.
        QVERIFY2(HolliskTest::runStatements(
                     pgAdmin(kDatabase),
                     {QStringLiteral("DROP SCHEMA public"), QStringLiteral("CREATE SCHEMA %1").arg(schema),
                      QStringLiteral("CREATE TABLE %1.\"Привет мир\" (x int)").arg(schema),
                      QStringLiteral("CREATE TABLE %1.\"数据表\" (x int)").arg(schema),
                      QStringLiteral("CREATE TABLE %1.\"😀 emoji\" (x int)").arg(schema),
                      QStringLiteral("CREATE VIEW %1.\"Вид 😀\" AS SELECT x FROM %1.\"数据表\"").arg(schema)},
                     &error),
                 qPrintable(error));
        // MariaDB can name the database in front of the table, so one connection creates both
        // databases and fills them.
        QVERIFY2(HolliskTest::runStatements(
                     m_maria.connectionString(m_maria.database),
                     {QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(kDatabase),
                      QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4").arg(kDatabase),
                      QStringLiteral("CREATE TABLE `%1`.`Привет мир` (x int)").arg(kDatabase),
                      QStringLiteral("CREATE TABLE `%1`.`数据表` (x int)").arg(kDatabase),
                      QStringLiteral("CREATE TABLE `%1`.`Grüße` (x int)").arg(kDatabase),
                      QStringLiteral("CREATE VIEW `%1`.`Вид ü` AS SELECT x FROM `%1`.`数据表`").arg(kDatabase),
                      QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(kLatin1Database),
                      QStringLiteral("CREATE DATABASE `%1` CHARACTER SET latin1").arg(kLatin1Database),
                      QStringLiteral("CREATE TABLE `%1`.`%2` (x int)").arg(kLatin1Database, kLatin1Table)},
                     &error),
                 qPrintable(error));
        // The C locale goes with every encoding. Most other locales are bound to one character
        // set, and the server would refuse them together with LATIN1.
        QVERIFY2(HolliskTest::runStatements(pgAdmin(m_pg.database),
                                            {QStringLiteral("DROP DATABASE IF EXISTS %1").arg(kLatin1Database),
                                             QStringLiteral("CREATE DATABASE %1 ENCODING 'LATIN1' LC_COLLATE 'C' "
                                                            "LC_CTYPE 'C' TEMPLATE template0")
                                                 .arg(kLatin1Database)},
                                            &error),
                 qPrintable(error));
        // The statement is sent as UTF-8 and the server converts the name to its own Latin-1 when
        // it stores it.
        QVERIFY2(HolliskTest::runStatements(pgAdmin(kLatin1Database),
                                            {QStringLiteral("CREATE TABLE \"%1\" (x int)").arg(kLatin1Table)}, &error),
                 qPrintable(error));

        // The PostgreSQL drivers would ask for the locale's character set at
        // connect, which these databases cannot be converted to: the setup
        // asks for UTF-8 itself, the readers under test must do so alone.
        const QByteArray clientEncoding = qgetenv("PGCLIENTENCODING");
        // The variable holds for the whole process, so its former value is kept and put back
        // below. Left in place, it would do the readers' work for them and the tests would prove
        // nothing.
        qputenv("PGCLIENTENCODING", "UTF8");
        // Creates the database over the fixture's connection and then runs the statements inside
        // the new one. The second step is skipped when the first fails, so the error text is that
        // of the step that went wrong.
        const auto createPgDatabase = [this](const QString& name, const QString& encoding,
                                             const QStringList& statements, QString* error) {
            return HolliskTest::runStatements(pgAdmin(m_pg.database),
                                              {QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name),
                                               QStringLiteral("CREATE DATABASE %1 ENCODING '%2' LC_COLLATE 'C' "
                                                              "LC_CTYPE 'C' TEMPLATE template0")
                                                   .arg(name, encoding)},
                                              error) &&
                   HolliskTest::runStatements(pgAdmin(name), statements, error);
        };
        // The result is kept and checked later: QVERIFY2 returns from the function on failure and
        // would leave the environment variable changed. The chain stops at the first database that
        // cannot be set up.
        const bool created =
            createPgDatabase(kLatin9Database, QStringLiteral("LATIN9"),
                             {QStringLiteral("CREATE TABLE \"%1\" (x int)").arg(kLatin9Table)}, &error) &&
            createPgDatabase(kEucJpDatabase, QStringLiteral("EUC_JP"),
                             {QStringLiteral("CREATE TABLE \"%1\" (x int)").arg(kEucJpTable)}, &error) &&
            // The names in cp1251 and Latin-1 are made from their bytes, so
            // no client conversion can touch them.
            createPgDatabase(kSqlAsciiDatabase, QStringLiteral("SQL_ASCII"),
                             {QStringLiteral("CREATE TABLE ok_ascii (x int)"),
                              QStringLiteral("CREATE TABLE \"utf8_café\" (x int)"),
                              QStringLiteral("DO $$BEGIN "
                                             "EXECUTE format('CREATE TABLE %I (x int)', "
                                             "convert_from('\\xd2e5f1f2'::bytea, 'SQL_ASCII')); "
                                             "EXECUTE format('CREATE TABLE %I (x int)', "
                                             "convert_from('\\xd1b8ece3e0'::bytea, 'SQL_ASCII')); "
                                             "EXECUTE format('CREATE TABLE %I (x int)', "
                                             "convert_from('\\x5461626ce9'::bytea, 'SQL_ASCII')); END$$")},
                             &error) &&
            createPgDatabase(
                kSpacesDatabase, QStringLiteral("UTF8"),
                {QStringLiteral("CREATE TABLE \" lead\" (x int)"), QStringLiteral("CREATE TABLE lead (x int)"),
                 QStringLiteral("CREATE TABLE \"trail \" (x int)"), QStringLiteral("CREATE SCHEMA \" lead\""),
                 QStringLiteral("CREATE TABLE \" lead\".\" lead\" (x int)")},
                &error);
        // A null value means that the variable was not set at all, which is different from set but
        // empty; the first has to be removed again, the second restored.
        if (clientEncoding.isNull())
            qunsetenv("PGCLIENTENCODING");
        else
            qputenv("PGCLIENTENCODING", clientEncoding);
        // Checked once the environment is back as it was.
        QVERIFY2(created, qPrintable(error));
        // No UTF-8 client is let in: its statements go in its own bytes.
        const QString muleAdmin =
            QStringLiteral("Driver=PostgreSQL Unicode;Servername=%1;Port=%2;Database=%3;UID=%4;PWD=%5;"
                           "pqopt={client_encoding=MULE_INTERNAL};ConnSettings={SET client_encoding TO "
                           "'MULE_INTERNAL'}")
                .arg(m_pg.host, QString::number(m_pg.port), kMuleDatabase, m_pg.user, m_pg.password);
        // The database is created over the usual UTF-8 connection and just its tables go through
        // the special one. There pqopt asks for the encoding while the connection is being made
        // and ConnSettings sets it once more afterwards. The last name has the byte 81 before e9,
        // unlike its counterpart in the SQL_ASCII database.
        QVERIFY2(HolliskTest::runStatements(pgAdmin(m_pg.database),
                                            {QStringLiteral("DROP DATABASE IF EXISTS %1").arg(kMuleDatabase),
                                             QStringLiteral("CREATE DATABASE %1 ENCODING 'MULE_INTERNAL' "
                                                            "LC_COLLATE 'C' LC_CTYPE 'C' TEMPLATE template0")
                                                 .arg(kMuleDatabase)},
                                            &error) &&
                     HolliskTest::runStatements(
                         muleAdmin,
                         {QStringLiteral("CREATE TABLE ok_ascii (x int)"),
                          QStringLiteral("CREATE TABLE \"utf8_café\" (x int)"),
                          QStringLiteral("DO $$BEGIN "
                                         "EXECUTE format('CREATE TABLE %I (x int)', "
                                         "convert_from('\\xd2e5f1f2'::bytea, 'MULE_INTERNAL')); "
                                         "EXECUTE format('CREATE TABLE %I (x int)', "
                                         "convert_from('\\xd1b8ece3e0'::bytea, 'MULE_INTERNAL')); "
                                         "EXECUTE format('CREATE TABLE %I (x int)', "
                                         "convert_from('\\x5461626c81e9'::bytea, 'MULE_INTERNAL')); END$$")},
                         &error),
                 qPrintable(error));
        // MariaDB allows no name that ends in a space.
        QVERIFY2(
            HolliskTest::runStatements(m_maria.connectionString(m_maria.database),
                                       {QStringLiteral("DROP DATABASE IF EXISTS %1").arg(kSpacesDatabase),
                                        QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4").arg(kSpacesDatabase),
                                        QStringLiteral("CREATE TABLE %1.` lead` (x int)").arg(kSpacesDatabase),
                                        QStringLiteral("CREATE TABLE %1.`lead` (x int)").arg(kSpacesDatabase)},
                                       &error),
            qPrintable(error));

        // Every name of kXmlCharsObjects on each DBMS; on PostgreSQL also
        // schemas that differ only in such a character, each with a table t.
        QStringList pgStatements{QStringLiteral("CREATE SCHEMA s_"), QStringLiteral("CREATE TABLE s_.t (x int)")};
        // This list begins by creating the database, since MariaDB can do everything over one
        // connection. For PostgreSQL that step is separate and comes before pgStatements is run.
        QStringList mariaStatements{QStringLiteral("DROP DATABASE IF EXISTS %1").arg(kXmlCharsDatabase),
                                    QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4").arg(kXmlCharsDatabase)};
        QStringList sqliteStatements;
        // Together with s_ this makes three schemas, each holding a table t. If the last character
        // were lost on the way, all three would look like s_.t.
        for (const QChar c : {QChar(0x01), QChar(0x02)})
            pgStatements << QStringLiteral("CREATE SCHEMA \"s_%1\"").arg(c)
                         << QStringLiteral("CREATE TABLE \"s_%1\".t (x int)").arg(c);
        for (const XmlCharsObject& object : kXmlCharsObjects) {
            // The kind decides between a view and a table. The views select a constant, so they
            // depend on no table and the order of the statements does not matter.
            const bool view = QLatin1String(object.kind) == QLatin1String("Views");
            // No name in the table contains a double quote or a backtick, so putting the quotes
            // around it is enough; a new entry with one would need it doubled. SQLite takes the
            // same form as PostgreSQL.
            const QString pgName = QLatin1Char('"') + object.name + QLatin1Char('"');
            const QString mariaName = QStringLiteral("`%1`.`%2`").arg(kXmlCharsDatabase, object.name);
            if (view) {
                pgStatements << QStringLiteral("CREATE VIEW %1 AS SELECT 1 AS x").arg(pgName);
                mariaStatements << QStringLiteral("CREATE VIEW %1 AS SELECT 1 AS x").arg(mariaName);
                sqliteStatements << QStringLiteral("CREATE VIEW %1 AS SELECT 1 AS x").arg(pgName);
            } else {
                pgStatements << QStringLiteral("CREATE TABLE %1 (x int)").arg(pgName);
                mariaStatements << QStringLiteral("CREATE TABLE %1 (x int)").arg(mariaName);
                sqliteStatements << QStringLiteral("CREATE TABLE %1 (x INTEGER)").arg(pgName);
            }
        }
        QVERIFY2(HolliskTest::runStatements(
                     pgAdmin(m_pg.database),
                     {QStringLiteral("DROP DATABASE IF EXISTS %1").arg(kXmlCharsDatabase),
                      QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8'").arg(kXmlCharsDatabase)},
                     &error),
                 qPrintable(error));
        // Has to follow the statement above, because this connection opens the database created
        // there.
        QVERIFY2(HolliskTest::runStatements(pgAdmin(kXmlCharsDatabase), pgStatements, &error), qPrintable(error));
        QVERIFY2(HolliskTest::runStatements(m_maria.connectionString(m_maria.database), mariaStatements, &error),
                 qPrintable(error));
        // Usually there is nothing to remove, and the result is not looked at. A leftover file
        // would make the CREATE statements fail.
        QFile::remove(m_xmlCharsFile);
        QVERIFY2(HolliskTest::createSqliteDatabase(m_xmlCharsFile, sqliteStatements, &error), qPrintable(error));
    }

    // Reads the catalogue of `dsn` as a source-page validation does, and
    // writes the project file from the lists as the objects page does.
    bool readAndWriteProject(DatabaseInfo& info, const QString& dsn, const QString& project, QByteArray* document)
    {
        // Starts the log before connecting, so dbinfo.log lies in the project folder for the
        // caller to read. Any step that fails ends the function with false and leaves the document
        // untouched; the recorded boxes then give the reason.
        info.startLog(project);
        // Read from the tag at the end of the source name. SQLite gets an empty login, the servers
        // that of their fixture.
        const bool maria = dsn.contains(QLatin1String("mariadb"));
        const bool sqlite = dsn.contains(QLatin1String("sqlite"));
        if (!info.connect(dsn,
                          sqlite  ? QString()
                          : maria ? m_maria.user
                                  : m_pg.user,
                          sqlite  ? QString()
                          : maria ? m_maria.password
                                  : m_pg.password))
            return false;
        info.getDbInfo();
        info.SetSystemSchemas(false, QString());
        if (!info.fillObjectLists())
            return false;
        YvQtInterlayers::ToolExecution::AssessmentContextConfiguration configuration;
        const QString path = project + QStringLiteral("/dunmere.xml");
        // Written from the very lists the caller examines afterwards, so a difference between
        // lists and file can come from the writing alone.
        if (!configuration.writeProjectFile(path, *info.getAllObjectsList(), info.getDbInfoHeader(), QString()))
            return false;
        // Read back from disk as bytes, so the XML parser sees the file as any other reader would.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        *document = file.readAll();
        return true;
    }

    // Listed exactly, connected under that name, identified by it (the
    // driver description is looked up by the name the driver manager
    // reports), and the catalogue read with every name whole.
    void dataSourcesNamedOutsideAscii_data()
    {
        QTest::addColumn<QString>("dsn");
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QString>("databaseName");
        QTest::addColumn<QString>("schema");
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<QStringList>("views");
        // Twelve rows, three names for each of the four drivers. For SQLite the expected database
        // name is the path of the file, and a schema is expected on PostgreSQL alone.
        for (const Driver& driver : kDrivers) {
            const bool sqlite = driver.name == QLatin1String("SQLite3");
            const bool pg = driver.name.startsWith(QLatin1String("PostgreSQL"));
            for (const QString& name : kNames) {
                const QString dsn = dsnFor(name, driver);
                // The row name is handed over as UTF-8, and tests that build a folder from it
                // decode it the same way.
                QTest::newRow(dsn.toUtf8().constData())
                    << dsn << driver.name << (sqlite ? m_sqliteFile : kDatabase) << (pg ? kPgSchema : QString())
                    << tablesOf(driver) << viewsOf(driver);
            }
        }
    }

    void dataSourcesNamedOutsideAscii()
    {
        QFETCH(QString, dsn);
        QFETCH(QString, driver);
        QFETCH(QString, databaseName);
        QFETCH(QString, schema);
        QFETCH(QStringList, tables);
        QFETCH(QStringList, views);
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        // Attached before connect, so a box shown during the connection is recorded too and can be
        // printed when a check fails.
        boxes.attach(info);
        // On failure the message lists the sources that were found, which tells a missing source
        // from one whose name was garbled.
        QVERIFY2(info.getDsnDescriptionMap().contains(dsn), qPrintable(info.getDsnDescriptionMap().keys().join('\n')));
        QCOMPARE(info.getDsnDescriptionMap().value(dsn), driver);

        // The name of the source is part of the folder name, so writing the log is itself tried
        // with a path outside ASCII. It also keeps the rows apart.
        const QString logDir = m_dir.filePath(QStringLiteral("log ") + dsn);
        info.startLog(logDir);
        const bool sqlite = driver == QLatin1String("SQLite3");
        const QString user = sqlite                                        ? QString()
                             : driver.startsWith(QLatin1String("MariaDB")) ? m_maria.user
                                                                           : m_pg.user;
        const QString password = sqlite                                        ? QString()
                                 : driver.startsWith(QLatin1String("MariaDB")) ? m_maria.password
                                                                               : m_pg.password;
        // On failure the texts of the recorded boxes are printed, since connect itself reports
        // just true or false.
        QVERIFY2(info.connect(dsn, user, password), qPrintable(boxes.allText()));
        info.getDbInfo();
        QCOMPARE(info.getConnectionDSN(), dsn);
        QCOMPARE(info.getDriverDescription(), driver);
        // Compared with the full path for SQLite, so a path shortened or converted on the way back
        // is noticed.
        QCOMPARE(info.getDbInfoHeader().DatabaseName, databaseName);
        info.SetSystemSchemas(false, QString());
        QVERIFY(info.fillObjectLists());
        // Reading ordinary names must be silent: a box here would mean that something was left out
        // or refused.
        QVERIFY2(boxes.shown.isEmpty(), qPrintable(boxes.allText()));
        QCOMPARE(listed(info, QStringLiteral("Tables"), schema), tables.join(QLatin1Char('|')));
        QCOMPARE(listed(info, QStringLiteral("Views"), schema), views.join(QLatin1Char('|')));

        const QString log = readText(logDir + QStringLiteral("/dbinfo.log"));
        // The line breaks on both sides make this a check of the whole line; a name with something
        // added or cut off at the end does not pass.
        QVERIFY2(log.contains(QStringLiteral("\nSQL_DATA_SOURCE_NAME: ") + dsn + QLatin1Char('\n')), qPrintable(log));
        QVERIFY(log.contains(QStringLiteral("\nSQL_DATABASE_NAME: ") + databaseName + QLatin1Char('\n')));
        QVERIFY(log.contains(QStringLiteral("\nODBC driver description: ") + driver + QLatin1Char('\n')));
        // Without a schema the log line starts with the dot, as in ".数据表".
        for (const QString& table : tables)
            QVERIFY2(log.contains(schema + QLatin1Char('.') + table + QLatin1Char('\n')), qPrintable(table));
    }

    // Whatever character set the database, the data source or the locale
    // would give the connection, the names arrive as they are.
    void sourcesThatWouldHandOverOtherText_data()
    {
        QTest::addColumn<QString>("dsn");
        QTest::addColumn<QString>("schema");
        QTest::addColumn<QStringList>("tables");
        // The same single table stands in the Latin-1 database of both servers, so these rows
        // differ in the way the connection is set up and not in the expected result.
        const QStringList latin1Table{kLatin1Table};
        QTest::newRow("pg unicode") << "Latin-1 (pg unicode)"
                                    << "public" << latin1Table;
        QTest::newRow("pg ansi") << "Latin-1 (pg ansi)"
                                 << "public" << latin1Table;
        QTest::newRow("pg unicode, client Latin-1") << "Latin-1 client (pg unicode)"
                                                    << "public" << latin1Table;
        QTest::newRow("pg ansi, client Latin-1") << "Latin-1 client (pg ansi)"
                                                 << "public" << latin1Table;
        QTest::newRow("mariadb, CHARSET=latin1") << "Latin-1 (mariadb)" << QString() << latin1Table;
        QTest::newRow("mariadb file data source, CHARSET=latin1") << m_latin1MariaDbFile << QString() << latin1Table;
        // Names Latin-1 cannot hold at all.
        QTest::newRow("mariadb, CHARSET=latin1, names beyond it")
            << "Latin-1 client (mariadb)" << QString() << tablesOf(kDrivers[3]);
        // Two databases with two drivers make four rows. addRow fills the driver into the row
        // name, which also becomes the name of the log folder.
        for (const char* driver : {"pg unicode", "pg ansi"}) {
            const QString suffix = QStringLiteral(" (%1)").arg(QLatin1String(driver));
            QTest::addRow("LATIN9 database, %s", driver)
                << kLatin9Database + suffix << "public" << QStringList{kLatin9Table};
            QTest::addRow("EUC_JP database, %s", driver)
                << kEucJpDatabase + suffix << "public" << QStringList{kEucJpTable};
        }
        QTest::newRow("mariadb, INITSTMT=SET NAMES cp1251")
            << "SET NAMES cp1251 (mariadb)" << QString() << tablesOf(kDrivers[3]);
        QTest::newRow("mariadb, INITSTMT=SET NAMES latin2")
            << "SET NAMES latin2 (mariadb)" << QString() << tablesOf(kDrivers[3]);
    }

    void sourcesThatWouldHandOverOtherText()
    {
        QFETCH(QString, dsn);
        QFETCH(QString, schema);
        QFETCH(QStringList, tables);
        // With a null pointer setlocale only asks for the present setting. The answer is copied
        // because a later call may overwrite the buffer it points to.
        const std::string messages = std::setlocale(LC_MESSAGES, nullptr);
        DatabaseInfo info(nullptr);
        // The reader's first ODBC call comes after its characters are UTF-8;
        // the user's messages stay as they were.
        QCOMPARE(QByteArray(nl_langinfo(CODESET)), QByteArray("UTF-8"));
        // Moving the character type to UTF-8 must leave the message category alone, or the user
        // would get system messages in another language.
        QCOMPARE(std::string(std::setlocale(LC_MESSAGES, nullptr)), messages);
        MessageRecorder boxes;
        boxes.attach(info);
        // Uses the row name instead of the source, because one row has the path of a file as its
        // source and its slashes would not fit in a folder name.
        const QString logDir = m_dir.filePath(QStringLiteral("log ") + QString::fromUtf8(QTest::currentDataTag()));
        info.startLog(logDir);
        const bool maria = dsn.contains(QLatin1String("mariadb"));
        QVERIFY2(info.connect(dsn, maria ? m_maria.user : m_pg.user, maria ? m_maria.password : m_pg.password),
                 qPrintable(boxes.allText()));
        // The answer is the same for PostgreSQL and MariaDB sources, whatever the data source had
        // asked for.
        QCOMPARE(info.clientEncoding(), QStringLiteral("UTF8"));
        info.getDbInfo();
        info.SetSystemSchemas(false, QString());
        QVERIFY(info.fillObjectLists());
        QVERIFY2(boxes.shown.isEmpty(), qPrintable(boxes.allText()));
        // Names that went through the wrong character set would differ here even if their number
        // were right.
        QCOMPARE(listed(info, QStringLiteral("Tables"), schema), tables.join(QLatin1Char('|')));
        const QString log = readText(logDir + QStringLiteral("/dbinfo.log"));
        for (const QString& table : tables)
            QVERIFY2(log.contains(QLatin1Char('\n') + schema + QLatin1Char('.') + table + QLatin1Char('\n')),
                     qPrintable(log));
    }

    // A database of bytes of no character set (SQL_ASCII), or of one with no
    // conversion to UTF-8 (MULE_INTERNAL): its UTF-8 names arrive exact; the
    // others are left out and named, with their bytes, in the box and in
    // dbinfo.log.
    void databaseIsReadWithItsOwnBytes_data()
    {
        QTest::addColumn<QString>("dsn");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QStringList>("leftOut");
        // The doubled backslashes stand for single ones in the text. The four bytes are those
        // given to convert_from in the setup, d2e5f1f2, each written as its own escape.
        const QString cp1251 = QStringLiteral("Tables: public.\\xD2\\xE5\\xF1\\xF2");
        // Its first two bytes happen to form a UTF-8 character, which is not shown.
        const QString cp1251Pair = QStringLiteral("Tables: public.\\xD1\\xB8\\xEC\\xE3\\xE0");
        // Two encodings with two drivers make four rows. They differ in the third name: its ASCII
        // letters stay readable as Tabl, followed by E9 alone or by 81 and E9.
        for (const char* driver : {"pg unicode", "pg ansi"}) {
            const QString suffix = QStringLiteral(" (%1)").arg(QLatin1String(driver));
            QTest::addRow("SQL_ASCII, %s", driver)
                << kSqlAsciiDatabase + suffix << "SQL_ASCII"
                << QStringList{cp1251, cp1251Pair, QStringLiteral("Tables: public.Tabl\\xE9")};
            QTest::addRow("MULE_INTERNAL, %s", driver)
                << kMuleDatabase + suffix << "MULE_INTERNAL"
                << QStringList{cp1251, cp1251Pair, QStringLiteral("Tables: public.Tabl\\x81\\xE9")};
        }
    }

    void databaseIsReadWithItsOwnBytes()
    {
        QFETCH(QString, dsn);
        QFETCH(QString, encoding);
        QFETCH(QStringList, leftOut);
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        const QString logDir = m_dir.filePath(QStringLiteral("log ") + dsn);
        info.startLog(logDir);
        // These databases would refuse or garble a UTF-8 conversion, yet connecting must succeed;
        // the limits show later, when the names are read.
        QVERIFY2(info.connect(dsn, m_pg.user, m_pg.password), qPrintable(boxes.allText()));
        // What the engine is given to read the same bytes.
        QCOMPARE(info.clientEncoding(), encoding);
        info.getDbInfo();
        info.SetSystemSchemas(false, QString());
        QVERIFY(info.fillObjectLists());
        // Five tables exist and two are listed. The accented name is valid UTF-8 and comes
        // through, so a byte above 7F is not by itself a reason to leave a name out.
        QCOMPARE(listed(info, QStringLiteral("Tables"), QStringLiteral("public")),
                 QStringLiteral("ok_ascii|utf8_café"));
        // One box covers all three names left out, so the user has one message to close.
        QCOMPARE(boxes.shown.size(), 1);
        const DbInfoMessage& box = boxes.shown.first();
        QCOMPARE(box.kind, DbInfoMessage::Kind::NotUtf8Text);
        const QString log = readText(logDir + QStringLiteral("/dbinfo.log"));
        // The box names the kind as well, the log does not: from "Tables: public.Tabl\xE9" the
        // part after the first space, "public.Tabl\xE9", is looked up in the log.
        for (const QString& name : leftOut) {
            QVERIFY2(box.text.contains(QLatin1Char('\n') + name + QLatin1Char('\n')), qPrintable(box.text));
            QVERIFY2(log.contains(name.mid(name.indexOf(QLatin1Char(' ')) + 1) + QLatin1Char('\n')), qPrintable(log));
        }
        QVERIFY(!log.contains(QChar(QChar::ReplacementCharacter)));
        // No setting changes the stored bytes: the box says so instead of
        // sending the user to the driver's settings.
        QVERIFY2(box.text.contains(QStringLiteral("bytes that its server cannot convert to UTF-8")),
                 qPrintable(box.text));
        QVERIFY2(!box.text.contains(QStringLiteral("character set settings")), qPrintable(box.text));
        QVERIFY2(box.text.contains(QStringLiteral("Each \\xHH in a name is a byte of 0x80 or above")),
                 qPrintable(box.text));
        // U+0478 is what the bytes D1 B8 give when read as UTF-8: the bits 10001 and 111000 joined
        // are 478 in hexadecimal. Since the rest of that name is not UTF-8, the pair has to appear
        // as two escapes.
        QVERIFY2(!box.text.contains(QChar(0x0478)) && !log.contains(QChar(0x0478)), qPrintable(box.text));
    }

    // A name holding a character the project file cannot carry is left out
    // of the lists and named once, escaped, in the box and dbinfo.log; every
    // other name reaches the lists and the project file exact (TAB, LF and
    // CR as character references). Nothing in the file names an object the
    // database does not hold.
    void namesTheProjectFileCannotCarryAreLeftOut_data()
    {
        QTest::addColumn<QString>("dsn");
        QTest::addColumn<QString>("schema");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        // Four drivers with fifteen objects make sixty rows. Each row reads the whole database and
        // looks at one of its objects, so a failure names the driver and the character.
        for (const Driver& driver : kDrivers) {
            const bool pg = driver.name.startsWith(QLatin1String("PostgreSQL"));
            for (const XmlCharsObject& object : kXmlCharsObjects)
                QTest::addRow("%s, %s", driver.tag, object.tag)
                    << dsnFor(kXmlCharsDatabase, driver) << (pg ? QStringLiteral("public") : QString())
                    << QString::fromLatin1(object.kind) << object.name << QString::fromUtf8(object.shown);
        }
    }

    void namesTheProjectFileCannotCarryAreLeftOut()
    {
        QFETCH(QString, dsn);
        QFETCH(QString, schema);
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        // Each row has a folder of its own, so a log or project file from another row cannot
        // satisfy the checks.
        const QString project =
            m_dir.filePath(QStringLiteral("xml chars ") + QString::fromUtf8(QTest::currentDataTag()));
        QByteArray document;
        QVERIFY2(readAndWriteProject(info, dsn, project, &document), qPrintable(boxes.allText()));
        // An empty shown text in the table means that the object must survive; it turns the counts
        // and box checks below one way or the other.
        const bool kept = shown.isEmpty();
        const auto listed = info.getAllObjectsList()->value(kind).second;
        // Counting also catches a name listed twice, as would happen if ctl_ with U+0001 were cut
        // down to ctl_.
        QCOMPARE(listed.values(schema).count(name), kept ? 1 : 0);

        // One box names every object left out, none kept.
        QCOMPARE(boxes.shown.size(), 1);
        const DbInfoMessage& box = boxes.shown.first();
        QCOMPARE(box.kind, DbInfoMessage::Kind::NotUtf8Text);
        const QString qualified = schema.isEmpty() ? shown : schema + QLatin1Char('.') + shown;
        const QString line = QLatin1Char('\n') + kind + QStringLiteral(": ") + qualified + QLatin1Char('\n');
        // The line must be there for an object left out and must be absent for a kept one, hence
        // the comparison with kept.
        QVERIFY2(box.text.contains(line) != kept, qPrintable(box.text));
        // Their names are valid text: the box speaks of the project file, not
        // of character sets.
        QVERIFY2(box.text.contains(QStringLiteral("\\uHHHH")), qPrintable(box.text));
        // The \xHH form explains single bytes of names that are not UTF-8. All names here are
        // valid text, so that explanation would mislead.
        QVERIFY2(!box.text.contains(QStringLiteral("\\xHH")), qPrintable(box.text));
        QVERIFY2(!box.text.contains(QStringLiteral("character set settings")), qPrintable(box.text));

        const QString log = readText(project + QStringLiteral("/dbinfo.log"));
        // Listed objects as "schema.name" (".name" without a schema), left out
        // ones as the box names them.
        const QString logLine = kept ? schema + QLatin1Char('.') + name : qualified;
        QVERIFY2(log.contains(QLatin1Char('\n') + logLine + QLatin1Char('\n')), qPrintable(log));

        // The project file holds exactly the objects of the lists.
        const QString element = kind.left(kind.size() - 1);
        const QStringList written = projectObjects(document, element);
        // Looks for the exact name after the XML has been parsed. TAB, LF and CR written plainly
        // in an attribute would come back as spaces, so they pass this check because they are
        // written as character references.
        QCOMPARE(written.count(schema + QLatin1Char('|') + name), kept ? 1 : 0);
        QStringList expected;
        // Built from everything listed under this kind, not just the object of the row, so an
        // extra or missing element anywhere in the file is found.
        for (auto it = listed.cbegin(); it != listed.cend(); ++it)
            expected << it.key() + QLatin1Char('|') + it.value();
        QCOMPARE(sorted(written), sorted(expected));
    }

    // Schemas s_, s_ + U+0001 and s_ + U+0002, each with a table t: only s_.t
    // is listed and written, the two others are named, never a second s_.t.
    void schemasThatDifferInACharacterXmlCannotCarry_data()
    {
        QTest::addColumn<QString>("dsn");
        // Both rows are PostgreSQL, where the setup created the three schemas; the other two
        // databases of this name have none.
        QTest::newRow("pg unicode") << dsnFor(kXmlCharsDatabase, kDrivers[1]);
        QTest::newRow("pg ansi") << dsnFor(kXmlCharsDatabase, kDrivers[2]);
    }

    void schemasThatDifferInACharacterXmlCannotCarry()
    {
        QFETCH(QString, dsn);
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        const QString project = m_dir.filePath(QStringLiteral("xml schemas ") + dsn);
        QByteArray document;
        QVERIFY2(readAndWriteProject(info, dsn, project, &document), qPrintable(boxes.allText()));
        const auto tables = info.getAllObjectsList()->value(QStringLiteral("Tables")).second;
        // The comparison is with a list of exactly one entry, so a second t moved in from another
        // schema would fail it.
        QCOMPARE(tables.values(QStringLiteral("s_")), QStringList{QStringLiteral("t")});
        // Counts over all schemas: neither of the other two may be listed under some altered name
        // either.
        QCOMPARE(tables.values().count(QStringLiteral("t")), 1);
        const QStringList written = projectObjects(document, QStringLiteral("Table"));
        QCOMPARE(written.count(QStringLiteral("s_|t")), 1);
        // The ending is checked without regard to the schema, which also catches a table t written
        // under a changed or empty schema.
        QCOMPARE(std::count_if(written.cbegin(), written.cend(),
                               [](const QString& object) { return object.endsWith(QLatin1String("|t")); }),
                 1);
        QCOMPARE(boxes.shown.size(), 1);
        // Both schemas are told apart by their escapes. The line breaks around each name make sure
        // that the whole entry is compared.
        for (const char* name : {"\nTables: s_\\u0001.t\n", "\nTables: s_\\u0002.t\n"})
            QVERIFY2(boxes.shown.first().text.contains(QLatin1String(name)), qPrintable(boxes.shown.first().text));
    }

    // Where the catalogue returns names as they are, spaces are part of them.
    void namesKeepTheirSpaces_data()
    {
        QTest::addColumn<QString>("dsn");
        QTest::addColumn<QString>("schema");
        QTest::addColumn<QStringList>("tables");
        // The setup created "lead" next to " lead", so a reader that trimmed names would list one
        // name twice and lose the other.
        const QStringList pgTables{QStringLiteral(" lead"), QStringLiteral("lead"), QStringLiteral("trail ")};
        QTest::newRow("pg unicode") << kSpacesDatabase + QStringLiteral(" (pg unicode)") << "public" << pgTables;
        QTest::newRow("pg ansi") << kSpacesDatabase + QStringLiteral(" (pg ansi)") << "public" << pgTables;
        // Schema and table both begin with a space. Were the schema trimmed, the lookup under "
        // lead" would find nothing.
        QTest::newRow("pg unicode, schema \" lead\"")
            << kSpacesDatabase + QStringLiteral(" (pg unicode)") << " lead" << QStringList{QStringLiteral(" lead")};
        // No name with a space at its end here, since MariaDB does not allow one.
        QTest::newRow("mariadb") << kSpacesDatabase + QStringLiteral(" (mariadb)") << QString()
                                 << QStringList{QStringLiteral(" lead"), QStringLiteral("lead")};
    }

    void namesKeepTheirSpaces()
    {
        QFETCH(QString, dsn);
        QFETCH(QString, schema);
        QFETCH(QStringList, tables);
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        // The source name tells which server it belongs to, and with it which login to use.
        const bool maria = dsn.contains(QLatin1String("mariadb"));
        QVERIFY2(info.connect(dsn, maria ? m_maria.user : m_pg.user, maria ? m_maria.password : m_pg.password),
                 qPrintable(boxes.allText()));
        info.getDbInfo();
        info.SetSystemSchemas(false, QString());
        QVERIFY(info.fillObjectLists());
        QVERIFY2(boxes.shown.isEmpty(), qPrintable(boxes.allText()));
        // The expected names are sorted with the same function as the listed ones, so a leading
        // space sorts alike on both sides.
        QCOMPARE(listed(info, QStringLiteral("Tables"), schema), sorted(tables).join(QLatin1Char('|')));
    }

    // The first reader settles the environment: programs started later, and
    // a later setlocale(LC_ALL, ""), get UTF-8 characters and the person's
    // own messages, numbers and dates.
    void environmentCarriesUtf8CharacterType()
    {
        DatabaseInfo info(nullptr);
        QCOMPARE(QByteArray(nl_langinfo(CODESET)), QByteArray("UTF-8"));
        // The PostgreSQL client library reads this variable at connect, and programs started later
        // inherit it.
        QCOMPARE(qgetenv("PGCLIENTENCODING"), QByteArray("UTF8"));
        // Starts the system's locale program, which sees the environment a child process gets. It
        // waits up to 30 seconds and returns the reason as text if the program does not run, so
        // the failed comparison shows it.
        const auto run = [](const QStringList& arguments) {
            QProcess locale;
            locale.start(QStringLiteral("locale"), arguments);
            return locale.waitForFinished(30000) ? QString::fromUtf8(locale.readAllStandardOutput()).trimmed()
                                                 : QStringLiteral("locale did not run: ") + locale.errorString();
        };
        QCOMPARE(run({QStringLiteral("charmap")}), QStringLiteral("UTF-8"));
        // Called without arguments the program prints one line for each category, such as
        // LC_TIME="C".
        const QString categories = run({});
        for (const char* category : {"LC_MESSAGES", "LC_NUMERIC", "LC_TIME", "LC_COLLATE", "LC_MONETARY"}) {
            const QString line = QString::fromLatin1(category) + QLatin1Char('=');
            const qsizetype at = categories.indexOf(line);
            QVERIFY2(at >= 0, qPrintable(categories));
            // Cuts the value off at the end of its line. The program puts quotes around values
            // that follow from another variable, so they are removed before comparing.
            QString value = categories.mid(at + line.size()).section(QLatin1Char('\n'), 0, 0);
            value.remove(QLatin1Char('"'));
            // The expected value was taken from LC_ALL while the static objects were built, before
            // initMain changed the environment.
            QCOMPARE(value, QString::fromLocal8Bit(kStartLocale));
        }
        // Does what a library or a later part of the program may do: it takes all categories
        // afresh from the environment, which must lead to UTF-8 characters and the original
        // message language again.
        std::setlocale(LC_ALL, "");
        QCOMPARE(QByteArray(nl_langinfo(CODESET)), QByteArray("UTF-8"));
        QCOMPARE(QByteArray(std::setlocale(LC_MESSAGES, nullptr)), kStartLocale);
    }

    // The SQLite driver has no wide entry points: the path reaches it whole
    // only as UTF-8.
    void fileDataSourceWithAccentsInItsPath()
    {
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        // The login is empty because SQLite has none; everything the connection needs stands in
        // the file.
        QVERIFY2(info.connect(m_fileDsn, QString(), QString()), qPrintable(boxes.allText()));
        info.getDbInfo();
        QCOMPARE(info.getDbmsName(), QStringLiteral("SQLite"));
        // The path travels from the file through the driver to the database and back, and must
        // return unchanged.
        QCOMPARE(info.getDbInfoHeader().DatabaseName, m_sqliteFile);
        QVERIFY(info.fillObjectLists());
        QVERIFY2(boxes.shown.isEmpty(), qPrintable(boxes.allText()));
        // The same file as behind the installed SQLite sources, so the same tables are expected.
        QCOMPARE(listed(info, QStringLiteral("Tables"), QString()), tablesOf(kDrivers[0]).join(QLatin1Char('|')));
    }

    void loginsOutsideAscii_data()
    {
        QTest::addColumn<QString>("dsn");
        QTest::addColumn<bool>("rightPassword");
        QTest::addColumn<QString>("refusal");
        // The server repeats the user name in its refusal, so the row checks that the name arrived
        // there whole as well as that the answer came back whole.
        const QString pgRefusal = QStringLiteral("password authentication failed for user \"jürgen_ø\"");
        QTest::newRow("pg unicode") << "Login (pg unicode)" << true << QString();
        QTest::newRow("pg ansi") << "Login (pg ansi)" << true << QString();
        QTest::newRow("mariadb") << "Login (mariadb)" << true << QString();
        QTest::newRow("pg unicode, wrong password") << "Login (pg unicode)" << false << pgRefusal;
        QTest::newRow("pg ansi, wrong password") << "Login (pg ansi)" << false << pgRefusal;
        QTest::newRow("mariadb, wrong password")
            << "Login (mariadb)" << false << QStringLiteral("Access denied for user 'jürgen_ø'");
    }

    void loginsOutsideAscii()
    {
        QFETCH(QString, dsn);
        QFETCH(bool, rightPassword);
        QFETCH(QString, refusal);
        // The expected refusals spell the name out, so the fixtures must use the same one. The
        // second check lets one user and password serve for both servers.
        QCOMPARE(m_pg.intlUser, QStringLiteral("jürgen_ø"));
        QCOMPARE(m_maria.intlUser, m_pg.intlUser);
        const QString user = m_pg.intlUser;
        // A wrong password that differs only outside ASCII.
        const QString password = rightPassword
                                     ? m_pg.intlPassword
                                     : QString(m_pg.intlPassword).replace(QStringLiteral("ö"), QStringLiteral("o"));
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        info.startLog(m_dir.filePath(QStringLiteral("login ") + QString::fromUtf8(QTest::currentDataTag())));
        // With the wrong password connect must fail although just one letter differs, ö against o.
        // A conversion that dropped accents would let it in.
        QCOMPARE(info.connect(dsn, user, password), rightPassword);
        if (rightPassword) {
            QVERIFY2(boxes.shown.isEmpty(), qPrintable(boxes.allText()));
            QCOMPARE(info.getConnectionUsername(), user);
            info.getDbInfo();
            QVERIFY(!info.getDbmsName().isEmpty());
            // The rest of the function deals with refused logins.
            return;
        }
        // The first box carries the driver's text with the user name, the second is the general
        // connection error.
        QCOMPARE(boxes.shown.size(), 2);
        QVERIFY2(boxes.shown.at(0).text.contains(refusal), qPrintable(boxes.shown.at(0).text));
        QCOMPARE(boxes.shown.at(1).kind, DbInfoMessage::Kind::ConnectionError);
        // The password must not turn up in either box, whatever the driver put in its message.
        QVERIFY(!boxes.allText().contains(password));
    }

    // The driver's reason names the missing database as it was asked for.
    void diagnosticsKeepTheirText_data()
    {
        QTest::addColumn<QString>("dsn");
        QTest::addColumn<QString>("reason");
        // The name is asked for outside ASCII and comes back within the server's sentence, so both
        // directions of the conversion are covered.
        const QString pg = QStringLiteral("database \"%1\" does not exist").arg(kMissingDatabase);
        QTest::newRow("pg unicode") << "Missing (pg unicode)" << pg;
        QTest::newRow("pg ansi") << "Missing (pg ansi)" << pg;
        QTest::newRow("mariadb") << "Missing (mariadb)"
                                 << QStringLiteral("Unknown database '%1'").arg(kMissingDatabase);
    }

    void diagnosticsKeepTheirText()
    {
        QFETCH(QString, dsn);
        QFETCH(QString, reason);
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        // The login is the right one, so the missing database is the one reason for the refusal.
        const bool maria = dsn.contains(QLatin1String("mariadb"));
        QVERIFY(!info.connect(dsn, maria ? m_maria.user : m_pg.user, maria ? m_maria.password : m_pg.password));
        QVERIFY(!boxes.shown.isEmpty());
        // The first box has to hold the server's own words; later boxes are not looked at.
        QVERIFY2(boxes.shown.at(0).text.contains(reason), qPrintable(boxes.shown.at(0).text));
    }
};

// The generated main calls the static initMain first, then creates the application object and runs
// the tests. The class is declared in a source file, so the moc output has to be included after
// it.
QTEST_MAIN(DatabaseInfoInternationalTest)
#include "databaseinfo_international_test.moc"
