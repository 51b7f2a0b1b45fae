// Writing the engine INI file: golden files for wizard states, the value
// rules, the target rewrite and the safety of the written file.

#include "app/optionmanager.h"
#include "testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMap>
#include <QVBoxLayout>
#include <QWizard>
#include <QWizardPage>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using optionstest::dataPath;
using optionstest::readAll;
using optionstest::writeTemp;

using Fields = QMap<QString, QString>;

// The constant exists only so that the registration runs during static initialisation, before the
// tests start. GoogleTest takes ownership of the environment, so nothing here deletes it.
const auto* const g_quietTraces = ::testing::AddGlobalTestEnvironment(new optionstest::QuietTraces);

// The wizard's fields as a plain map.
class FieldTable
{
public:
    // Tests may change the map after a manager was built; the new texts are seen the next time the
    // manager collects.
    Fields fields;
    // The returned function holds a pointer to this table and not a copy of the map, so the table
    // has to outlive every manager that reads through it.
    OptionManager::FieldReader reader()
    {
        // An unknown name gives a null QString, which stands for a wizard without such a field.
        return [this](const QString& name) { return fields.value(name); };
    }
};

// Collects every message while it lives.
class MessageCapture
{
public:
    // Starts with an empty list, so lines of an earlier capture do not count. Only one capture may
    // live at a time, because the list is shared by all objects of the class.
    MessageCapture()
    {
        s_lines.clear();
        m_previous = qInstallMessageHandler(&MessageCapture::handle);
    }
    // Puts the previous handler back even when an ASSERT leaves the test early.
    ~MessageCapture() { qInstallMessageHandler(m_previous); }
    QStringList lines() const { return s_lines; }
    // Looks for the text anywhere within a single line, with case respected. A text spread over
    // two messages is not found.
    bool anyContains(const QString& text) const
    {
        for (const QString& line : s_lines) {
            if (line.contains(text))
                return true;
        }
        return false;
    }

private:
    // Accepts every message type, so debug traces and warnings end up in the same list, and
    // nothing is printed meanwhile.
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message) { s_lines << message; }
    // Static because the handler has to be a plain function without an object to write to.
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};

// Runs the full cycle in the order the manager needs: path, collect, write, read back. The success
// check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
QByteArray writeIni(OptionManager& manager, const QTemporaryDir& dir)
{
    manager.setIniFilePath(dir.path());
    manager.putFieldValues();
    EXPECT_TRUE(manager.writeIniFile()) << manager.errorString().toStdString();
    return readAll(manager.iniFilePath());
}

// Lines of one section of an INI text, without its header.
QList<QByteArray> sectionLines(const QByteArray& ini, const QByteArray& section)
{
    // A section that is absent gives an empty list. For the last section of a file the result ends
    // with an additional empty element, left by the final line feed, so callers test with
    // contains() or an index instead of the size.
    QList<QByteArray> result;
    bool inside = false;
    for (const QByteArray& line : ini.split('\n')) {
        if (line.startsWith('[')) {
            // Compares the whole header line, so asking for "_WZD_SOURCE_DB" does not also pick up
            // "_WZD_SOURCE_DB2". Each new header switches the flag again, which ends the previous
            // section.
            inside = line == '[' + section + ']';
            continue;
        }
        if (inside)
            result << line;
    }
    return result;
}

// GoogleTest builds a new fixture for each test, so every test starts with its own empty directory
// and an empty field table. Loops over cases inside one test share both and have to reset them.
class OptionManagerTest : public ::testing::Test
{
protected:
    // A failed ASSERT in SetUp skips the test body, which would otherwise write to an invalid
    // path.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QTemporaryDir m_dir;
    FieldTable m_wizard;
};

// ---- golden files --------------------------------------------------------

struct WizardState
{
    // File name inside the test data directory, also used to label failures.
    const char* golden;
    // Raw texts as the wizard shows them, for example "Microsoft SQL Server", where the value set
    // for the same option is "MSSQL". Names the catalogue does not know, such as "projectDir", may
    // appear as well.
    Fields fields;
    Fields values; // set through setOptionValue, as the pages do
};

