#include "execution/xmlobjectwriter.h"

#include "execution/projectfilelogging.h"

#include <QIODevice>
#include <QStringConverter>
#include <QTextStream>

namespace YvQtApp {
namespace Hollisk {

XmlObjectWriter::XmlObjectWriter(QIODevice* target, const DbObjectTypeNameToObjectsMap& selected,
                                 DbInfoHeader databaseHeader, const QString& schemas)
    : device(target)
    , objects(selected)
    , systemSchemas(schemas)
    , header(std::move(databaseHeader))
{
    buffer.open(QIODevice::ReadWrite);
    stream.setDevice(&buffer);
    stream.setAutoFormatting(true);
}

XmlObjectWriter::~XmlObjectWriter() = default;

void XmlObjectWriter::writeFile()
{
    // The engine expects this declaration exactly, without an encoding.
    buffer.write("<?xml version=\"1.0\" ?>");

    stream.writeStartElement(QStringLiteral("DatabaseInfo"));
    stream.writeAttribute(QStringLiteral("DatabaseName"), header.DatabaseName);
    stream.writeAttribute(QStringLiteral("DbmsType"), header.DbmsType);
    stream.writeAttribute(QStringLiteral("DbmsName"), header.DbmsName);
    stream.writeAttribute(QStringLiteral("DbmsVersion"), header.DbmsVersion);
    stream.writeAttribute(QStringLiteral("MajorDbmsVersion"), header.MajorDbmsVersion);
    stream.writeAttribute(QStringLiteral("MinorDbmsVersion"), header.MinorDbmsVersion);
    stream.writeAttribute(QStringLiteral("DataDriverName"), header.DataDriverName);
    stream.writeAttribute(QStringLiteral("DataDriverVersion"), header.DataDriverVersion);
    stream.writeAttribute(QStringLiteral("ODBCVersion"), header.ODBCVersion);
    stream.writeAttribute(QStringLiteral("active"), header.active);

    if (!systemSchemas.isEmpty())
        stream.writeTextElement(QStringLiteral("SystemSchemas"), systemSchemas);

    stream.writeStartElement(QStringLiteral("SelectedObjects"));
    for (int index = 0; index < kDbObjectTypeCount; ++index)
        writeObjectType(dbObjectTypeName(index));
    stream.writeEndElement();
    stream.writeEndElement();
    stream.writeEndDocument();

    QTextStream out(device);
    out.setEncoding(QStringConverter::Utf8);
    out << QString::fromUtf8(buffer.data());
    out.flush();
}

void XmlObjectWriter::writeObjectType(QString kind)
{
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
    for (auto it = names.constBegin(); it != names.constEnd(); ++it) {
        stream.writeStartElement(objectElement);
        if (kind == QLatin1String("Tables"))
            stream.writeAttribute(QStringLiteral("NeedDepend"), QStringLiteral("1"));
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
    for (const ObjectTypeSuffix& suffix : ObjectTypes) {
        const QString text = QString::fromLatin1(suffix.suffix);
        if (objectName.endsWith(text)) {
            stream.writeAttribute(QStringLiteral("name"), objectName.left(objectName.indexOf(text)));
            stream.writeAttribute(QStringLiteral("object_type"), QString::number(suffix.object_type));
            return;
        }
    }
    if (kind == QLatin1String("Stored Procedures")) {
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
