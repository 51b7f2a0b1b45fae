#include "app/osdescription.h"

#include <QFile>
#include <QRegularExpression>

QString readOsPrettyName(const QString& osReleasePath)
{
    QFile file(osReleasePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    // The file is a few hundred bytes; a bound keeps a wrong path (a device, a
    // huge file) from stalling the window's construction.
    const QByteArray content = file.read(64 * 1024);
    static const QRegularExpression pattern(QStringLiteral("^PRETTY_NAME=\"(.*)\"$"));
    for (const QByteArray& line : content.split('\n')) {
        const QRegularExpressionMatch match = pattern.match(QString::fromUtf8(line));
        if (match.hasMatch())
            return match.captured(1);
    }
    return QString();
}
