#pragma once
// The wizard's source-database informer: the ODBC data-source list, the
// connection to the chosen source, its server information, the DBMS kind,
// subtype and version, the query file for it, the database header of the
// project file, diagnostics shown to the user and dbinfo.log.
//
// Plain class on the GUI thread; every ODBC text call goes through ApiODBC.

#include "dbinfo/columntext.h"
#include "dbinfo/databasetype.h"
#include "dbinfo/datasourcedriver.h"
#include "dbinfo/dbinfoheader.h"
#include "dbinfo/dbinfomessage.h"
#include "dbinfo/dbmstraits.h"
#include "dbinfo/drivertraits.h"
#include "dbinfo/objectkinds.h"
#include "dbinfo/odbchandle.h"
#include "dbinfo/xmlqueryreader.h"

#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

class CheckedFileWriter;

class DatabaseInfo
{
public:
    // Longest login values handed to a driver. Drivers crash on connection
    // strings near 32767 characters (a 16-bit length), so every part of one
    // is bounded well below that.
    static constexpr int kMaxUserNameLength = 128;
    static constexpr int kMaxPasswordLength = 1024;
    static constexpr int kMaxDataSourceLength = 4096;
    static constexpr int kMaxConnectionStringLength = 16384;
    // How long a login may take before the driver gives up: a port where
    // something else listens never answers the driver's greeting.
    static constexpr int kLoginTimeoutSeconds = 20;

    // Boxes go through `handler` (see setMessageHandler); the data sources are
    // listed at once.
    explicit DatabaseInfo(DbInfoMessageHandler handler = {});
    ~DatabaseInfo();

    DatabaseInfo(const DatabaseInfo&) = delete;
    DatabaseInfo& operator=(const DatabaseInfo&) = delete;

    // Boxes go through this handler. Without one nothing is shown: the box
    // is traced, and a question counts as answered with its rejecting button.
    void setMessageHandler(DbInfoMessageHandler handler);
    // Where the project directory is read when a box names it (the wizard's
    // field); without a reader it is the directory of dbinfo.log.
    void setProjectDirectoryReader(std::function<QString()> reader) { projectDirectoryReader = std::move(reader); }
    // The address named in the privilege dialog.
    void setSupportContact(const QString& address) { supportContact = address; }

    // Data sources.
    void getDsnDescription();
    QMap<QString, QString> getDsnDescriptionMap() const { return dsnDescriptions; }
    void createNewDSN();

    // dbinfo.log in the project directory.
    void startLog(const QString& directory);
    void createLog();
    void writeLog(QString text);

    // `dataSource` is a data-source name, or the path of a file data source
    // when it ends with ".dsn".
    bool connect(const QString& dataSource, const QString& user, const QString& password);
    void disconnect();
    bool isConnected() const { return hdbc.isConnected(); }
    // The PostgreSQL client encoding that reads the source of the latest
    // connect as this reader did: the database's own character set where its
    // names are read in their own bytes, otherwise UTF8.
    QString clientEncoding() const { return ownBytesEncoding.isEmpty() ? QStringLiteral("UTF8") : ownBytesEncoding; }

    void getDbInfo();
    void makeDbmsVersion();
    DATABASE_TYPE identifyDbmsType();
    int identifyDbmsSubType(const DbmsVersionInfo& info, const QString& name, const QString& description);
    int identifyDB2DbmsSubType(const QString& name, const QString& description);
    int identifySybaseDbmsSubType(const QString& name, const QString& description);
    QString getMajorDbmsVersion() const;
    QString getSubType() const;
    void fillDbInfoHeader();

    YvQtApp::Hollisk::DbInfoHeader getDbInfoHeader() const
    {
        YvQtApp::Hollisk::DbInfoHeader header = dbInfoHeader;
        header.namesCarryReaderParts = traits.namesCarryReaderParts();
        return header;
    }
    DbmsVersionInfo getVersionInfo() const { return versionInfo; }
    const DbmsTraits& dbmsTraits() const { return traits; }
    // The core library's default system-schema list for the connected DBMS.
    QStringList defaultSystemSchemas() const;
    // Replaces the identification read from the server (for a source whose
    // kind and version are known better than the server reports them).
    void setVersionInfo(const DbmsVersionInfo& info)
    {
        versionInfo = info;
        traits = DbmsTraits::forVersion(info);
    }
    QString getQueryFileName() const { return queryFileName; }
    QString getDbmsName() const { return dbmsName; }
    QString getDbmsVersion() const { return dbmsVersion; }
    QString getDriverDescription() const { return driverDescription; }
    QString getConnectionDSN() const { return connectionDsn; }
    QString getConnectionUsername() const { return connectionUser; }
    QString getConnectionPassword() const { return connectionPassword; }
    void clearConnectionOptions();
    YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap* getAllObjectsList() { return &allObjects; }