// What the pages leave behind for a few walks through the wizard.
std::vector<WizardState> wizardStates()
{
    // The states differ in how fields and values meet. The first has neither and gives pure
    // defaults. In the Synapse state the displayed target is "Azure Synapse Analytics" while the
    // stored values are "MSSQL" and "MSAZURESQLWAREHOUSE". Texts with umlauts, semicolons and
    // backslashes check that such characters reach the file unchanged.
    return {
        {"defaults.ini", {}, {}},
        {"mssql.ini",
         {{"projectDir", "/home/ana/projects/p1"},
          {"srcSystemDsnCheck", "true"},
          {"SOURCEDATABASE_DSN", "Sales DB"},
          {"SOURCEDATABASE_USERNAME", "ana"},
          {"SOURCEDATABASE_SAVE_USERPASSWORD", "true"},
          {"FB_DIALECT", "3"},
          {"TARGETDATABASE_TYPE", "Microsoft SQL Server"},
          {"TARGETDATABASE_SUB_TYPE", ""},
          {"TARGETDATABASE_SAVE_USERPASSWORD", "false"},
          {"GENERATEIMPORTSCRIPTS", "true"},
          {"TARGET_VERSION", "2012"},
          {"SERVER_NAME", "sqlhost\\INST1"},
          {"DATABASE", "sales"},
          {"USER", "sa"},
          {"PWD", "Tgt;Pass=1"},
          {"TRUSTED_CONNECTION", "false"},
          {"COLLECT_DATA_SIZE", "false"},
          {"DATA_SIZE", "120"},
          {"traceModeCheck", "true"},
          {"SHOW_OBJECT_NAMES", "true"}},
         {{"SOURCEDATABASE_DSN_TYPE", "0"},
          {"SOURCEDATABASE_USERPASSWORD", "src-pässword"},
          {"ORACLE_SYSTEM_VIEW", "ALL"},
          {"TARGETDATABASE_TYPE", "MSSQL"},
          {"TARGETDATABASE_SUB_TYPE", ""},
          {"TDB_TARGET_MSSQL_VERSION", "11.x"},
          {"TDB_MSSQL_SERVER", "sqlhost\\INST1"},
          {"TDB_MSSQL_DATABASE", "sales"},
          {"TDB_MSSQL_USERNAME", "sa"},
          {"TDB_MSSQL_PASSWORD", "Tgt;Pass=1"},
          {"TDB_MSSQL_PORT", ""},
          {"TDB_MSSQL_TRUSTED_CONNECTION", "false"}}},
        {"mariadb_filedsn.ini",
         {{"srcSystemDsnCheck", "false"},
          {"SOURCEDATABASE_DSN_FILE", "/home/ana/dsn/Lager.dsn"},
          {"SOURCEDATABASE_USERNAME", "lager"},
          {"SOURCEDATABASE_SAVE_USERPASSWORD", "false"},
          {"TARGETDATABASE_TYPE", "MariaDB"},
          {"TARGETDATABASE_SUB_TYPE", "MariaDB"},
          {"COLLECT_DATA_SIZE", "true"},
          {"DATA_SIZE", ""}},
         {{"SOURCEDATABASE_DSN_TYPE", "1"},
          {"SOURCEDATABASE_USERPASSWORD", ""},
          {"LOGICAL_FILES_PATH", "/srv/logical files/ÜBER"},
          {"ORACLE_SYSTEM_VIEW", "DBA"},
          {"TARGETDATABASE_TYPE", "MYSQL"},
          {"TARGETDATABASE_SUB_TYPE", "MariaDB"}}},
        {"synapse.ini",
         {{"SOURCEDATABASE_DSN", "dw"},
          {"TARGETDATABASE_TYPE", "Azure Synapse Analytics"},
          {"TARGETDATABASE_SUB_TYPE", "Azure Synapse Analytics"},
          {"GENERATEIMPORTSCRIPTS", "false"}},
         {{"SOURCEDATABASE_DSN_TYPE", "0"},
          {"TARGETDATABASE_TYPE", "MSSQL"},
          {"TARGETDATABASE_SUB_TYPE", "MSAZURESQLWAREHOUSE"}}},
        {"java_oracle.ini",
         {{"SOURCEDATABASE_DSN", "legacy"},
          {"TARGETDATABASE_TYPE", "Java"},
          {"TARGETDATABASE_SAVE_USERPASSWORD", "true"}},
         {{"TARGETDATABASE_TYPE", "JAVA"}, {"TARGET_DB", "Oracle"}, {"TARGETDATABASE_SUB_TYPE", ""}}},
    };
}

