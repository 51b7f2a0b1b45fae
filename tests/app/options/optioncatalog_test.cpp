// The built-in option catalogue: its figures, the rows given by name, and
// the agreement with the target-directions catalogue.

#include "app/optionmanager.h"
#include "app/xmloptionreader.h"
#include "app/xmltargetreader.h"
#include "testsupport.h"

#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

namespace {

using optionstest::readAll;

// Parses the catalogue on the first call and gives later callers the same list. The reader is
// static as well, so a list that it owns stays alive together with the reference. Tests share
// these rows and must treat them as read-only.
const QList<WzdOption>& builtInRows()
{
    static XmlOptionReader reader(QLatin1String(OptionManager::kBuiltInCatalog));
    static const QList<WzdOption>& rows = reader.parseOptionFile();
    return rows;
}

// Scans from the top with a case-sensitive compare and returns the first match, or nullptr when
// there is none. The pointer stays valid for the whole run because it points into the static list.
const WzdOption* findRow(const QString& name)
{
    for (const WzdOption& row : builtInRows()) {
        if (row.wzdName == name)
            return &row;
    }
    return nullptr;
}

// These totals are a fingerprint of the whole catalogue: adding, removing or retyping one row
// changes at least one of them, and the INI test below depends on the same numbers.
TEST(OptionCatalog, HasTheFiguresOfTheBuiltInCatalogue)
{
    const QList<WzdOption>& rows = builtInRows();
    // This is an ASSERT because the checks after the loop read rows.first(), which needs a list
    // that is not empty.
    ASSERT_EQ(rows.size(), 517);

    QMap<QString, int> types;
    // The counters add up comparison results, where true counts as 1 and false as 0.
    int withoutSwitch = 0, emptyDefault = 0, neverWritten = 0;
    QSet<QString> names;
    for (const WzdOption& row : rows) {
        ++types[row.dataType];
        // "NULL" is a four-letter text in the catalogue meaning that there is no switch. It is
        // neither an empty string nor a null QString, so isEmpty() would not find these rows.
        withoutSwitch += row.cmdLineName == QLatin1String("NULL");
        emptyDefault += row.defaultValue.isEmpty();
        neverWritten += row.iniName == QLatin1String("NULL");
        EXPECT_TRUE(row.enabled) << row.wzdName.toStdString();
        EXPECT_FALSE(row.wzdName.isEmpty());
        // Parsing fills defaultValue but leaves value empty; value is where setOptionValue later
        // puts what was set.
        EXPECT_TRUE(row.value.isEmpty());
        names.insert(row.wzdName);
    }
    // The four counts add up to all rows: 333 + 135 + 48 + 1 = 517. Comparing whole maps also
    // fails on a data type that is not listed here, such as one in lower case.
    EXPECT_EQ(types, (QMap<QString, int>{{"STR", 333}, {"BOOL", 135}, {"INT", 48}, {"UINT", 1}}));
    EXPECT_EQ(withoutSwitch, 350);
    EXPECT_EQ(emptyDefault, 284);
    // The remaining 517 - 15 = 502 rows are the key lines that the INI file test expects.
    EXPECT_EQ(neverWritten, 15);
    // The set drops repeated names, so its size equals the row count only when no name occurs
    // twice. Lookups by name depend on this, as they stop at the first match.
    EXPECT_EQ(names.size(), 517) << "wizard names are unique";
    EXPECT_EQ(rows.first().wzdName, QStringLiteral("RUN_IMPORT_REMOTLY"));
}

// Builds the 15 expected names from 14 object kinds plus the summary. "TABLES", for example,
// becomes "EXPORTTABLES_COUNT".
TEST(OptionCatalog, RowsWithoutKeyAreTheObjectCountersAndTheSummary)
{
    QStringList expected;
    for (const char* kind :
         {"TABLES", "VIEWS", "SYNONYMS", "USERACCOUNTS", "SEQUENCES", "STOREDPROCEDURES", "FUNCTIONS", "TRIGGERS",
          "PACKAGES", "USERDEFINEDTYPES", "EXCEPTIONS", "EVENTS", "JAVA", "MACROS"})
        expected << QStringLiteral("EXPORT%1_COUNT").arg(QLatin1String(kind));
    // The summary comes last because the lists are compared element by element, so the order in
    // the catalogue counts too.
    expected << QStringLiteral("EXPORT_OBJECTS_SUMMARY");

    QStringList found;
    for (const WzdOption& row : builtInRows()) {
        if (row.iniName == QLatin1String("NULL")) {
            found << row.wzdName;
            // A row with the key "NULL" also lies in the section "NULL". The reverse does not
            // hold: that section has 30 rows, and the other 15 carry real keys and do get written.
            EXPECT_EQ(row.iniSection, QStringLiteral("NULL"));
        }
    }
    EXPECT_EQ(found, expected);
}

// Writes a file from defaults alone, then compares it with both the fixed table and the parsed
// rows. A difference thus shows whether the catalogue changed or the writer dropped or moved a
// line.
TEST(OptionCatalog, SectionsAndLineCountsOfTheWrittenIniFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // This reader answers every field name with an empty text, so no wizard input takes part and
    // the defaults apply.
    OptionManager manager([](const QString&) { return QString(); });
    // The path set here is a directory. The manager adds the file name itself, so the test reads
    // the file back through iniFilePath().
    manager.setIniFilePath(dir.path());
    // Collecting has to come before writing: writeIniFile puts out what putFieldValues gathered,
    // and without this call the file would be empty.
    manager.putFieldValues();
    ASSERT_TRUE(manager.writeIniFile()) << manager.errorString().toStdString();

    // Rows per section (lines written plus those with the key "NULL").
    QMap<QString, int> rowsPerSection;
    // operator[] creates a missing section with the count 0 before it is incremented.
    for (const WzdOption& row : builtInRows())
        ++rowsPerSection[row.iniSection];

    // The order is that of the file: sections sorted by character code, not in catalogue order.
    // The digit of "4DSQLSERVER" sorts before the letters, and the underscore of "_WZD_COMMON"
    // after the capitals. The counts include rows that are not written, so the 47 entries add up
    // to 517.
    const QList<QPair<QString, int>> expected = {
        {"4DSQLSERVER", 5},
        {"ADABAS", 5},
        {"ANTS", 6},
        {"CACHE", 3},
        {"COMMON", 38},
        {"CS", 9},
        {"DATA", 24},
        {"DB2", 21},
        {"DDL", 48},
        {"ENTERPRISEDB", 12},
        {"GREENPLUM", 12},
        {"HIRDB", 22},
        {"HPNONSTOP", 17},
        {"INFORMIX", 7},
        {"INGRES", 14},
        {"JAVA", 2},
        {"JPL", 2},
        {"MARIA", 1},
        {"MSSQL", 14},
        {"MYSQL", 14},
        {"NEOVIEW", 12},
        {"NETEZZA", 12},
        {"NULL", 30},
        {"NUODB", 5},
        {"ODBC", 3},
        {"OPTIMIZATION", 1},
        {"ORACLE", 26},
        {"PASCAL", 1},
        {"PBSCRIPTS", 3},
        {"PERVASIVE", 9},
        {"POSTGRE", 12},
        {"PROGRESS4GL", 1},
        {"SAPHANA", 21},
        {"SEABASE", 7},
        {"SOLID", 6},
        {"SYBASE", 9},
        {"TERADATA", 3},
        {"UNIX", 1},
        {"VBNET", 2},
        {"VERTICAANALYTICDATABASE", 9},
        {"VPOSTGRES", 12},
        {"WINDOWS", 1},
        {"_WZD_COMMON", 38},
        {"_WZD_DATA", 3},
        {"_WZD_DDL", 2},
        {"_WZD_SOURCE_DB", 6},
        {"_WZD_SOURCE_DB2", 6},
    };

    // A text that ends in a line feed splits into one extra empty element at the end. The check
    // below needs that element, and the loop stops one short of it.
    const QList<QByteArray> lines = readAll(manager.iniFilePath()).split('\n');
    ASSERT_TRUE(lines.last().isEmpty()) << "the file ends with a line feed";
    QList<QPair<QString, int>> written; // section -> key lines in file order
    int keyLines = 0;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        if (line.startsWith('[')) {
            ASSERT_TRUE(line.endsWith(']'));
            // Cuts off both brackets: "[DB2]" has 5 characters, and mid(1, 3) leaves "DB2". The
            // count starts at 0 and grows with the key lines that follow.
            written.append({QString::fromUtf8(line.mid(1, line.size() - 2)), 0});
        } else {
            // A key line ahead of the first header has no section to be counted in, and last()
            // needs an entry to work on.
            ASSERT_FALSE(written.isEmpty());
            // A blank line or a value that spilled onto a second line without an equals sign would
            // fail here.
            ASSERT_TRUE(line.contains('=')) << line.toStdString();
            ++written.last().second;
            ++keyLines;
        }
    }
    EXPECT_EQ(written.size(), 47);
    EXPECT_EQ(keyLines, 502);
    // Repeats the size check as an ASSERT, because the loop below uses one index for both lists
    // and would run past the shorter one.
    ASSERT_EQ(written.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].first.toStdString());
        EXPECT_EQ(written[i].first, expected[i].first);
        // value() gives 0 for a section that the catalogue lacks, so a missing section shows up as
        // a wrong count.
        EXPECT_EQ(rowsPerSection.value(expected[i].first), expected[i].second);
        // Only the section "NULL" has rows that are left out: 30 rows minus 15 gives 15 lines. In
        // the other sections the lines equal the rows, so "DB2" has 21 of each.
        const int neverWritten = expected[i].first == QLatin1String("NULL") ? 15 : 0;
        EXPECT_EQ(written[i].second, expected[i].second - neverWritten);
    }
}