    // Reads the first diagnostic record of the handle of `handleType` and,
    // when `show` is set, shows it. `proceed` (may be null) is set only by the
    // privilege dialog: true when the user chose Continue.
    QString diagnose(short handleType, int objectKindIndex, bool* proceed, bool show);

    QString formTemporalLabel(const QString& kind) const;

    // Where the connection's names come from: it decides what the box of
    // names that cannot be passed on gives as their cause and remedy.
    enum class NameOrigin
    {
        // Converted by the driver: its character set settings, or the data
        // source's, decide what arrives.
        Driver,
        // Read as the bytes the database stores, which the server cannot
        // convert to UTF-8: no setting changes them.
        StoredBytes,
        // An SQLite file: SQLite hands names over as they were written.
        SqliteFile,
    };
    // An object left out of the lists: its kind (index), its name as
    // escapedName (or, for stored bytes, storedBytesName) shows it, and why;
    // `notUtf8` also when the name shows bytes as \xHH.
    struct LeftOutObject
    {
        int kind = 0;
        QString name;
        bool notUtf8 = false;
        bool notXml = false;
    };
    // The text of the box naming the objects left out of a reading of
    // `dataSource` (at most kMaxNamesInBox of them, then their number).
    static QString leftOutText(const QString& dataSource, NameOrigin origin, const QList<LeftOutObject>& objects);
    // The text of the box telling that names that are not UTF-8 were kept
    // with U+FFFD.
    static QString notUtf8KeptText(const QString& dataSource, NameOrigin origin);
    // The most objects left out that one box names; dbinfo.log has all.
    static constexpr int kMaxNamesInBox = 20;

    // Catalogue object lists.
    using ObjectsEntry = std::pair<QString, YvQtApp::Hollisk::SchemaToObjectMap>;
    enum TableType
    {
        Tables = 1,
        SystemTables = 2,
        Views = 4
    };

    // The system-schema list of DB2 and Oracle queries, from the project
    // file's text (`found` false when there is none) or the default list.
    void SetSystemSchemas(bool found, const QString& text);
    // Lists the fourteen object kinds into the objects map; false when the
    // user chose Cancel at a failed query, or when the connection was lost
    // (the map is then empty: a part of a catalogue is not offered).
    bool fillObjectLists();
    // For tests: called with the kind's index before fillObjectLists reads
    // each object kind.
    void setBeforeKindRead(std::function<void(int kindIndex)> hook) { beforeKindRead = std::move(hook); }
    bool getObjectsMap(ObjectsEntry& entry, int kindIndex, bool& found);
    bool getSqlTables(ObjectsEntry& entry, int types);
    // Writes to dbinfo.log, once per connection, which wide conversions the
    // driver reports and what it makes of a literal read narrow and wide.
    // Text itself always crosses narrow, as UTF-8 (dbinfo/apiodbc.h).
    void checkUnicode();

    // Settings the catalogue queries read: the Oracle dictionary-view prefix
    // ("ALL" or "DBA"; anything else is "ALL") and the Firebird SQL dialect.
    void setOracleSystemView(const QString& prefix);
    void setFirebirdDialect(const QString& dialect) { firebirdDialect = dialect; }
    // Where the query files are read from: the built-in ":/queries/" unless a
    // test points elsewhere (a directory path ending in "/").
    void setQueryDirectory(const QString& directory) { queryDirectory = directory; }
    QString getSystemSchemaText() const { return systemSchemaText; }
    QMap<QString, QString> getQueryParameters() const { return queryParameters; }