TEST_F(OptionManagerTest, WritesTheGoldenFileOfEachWizardState)
{
    // With the variable set to 1, each golden file is overwritten with the present output first.
    // The comparison then agrees by construction, so such a run records behaviour and does not
    // test it.
    const bool update = qEnvironmentVariable("HOLLISK_UPDATE_GOLDEN") == QLatin1String("1");
    for (const WizardState& state : wizardStates()) {
        SCOPED_TRACE(state.golden);
        // A new manager is made for each state, so values set for one walk do not leak into the
        // next.
        m_wizard.fields = state.fields;
        OptionManager manager(m_wizard.reader());
        for (auto it = state.values.cbegin(); it != state.values.cend(); ++it)
            manager.setOptionValue(it.key(), it.value());
        const QByteArray written = writeIni(manager, m_dir);
        const QString golden = dataPath(QLatin1String(state.golden));
        if (update) {
            // The file object closes at the end of this block, which flushes its buffer before
            // readAll opens the same file below.
            QFile file(golden);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(written);
        }
        EXPECT_EQ(written, readAll(golden)) << "differs from " << golden.toStdString();
    }
}

// Pins the exact bytes at both ends of the file, where the order of sections and of the keys
// inside them is easiest to see.
TEST_F(OptionManagerTest, FileBeginsWithTheFirstSectionAndEndsWithTheSecondSource)
{
    OptionManager manager(m_wizard.reader());
    const QByteArray ini = writeIni(manager, m_dir);
    // The header of the second section is part of the text, which proves that the first section
    // holds these five keys and no more.
    EXPECT_TRUE(ini.startsWith("[4DSQLSERVER]\nHOST=\nUSER=\nPWD=\nPORT=\nBIN=\n[ADABAS]\n"));
    EXPECT_TRUE(ini.endsWith("[_WZD_SOURCE_DB2]\nSOURCE2=DSN_TYPE_USERSYSTEM\nDSN2=\nFILEDSN2=\nUSER2=\nPWD2=\n"
                             "SOURCE_SAVE_PWD2=No\n"));
    EXPECT_FALSE(ini.contains("\n\n")) << "no blank lines";
    EXPECT_FALSE(ini.contains('\r'));
    // These three bytes are the UTF-8 byte order mark. With it in front, the first line would no
    // longer start with a bracket.
    EXPECT_FALSE(ini.startsWith("\xEF\xBB\xBF"));
    // value(0) yields an empty array when the section is missing, so the check fails cleanly where
    // an index would be out of range.
    EXPECT_EQ(sectionLines(ini, "_WZD_COMMON").value(0), QByteArray("RUN_IMPORT_REMOTLY=No"));
    EXPECT_TRUE(ini.contains("\n[NULL]\nEXPORTTABLES=\n"));
    EXPECT_FALSE(ini.contains("\nNULL=")) << "rows with the key NULL are never written";
}

// ---- value rules ---------------------------------------------------------

