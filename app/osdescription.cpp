/*
 * Passes the path as UTF-8 and decodes the returned bytes as UTF-8.
 */
#include "app/osdescription.h"

#include "YVEOSInfo.h"

QString readOsPrettyName(const QString& osReleasePath)
{
    const std::string prettyName = Yve::GetOSVersion(osReleasePath.toStdString());
    return QString::fromUtf8(prettyName.data(), qsizetype(prettyName.size()));
}
