// The target-directions catalogue: the built-in directions as a table, and
// the reading rules on small catalogues of its own.

#include "app/hollisk.h"
#include "app/xmltargetreader.h"
#include "testsupport.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using optionstest::writeTemp;

// Turns the set flags into one comparable string. Names come out in the order of the table below,
// not in the order of the attributes in the catalogue, so an expected string has to say
// "host,port,database" and not "database,host,port". With no flag set the result is empty.
QString flagNames(const TargetControlSet& c)
{
    QStringList names;
    const QPair<bool, const char*> flags[] = {{c.server, "server"},
                                              {c.host, "host"},
                                              {c.port, "port"},
                                              {c.database, "database"},
                                              {c.service, "service"},
                                              {c.odbcAlias, "odbcAlias"},
                                              {c.trustedConnect, "trustedConnect"},
                                              {c.authentication, "authentication"}};
    for (const auto& flag : flags) {
        if (flag.first)
            names << QLatin1String(flag.second);
    }
    return names.join(QLatin1Char(','));
}

// Writes a map as key=value rows joined by '|'. QMap iterates by ascending key, so expected
// strings are sorted by key whatever the document order: products read as plain, odd, own come out
// as "odd=2|own=3|plain=1".
QString joinMap(const QMap<QString, QString>& map)
{
    QStringList rows;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        rows << it.key() + QLatin1Char('=') + it.value();
    return rows.join(QLatin1Char('|'));
}

// Reads the built-in catalogue on first use and shares the list between tests through a
// function-local static, so the references handed out stay valid for the whole run. A read that
// leaves the list empty is tried again on the next call.
const QList<TargetDirection>& builtIn()
{
    static QList<TargetDirection> directions;
    if (directions.isEmpty())
        XmlTargetReader::readTargetDirections(directions);
    return directions;
}

// Finds a built-in direction by its exact dbmsName, which is the usable key because several rows
// share one iniDbmsName. An unknown name records a non-fatal failure and yields an empty
// direction, so the calling test goes on and its later checks compare against empty fields.
const TargetDirection& direction(const char* name)
{
    for (const TargetDirection& d : builtIn()) {
        if (d.dbmsName == QLatin1String(name))
            return d;
    }
    // Static because the function returns a reference, which must outlive the call.
    static const TargetDirection none;
    ADD_FAILURE() << "no direction " << name;
    return none;
}

// One expected direction. Rows are filled by position, so a field added or moved here shifts the
// values of each row in kDirections. The int fields hold entry counts only; the tests further down
// check the contents of selected maps.
struct DirectionRow
{
    const char* dbmsName;
    const char* iniDbmsName;
    int products;
    const char* defaultProduct;
    int versions;
    const char* defaultVersion;
    // In the form flagNames() returns, with its fixed name order; an empty string means that no
    // flag is set.
    const char* controls;
    int options;
    int advanced;
};