TEST_F(OptionManagerTest, ValueBeatsFieldTextWhichBeatsDefault)
{
    // Each case writes a complete file and looks for one line in it. The sources are tried in the
    // order set value, field text, default, and an empty text counts as absent at each step.
    struct Case
    {
        // Serves both as field name and as option name. The key in the file may differ, as with
        // "TDB_MSSQL_SERVER", which is written as "SERVER_NAME".
        const char* name;
        const char* field; // nullptr: no field of that name
        const char* value; // nullptr: never set
        const char* expected; // line in its section
        const char* section;
    };
    // For "FB_DIALECT" with the field "1", setting "2" writes 2, while setting nothing or an empty
    // text writes 1; an empty field falls through to the default 3. A BOOL row becomes Yes only
    // for "true" in any letter case, so "Yes" as a value is written as No, and so is an empty
    // default. Blanks around a text are kept.
    const Case cases[] = {
        {"ORACLE_SYSTEM_VIEW", nullptr, nullptr, "ORACLE_SYSTEM_VIEW=ALL", "COMMON"},
        {"ORACLE_SYSTEM_VIEW", nullptr, "DBA", "ORACLE_SYSTEM_VIEW=DBA", "COMMON"},
        {"ORACLE_SYSTEM_VIEW", nullptr, "", "ORACLE_SYSTEM_VIEW=ALL", "COMMON"},
        {"FB_DIALECT", "1", nullptr, "FB_DIALECT=1", "COMMON"},
        {"FB_DIALECT", "1", "", "FB_DIALECT=1", "COMMON"},
        {"FB_DIALECT", "1", "2", "FB_DIALECT=2", "COMMON"},
        {"FB_DIALECT", "", nullptr, "FB_DIALECT=3", "COMMON"},
        {"COLLECT_DATA_SIZE", "true", nullptr, "COLLECT_DATA_SIZE=Yes", "COMMON"},
        {"COLLECT_DATA_SIZE", "false", nullptr, "COLLECT_DATA_SIZE=No", "COMMON"},
        {"COLLECT_DATA_SIZE", nullptr, nullptr, "COLLECT_DATA_SIZE=No", "COMMON"},
        {"COLLECT_DATA_SIZE", nullptr, "Yes", "COLLECT_DATA_SIZE=No", "COMMON"},
        {"COLLECT_DATA_SIZE", nullptr, "TrUe", "COLLECT_DATA_SIZE=Yes", "COMMON"},
        {"PRECACHE_OBJECTS", nullptr, nullptr, "PRECACHE_OBJECTS=Yes", "_WZD_COMMON"},
        {"EXPORTQUERYTEXT", nullptr, nullptr, "EXPORTQUERYTEXT=SELECT * FROM ", "_WZD_COMMON"},
        {"TDB_MSSQL_SERVER", nullptr, "a=b;c", "SERVER_NAME=a=b;c", "MSSQL"},
        {"LOGICAL_FILES_PATH", nullptr, "/data/Ärger/日本", "LOGICAL_FILES_PATH=/data/Ärger/日本", "COMMON"},
        {"DATA_SIZE", " 12 ", nullptr, "DATA_SIZE= 12 ", "COMMON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + (c.value ? c.value : "(unset)"));
        // The field table belongs to the fixture, so a field left by the previous case would
        // otherwise compete with the default expected here.
        m_wizard.fields.clear();
        if (c.field)
            m_wizard.fields.insert(QLatin1String(c.name), QString::fromUtf8(c.field));
        OptionManager manager(m_wizard.reader());
        if (c.value)
            manager.setOptionValue(QLatin1String(c.name), QString::fromUtf8(c.value));
        const QByteArray ini = writeIni(manager, m_dir);
        // Compares entire lines, so a lost blank at the end of a value or an extra character makes
        // the case fail.
        EXPECT_TRUE(sectionLines(ini, c.section).contains(QByteArray(c.expected)));
    }
}

// getOptionValue reports only what setOptionValue stored. Field text and defaults enter while
// collecting, so a caller cannot learn the final file content from it.
TEST_F(OptionManagerTest, LookupsAreExactAndNeverReturnDefaultsOrFields)
{
    // The field holds "DBA" and the catalogue default is "ALL", so an empty answer shows that
    // neither source was consulted.
    m_wizard.fields.insert("ORACLE_SYSTEM_VIEW", "DBA");
    OptionManager manager(m_wizard.reader());
    EXPECT_EQ(manager.getOptionValue("ORACLE_SYSTEM_VIEW"), QString());
    manager.setOptionValue("ORACLE_SYSTEM_VIEW", "ALL");
    EXPECT_EQ(manager.getOptionValue("ORACLE_SYSTEM_VIEW"), QStringLiteral("ALL"));

    // The name in lower case matches no row: it does not overwrite the stored "ALL" and is not
    // kept under its own spelling.
    manager.setOptionValue("oracle_system_view", "DBA");
    EXPECT_EQ(manager.getOptionValue("ORACLE_SYSTEM_VIEW"), QStringLiteral("ALL"));
    EXPECT_EQ(manager.getOptionValue("oracle_system_view"), QString());

    manager.setOptionValue("NO_SUCH_OPTION", "x");
    EXPECT_EQ(manager.getOptionValue("NO_SUCH_OPTION"), QString());
    // Setting an unknown name is ignored without adding a row, so the catalogue keeps its size.
    EXPECT_EQ(manager.options().size(), 517);
}

// The rewrite is driven by the text of the field "TARGETDATABASE_TYPE" and not by the stored value
// of the same option. For the technologies in question it overrides what was set for both target
// lines.
TEST_F(OptionManagerTest, TargetLinesAreRewrittenForTechnologiesTheEngineNamesOtherwise)
{
    struct Case
    {
        const char* technology;
        const char* target;
        const char* product;
    };
    // The first five technologies have fixed replacements. The last three keep the stored texts:
    // "Oracle" needs no rewrite, "mariadb" shows that the match respects letter case, and an empty
    // field matches nothing.
    const Case cases[] = {
        {"Amazon Aurora (compatibility with MySQL)", "TARGET=Amazon Aurora", "TARGET_PRODUCT=AmazonAuroraMySQL"},
        {"Amazon Aurora (compatibility with PostgreSQL)", "TARGET=Amazon Aurora",
         "TARGET_PRODUCT=AmazonAuroraPostgreSQL"},
        {"MariaDB", "TARGET=MariaDB", "TARGET_PRODUCT=MariaDB"},
        {"Microsoft Azure SQL Database", "TARGET=MSSQL", "TARGET_PRODUCT=MSAZURESQL"},
        {"Azure Synapse Analytics", "TARGET=MSSQL", "TARGET_PRODUCT=MSAZURESQLWAREHOUSE"},
        {"Oracle", "TARGET=StoredName", "TARGET_PRODUCT=StoredProduct"},
        {"mariadb", "TARGET=StoredName", "TARGET_PRODUCT=StoredProduct"},
        {"", "TARGET=StoredName", "TARGET_PRODUCT=StoredProduct"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.technology);
        m_wizard.fields = {{"TARGETDATABASE_TYPE", QString::fromUtf8(c.technology)}};
        OptionManager manager(m_wizard.reader());
        manager.setOptionValue("TARGETDATABASE_TYPE", "StoredName");
        manager.setOptionValue("TARGETDATABASE_SUB_TYPE", "StoredProduct");
        // These two options have keys that begin with "TARGET" as well. They check that the
        // rewrite selects whole keys and not a prefix, which would have damaged both lines.
        manager.setOptionValue("TARGET_DB", "Oracle");
        manager.setOptionValue("TDB_TARGET_MSSQL_VERSION", "11.x");
        const QByteArray ini = writeIni(manager, m_dir);
        const QList<QByteArray> common = sectionLines(ini, "COMMON");
        EXPECT_TRUE(common.contains(QByteArray(c.target)));
        EXPECT_TRUE(common.contains(QByteArray(c.product)));
        EXPECT_TRUE(common.contains("TARGET_DB=Oracle")) << "TARGET_DB is no target line";
        EXPECT_TRUE(sectionLines(ini, "MSSQL").contains("TARGET_VERSION=11.x"));
        // The line feed in front and the equals sign behind limit the search to the full key, so
        // "TARGET_DB=" is not counted. Exactly one hit proves that the line is replaced and not
        // written a second time.
        EXPECT_EQ(ini.count("\nTARGET="), 1);
        EXPECT_EQ(ini.count("\nTARGET_PRODUCT="), 1);
    }
}

// ---- the written file ----------------------------------------------------

TEST_F(OptionManagerTest, RepeatedWritesAreByteIdenticalAndTruncate)
{
    // A value of 5000 characters makes the first file clearly longer than the next. If writing did
    // not truncate, its tail would remain behind the shorter content.
    m_wizard.fields.insert("DATA_SIZE", QString(5000, QLatin1Char('9')));
    OptionManager manager(m_wizard.reader());
    const QByteArray longer = writeIni(manager, m_dir);
    // The manager reads through the table, so clearing it takes effect at the next collection
    // without building a new manager.
    m_wizard.fields.clear();
    const QByteArray first = writeIni(manager, m_dir);
    const QByteArray second = writeIni(manager, m_dir);
    EXPECT_LT(first.size(), longer.size());
    EXPECT_EQ(first, second);
    // Equality with the defaults shows that collecting keeps nothing from earlier field texts:
    // once the fields are empty, the same manager returns to the catalogue defaults.
    EXPECT_EQ(first, readAll(dataPath("defaults.ini")));
}

// Covers two ways in which the file comes about, because permissions given at creation do not
// change a file that already exists.
TEST_F(OptionManagerTest, IniFileIsReadableByItsOwnerOnly)
{
    OptionManager manager(m_wizard.reader());
    manager.setIniFilePath(m_dir.path());
    const QByteArray path = QFile::encodeName(manager.iniFilePath());
    // With this mask an ordinary new file would get 0644, so the 0600 expected below has to come
    // from the writer. The mask applies to the whole process and is put back after the loop.
    const mode_t oldMask = ::umask(022);
    for (const bool olderFile : {false, true}) {
        SCOPED_TRACE(olderFile ? "replacing a file others could read" : "new file");
        if (olderFile) {
            writeTemp(m_dir, "dunmere_wzd.ini", "old");
            // Makes the older file readable by group and others, whatever mode it was created
            // with.
            ASSERT_EQ(::chmod(path.constData(), 0644), 0);
        }
        manager.putFieldValues();
        ASSERT_TRUE(manager.writeIniFile());
        struct stat info
        {
        };
        ASSERT_EQ(::stat(path.constData(), &info), 0);
        // st_mode also holds the file type; the mask keeps only the nine permission bits.
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"dunmere_wzd.ini"}) << "no temporary left";
        QFile::remove(manager.iniFilePath());
    }
    ::umask(oldMask);
}