// One expected catalogue row in plain literals. A test that allows it may set dataType,
// defaultValue or cmdLineName to nullptr for "not checked"; the name, section and key are needed
// in every case. An empty string is a real expectation, namely an empty attribute.
struct SpelledRow
{
    const char* wzdName;
    const char* dataType;
    const char* defaultValue;
    const char* cmdLineName;
    const char* iniSection;
    const char* iniName;
};

// Rows whose every attribute is fixed by name, in catalogue order per section.
const SpelledRow kSpelledRows[] = {
    {"RUN_IMPORT_REMOTLY", "BOOL", "FALSE", "IMPS", "_WZD_COMMON", "RUN_IMPORT_REMOTLY"},
    {"AUTOSTARTIMPORT", "BOOL", "FALSE", "NULL", "_WZD_COMMON", "AUTOSTART_IMPORT"},
    {"GCMD", "INT", "OFR_WINDOWS", "GCMD", "_WZD_COMMON", "GCMD"},
    {"PRECACHE_OBJECTS", "BOOL", "TRUE", "NULL", "_WZD_COMMON", "PRECACHE_OBJECTS"},
    {"PRECACHE_TABLES_COUNT", "STR", "21", "NULL", "_WZD_COMMON", "PRECACHE_TABLES_COUNT"},
    {"OBJECTNAMENOTALLOWEDCHARACTERSINFIRSTPOSITION_WZD", "STR", "", "NULL", "_WZD_COMMON",
     "REPLACE_NOT_ALLOWED_CHARS_FPOS"},
    {"OBJECTNAMENOTALLOWEDCHARSINSUBSEQUENTPOSITION_WZD", "STR", "", "NULL", "_WZD_COMMON",
     "REPLACE_NOT_ALLOWED_CHARS"},
    {"OBJECTNAMEREPLACERESERVEDWORDS_WZD", "BOOL", "TRUE", "NULL", "_WZD_COMMON", "REPLACE_RESERVED_WORDS"},
    {"TDB_DEFAULT_OUTFORMAT", "BOOL", "TRUE", "NULL", "_WZD_COMMON", "TDB_DEFAULT_OUTFORMAT"},
    {"STARTROW", "STR", "1", "SROW", "_WZD_COMMON", "STARTROW"},
    {"ROWSCOUNT", "STR", "", "CNROWS", "_WZD_COMMON", "ROWSCOUNT"},
    {"PREFETCHCOUNT", "STR", "1000", "R", "_WZD_COMMON", "PREFETCHROWS"},
    {"RPTFILENAME", "STR", "reports", "RPT", "_WZD_COMMON", "RPT"},
    {"LOGFILENAME", "STR", "dunmere.log", "LOG", "_WZD_COMMON", "LOG"},
    {"TRACEMODE", "UINT", "", "TRACE", "_WZD_COMMON", "TRACE"},
    {"USELAUNCH", "BOOL", "TRUE", "NULL", "_WZD_COMMON", "USELAUNCH"},
    {"DIVIDEDATAFILE", "BOOL", "FALSE", "NULL", "_WZD_COMMON", "DIVIDE_DATA_FILE_INTO_PARTS"},
    {"SELECTED_PROJECT", "STR", "", "NULL", "_WZD_COMMON", "SELECTED_PROJECT"},
    {"TARGETDATABASE_SAVE_USERPASSWORD", "BOOL", "FALSE", "NULL", "_WZD_COMMON", "TARGET_SAVE_PWD"},
    {"GENERATEIMPORTSCRIPTS", "BOOL", "TRUE", "NOCMD", "_WZD_COMMON", "GENERATE_IMPORT_SCRIPTS"},
    {"EXPORTDATA", "BOOL", "FALSE", "NODDL", "_WZD_COMMON", "EXPORT_DATA"},
    {"EXPORTDDL", "BOOL", "TRUE", "DDL", "_WZD_COMMON", "GENERATE_DDL_SCRIPTS"},
    {"READ_DDL", "STR", "", "NULL", "_WZD_COMMON", "READ_DDL_SCRIPTS"},
    {"EXPORTALLOBJECTS", "BOOL", "FALSE", "NULL", "_WZD_COMMON", "EXPORT_ALL_OBJECTS"},
    {"EXPORT_DBO_TMPLT_TABLES", "STR", "*", "T", "_WZD_COMMON", "EXPORT_DBO_TMPLT_TABLES"},
    {"EXPORT_DBO_TMPLT_VIEWS", "STR", "*", "V", "_WZD_COMMON", "EXPORT_DBO_TMPLT_VIEWS"},
    {"EXPORT_DBO_TMPLT_SYNONYMS", "STR", "*", "SN", "_WZD_COMMON", "EXPORT_DBO_TMPLT_SYNONYMS"},
    {"EXPORT_DBO_TMPLT_STOREDPROCEDURES", "STR", "*", "SP", "_WZD_COMMON", "EXPORT_DBO_TMPLT_STOREDPROCEDURES"},
    {"EXPORT_DBO_TMPLT_TRIGGERS", "STR", "*", "TG", "_WZD_COMMON", "EXPORT_DBO_TMPLT_TRIGGERS"},
    {"EXPORT_DBO_TMPLT_PACKAGES", "STR", "*", "PKG", "_WZD_COMMON", "EXPORT_DBO_TMPLT_PACKAGES"},
    {"EXPORT_DBO_TMPLT_USER_ACCOUNTS", "STR", "*", "UA", "_WZD_COMMON", "EXPORT_DBO_TMPLT_USER_ACCOUNTS"},
    {"EXPORT_DBO_TMPLT_SEQUENCES", "STR", "*", "SQ", "_WZD_COMMON", "EXPORT_DBO_TMPLT_SEQUENCES"},
    {"EXPORT_DBO_TMPLT_EXCEPTIONS", "STR", "*", "SQ", "_WZD_COMMON", "EXPORT_DBO_TMPLT_EXCEPTIONS"},
    {"EXPORT_DBO_TMPLT_EVENTS", "STR", "*", "SQ", "_WZD_COMMON", "EXPORT_DBO_TMPLT_EVENTS"},
    {"USEQUERYFOREXPORT", "BOOL", "FALSE", "NULL", "_WZD_COMMON", "USE_QUERY_FOR_EXPORT"},
    {"EXPORTQUERYFROMFILE", "BOOL", "FALSE", "NULL", "_WZD_COMMON", "EXPORT_QUERY_FROM_FILE"},
    {"EXPORTQUERYTEXT", "STR", "SELECT * FROM ", "SF", "_WZD_COMMON", "EXPORTQUERYTEXT"},
    {"EXPORTQUERYFILE", "STR", "", "SF", "_WZD_COMMON", "EXPORTQUERYFILE"},
    {"SOURCEDATABASE_DSN_TYPE", "INT", "DSN_TYPE_USERSYSTEM", "NULL", "_WZD_SOURCE_DB", "SOURCE"},
    {"SOURCEDATABASE_DSN", "STR", "", "D", "_WZD_SOURCE_DB", "DSN"},
    {"SOURCEDATABASE_DSN_FILE", "STR", "", "D", "_WZD_SOURCE_DB", "FILEDSN"},
    {"SOURCEDATABASE_USERNAME", "STR", "", "U", "_WZD_SOURCE_DB", "USER"},
    {"SOURCEDATABASE_USERPASSWORD", "STR", "", "P", "_WZD_SOURCE_DB", "PWD"},
    {"SOURCEDATABASE_SAVE_USERPASSWORD", "BOOL", "FALSE", "NULL", "_WZD_SOURCE_DB", "SOURCE_SAVE_PWD"},
    {"SOURCEDATABASE2_DSN_TYPE", "INT", "DSN_TYPE_USERSYSTEM", "NULL", "_WZD_SOURCE_DB2", "SOURCE2"},
    {"SOURCEDATABASE2_DSN", "STR", "", "D2", "_WZD_SOURCE_DB2", "DSN2"},
    {"SOURCEDATABASE2_DSN_FILE", "STR", "", "D2", "_WZD_SOURCE_DB2", "FILEDSN2"},
    {"SOURCEDATABASE2_USERNAME", "STR", "", "U2", "_WZD_SOURCE_DB2", "USER2"},
    {"SOURCEDATABASE2_USERPASSWORD", "STR", "", "P2", "_WZD_SOURCE_DB2", "PWD2"},
    {"SOURCEDATABASE2_SAVE_USERPASSWORD", "BOOL", "FALSE", "NULL", "_WZD_SOURCE_DB2", "SOURCE_SAVE_PWD2"},
    {"USE_DATETIMEFORMAT", "BOOL", "FALSE", "NULL", "_WZD_DATA", "USE_DATETIME_FORMAT"},
    {"USE_DATEFORMAT", "BOOL", "FALSE", "NULL", "_WZD_DATA", "USE_DATE_FORMAT"},
    {"USE_TIMEFORMAT", "BOOL", "FALSE", "NULL", "_WZD_DATA", "USE_TIME_FORMAT"},
    {"CHANGE_COLUMNNAMECASE", "BOOL", "FALSE", "NULL", "_WZD_DDL", "CHANGE_COLUMNNAMECASE"},
    {"USE_STATEMENTDELIMITER", "BOOL", "FALSE", "NULL", "_WZD_DDL", "USE_STATEMENT_DELIMITER"},
};