// Row order is part of the expectation, because the test below pairs rows with directions by
// index. A direction added to the catalogue needs its row at the same position here, and the
// totals 41 and 42 and the index 19 used in later tests may have to move with it. Counts and
// defaults are independent: a row may have six versions and still no default version.
const DirectionRow kDirections[] = {
    {"Microsoft SQL Server", "MSSQL", 0, "", 8, "2012", "server,database,authentication", 7, 5},
    {"Google Cloud SQL for SQL Server", "MSSQL", 1, "", 1, "", "", 0, 0},
    {"Oracle", "Oracle", 0, "", 0, "", "service", 5, 21},
    {"IBM DB2", "DB2", 3, "for Linux, Unix and Windows", 0, "", "database", 6, 16},
    {"SAP HANA", "SAPHANA", 0, "", 0, "", "database", 5, 16},
    {"HiRDB", "HiRDB", 0, "", 0, "", "host,port", 5, 17},
    {"Neoview", "Neoview", 0, "", 0, "", "host,database", 6, 6},
    {"NonStopSQLMX", "NonStopSQLMX", 0, "", 0, "", "host,database", 6, 11},
    {"VerticaAnalyticDatabase", "VerticaAnalyticDatabase", 0, "", 0, "", "host,database", 6, 3},
    {"Teradata", "Teradata", 0, "", 0, "", "server,database", 1, 2},
    {"MySQL", "MySQL", 0, "", 0, "", "host,port,database", 6, 8},
    {"SingleStoreDB", "SINGLESTOREDB", 0, "", 0, "", "host,port,database", 0, 0},
    {"Ingres", "INGRES", 0, "", 0, "", "host,port,database", 6, 8},
    {"PostgreSQL", "PostgreSQL", 0, "", 0, "", "host,port,database,trustedConnect", 6, 6},
    {"Postgres Pro", "POSTGRESPRO", 0, "", 6, "", "host,port,database,trustedConnect", 0, 0},
    {"vFabric Postgres (vPostgres)", "VPOSTGRES", 0, "", 0, "", "host,port,database,trustedConnect", 6, 6},
    {"Netezza", "Netezza", 0, "", 0, "", "host,port,database,trustedConnect", 6, 6},
    {"Greenplum", "Greenplum", 0, "", 0, "", "host,database,trustedConnect", 6, 6},
    {"EnterpriseDB", "EnterpriseDB", 0, "", 0, "", "host,database,trustedConnect", 6, 6},
    {"Sybase", "Sybase", 3, "Adaptive Server Enterprise", 0, "", "server,database", 7, 4},
    {"Informix", "Informix", 0, "", 0, "", "server,database", 6, 1},
    {"SeaBase", "SeaBase", 0, "", 0, "", "server,database", 6, 1},
    {"Pervasive.SQL", "Pervasive.SQL", 0, "", 0, "", "odbcAlias", 6, 3},
    {"ANTS", "ANTS", 0, "", 0, "", "odbcAlias", 5, 1},
    {"Solid", "Solid", 0, "", 0, "", "server", 5, 1},
    {"ADABAS", "ADABAS", 0, "", 0, "", "host,port", 4, 1},
    {"4DSQLSERVER", "4DSQLSERVER", 0, "", 0, "", "host,port", 4, 1},
    {"Odbc", "Odbc", 0, "", 0, "", "odbcAlias", 3, 0},
    {"CACHE", "CACHE", 0, "", 0, "", "odbcAlias", 3, 0},
    {"NuoDB", "NuoDB", 0, "", 0, "", "database", 5, 0},
    {"Amazon Aurora (compatibility with MySQL)", "MYSQL", 1, "Amazon Aurora (compatibility with MySQL)", 0, "", "", 0,
     0},
    {"Google Cloud SQL for MySQL", "MYSQL", 1, "", 3, "", "", 0, 0},
    {"MariaDB", "MYSQL", 1, "MariaDB", 0, "", "", 0, 0},
    {"Amazon Aurora (compatibility with PostgreSQL)", "PostgreSQL", 1, "Amazon Aurora (compatibility with PostgreSQL)",
     0, "", "", 0, 0},
    {"Google Cloud SQL for PostgreSQL", "PostgreSQL", 1, "Google Cloud SQL for PostgreSQL", 0, "", "", 0, 0},
    {"GBase", "GBase", 0, "", 0, "", "host,port,database", 6, 1},
    {"Amazon Redshift", "Redshift", 1, "", 0, "", "host,port,database,trustedConnect", 6, 6},
    {"Splice Machine", "Splice Machine", 0, "", 0, "", "host,port,database,trustedConnect", 6, 6},
    {"Microsoft Azure SQL Database", "MSSQL", 1, "", 0, "", "", 0, 0},
    {"Azure Synapse Analytics", "MSSQL", 1, "", 0, "", "", 0, 0},
    {"Snowflake", "SNOWFLAKE", 0, "", 0, "", "server,database", 6, 0},
    {"Java", "JAVA", 0, "", 0, "", "", 0, 0},
};

