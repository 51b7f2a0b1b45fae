#pragma once
// Writer of the project file: the source database header and the selected
// objects by kind, as the engine reads them.

#include "dbinfo/dbinfoheader.h"
#include "dbinfo/objectkinds.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QString>
#include <QXmlStreamWriter>

class QIODevice;

namespace YvQtApp {
namespace Hollisk {

class XmlObjectWriter
{
    Q_DECLARE_TR_FUNCTIONS(XmlObjectWriter)

public:
    // `device` is opened by the caller and not owned.
    XmlObjectWriter(QIODevice* device, const DbObjectTypeNameToObjectsMap& objects, DbInfoHeader header,
                    const QString& systemSchemas);
    ~XmlObjectWriter();

    // Writes the whole document to the device. False when it could not be
    // written whole: a value holds a character XML cannot carry (the XML
    // stream would drop it), or the device failed. Then errorString() says
    // why, and nothing is written to the device after the failure.
    bool writeFile();
    QString errorString() const { return problem; }
    // Writes one kind's group; nothing for a kind without objects.
    void writeObjectType(QString kind);

private:
    XmlObjectWriter(const XmlObjectWriter&) = delete;
    XmlObjectWriter& operator=(const XmlObjectWriter&) = delete;

    void writeNameAttributes(const QString& kind, const QString& objectName);
    // Notes the first value XML cannot carry; `label` says where it stands.
    void checkValue(const QString& value, const QString& label);

    QXmlStreamWriter stream;
    QIODevice* device;
    QBuffer buffer;
    DbObjectTypeNameToObjectsMap objects;
    QString systemSchemas;
    DbInfoHeader header;
    // Why the document could not be written whole; empty while it can.
    QString problem;
};

} // namespace Hollisk
} // namespace YvQtApp
