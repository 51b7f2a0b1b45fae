/*
 * Recognises a driver by words found in its name or library file name, ignoring case, and picks
 * the keywords and statements for connecting with it. A driver that matches no word keeps honoured
 * braces and empty strings.
 */
#include "dbinfo/drivertraits.h"

#include <QFileInfo>

DriverTraits DriverTraits::forDriver(const QString& driver, const QString& library)
{
    DriverTraits traits;
    traits.name = driver;
    // The line break keeps a word from matching across the end of one name and the start of the
    // other. The library's directories are left out of the search.
    const QString names = (driver + QLatin1Char('\n') + QFileInfo(library).fileName()).toLower();
    const auto mentions = [&names](const char* word) { return names.contains(QLatin1String(word)); };
    traits.sqlite = mentions("sqlite");
    traits.bracesHonoured = !traits.sqlite;
    traits.loginTimeoutNeedsKeyword = mentions("maodbc") || mentions("mariadb");
    if (mentions("maria") || mentions("mysql") || mentions("maodbc") || mentions("myodbc")) {
        traits.utf8Keyword = QStringLiteral(";CHARSET=utf8mb4");
        traits.utf8Statement = QStringLiteral("SET character_set_client = utf8mb4, character_set_connection = "
                                              "utf8mb4, character_set_results = utf8mb4");
    }
    if (mentions("postgres") || mentions("psqlodbc")) {
        traits.utf8Statement = QStringLiteral("SET client_encoding TO 'UTF8'");
        traits.serverEncodingQuery = QStringLiteral("SHOW server_encoding");
        traits.ownBytesStatement = QStringLiteral("SET client_encoding TO 'SQL_ASCII'");
        traits.loginOptions = QStringLiteral("client_encoding=SQL_ASCII");
        // feature_not_supported
        traits.noConversionState = QStringLiteral("0A000");
    }
    return traits;
}