TEST(TargetCatalog, HoldsTheFortyTwoDirectionsInOrder)
{
    const QList<TargetDirection>& directions = builtIn();
    // Has to be the fatal form: the loop indexes kDirections with positions from the other list,
    // so a longer list would run past the end of the array.
    ASSERT_EQ(directions.size(), int(std::size(kDirections)));
    for (int i = 0; i < directions.size(); ++i) {
        const DirectionRow& row = kDirections[i];
        const TargetDirection& d = directions[i];
        // Adds the direction's name to each failure in this pass, since the bare comparisons would
        // not tell which row is meant.
        SCOPED_TRACE(row.dbmsName);
        EXPECT_EQ(d.dbmsName, QString::fromUtf8(row.dbmsName));
        EXPECT_EQ(d.iniDbmsName, QString::fromUtf8(row.iniDbmsName));
        EXPECT_EQ(d.products.size(), row.products);
        EXPECT_EQ(d.defaultProduct, QString::fromUtf8(row.defaultProduct));
        EXPECT_EQ(d.versions.size(), row.versions);
        EXPECT_EQ(d.defaultVersion, QString::fromUtf8(row.defaultVersion));
        EXPECT_EQ(flagNames(d.controls), QString::fromUtf8(row.controls));
        EXPECT_EQ(d.options.size(), row.options);
        EXPECT_EQ(d.advanced.size(), row.advanced);
        // The one direction left out here has its peculiar controls checked in
        // ProductsVersionsAndPeculiarControls.
        if (d.dbmsName != QLatin1String("Sybase")) {
            EXPECT_TRUE(d.peculiarControls.isEmpty());
        }
    }
}

TEST(TargetCatalog, NameListsForTheTargetPage)
{
    // Deliberately shared by both reads below, so that the second one starts with a list that
    // already holds 41 entries.
    QList<TargetDirection> directions;
    const QStringList dbms = XmlTargetReader::readDbmsDirections(directions);
    EXPECT_EQ(dbms.size(), 41);
    EXPECT_EQ(directions.size(), 41);
    EXPECT_FALSE(dbms.contains(QStringLiteral("Java")));

    // The page passes one list to both calls and ends up with every direction.
    const QStringList all = XmlTargetReader::readTargetDirections(directions);
    // The second read replaces the list contents instead of adding to them: appending would leave
    // 41 + 42 = 83 directions. The size check is fatal because first(), last() and removeLast()
    // need a non-empty list.
    ASSERT_EQ(all.size(), 42);
    EXPECT_EQ(directions.size(), 42);
    EXPECT_EQ(all.first(), QStringLiteral("Microsoft SQL Server"));
    EXPECT_EQ(all.last(), QStringLiteral("Java"));
    // Java is the last name and the only one the DBMS read omits, so dropping the tail must give
    // the other list, order included.
    QStringList withoutJava = all;
    withoutJava.removeLast();
    EXPECT_EQ(dbms, withoutJava);
    // The page reads the catalogue once and keeps the directions not marked as applications.
    for (const TargetDirection& direction : std::as_const(directions))
        EXPECT_EQ(direction.application, !dbms.contains(direction.dbmsName)) << direction.dbmsName.toStdString();
}

// Repeats the two-call sequence through the static functions of Hollisk, to show that they deliver
// the same names and fill the caller's list in the same way as the reader does.
TEST(TargetCatalog, WindowOperationsReadTheBuiltInCatalogue)
{
    // As the target page calls them: one list, DBMS directions first.
    QList<TargetDirection> directions;
    const QStringList dbms = Hollisk::getDbmsDirections(directions);
    ASSERT_EQ(dbms.size(), 41);
    EXPECT_EQ(directions.size(), 41);
    EXPECT_EQ(dbms.first(), QStringLiteral("Microsoft SQL Server"));
    EXPECT_EQ(dbms.last(), QStringLiteral("Snowflake"));

    const QStringList all = Hollisk::getTargetDirections(directions);
    ASSERT_EQ(all.size(), 42);
    EXPECT_EQ(all.last(), QStringLiteral("Java"));
    // Fatal, because last() and at(19) below need the full list.
    ASSERT_EQ(directions.size(), 42);
    EXPECT_EQ(directions.last().iniDbmsName, QStringLiteral("JAVA"));
    // Index 19 counts from zero in catalogue order and matches the twentieth row of kDirections.
    EXPECT_EQ(directions.at(19).peculiarControls.size(), 1) << "Sybase, read in full";
}