// Failures come back as false plus a message and not as an exception. The same manager is used
// throughout, which also shows that it recovers once it has a usable path.
TEST_F(OptionManagerTest, WriteFailuresAreReturned)
{
    OptionManager manager(m_wizard.reader());
    manager.putFieldValues();
    EXPECT_FALSE(manager.writeIniFile()) << "no path set";
    EXPECT_FALSE(manager.errorString().isEmpty());

    // The directory does not exist and the manager does not create it. The message has to name the
    // full file path.
    manager.setIniFilePath(m_dir.filePath("missing/dir"));
    EXPECT_FALSE(manager.writeIniFile());
    EXPECT_TRUE(manager.errorString().contains(manager.iniFilePath()));
    EXPECT_FALSE(QFileInfo::exists(manager.iniFilePath()));

    manager.setIniFilePath(m_dir.path());
    EXPECT_TRUE(manager.writeIniFile());
    // A successful write clears the message of the failure before it, so errorString() describes
    // the latest attempt.
    EXPECT_TRUE(manager.errorString().isEmpty());

    // An empty directory gives no path at all, never one in the file-system root.
    manager.setIniFilePath(QString());
    EXPECT_TRUE(manager.iniFilePath().isEmpty());
    EXPECT_FALSE(manager.writeIniFile());
    EXPECT_FALSE(manager.errorString().isEmpty());
}