// Checks in two directions. The maps prove that the wizard sections hold no row beyond the 55 in
// the table, and the loop then compares the attributes of each row in the table.
TEST(OptionCatalog, WizardSectionsHoldExactlyTheirRowsInOrder)
{
    // Each list keeps the order in which names were appended, so a table row out of catalogue
    // order fails the comparison. An additional section beginning with "_WZD_" fails as well, as a
    // key that the expected map lacks.
    QMap<QString, QStringList> expected, found;
    for (const SpelledRow& row : kSpelledRows)
        expected[QLatin1String(row.iniSection)] << QLatin1String(row.wzdName);
    for (const WzdOption& row : builtInRows()) {
        if (row.iniSection.startsWith(QLatin1String("_WZD_")))
            found[row.iniSection] << row.wzdName;
    }
    EXPECT_EQ(found, expected);

    for (const SpelledRow& row : kSpelledRows) {
        SCOPED_TRACE(row.wzdName);
        const WzdOption* option = findRow(QLatin1String(row.wzdName));
        // The pointer is dereferenced below, so a missing row has to end the test here. The trace
        // set above names the row in the failure message.
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(option->dataType, QLatin1String(row.dataType));
        EXPECT_EQ(option->defaultValue, QLatin1String(row.defaultValue));
        EXPECT_EQ(option->cmdLineName, QLatin1String(row.cmdLineName));
        EXPECT_EQ(option->iniSection, QLatin1String(row.iniSection));
        EXPECT_EQ(option->iniName, QLatin1String(row.iniName));
    }
}