TEST(TargetCatalog, MicrosoftSqlServerVersions)
{
    const TargetDirection& mssql = direction("Microsoft SQL Server");
    // Listed in the map's order, which compares keys as text: "2016" sorts before "6.5" because
    // '2' is less than '6', so the two oldest versions stand last. The first value of a pair is
    // the name shown as key, the second the parameter value stored under it.
    const QList<QPair<QString, QString>> expected = {{"2000", "8.x"},  {"2005", "9.x"},  {"2008", "10.x"},
                                                     {"2012", "11.x"}, {"2014", "13.x"}, {"2016", "15.x"},
                                                     {"6.5", "6.5"},   {"7.0", "7.0"}};
    QList<QPair<QString, QString>> found;
    for (auto it = mssql.versions.cbegin(); it != mssql.versions.cend(); ++it)
        found.append({it.key(), it.value()});
    EXPECT_EQ(found, expected);
    EXPECT_EQ(mssql.defaultVersion, QStringLiteral("2012"));
    EXPECT_TRUE(mssql.defaultProduct.isEmpty());
}

// Looks into the maps whose sizes alone are checked by the table test. Each expected string is in
// key order, as joinMap() produces it.
TEST(TargetCatalog, ProductsVersionsAndPeculiarControls)
{
    EXPECT_EQ(joinMap(direction("IBM DB2").products),
              QStringLiteral("for Linux, Unix and Windows=DB2LUW|for iSeries and AS/400=DB2iSeries|"
                             "for z/OS and OS/390=DB2zOS"));
    EXPECT_EQ(joinMap(direction("Google Cloud SQL for SQL Server").versions), QStringLiteral("2017=14.x"));
    EXPECT_EQ(joinMap(direction("Google Cloud SQL for MySQL").versions), QStringLiteral("5.6=5.6|5.7=5.7|8.0=8.0"));
    EXPECT_EQ(joinMap(direction("Postgres Pro").versions), QStringLiteral("11=11|12=12|13=13|14=14|15=15|16=16"));
    EXPECT_EQ(joinMap(direction("Amazon Redshift").products), QStringLiteral("Amazon Redshift=REDSHIFT"));
    EXPECT_EQ(joinMap(direction("Azure Synapse Analytics").products),
              QStringLiteral("Azure Synapse Analytics=MSAZURESQLWAREHOUSE"));

    const TargetDirection& sybase = direction("Sybase");
    EXPECT_EQ(joinMap(sybase.products), QStringLiteral("Adaptive Server Anywhere=SybaseASA|"
                                                       "Adaptive Server Enterprise=SybaseASE|IQ=SybaseIQ"));
    // The key list is checked first because value() returns a default-constructed set for a
    // missing key, which would hide whether an entry exists at all.
    ASSERT_EQ(sybase.peculiarControls.keys(), QStringList{"IQ"});
    EXPECT_EQ(flagNames(sybase.peculiarControls.value("IQ")), QStringLiteral("odbcAlias"));
    // Two different option names lead to the same field name, so the map may hold duplicate values
    // and cannot simply be inverted.
    EXPECT_EQ(sybase.options.value("TDB_SYBASE_DATABASE"), QStringLiteral("DATABASE"));
    EXPECT_EQ(sybase.options.value("TDB_SYBASEIQ_DATABASE"), QStringLiteral("DATABASE"));
}