// The lines come from putFieldValues alone. Writing without it succeeds, replaces the old content
// and leaves zero bytes, so forgetting that call is not reported as an error.
TEST_F(OptionManagerTest, WriteWithoutCollectingGivesAnEmptyFile)
{
    OptionManager manager(m_wizard.reader());
    manager.setIniFilePath(m_dir.path());
    writeTemp(m_dir, "dunmere_wzd.ini", "stale content\n");
    ASSERT_TRUE(manager.writeIniFile());
    EXPECT_EQ(QFileInfo(manager.iniFilePath()).size(), 0);
}

// A break inside a value would let the rest of it be read as a header or key of its own. The
// writer removes carriage returns and line feeds and joins the parts, so "ana", "[COMMON]" and
// "NONSTOP=No" end up in one value.
TEST_F(OptionManagerTest, LineBreaksInsideValuesNeverStartANewLine)
{
    m_wizard.fields.insert("SOURCEDATABASE_USERNAME", "ana\r\n[COMMON]\nNONSTOP=No");
    OptionManager manager(m_wizard.reader());
    manager.setOptionValue("TDB_MSSQL_SERVER", "sec\nret");
    // Installed before collecting, so that the messages about changed values are caught.
    MessageCapture capture;
    const QByteArray ini = writeIni(manager, m_dir);

    EXPECT_TRUE(sectionLines(ini, "_WZD_SOURCE_DB").contains("USER=ana[COMMON]NONSTOP=No"));
    EXPECT_TRUE(sectionLines(ini, "MSSQL").contains("SERVER_NAME=secret"));
    // 47 section headers and 502 key lines make 549 line feeds; a surviving break would add to
    // that number.
    EXPECT_EQ(ini.count('\n'), 47 + 502);
    EXPECT_TRUE(capture.anyContains("SOURCEDATABASE_USERNAME"));
    EXPECT_TRUE(capture.anyContains("TDB_MSSQL_SERVER"));
    // The message names the option but must not repeat its value, since the value may be
    // confidential.
    EXPECT_FALSE(capture.anyContains("sec\nret"));
}