// Unlike the wizard sections, these sections are only sampled: the test proves that the listed
// rows exist with these attributes and does not notice further rows.
TEST(OptionCatalog, RowsFedByThePagesAndNamedExamples)
{
    // nullptr: any switch.
    const SpelledRow rows[] = {
        {"FB_DIALECT", "INT", "3", nullptr, "COMMON", "FB_DIALECT"},
        {"LOGICAL_FILES_PATH", "STR", "", nullptr, "COMMON", "LOGICAL_FILES_PATH"},
        {"ORACLE_SYSTEM_VIEW", "STR", "ALL", nullptr, "COMMON", "ORACLE_SYSTEM_VIEW"},
        {"COLLECT_DATA_SIZE", "BOOL", "", nullptr, "COMMON", "COLLECT_DATA_SIZE"},
        {"DATA_SIZE", "STR", "", nullptr, "COMMON", "DATA_SIZE"},
        {"TARGETDATABASE_TYPE", "INT", "TDBT_DB2LUW", "TARGET", "COMMON", "TARGET"},
        {"TARGETDATABASE_SUB_TYPE", "INT", "TDBST_UNKNOWN", "TPROD", "COMMON", "TARGET_PRODUCT"},
        {"TARGET_DB", "STR", "MSSQL", nullptr, "COMMON", "TARGET_DB"},
        {"IMPORT_ORDER", "INT", "IMPORD_CLEAN", "IMPORD", "COMMON", "IMPORT_ORDER"},
        {"NONSTOP", "BOOL", "TRUE", "NSTOP", "COMMON", "NONSTOP"},
        {"SHELL_LOCATION", "STR", "/bin/sh", nullptr, "UNIX", "SHELL_LOCATION"},
        {"REFCUR_NAME_FOR_RESULT_SETS", "STR", "Dunmere.ref_cur", nullptr, "DDL", "REFCUR_NAME_FOR_RESULT_SETS"},
        {"DATETIME_FORMAT", "STR", "YYYY-MM-DD HH24:MI:SS.FFF", nullptr, "DATA", "DATETIME_FORMAT"},
        {"TDB_ORACLE_ADV_SQLLOADER", "STR", "sqlldr", "NULL", "ORACLE", "SQLLOADER"},
        {"TDB_MSSQL_ADV_BATCH_SIZE", nullptr, "1000", "NULL", "MSSQL", "BATCH_SIZE"},
        {"TDB_TARGET_MSSQL_VERSION", "INT", "MSSQL_2005", "TVER", "MSSQL", "TARGET_VERSION"},
        {"TDB_TARGET_MARIA_VERSION", "INT", nullptr, "TVER", "MARIA", "TARGET_VERSION"},
        {"PROJECTFILE", nullptr, nullptr, "PRJF", "NULL", "PROJECTFILE"},
        {"EXPORTTABLES", nullptr, nullptr, nullptr, "NULL", "EXPORTTABLES"},
        {"EXPORTSTOREDPROCEDURES", nullptr, nullptr, nullptr, "NULL", "EXPORTSTOREDPROCEDURE"},
        {"EXPORTMACROS", nullptr, nullptr, nullptr, "NULL", "EXPORTMACROS"},
        {"TDB_MSSQL_SERVER", "STR", nullptr, "TH", "MSSQL", "SERVER_NAME"},
        {"TDB_MSSQL_DATABASE", "STR", nullptr, "TD", "MSSQL", "DATABASE"},
        {"TDB_MSSQL_USERNAME", "STR", nullptr, "TU", "MSSQL", "USER"},
        {"TDB_MSSQL_PASSWORD", "STR", nullptr, "TP", "MSSQL", "PWD"},
        {"TDB_MSSQL_PORT", "STR", nullptr, "NULL", "MSSQL", "PORT"},
    };
    for (const SpelledRow& row : rows) {
        SCOPED_TRACE(row.wzdName);
        const WzdOption* option = findRow(QLatin1String(row.wzdName));
        ASSERT_NE(option, nullptr);
        // A null type or default is skipped in the same way as a null switch. For
        // "TDB_TARGET_MARIA_VERSION" the type and switch are compared but the default is not, so
        // that default can change without touching this test.
        if (row.dataType) {
            EXPECT_EQ(option->dataType, QLatin1String(row.dataType));
        }
        if (row.defaultValue) {
            EXPECT_EQ(option->defaultValue, QLatin1String(row.defaultValue));
        }
        if (row.cmdLineName) {
            EXPECT_EQ(option->cmdLineName, QLatin1String(row.cmdLineName));
        }
        // Section and key are compared for each row, since together they decide where the option
        // lands in the file.
        EXPECT_EQ(option->iniSection, QLatin1String(row.iniSection));
        EXPECT_EQ(option->iniName, QLatin1String(row.iniName));
    }
}

