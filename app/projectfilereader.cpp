/*
 * Streams a project file once and hands back the text of its first SystemSchemas element, or a
 * problem that says why it could not. Size is checked before parsing, nesting and root name during
 * it, well-formedness after it; the list is stored in the result only once these have passed, so a
 * file broken near its end yields no partial list.
 */
#include "app/projectfilereader.h"

#include "app/regularfile.h"

#include <QFile>
#include <QObject>
#include <QXmlStreamReader>

ProjectFileReader::Result ProjectFileReader::read(const QString& path)
{
    Result result;
    QFile file;
    QString openError;
    result.problem = RegularFile::open(path, file, &openError);
    // One that is there but may not be read is no more to be written over
    // unseen than a broken one.
    if (result.problem.isEmpty() && !openError.isEmpty())
        result.problem = QObject::tr("it cannot be read (%1)").arg(openError);
    if (!file.isOpen())
        return result;
    if (file.size() > kMaxBytes) {
        result.problem = QObject::tr("it is larger than %1 MB").arg(kMaxBytes / (1024 * 1024));
        return result;
    }

    QXmlStreamReader xml(&file);
    int depth = 0;
    // Depth of the first SystemSchemas element while inside it, else 0.
    int listDepth = 0;
    bool listSeen = false;
    QString listText;
    bool rootChecked = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > kMaxDepth) {
                result.problem = QObject::tr("its elements are nested deeper than %1 levels (line %2)")
                                     .arg(kMaxDepth)
                                     .arg(xml.lineNumber());
                return result;
            }
            if (!rootChecked) {
                rootChecked = true;
                // The root's name matches in any letter case, while SystemSchemas below must match
                // exactly.
                if (xml.name().toString().toLower() != QLatin1String("databaseinfo")) {
                    result.problem =
                        QObject::tr("its root element is \"%1\", not \"DatabaseInfo\"").arg(xml.name().toString());
                    return result;
                }
            } else if (!listSeen && xml.name() == QLatin1String("SystemSchemas")) {
                listSeen = true;
                listDepth = depth;
            }
            break;
        case QXmlStreamReader::EndElement:
            // Compared before the decrement: for a list opened at depth 2, a child's end at depth
            // 3 leaves it open and its own end at 2 closes it.
            if (depth == listDepth)
                listDepth = 0;
            --depth;
            break;
        case QXmlStreamReader::Characters:
            // Text inside nested elements is collected too, joined without a separator.
            if (listDepth > 0)
                listText += xml.text();
            break;
        default:
            break;
        }
    }
    // A parse error also ends the loop above, so a truncated or empty file is reported here.
    if (xml.hasError()) {
        result.problem = QObject::tr("it is not well-formed XML (line %1, column %2: %3)")
                             .arg(xml.lineNumber())
                             .arg(xml.columnNumber())
                             .arg(xml.errorString());
        return result;
    }
    if (!rootChecked) {
        result.problem = QObject::tr("it holds no XML element");
        return result;
    }
    result.found = listSeen;
    result.text = listText;
    return result;
}