TEST_F(OptionManagerTest, NeitherTraceNorFileShowsAPassword)
{
    // Switches on all the application's trace categories, because a leak into a trace that is off
    // would go unnoticed.
    QLoggingCategory::setFilterRules(QStringLiteral("hollisk.*=true"));
    // "PWD" is a wizard field and also the key of several password rows. Its text is expected
    // nowhere in the file.
    m_wizard.fields.insert("PWD", "field-secret");
    OptionManager manager(m_wizard.reader());
    // Each option gets its own text, so a failure tells which of the five passwords came through.
    const QStringList secrets = {"src-secret", "src2-secret", "tgt-secret", "ora-secret", "odbc-secret"};
    manager.setOptionValue("SOURCEDATABASE_USERPASSWORD", secrets[0]);
    manager.setOptionValue("SOURCEDATABASE2_USERPASSWORD", secrets[1]);
    manager.setOptionValue("TDB_MSSQL_PASSWORD", secrets[2]);
    manager.setOptionValue("TDB_ORACLE_PASSWORD", secrets[3]);
    manager.setOptionValue("TDB_ODBC_PASSWORD", secrets[4]);

    MessageCapture capture;
    const QByteArray ini = writeIni(manager, m_dir);
    // Filter rules apply to the whole process, so the quiet ones are restored before the following
    // tests run.
    QLoggingCategory::setFilterRules(QLatin1String(optionstest::kQuietTraces));

    EXPECT_TRUE(capture.anyContains("TDB_MSSQL_PASSWORD")) << "the trace names every row";
    // Proves that the trace printed a mask; without this check, a trace that skipped values
    // altogether would also pass.
    EXPECT_TRUE(capture.anyContains("***"));
    for (const QString& secret : secrets) {
        EXPECT_FALSE(capture.anyContains(secret)) << secret.toStdString();
        EXPECT_FALSE(ini.contains(secret.toUtf8())) << "the file holds " << secret.toStdString();
    }
    EXPECT_FALSE(ini.contains("field-secret"));
    // The keys stay, empty: the engine takes the source password from its command line.
    EXPECT_TRUE(sectionLines(ini, "_WZD_SOURCE_DB").contains("PWD="));
    EXPECT_TRUE(sectionLines(ini, "_WZD_SOURCE_DB2").contains("PWD2="));
    EXPECT_TRUE(sectionLines(ini, "MSSQL").contains("PWD="));
    EXPECT_TRUE(sectionLines(ini, "ODBC").contains("PWD="));
    // "SOURCE_SAVE_PWD" contains "PWD" in its key but is a BOOL row, so it keeps its normal text
    // and is not emptied.
    EXPECT_TRUE(sectionLines(ini, "_WZD_SOURCE_DB").contains("SOURCE_SAVE_PWD=No")) << "flags are no passwords";
}

// ---- catalogues that are not the built-in one -----------------------------

TEST_F(OptionManagerTest, MissingCatalogueGivesAnEmptyIniFile)
{
    // A catalogue that cannot be opened is not fatal: there are no rows, setting an option has no
    // effect, and writing still succeeds with an empty file.
    OptionManager manager(m_wizard.reader(), m_dir.filePath("absent.xml"));
    EXPECT_TRUE(manager.options().isEmpty());
    manager.setOptionValue("ORACLE_SYSTEM_VIEW", "DBA");
    EXPECT_EQ(manager.getOptionValue("ORACLE_SYSTEM_VIEW"), QString());
    EXPECT_EQ(writeIni(manager, m_dir), QByteArray());
    EXPECT_TRUE(QFileInfo::exists(manager.iniFilePath()));
}

TEST_F(OptionManagerTest, OddCatalogueRowsAreKeptAsTheyCome)
{
    const QString path = writeTemp(m_dir, "odd.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<Catalogue>
<!-- rows before the WzdOptions element are ignored --><Ignored><Option wzdName="BEFORE_ROOT" iniSection="S" iniName="K"/></Ignored>
<WzdOptions>
  <Option wzdName="NO_ATTRIBUTES"/>
  <Option wzdName="ODD_TYPE" dataType="bool" defaultValue="TRUE" iniSection="S" iniName="ODD"/>
  <Option wzdName="DUP" dataType="STR" defaultValue="first" iniSection="S" iniName="DUP1"/>
  <Group><Option wzdName="DUP" dataType="STR" defaultValue="second" iniSection="S" iniName="DUP2"/></Group>
  <Option wzdName="NULL_SECTION" dataType="STR" defaultValue="x" iniSection="NULL" iniName="KEY"/>
  <Option wzdName="HIDDEN" dataType="STR" defaultValue="x" iniSection="S" iniName="NULL"/>
</WzdOptions>
</Catalogue>
)");
    // The capture starts before the manager exists, so messages given while the catalogue is read
    // are collected as well.
    MessageCapture capture;
    OptionManager manager(m_wizard.reader(), path);
    // Six rows remain: the one ahead of "WzdOptions" is left out, while the one nested in "Group"
    // counts like a direct child.
    ASSERT_EQ(manager.options().size(), 6);
    // Absent attributes become empty strings and not the text "NULL", so this row is written, with
    // an empty section and an empty key.
    const WzdOption& bare = manager.options().at(0);
    EXPECT_EQ(bare.wzdName, QStringLiteral("NO_ATTRIBUTES"));
    EXPECT_TRUE(bare.dataType.isEmpty() && bare.defaultValue.isEmpty() && bare.cmdLineName.isEmpty() &&
                bare.iniSection.isEmpty() && bare.iniName.isEmpty());
    EXPECT_TRUE(capture.anyContains("ODD_TYPE"));
    EXPECT_TRUE(capture.anyContains("DUP"));

    manager.setOptionValue("DUP", "set");
    EXPECT_EQ(manager.getOptionValue("DUP"), QStringLiteral("set"));
    // Index 3 is the second "DUP", after "NO_ATTRIBUTES", "ODD_TYPE" and the first "DUP".
    EXPECT_EQ(manager.options().at(3).value, QString()) << "the first row of a name takes the value";

    // The sections are sorted, so the empty name comes first. "ODD" stays "TRUE" because the type
    // "bool" in lower case is not treated as BOOL and the text passes unchanged. The second "DUP"
    // falls back to its own default, and "HIDDEN" is missing because its key is "NULL".
    EXPECT_EQ(writeIni(manager, m_dir), QByteArray("[]\n=\n"
                                                   "[NULL]\nKEY=x\n"
                                                   "[S]\nODD=TRUE\nDUP1=set\nDUP2=second\n"));
}