// Walks the catalogue rather than a table, so a newly added target row is held to the rules
// without an edit here, provided that its section is in the set below.
TEST(OptionCatalog, TargetRowsFollowTheNamingRules)
{
    // Sections such as "COMMON" or "DDL" stay out because their rows do not carry the "TDB_"
    // prefix. A new target section has to be added here, or its rows are passed over.
    const QSet<QString> targetSections = {"ORACLE",       "DB2",         "SAPHANA",
                                          "HIRDB",        "MSSQL",       "INFORMIX",
                                          "SEABASE",      "NUODB",       "SYBASE",
                                          "ODBC",         "CACHE",       "PERVASIVE",
                                          "MYSQL",        "INGRES",      "POSTGRE",
                                          "VPOSTGRES",    "NETEZZA",     "GREENPLUM",
                                          "ENTERPRISEDB", "ANTS",        "SOLID",
                                          "ADABAS",       "4DSQLSERVER", "NEOVIEW",
                                          "HPNONSTOP",    "TERADATA",    "VERTICAANALYTICDATABASE",
                                          "MARIA"};
    // Maps an INI key to the command-line switch that goes with it. Three spellings of the server
    // key share "TH". "PORT" is listed with "NULL", the same result that an unlisted key gets.
    const QMap<QString, QString> switchOfKey = {
        {"HOST", "TH"}, {"SERVER_NAME", "TH"}, {"SERVICE_NAME", "TH"}, {"DATABASE", "TD"},
        {"USER", "TU"}, {"PWD", "TP"},         {"PORT", "NULL"},       {"TARGET_VERSION", "TVER"}};
    int versionRows = 0;
    for (const WzdOption& row : builtInRows()) {
        if (!targetSections.contains(row.iniSection))
            continue;
        SCOPED_TRACE(row.wzdName.toStdString());
        EXPECT_TRUE(row.wzdName.startsWith(QLatin1String("TDB_")));
        // A version row is recognised by its key. Its name has the target in the middle, as in
        // "TDB_TARGET_MSSQL_VERSION", so the "_ADV_" rule for name endings is not applied to it.
        if (row.iniName == QLatin1String("TARGET_VERSION")) {
            ++versionRows;
            EXPECT_TRUE(row.wzdName.startsWith(QLatin1String("TDB_TARGET_")));
            EXPECT_TRUE(row.wzdName.endsWith(QLatin1String("_VERSION")));
            EXPECT_EQ(row.dataType, QStringLiteral("INT"));
        } else if (row.wzdName.contains(QLatin1String("_ADV_"))) {
            // The name of an advanced option ends in an underscore and its key:
            // "TDB_MSSQL_ADV_BATCH_SIZE" has the key "BATCH_SIZE".
            EXPECT_TRUE(row.wzdName.endsWith(QLatin1Char('_') + row.iniName));
        }
        // The switch depends on the key alone, not on the section. "SERVER_NAME" expects "TH"
        // while "BATCH_SIZE" is not in the map and expects "NULL".
        if (switchOfKey.contains(row.iniName))
            EXPECT_EQ(row.cmdLineName, switchOfKey.value(row.iniName));
        else
            EXPECT_EQ(row.cmdLineName, QStringLiteral("NULL"));
    }
    // Counting guards the loop itself: if the key were renamed, no row would enter the version
    // branch and its checks would pass without running.
    EXPECT_EQ(versionRows, 24);
}

