// DatabaseInfo: the ODBC connection strings and the checks of the login
// values before they are put into one.

#include "dbinfo/databaseinfo.h"

#include <QFile>
#include <QObject>
#include <QTextStream>

// Turns the login values into the connection strings the ODBC driver manager is handed, and checks
// those values first. A named source becomes a DSN= string, while a file data source is read here
// and its own keys are joined into the string. connect() calls the length check first, then builds
// the string, then asks separatorProblem() about drivers that do not honour braces. The checks
// return an empty text when there is nothing to report, and values pass through one quoting rule
// when they are put into a string.
QString DatabaseInfo::quoteConnectionValue(const QString& value)
{
    // A semicolon would end the value early, and blanks at either end could be trimmed by the
    // reader. An empty value stays bare.
    const bool needsBraces = value.contains(QLatin1Char(';')) || value.contains(QLatin1Char('{')) ||
                             value.contains(QLatin1Char('}')) ||
                             (!value.isEmpty() && (value.front().isSpace() || value.back().isSpace()));
    if (!needsBraces)
        return value;
    QString quoted = value;
    // Doubled before the outer braces are added, or the closing one would be doubled too: a}b;c
    // becomes {a}}b;c}.
    quoted.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + quoted + QLatin1Char('}');
}

// connect() calls this with "***" as the password for the copy it logs, and with the real password
// for the driver.
QString DatabaseInfo::connectionStringFor(const QString& dataSource, const QString& user, const QString& password,
                                          bool bracesHonoured)
{
    // connect() and separatorProblem() make the same case-sensitive test on the ending, so the
    // three must change together.
    const bool fileDataSource = dataSource.endsWith(QStringLiteral(".dsn"));
    // The driver looks the name up itself: in braces it would find no entry.
    const bool bare = !bracesHonoured && DataSourceDriver::readsAlikeBare(dataSource);
    return (fileDataSource ? QStringLiteral("FILEDSN=") : QStringLiteral("DSN=")) +
           (bare ? dataSource : quoteConnectionValue(dataSource)) + QStringLiteral(";UID=") +
           quoteConnectionValue(user) + QStringLiteral(";PWD=") + quoteConnectionValue(password);
}

// Only the first value over its limit is reported. Lengths count UTF-16 units, and a value of
// exactly the limit passes.
QString DatabaseInfo::loginValuesProblem(const QString& dataSource, const QString& user, const QString& password)
{
    const auto tooLong = [](const QString& what, qsizetype length, int limit) {
        return QObject::tr("The %1 has %2 characters; at most %3 are accepted. "
                           "Please enter a shorter %1.")
            .arg(what)
            .arg(length)
            .arg(limit);
    };
    if (dataSource.size() > kMaxDataSourceLength)
        return tooLong(QObject::tr("data source name"), dataSource.size(), kMaxDataSourceLength);
    if (user.size() > kMaxUserNameLength)
        return tooLong(QObject::tr("user name"), user.size(), kMaxUserNameLength);
    if (password.size() > kMaxPasswordLength)
        return tooLong(QObject::tr("password"), password.size(), kMaxPasswordLength);
    return QString();
}

QString DatabaseInfo::separatorProblem(const DriverTraits& driver, const QString& dataSource, const QString& user,
                                       const QString& password)
{
    // Inside honoured braces a semicolon is plain text, so there is nothing to refuse.
    if (driver.bracesHonoured)
        return QString();
    const auto refused = [&driver](const QString& what) {
        return QObject::tr("The %1 holds a semicolon (;), which the ODBC driver \"%2\" reads as the start of "
                           "another connection keyword. Please enter a %1 without a semicolon.")
            .arg(what, driver.name);
    };
    const QChar separator(QLatin1Char(';'));
    // A file data source's path never reaches the driver: its keys do.
    if (!dataSource.endsWith(QStringLiteral(".dsn")) && dataSource.contains(separator))
        return refused(QObject::tr("data source name"));
    if (user.contains(separator))
        return refused(QObject::tr("user name"));
    if (password.contains(separator))
        return refused(QObject::tr("password"));
    return QString();
}

// Builds the string with an empty login and keeps only the problem text; no connection is made.
QString DatabaseInfo::checkFileDataSource(const QString& path)
{
    QString problem;
    fileDataSourceConnectionString(path, QString(), QString(), &problem);
    return problem;
}

// An empty result means failure: a string that succeeds holds at least the driver, UID and PWD.
// `problem` may be null.
QString DatabaseInfo::fileDataSourceConnectionString(const QString& path, const QString& user, const QString& password,
                                                     QString* problem)
{
    auto fail = [problem](const QString& text) {
        if (problem)
            *problem = text;
        return QString();
    };
    QFile file(path);
    if (!file.exists())
        return fail(QObject::tr("The file data source \"%1\" does not exist.").arg(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QObject::tr("The file data source \"%1\" cannot be read: %2").arg(path, file.errorString()));

    // The keys of the section [ODBC], in file order; the user's own values
    // win over a UID or PWD stored in the file.
    QStringList pairs;
    QString fileUser;
    QString filePassword;
    bool inOdbcSection = false;
    bool hasDriver = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Any other section header switches reading off again until the next [ODBC].
            inOdbcSection = line.compare(QStringLiteral("[ODBC]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // A position of 0 is a line with an empty key, -1 a line without an equals sign.
        if (!inOdbcSection || equals <= 0 || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        const QString key = line.left(equals).trimmed();
        // Split at the first equals sign only, so Options=a=b keeps the value a=b.
        const QString value = line.mid(equals + 1).trimmed();
        const QString upperKey = key.toUpper();
        // UID and PWD are held back so that each appears once, at the end. DSN, FILEDSN and
        // SAVEFILE are dropped because they direct the driver manager to a source or a file of
        // their own, and a key with a semicolon would split the string.
        if (upperKey == QLatin1String("UID")) {
            fileUser = value;
        } else if (upperKey == QLatin1String("PWD")) {
            filePassword = value;
        } else if (upperKey != QLatin1String("DSN") && upperKey != QLatin1String("FILEDSN") &&
                   upperKey != QLatin1String("SAVEFILE") && !key.contains(QLatin1Char(';'))) {
            if (upperKey == QLatin1String("DRIVER") && !value.isEmpty())
                hasDriver = true;
            pairs.append(key + QLatin1Char('=') + quoteConnectionValue(value));
        }
    }
    if (!hasDriver)
        return fail(QObject::tr("The file data source \"%1\" names no ODBC driver (no \"Driver\" entry in "
                                "its [ODBC] section).")
                        .arg(path));
    // Both are added even when neither the caller nor the file gives a value, which yields
    // UID=;PWD=.
    pairs.append(QStringLiteral("UID=") + quoteConnectionValue(user.isEmpty() ? fileUser : user));
    pairs.append(QStringLiteral("PWD=") + quoteConnectionValue(password.isEmpty() ? filePassword : password));
    return pairs.join(QLatin1Char(';'));
}