    // The rules themselves, free of any connection.
    static DATABASE_TYPE getDbmsType(const QString& name, const QString& description);
    static int db2SubType(const QString& name, const QString& driverFileName);
    static int sybaseSubType(const QString& name, const QString& description);
    static QString chooseQueryFile(DATABASE_TYPE type);
    static QString subTypeName(int type, int subType);
    // Major, minor, second minor digit and release of a DBMS version text.
    static DbmsVersionInfo splitVersion(const QString& version);
    // Kind, subtype and version numbers from what the server and the driver
    // manager report.
    static DbmsVersionInfo identify(const QString& dbmsName, const QString& dbmsVersion,
                                    const QString& driverDescription, const QString& driverFileName);
    static QString majorVersionText(const QString& version);
    // `bracesHonoured` false: for a driver that takes braces literally, the
    // data-source name goes bare where the driver manager reads it alike.
    static QString connectionStringFor(const QString& dataSource, const QString& user, const QString& password,
                                       bool bracesHonoured = true);
    // Why these login values are refused before any driver sees them; empty
    // when they are within bounds.
    static QString loginValuesProblem(const QString& dataSource, const QString& user, const QString& password);
    // A connection-string value, in braces when it needs them.
    static QString quoteConnectionValue(const QString& value);
    // A file data source's problem that the driver manager would only report
    // as an unknown data source; empty when the file looks usable.
    static QString checkFileDataSource(const QString& path);
    // The connection string of a file data source: the keys of its [ODBC]
    // section with the user and password; empty with `problem` set when the
    // file is missing, unreadable or names no driver.
    static QString fileDataSourceConnectionString(const QString& path, const QString& user, const QString& password,
                                                  QString* problem);
    // Why a login value is refused for a driver that does not honour braces:
    // its ';' would start another keyword. Empty when nothing is refused.
    static QString separatorProblem(const DriverTraits& driver, const QString& dataSource, const QString& user,
                                    const QString& password);
    // The message of the first diagnostic record, read whole however long;
    // empty when there is none.
    static QString readDiagnosticText(short handleType, SQLHANDLE handle);
    // The quoted system-schema list from a project file's text: names split at
    // ';', quotes dropped, names holding an SQL keyword left out; empty when
    // nothing usable remains.
    static QString systemSchemaListFromText(const QString& text);
    // The built-in list, quoted and joined the same way.
    static QString defaultSystemSchemaList(int32_t type, int32_t subType, int32_t major, bool minimal);
    // Whether a diagnostic of a catalogue query calls for the privilege dialog.
    static bool needsPrivilegeDialog(const DbmsTraits& dbms, int objectKindIndex, const QString& diagnostic);
    // The rich text of the privilege dialog; every outside value is escaped.
    static QString privilegeDialogText(const QString& objectKind, const QString& diagnostic, const QString& user,
                                       const QString& lastQuery, const QString& projectDir,
                                       const QString& supportContact);

private:
    SQLHANDLE handleOf(short handleType) const;
    bool isMySqlFamily() const;
    // The database the connection works in, asked of the server itself.
    void readCurrentDatabase();
    // Asks the new connection for UTF-8 text where its driver needs asking
    // after the connect.
    void askForUtf8Text(const DriverTraits& driver);
    // After a failed connect: whether the server refused the client encoding
    // the driver set, having no conversion to it (DriverTraits::loginOptions).
    bool refusedForNoConversion(const DriverTraits& driver) const;
    // Tells the user, once per connection, of names that could not be passed
    // on: the objects of `leftOut` were left out of the lists; without any,
    // text that is not UTF-8 was kept with U+FFFD.
    void tellNotUtf8Text(const QList<LeftOutObject>& leftOut = {});
    // A catalogue name as the list keeps it.
    QString catalogueName(const QString& text) const;
    // "schema.name" (or "name" without a schema) as the user is shown it;
    // `bytesShown` tells whether it writes bytes as \xHH.
    QString objectShown(const ColumnText& schema, const ColumnText& name, bool* bytesShown) const;
    // Notes in dbinfo.log the objects of one kind that were left out, and
    // keeps them for the reading's box.
    void logLeftOut(const QList<LeftOutObject>& objects);
    QString hidePassword(QString text) const;
    bool show(const DbInfoMessage& message) const;
    // Tells the user once per log that dbinfo.log could not be written, and why.
    void tellLogFailure();
    void showConnectionError(const QString& reason);
    bool showPrivilegeDialog(int objectKindIndex, const QString& diagnostic);
    QString projectDirectory() const;
    void readInfo(SQLUSMALLINT type, const char* typeName, QString& member);
    QMap<QString, QString> catalogueQueryParameters(int kindIndex) const;
    // A value placed inside an SQL string literal of this DBMS's queries.
    QString sqlLiteralText(const QString& value) const;
    // A list the driver broke off: its diagnostic becomes the kind's error
    // text (shown like a failed query); false when the user chose Cancel or
    // the connection is lost.
    bool listFailed(ObjectsEntry& entry, int kindIndex);
    // The end of a kind's list that failed with `diagnostic`: the reading
    // goes on when the user chose Continue (`proceed`), and ends when the
    // connection was lost or the user chose Cancel.
    bool endFailedList(short handleType, const QString& diagnostic, bool proceed);
    // After a failed call: whether the connection itself is gone (an SQLSTATE
    // of class 08 in the diagnostics of `handleType`'s handle, or the driver
    // says so), as opposed to one query failing for its own reason.
    bool connectionLost(short handleType) const;
    // Ends a catalogue reading whose connection was lost: the user is told as
    // at a failed connect, nothing read is kept and the next validation
    // connects again. Returns false, the reading's result.
    bool readingLost(const QString& diagnostic);
    // Right after the driver connected: refuses a source it cannot read (an
    // SQLite file that is not a database, one another program holds) with
    // the reason.
    bool connectedSourceIsReadable(const DataSourceDriver& driver);
    // Tells why the SQLite source `dataSource` could not be read, from the
    // diagnostic on `handleType`'s handle, in one box; false when that
    // diagnostic is not SQLite's own (the driver manager's, say).
    bool showSqliteFailure(const DataSourceDriver& driver, const QString& dataSource, short handleType);
    // SQLite: opens the read transaction that holds the file for the whole
    // catalogue reading; false, with the reason told and the connection
    // ended, when the file cannot be read (another program holds it).
    bool beginSqliteReading();