// Ties the two catalogues together: the option names that a target direction lists are looked up
// as wizard names here. A name without a row could not be stored, as setOptionValue ignores
// unknown names.
TEST(OptionCatalog, EveryOptionOfTheTargetDirectionsFindsItsRow)
{
    // Directions whose engine options the option catalogue does not carry.
    const QSet<QString> notCarried = {"GBase", "Amazon Redshift", "Splice Machine", "Snowflake"};
    QList<TargetDirection> directions;
    XmlTargetReader::readTargetDirections(directions);
    // Guards against an empty or shortened list, with which the loops below would have little or
    // nothing to check.
    ASSERT_EQ(directions.size(), 42);
    int checked = 0;
    for (const TargetDirection& direction : std::as_const(directions)) {
        // Both maps are keyed by option name and follow the same rule, so one loop over two
        // pointers covers them without copying.
        for (const QMap<QString, QString>* rows : {&direction.options, &direction.advanced}) {
            for (auto it = rows->cbegin(); it != rows->cend(); ++it) {
                // The exception for a single key holds in every direction, whereas the set above
                // excludes whole directions by name.
                const bool carried =
                    !notCarried.contains(direction.dbmsName) && it.key() != QLatin1String("TDB_SYBASEIQ_DATABASE");
                // The comparison works both ways. A carried name without a row fails, and so does
                // a row that turns up for a name held to be absent, so extending the option
                // catalogue means adjusting the exceptions too.
                EXPECT_EQ(findRow(it.key()) != nullptr, carried)
                    << direction.dbmsName.toStdString() << ": " << it.key().toStdString();
                // Adds 1 for a carried name and 0 otherwise. A name used by several directions is
                // counted once for each, so the total counts uses and not distinct options.
                checked += carried;
            }
        }
    }
    EXPECT_EQ(checked, 298);
}

} // namespace