// Options map an option name to a field name. The names are matched exactly, case included, and
// cannot be worked out from the direction's own name: one direction here uses both
// TDB_TARGET_POSTGRE_VERSION and TDB_POSTGRESQL_HOST, and another has HPNonStop in an option but
// HPNONSTOP in its advanced rows.
TEST(TargetCatalog, OptionRowsFollowTheirNamingRules)
{
    EXPECT_EQ(joinMap(direction("Microsoft SQL Server").options),
              QStringLiteral("TDB_MSSQL_DATABASE=DATABASE|TDB_MSSQL_PASSWORD=PWD|TDB_MSSQL_PORT=PORT|"
                             "TDB_MSSQL_SERVER=SERVER_NAME|TDB_MSSQL_TRUSTED_CONNECTION=TRUSTED_CONNECTION|"
                             "TDB_MSSQL_USERNAME=USER|TDB_TARGET_MSSQL_VERSION=TARGET_VERSION"));
    EXPECT_EQ(joinMap(direction("Microsoft SQL Server").advanced),
              QStringLiteral("TDB_MSSQL_ADV_BATCH_SIZE=BATCH_SIZE|TDB_MSSQL_ADV_BIN=BIN|"
                             "TDB_MSSQL_ADV_CASE_SENSITIVE_COLLATION=CASE_SENSITIVE_COLLATION|"
                             "TDB_MSSQL_ADV_CODEPAGE=CODE_PAGE|TDB_MSSQL_ADV_MAX_ERRORS=MAX_ERRORS"));
    EXPECT_EQ(direction("IBM DB2").options.value("TARGETDATABASE_SUB_TYPE"), QStringLiteral("TARGET_PRODUCT"));
    EXPECT_EQ(direction("Netezza").options.value("TDB_NETEZZAL_USERNAME"), QStringLiteral("USER"));
    EXPECT_EQ(direction("Neoview").options.value("TDB_NEOVIEW_HOSTNAME"), QStringLiteral("HOST"));
    EXPECT_EQ(direction("NonStopSQLMX").options.value("TDB_TARGET_HPNonStop_VERSION"),
              QStringLiteral("TARGET_VERSION"));
    EXPECT_EQ(direction("PostgreSQL").options.value("TDB_TARGET_POSTGRE_VERSION"), QStringLiteral("TARGET_VERSION"));
    EXPECT_EQ(direction("PostgreSQL").options.value("TDB_POSTGRESQL_HOST"), QStringLiteral("HOST"));
    EXPECT_EQ(joinMap(direction("Teradata").options), QStringLiteral("TDB_TARGET_TERADATA_VERSION=TARGET_VERSION"));
    EXPECT_EQ(joinMap(direction("Odbc").options),
              QStringLiteral("TDB_ODBC_DATABASE=DATABASE|TDB_ODBC_PASSWORD=PWD|TDB_ODBC_USERNAME=USER"));

    // One advanced option whose field name is checked by itself, without spelling out the whole
    // map of its direction.
    struct Renamed
    {
        const char* direction;
        const char* option;
        const char* field;
    };
    // Samples where the field name may differ from the tail of the option name, such as READSIZE
    // giving ROWSIZE and MAXERRORS giving MAX_ERRORS, next to rows that only lose their prefix.
    // Some advanced names carry no ADV part, so that part cannot be used to tell the two maps
    // apart.
    const Renamed renamed[] = {
        {"Oracle", "TDB_ORACLE_ADV_MAXERRORS", "MAX_ERRORS"},
        {"Oracle", "TDB_ORACLE_ADV_READSIZE", "ROWSIZE"},
        {"Oracle", "TDB_ORACLE_ADV_OPTIONSCLAUSE", "OPTIONS_CLAUSE"},
        {"Oracle", "TDB_ORACLE_ADV_CHARACTER_SET", "SQLLDR_CHARACTER_SET"},
        {"IBM DB2", "TDB_DB2_ADV_NONRECOVERABLE", "LOAD_NONRECOVERABLE"},
        {"HiRDB", "TDB_HIRDB_ADV_USE_PCT_FREE", "USE_PCT_FREE"},
        {"Pervasive.SQL", "TDB_PERVASIVE_ADV_CASEATTRIBUTEFORCHAR", "CASE_ATTRIBUTE_FOR_CHAR"},
        {"NonStopSQLMX", "TDB_HPNONSTOP_CONVERT_MULTILINE_TO_SINGLELINE_COMMENT",
         "CONVERT_MULTILINE_TO_SINGLELINE_COMMENT"},
        {"NonStopSQLMX", "TDB_HPNONSTOP_ADD_DEFAULT_ATTRIBS", "ADD_DEFAULT_ATTRIBS"},
        {"VerticaAnalyticDatabase", "TDB_VERTICA_ANALYTIC_DATABASE_DEFAULT_STORAGE", "DEFAULT_STORAGE"},
        {"PostgreSQL", "TDB_POSTGRESQL_TRUSTED_CONNECTION", "TRUSTED_CONNECTION"},
        {"Sybase", "TDB_SYBASE_TEMP_TAB_INDEXED_ALWAYS", "TEMP_TAB_INDEXED_ALWAYS"},
        {"Teradata", "TDB_TERADATA_ADV_CONVERT_CHAR_TO_VARCHAR", "CONVERT_CHAR_TO_VARCHAR"},
        {"SAP HANA", "TDB_SAPHANA_ADV_TIMESTAMP_FORMAT", "TIMESTAMP_FORMAT"},
    };
    // A missing option makes value() return an empty string, so an absent row fails just like a
    // wrongly mapped one; the option name is printed to tell which row it was.
    for (const Renamed& row : renamed)
        EXPECT_EQ(direction(row.direction).advanced.value(QLatin1String(row.option)), QLatin1String(row.field))
            << row.option;
}

