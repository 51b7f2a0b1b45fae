/*
 * Builds the project document in a memory buffer and copies it to the caller's device only once it
 * is known to be whole. writeFile() drives the work: header attributes, system schemas, then
 * writeObjectType() for each kind, which leaves the naming of an object to writeNameAttributes().
 * A value that XML cannot carry does not stop the writing; checkValue() notes it in the shared
 * problem text, which is tested before the device is touched. The buffer is never emptied, so one
 * writer serves one document.
 */
#include "execution/xmlobjectwriter.h"

#include "dbinfo/columntext.h"
#include "execution/projectfilelogging.h"

#include <QIODevice>
#include <QStringConverter>
#include <QTextStream>

namespace YvQtApp {
namespace Hollisk {

// Selection, schemas and header are kept as the writer's own copies; the device is kept as a
// pointer and must live until writeFile() returns.
XmlObjectWriter::XmlObjectWriter(QIODevice* target, const DbObjectTypeNameToObjectsMap& selected,
                                 DbInfoHeader databaseHeader, const QString& schemas)
    : device(target)
    , objects(selected)
    , systemSchemas(schemas)
    , header(std::move(databaseHeader))
{
    // The buffer has to be open before anything is written through the stream, which writes to it
    // and not to the device.
    buffer.open(QIODevice::ReadWrite);
    stream.setDevice(&buffer);
    stream.setAutoFormatting(true);
}

XmlObjectWriter::~XmlObjectWriter() = default;

bool XmlObjectWriter::writeFile()
{
    const std::pair<const char*, const QString*> headerValues[] = {
        {"DatabaseName", &header.DatabaseName},
        {"DbmsType", &header.DbmsType},
        {"DbmsName", &header.DbmsName},
        {"DbmsVersion", &header.DbmsVersion},
        {"MajorDbmsVersion", &header.MajorDbmsVersion},
        {"MinorDbmsVersion", &header.MinorDbmsVersion},
        {"DataDriverName", &header.DataDriverName},
        {"DataDriverVersion", &header.DataDriverVersion},
        {"ODBCVersion", &header.ODBCVersion},
        {"active", &header.active},
    };

    // The engine expects this declaration exactly, without an encoding.
    buffer.write("<?xml version=\"1.0\" ?>");

    stream.writeStartElement(QStringLiteral("DatabaseInfo"));
    // Attributes must follow the start tag directly, before any child element. Empty header values
    // are written too, as empty attributes.
    for (const auto& [name, value] : headerValues) {
        const QString attribute = QString::fromLatin1(name);
        checkValue(*value, attribute);
        stream.writeAttribute(attribute, *value);
    }

    if (!systemSchemas.isEmpty()) {
        checkValue(systemSchemas, QStringLiteral("SystemSchemas"));
        stream.writeTextElement(QStringLiteral("SystemSchemas"), systemSchemas);
    }

    stream.writeStartElement(QStringLiteral("SelectedObjects"));
    // Walking the kinds by index gives the groups a fixed order, whatever the order of the
    // selection map.
    for (int index = 0; index < kDbObjectTypeCount; ++index)
        writeObjectType(dbObjectTypeName(index));
    stream.writeEndElement();
    stream.writeEndElement();
    stream.writeEndDocument();

    // The stream drops what it cannot write and only remembers that it did:
    // such a document names other objects than the ones chosen.
    if (problem.isEmpty() && stream.hasError())
        problem = tr("the XML writer could not write the whole document");
    // Last point at which the device is still untouched: on a failure up to here, nothing has been
    // written to it.
    if (!problem.isEmpty())
        return false;

    QTextStream out(device);
    out.setEncoding(QStringConverter::Utf8);
    out << QString::fromUtf8(buffer.data());
    // QTextStream holds text back in its own buffer, so a device failure may show in status() only
    // after the flush.
    out.flush();
    if (out.status() != QTextStream::Ok) {
        problem = device->errorString().isEmpty() ? tr("the document could not be handed on to be written")
                                                  : device->errorString();
        return false;
    }
    return true;
}

void XmlObjectWriter::checkValue(const QString& value, const QString& label)
{
    // Only the first problem is kept, since a noted one makes the test fail. The name is escaped
    // for the message so that the offending character becomes visible.
    if (problem.isEmpty() && !xmlCarries(value))
        problem = tr("\"%1\" (%2) holds a character that the project file cannot carry (shown as \\uHHHH)")
                      .arg(escapedName(value.toUtf8()), label);
}

void XmlObjectWriter::writeObjectType(QString kind)
{
    // XML element names cannot hold spaces: "Stored Procedures" becomes the group
    // "StoredProcedures" with elements "StoredProcedure". The lookup in the selection below still
    // uses the name with its space.
    QString groupElement = kind;
    groupElement.remove(QLatin1Char(' '));
    qCDebug(lcProjectFile).noquote() << "elementName: " + groupElement;

    const auto found = objects.constFind(kind);
    if (found == objects.constEnd() || found->second.isEmpty())
        return;

    stream.writeStartElement(groupElement);
    stream.writeAttribute(QStringLiteral("load"), QStringLiteral("1"));
    // Singular by dropping the last letter, for every kind alike ("Java" -> "Jav").
    const QString objectElement = groupElement.left(groupElement.size() - 1);
    const SchemaToObjectMap& names = found->second;
    // The index is looked up just to get the title shown in a problem message. This method is
    // public and takes any text, so an unknown kind falls back to its own name.
    int kindIndex = 0;
    while (kindIndex < kDbObjectTypeCount && dbObjectTypeName(kindIndex) != kind)
        ++kindIndex;
    const QString kindTitle = kindIndex < kDbObjectTypeCount ? dbObjectTypeTitle(kindIndex) : kind;
    for (auto it = names.constBegin(); it != names.constEnd(); ++it) {
        stream.writeStartElement(objectElement);
        if (kind == QLatin1String("Tables"))
            stream.writeAttribute(QStringLiteral("NeedDepend"), QStringLiteral("1"));
        // Checks schema and name together, so the message shows the object as "sales.orders"; an
        // object without a schema is shown by its name alone and gets no schema attribute.
        checkValue(it.key().isEmpty() ? it.value() : it.key() + QLatin1Char('.') + it.value(), kindTitle);
        if (!it.key().isEmpty())
            stream.writeAttribute(QStringLiteral("schema"), it.key());
        writeNameAttributes(kind, it.value());
        stream.writeEndElement();
    }
    stream.writeEndElement();
}

void XmlObjectWriter::writeNameAttributes(const QString& kind, const QString& objectName)
{
    // Only parts the reader appended are taken off; any other backslash is
    // the object's own.
    if (!header.namesCarryReaderParts) {
        stream.writeAttribute(QStringLiteral("name"), objectName);
        return;
    }
    // The first suffix that matches decides, so the order of ObjectTypes matters where one suffix
    // ends with another. A match also ends the method before the procedure rule below is reached.
    for (const ObjectTypeSuffix& suffix : ObjectTypes) {
        const QString text = QString::fromLatin1(suffix.suffix);
        if (objectName.endsWith(text)) {
            stream.writeAttribute(QStringLiteral("name"), objectName.left(objectName.indexOf(text)));
            stream.writeAttribute(QStringLiteral("object_type"), QString::number(suffix.object_type));
            return;
        }
    }
    if (kind == QLatin1String("Stored Procedures")) {
        // Example: "calc\calc_1" gives the name "calc" and the specific_name "calc_1"; plain
        // "calc" gives the name alone. split() returns at least one part, so first() has something
        // to return.
        const QStringList parts = objectName.split(QLatin1Char('\\'));
        stream.writeAttribute(QStringLiteral("name"), parts.first());
        if (parts.size() >= 2)
            stream.writeAttribute(QStringLiteral("specific_name"), parts.at(1));
        return;
    }
    stream.writeAttribute(QStringLiteral("name"), objectName);
}

} // namespace Hollisk
} // namespace YvQtApp
