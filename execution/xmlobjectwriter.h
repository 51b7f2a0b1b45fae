#pragma once
// Writer of the project file: the source database header and the selected
// objects by kind, as the engine reads them.

#include "dbinfo/dbinfoheader.h"
#include "dbinfo/objectkinds.h"

#include <QBuffer>
#include <QString>
#include <QXmlStreamWriter>

class QIODevice;

namespace YvQtApp {
namespace Hollisk {

class XmlObjectWriter
{
public:
    // `device` is opened by the caller and not owned.
    XmlObjectWriter(QIODevice* device, const DbObjectTypeNameToObjectsMap& objects, DbInfoHeader header,
                    const QString& systemSchemas);
    ~XmlObjectWriter();

    // Writes the whole document to the device.
    void writeFile();
    // Writes one kind's group; nothing for a kind without objects.
    void writeObjectType(QString kind);

private:
    XmlObjectWriter(const XmlObjectWriter&) = delete;
    XmlObjectWriter& operator=(const XmlObjectWriter&) = delete;

    void writeNameAttributes(const QString& kind, const QString& objectName);

    QXmlStreamWriter stream;
    QIODevice* device;
    QBuffer buffer;
    DbObjectTypeNameToObjectsMap objects;
    QString systemSchemas;
    DbInfoHeader header;
};

} // namespace Hollisk
} // namespace YvQtApp