// The two directions are neighbours in the catalogue. One without any options must not take over
// the rows of the next, nor cost it some: the follower still has all 6 options and 8 advanced
// rows.
TEST(TargetCatalog, SingleStoreHasNoOptionsAndIngresAfterItIsWhole)
{
    EXPECT_TRUE(direction("SingleStoreDB").options.isEmpty());
    EXPECT_TRUE(direction("SingleStoreDB").advanced.isEmpty());
    EXPECT_EQ(direction("Ingres").options.size(), 6);
    EXPECT_EQ(direction("Ingres").advanced.size(), 8);
    EXPECT_EQ(flagNames(direction("Java").controls), QString()) << "database=\"NO\", dbApi and db are not flags";
    EXPECT_EQ(flagNames(direction("Snowflake").controls), QStringLiteral("server,database"));
}

TEST(TargetCatalog, SecondReadReturnsTheSameList)
{
    // Uses one reader object for both calls, unlike the static functions, which are given a list
    // by the caller.
    XmlTargetReader reader(QLatin1String(XmlTargetReader::kBuiltInCatalog));
    const QList<TargetDirection>& first = reader.getTargetList();
    EXPECT_EQ(first.size(), 42);
    const QList<TargetDirection>& again = reader.getTargetDbmsList();
    // Compares addresses, not contents: both getters hand out the same list object. It follows
    // that getTargetDbmsList() does not filter here, since the list still has all 42 directions,
    // Java included. A second parse that appended would show up as 84.
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(again.size(), 42) << "the file is read once";
}

TEST(TargetCatalog, UnreadableCatalogueGivesEmptyLists)
{
    // Starts from a filled copy on purpose. With a fresh list the emptiness check after the failed
    // read would pass even if the reader never touched it; this way it proves that old entries are
    // cleared.
    QList<TargetDirection> directions = builtIn();
    EXPECT_TRUE(XmlTargetReader::readTargetDirections(directions, "/nonexistent/targets.xml").isEmpty());
    EXPECT_TRUE(directions.isEmpty());
    EXPECT_TRUE(XmlTargetReader::readDbmsDirections(directions, "/nonexistent/targets.xml").isEmpty());
    XmlTargetReader reader("/nonexistent/targets.xml");
    EXPECT_TRUE(reader.getTargetList().isEmpty());
    // An empty list alone does not say why it is empty, so the reader must also report an error
    // text after the failed read.
    EXPECT_FALSE(reader.errorString().isEmpty());
}

