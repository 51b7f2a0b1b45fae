#include "dbinfo/drivertraits.h"

#include <QByteArray>
#include <QFileInfo>

#include <odbcinst.h>

#include <array>

namespace {

// One value of the driver manager's lists ("odbc.ini" or "odbcinst.ini"),
// both user's and system's; empty when there is none.
QString listedValue(const QString& section, const char* key, const char* file)
{
    std::array<char, 4096> value{};
    const QByteArray sectionName = section.toUtf8();
    const int length = SQLGetPrivateProfileString(sectionName.constData(), key, "", value.data(), int(value.size()), file);
    if (length <= 0)
        return QString();
    return QString::fromUtf8(value.data(), qsizetype(qstrnlen(value.data(), uint(value.size()))));
}

} // namespace

DriverTraits DriverTraits::forDriver(const QString& driver, const QString& library)
{
    DriverTraits traits;
    traits.name = driver;
    const QString names = (driver + QLatin1Char('\n') + QFileInfo(library).fileName()).toLower();
    const auto mentions = [&names](const char* word) { return names.contains(QLatin1String(word)); };
    traits.bracesHonoured = !mentions("sqlite");
    if (mentions("maria") || mentions("mysql") || mentions("maodbc") || mentions("myodbc"))
        traits.utf8Keyword = QStringLiteral(";CHARSET=utf8mb4");
    if (mentions("postgres") || mentions("psqlodbc"))
        traits.utf8Statement = QStringLiteral("SET client_encoding TO 'UTF8'");
    return traits;
}

DriverTraits DriverTraits::forDriver(const QString& driver)
{
    // An empty section would have the lists answer with all their sections.
    if (driver.isEmpty())
        return DriverTraits{};
    if (driver.contains(QLatin1Char('/')))
        return forDriver(driver, driver);
    return forDriver(driver, listedValue(driver, "Driver", "odbcinst.ini"));
}

DriverTraits DriverTraits::forDataSource(const QString& dataSource)
{
    if (dataSource.isEmpty())
        return DriverTraits{};
    return forDriver(listedValue(dataSource, "Driver", "odbc.ini"));
}
