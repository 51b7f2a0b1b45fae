#pragma once
// Picks a catalogue query from one of the built-in query files: the first
// alternative of the named group whose conditions on the server's major
// version and on the caller's parameters hold, with its placeholders filled.

#include <QFile>
#include <QMap>
#include <QString>
#include <QXmlStreamReader>

class XmlQueryReader
{
public:
    XmlQueryReader(QString path, int majorVersion);

    XmlQueryReader(const XmlQueryReader&) = delete;
    XmlQueryReader& operator=(const XmlQueryReader&) = delete;

    // The SQL text for params["QueryName"]; empty when the file has no
    // alternative that holds. Each call reads the file from its start.
    QString findQuery(QMap<QString, QString>& params);

    // One pass over `body`: every "%N" of a placeholder in `placeholders`
    // (number -> value) is replaced by its value; values are not searched
    // again, and "%10" is placeholder 10, not placeholder 1 and a "0".
    static QString fillPlaceholders(const QString& body, const QList<QPair<QString, QString>>& placeholders);

private:
    void init();
    bool checkParams(const QMap<QString, QString>& params);
    bool checkVersion();
    void buildQuery(const QMap<QString, QString>& params);

    QXmlStreamReader xml;
    QFile file;
    QString path;
    int majorVersion;
    QString query;
};