// ---- reading rules on small catalogues -----------------------------------

class TargetReaderRules : public ::testing::Test
{
protected:
    // Writes the XML to a file and reads it back through the same static functions the built-in
    // tests use. writeTemp() truncates, so a test may call this repeatedly and each call sees only
    // its own catalogue. The returned name list is dropped; only the directions are handed back.
    QList<TargetDirection> read(const QByteArray& xml, bool dbmsOnly = false)
    {
        const QString path = writeTemp(m_dir, "targets.xml", xml);
        QList<TargetDirection> directions;
        if (dbmsOnly)
            XmlTargetReader::readDbmsDirections(directions, path);
        else
            XmlTargetReader::readTargetDirections(directions, path);
        return directions;
    }
    // gtest builds a new fixture for each test, so each gets its own directory, which
    // QTemporaryDir removes when the fixture is destroyed.
    QTemporaryDir m_dir;
};

// A flag is set by "yes" or "true" in upper, lower or mixed case. Other values tried here leave it
// unset, including "1", the empty string and " Yes": the blank survives XML parsing and the reader
// does not trim it.
TEST_F(TargetReaderRules, FlagValues)
{
    struct Case
    {
        const char* value;
        bool set;
    };
    const Case cases[] = {{"Yes", true}, {"YES", true}, {"yes", true}, {"true", true}, {"TRUE", true},
                          {"No", false}, {"NO", false}, {"1", false},  {"", false},    {" Yes", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const QList<TargetDirection> d = read(QByteArray("<Directions><Direction dbmsName=\"X\"><Controls port=\"") +
                                              c.value + "\"/></Direction></Directions>");
        // Fatal, since d[0] is read next.
        ASSERT_EQ(d.size(), 1);
        EXPECT_EQ(d[0].controls.port, c.set);
    }
}

TEST_F(TargetReaderRules, PartsOutOfOrderOrUnknownArePassedOver)
{
    // Direction A tests order and unknown elements. Note is skipped with its whole subtree, so the
    // Products inside it sets no default. Bogus is skipped without ending Versions, which lets the
    // second row for key "2" replace "two" with "later". Direction C tests products: Controls
    // counts only under a product marked peculiarControls, and then only the first Controls, so
    // "own" gets port but not host.
    const QList<TargetDirection> d = read(R"(<?xml version="1.0"?>
<Directions>
  <!-- a comment carries nothing -->
  <Direction dbmsName="A" iniDbmsName="a">
    <Note><Products default="wrong"/></Note>
    <Versions default="2"><Version wzdName="2" paramValue="two"/><Bogus/><Version wzdName="2" paramValue="later"/></Versions>
    <Products default="p"><Product wzdName="p" paramValue="P"/></Products>
    <Controls host="Yes"/>
    <Advanced><Option wzdName="ADV" fieldName="F" validValues="X;ISO"/></Advanced>
    <Options><Option wzdName="OPT" fieldName="G"/></Options>
  </Direction>
  <Direction dbmsName="B"/>
  <Direction dbmsName="C" app="">
    <Products>
      <Product wzdName="plain" paramValue="1"><Controls host="Yes"/></Product>
      <Product wzdName="odd" paramValue="2" peculiarControls="TRUE"/>
      <Product wzdName="own" paramValue="3" peculiarControls="yes"><Extra/><Controls port="Yes"/><Controls host="Yes"/></Product>
    </Products>
  </Direction>
  <Direction dbmsName="D" app="no"/>
</Directions>
)");
    // Fatal because the checks below index up to d[2]. The childless directions B and D count as
    // well, which makes four.
    ASSERT_EQ(d.size(), 4);
    EXPECT_EQ(d[0].iniDbmsName, QStringLiteral("a"));
    EXPECT_EQ(d[0].defaultVersion, QStringLiteral("2"));
    EXPECT_EQ(joinMap(d[0].versions), QStringLiteral("2=later")) << "the later row of one key wins";
    EXPECT_TRUE(d[0].products.isEmpty()) << "Products after Versions is out of order";
    EXPECT_TRUE(d[0].defaultProduct.isEmpty());
    EXPECT_EQ(flagNames(d[0].controls), QStringLiteral("host"));
    EXPECT_EQ(joinMap(d[0].advanced), QStringLiteral("ADV=F"));
    EXPECT_TRUE(d[0].options.isEmpty()) << "Options after Advanced is out of order";

    // A self-closing direction is kept, with its absent attributes left empty.
    EXPECT_EQ(d[1].dbmsName, QStringLiteral("B"));
    EXPECT_TRUE(d[1].iniDbmsName.isEmpty());

    EXPECT_EQ(joinMap(d[2].products), QStringLiteral("odd=2|own=3|plain=1"));
    // A marked product gets an entry even when it has no Controls child: "odd" is present with no
    // flag set, while the unmarked "plain" is absent.
    EXPECT_EQ(d[2].peculiarControls.keys(), (QStringList{"odd", "own"}));
    EXPECT_EQ(flagNames(d[2].peculiarControls.value("odd")), QString());
    EXPECT_EQ(flagNames(d[2].peculiarControls.value("own")), QStringLiteral("port"));
    EXPECT_EQ(flagNames(d[2].controls), QString()) << "a product's Controls is not the direction's";

    // Any of these is a DBMS direction unless its app attribute has text. The empty value on C and
    // the missing one on E both keep the direction, while D is dropped although its value reads
    // "no": app is not interpreted like a control flag.
    const QList<TargetDirection> dbms = read(R"(<Directions><Direction dbmsName="C" app=""/>
<Direction dbmsName="D" app="no"/><Direction dbmsName="E"/></Directions>)",
                                             true);
    ASSERT_EQ(dbms.size(), 2);
    EXPECT_EQ(dbms[0].dbmsName, QStringLiteral("C"));
    EXPECT_EQ(dbms[1].dbmsName, QStringLiteral("E"));
}