    std::function<QString()> projectDirectoryReader;
    std::function<void(int kindIndex)> beforeKindRead;
    // The driver of the current connection.
    DataSourceDriver connectedDriver;
    OdbcHandle henv{SQL_HANDLE_ENV};
    OdbcHandle hdbc{SQL_HANDLE_DBC};
    // Allocated and freed by the catalogue reading; read by the diagnostics.
    OdbcHandle hstmt{SQL_HANDLE_STMT};
    QString databaseName;
    QString dbmsName;
    QString dbmsVersion;
    DbmsVersionInfo versionInfo;
    // What differs for the identified DBMS; follows versionInfo.
    DbmsTraits traits = DbmsTraits::forVersion(DbmsVersionInfo{});
    // checkUnicode has run on the current connection.
    bool unicodeChecked = false;
    // The current connection's text that is not UTF-8 has been told.
    bool notUtf8Told = false;
    // The server's character set when the connection reads the names in
    // their own bytes (SQL_ASCII, MULE_INTERNAL); empty when they come as UTF-8.
    QString ownBytesEncoding;
    // Where the current connection's names come from.
    NameOrigin nameOrigin = NameOrigin::Driver;
    // The objects the current reading left out.
    QList<LeftOutObject> leftOutObjects;
    QString dataSourceName;
    QString driverName;
    QString driverVersion;
    QString odbcVersion;
    QString connectionDsn;
    QString connectionUser;
    QString connectionPassword;
    QString driverDescription;
    QString connectionString;
    QString lastQuery;
    QString systemSchemaText;
    QString queryFileName;
    QMap<QString, QString> dsnDescriptions;
    YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap allObjects;
    YvQtApp::Hollisk::DbInfoHeader dbInfoHeader;
    // dbinfo.log; null when logging has not started or the file could not be opened.
    std::unique_ptr<CheckedFileWriter> logWriter;
    QString logDirectory;
    QMap<QString, QString> queryParameters;
    QString supportContact;
    std::unique_ptr<XmlQueryReader> queryReader;
    QString oracleSystemView = QStringLiteral("ALL");
    QString firebirdDialect;
    QString queryDirectory = QStringLiteral(":/queries/");
    DbInfoMessageHandler messageHandler;
    // The password of the latest connect, kept only to blank it out of driver
    // messages (also after a failed connect has forgotten the connection).
    QString passwordToHide;
};