// The tag of row "C" is never closed, so the parser stops at the next angle bracket. "C" does not
// count as a complete row and "D" is never reached, while "A" and "B" are kept. Callers that need
// to know about the fault have to look at errorString().
TEST_F(OptionManagerTest, MalformedCatalogueKeepsTheRowsBeforeTheFault)
{
    const QString path = writeTemp(m_dir, "broken.xml", R"(<?xml version="1.0"?>
<WzdOptions>
  <Option wzdName="A" dataType="STR" defaultValue="1" iniSection="S" iniName="A"/>
  <Option wzdName="B" dataType="STR" defaultValue="2" iniSection="S" iniName="B"/>
  <Option wzdName="C" dataType="STR" defaultValue="3" iniSection="S" iniName="C"
  <Option wzdName="D" dataType="STR" defaultValue="4" iniSection="S" iniName="D"/>
</WzdOptions>
)");
    XmlOptionReader reader(path);
    const QList<WzdOption>& rows = reader.parseOptionFile();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].wzdName, QStringLiteral("B"));
    EXPECT_FALSE(reader.errorString().isEmpty());

    // Without a "WzdOptions" element no row counts, even though the document itself is well
    // formed.
    const QString noRoot = writeTemp(m_dir, "noroot.xml", "<Options><Option wzdName=\"A\"/></Options>");
    XmlOptionReader other(noRoot);
    EXPECT_TRUE(other.parseOptionFile().isEmpty());
}

// ---- the real wizard ------------------------------------------------------

// registerField is protected; pages register their own fields.
class FieldPage : public QWizardPage
{
public:
    // Widens the access only; the value is still read from the widget's default property, the text
    // of a line edit or the checked state of a check box.
    void addField(const QString& name, QWidget* widget) { registerField(name, widget); }
};

// Uses real widgets in place of the field table, to prove that wizardFieldReader turns wizard
// fields into the texts the manager expects.
TEST(OptionManagerWizard, ReadsTheFieldsOfARealWizard)
{
    // QApplication keeps a reference to argc and uses argv while it lives, so both are declared
    // before it and outlive it.
    int argc = 1;
    char name[] = "options_tests";
    char* argv[] = {name, nullptr};
    // Has to exist before the first widget is created. As a local object it is destroyed last
    // among the Qt objects here, after the wizard.
    QApplication app(argc, argv);

    QWizard wizard;
    // The wizard takes ownership through addPage, and the layout makes the widgets children of the
    // page, so none of them is deleted by hand.
    auto* page = new FieldPage;
    auto* dsn = new QLineEdit(QStringLiteral("Inventory"));
    auto* savePassword = new QCheckBox;
    savePassword->setChecked(true);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(dsn);
    layout->addWidget(savePassword);
    wizard.addPage(page);
    page->addField(QStringLiteral("SOURCEDATABASE_DSN"), dsn);
    page->addField(QStringLiteral("SOURCEDATABASE_SAVE_USERPASSWORD"), savePassword);

    QTemporaryDir dir;
    // The reader works on this wizard, which is declared earlier and therefore still exists
    // whenever the manager collects.
    OptionManager manager(OptionManager::wizardFieldReader(&wizard));
    manager.setIniFilePath(dir.path());
    // Silences messages during collection. A lambda without captures converts to the plain
    // function pointer that Qt wants.
    QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    manager.putFieldValues();
    qInstallMessageHandler(previous);
    ASSERT_TRUE(manager.writeIniFile());
    const QByteArray ini = readAll(manager.iniFilePath());
    EXPECT_TRUE(sectionLines(ini, "_WZD_SOURCE_DB").contains("DSN=Inventory"));
    // The ticked box arrives as a bool and has to come out as "true" to be written as Yes; an
    // unexpected spelling would give No.
    EXPECT_TRUE(sectionLines(ini, "_WZD_SOURCE_DB").contains("SOURCE_SAVE_PWD=Yes"));
}

} // namespace