TEST_F(TargetReaderRules, MalformedCatalogueKeepsWhatWasRead)
{
    // The unquoted value in the version row for "10" is an XML syntax error and ends the parse
    // there. What was read before it stays: the whole first direction, and the second with its
    // default and its row for "9". The bad row adds nothing and the third direction is never
    // reached, hence two entries. This differs from a file that cannot be opened, which gives an
    // empty list.
    const QList<TargetDirection> d = read(R"(<Directions>
  <Direction dbmsName="Whole"><Versions><Version wzdName="1" paramValue="one"/></Versions></Direction>
  <Direction dbmsName="Cut"><Versions default="9"><Version wzdName="9" paramValue="nine"/>
    <Version wzdName="10" paramValue=ten/></Versions></Direction>
  <Direction dbmsName="Never"/>
</Directions>)");
    ASSERT_EQ(d.size(), 2);
    EXPECT_EQ(joinMap(d[0].versions), QStringLiteral("1=one"));
    EXPECT_EQ(d[1].dbmsName, QStringLiteral("Cut"));
    EXPECT_EQ(d[1].defaultVersion, QStringLiteral("9"));
    EXPECT_EQ(joinMap(d[1].versions), QStringLiteral("9=nine"));

    // Directions are accepted only below a Directions root; a well-formed Direction under another
    // root is ignored.
    EXPECT_TRUE(read("<Targets><Direction dbmsName=\"X\"/></Targets>").isEmpty()) << "no Directions root";
    // Here the file exists and opens but has no content, a different path from the nonexistent
    // file tested above, with the same empty result.
    EXPECT_TRUE(read("").isEmpty());
}

} // namespace
