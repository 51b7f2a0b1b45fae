/*
 * Pulls the target catalogue through a forward-only QXmlStreamReader and turns it into a list of
 * TargetDirection records. readCatalog looks for the Directions element and hands the start tags
 * of Direction elements to addTarget, which passes their child elements to the part readers. A
 * part reader is entered on its element's start tag and leaves the stream on the matching end tag;
 * the calling loops rely on that to find the next sibling. The stream can be read only once, so
 * m_directions keeps the result and m_read guards it. The static functions run a temporary reader
 * and copy its list out.
 */
#include "app/xmltargetreader.h"

#include "app/accessories.h"

#include <QFile>
#include <QLoggingCategory>

#include <iterator>

// With QtInfoMsg as the threshold the debug traces below stay silent until a logging rule enables
// them, while the warning about a malformed catalogue is shown by default.
Q_LOGGING_CATEGORY(lcTargetReader, "hollisk.targets", QtInfoMsg)

namespace {

// Catalogue flags are "Yes"/"No"; "TRUE" is accepted too, anything else is false.
bool isSet(const QStringView text)
{
    return textToBool(text.toString());
}

// The child elements of a Direction, in the order they are read.
const QLatin1String kDirectionParts[] = {
    QLatin1String("Products"), QLatin1String("Versions"), QLatin1String("Controls"),
    QLatin1String("Options"),  QLatin1String("Advanced"),
};
// This count, 5, is also the "no match" index in addTarget. The case labels there are positions in
// the table above, so a name added or moved here needs the same change in that switch.
constexpr int kDirectionPartCount = int(std::size(kDirectionParts));

} // namespace

XmlTargetReader::XmlTargetReader(const QString& path)
    : m_file(std::make_unique<QFile>(path))
{
    // A failed open does not stop construction: readCatalog then returns an empty list and
    // errorString gives the file's own message.
    if (!m_file->open(QIODevice::ReadOnly | QIODevice::Text))
        qCDebug(lcTargetReader) << "cannot open the target catalogue" << path << m_file->errorString();
    // The stream reader only borrows the pointer; m_file keeps ownership and has to outlive every
    // read.
    m_xml.setDevice(m_file.get());
}

XmlTargetReader::~XmlTargetReader()
{
    // Detached before the file is closed, so the stream reader no longer points at the device when
    // it goes away.
    m_xml.setDevice(nullptr);
    if (m_file->isOpen())
        m_file->close();
}

QString XmlTargetReader::errorString() const
{
    if (!m_file->isOpen())
        return m_file->errorString();
    return xmlReaderErrorText(m_xml);
}

const QList<TargetDirection>& XmlTargetReader::getTargetList()
{
    // The filter flag counts only for the call that reads the file. If getTargetDbmsList came
    // first on this object, the list returned here is the one without applications.
    return readCatalog(true);
}

const QList<TargetDirection>& XmlTargetReader::getTargetDbmsList()
{
    return readCatalog(false);
}

QStringList XmlTargetReader::readTargetDirections(QList<TargetDirection>& directions, const QString& path)
{
    XmlTargetReader reader(path);
    // Assigned by value because the returned reference points into the local reader, which is
    // destroyed on return.
    directions = reader.getTargetList();
    QStringList names;
    names.reserve(directions.size());
    // The list still shares its data with the reader's copy; iterating it as const keeps QList
    // from detaching and copying every record. The names end up at the same indexes as their
    // directions.
    for (const TargetDirection& direction : std::as_const(directions)) {
        qCDebug(lcTargetReader) << "dbmsName:" << direction.dbmsName;
        names.append(direction.dbmsName);
    }
    return names;
}

QStringList XmlTargetReader::readDbmsDirections(QList<TargetDirection>& directions, const QString& path)
{
    XmlTargetReader reader(path);
    // As in readTargetDirections, the list is copied out of the local reader before that reader is
    // destroyed.
    directions = reader.getTargetDbmsList();
    QStringList names;
    names.reserve(directions.size());
    for (const TargetDirection& direction : std::as_const(directions)) {
        qCDebug(lcTargetReader) << "dbmsName:" << direction.dbmsName;
        names.append(direction.dbmsName);
    }
    return names;
}

const QList<TargetDirection>& XmlTargetReader::readCatalog(bool withApplications)
{
    if (m_read || !m_file->isOpen())
        return m_directions;
    // Set before parsing, so a catalogue that turns out malformed is not read again: the stream
    // cannot go back, and later calls return what was kept.
    m_read = true;

    bool rootFound = false;
    // Elements ahead of Directions are passed over. When none has that name the loop runs to the
    // end and the one below is never entered. atEnd is also true after a parse error, which ends
    // both loops.
    while (!rootFound && !m_xml.atEnd()) {
        if (m_xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        qCDebug(lcTargetReader) << "name:" << m_xml.name() << ", text:" << m_xml.text();
        rootFound = m_xml.name() == QLatin1String("Directions");
    }

    while (rootFound && !m_xml.atEnd()) {
        if (m_xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        qCDebug(lcTargetReader) << "name:" << m_xml.name() << ", text:" << m_xml.text()
                                << ", attrName:" << m_xml.attributes().value(QLatin1String("wzdName"));
        // Other elements are stepped into, not skipped, so a Direction inside a grouping element
        // is still found.
        if (m_xml.name() != QLatin1String("Direction"))
            continue;
        // A non-empty app attribute marks an application; an empty one counts the same as a
        // missing one.
        if (!withApplications && !m_xml.attributes().value(QLatin1String("app")).isEmpty())
            m_xml.skipCurrentElement();
        else
            addTarget();
    }

    if (m_xml.hasError())
        qCWarning(lcTargetReader) << "target catalogue is malformed:" << errorString() << "- kept"
                                  << m_directions.size() << "directions";
    return m_directions;
}

void XmlTargetReader::addTarget()
{
    TargetDirection direction;
    const QXmlStreamAttributes attributes = m_xml.attributes();
    direction.dbmsName = attributes.value(QLatin1String("dbmsName")).toString();
    direction.iniDbmsName = attributes.value(QLatin1String("iniDbmsName")).toString();
    direction.application = !attributes.value(QLatin1String("app")).isEmpty();
    qCDebug(lcTargetReader) << "wzdName:" << direction.dbmsName;

    // The parts come in a fixed order; one that is missing is left empty, and
    // one out of order or of an unknown name is passed over.
    int nextPart = 0;
    while (m_xml.readNextStartElement()) {
        // The search starts after the last part read. With Versions first, part is 1 and nextPart
        // becomes 2; a Products element after it is compared with entries 2 to 4 only, ends at 5
        // and is skipped, as is a second Versions.
        int part = nextPart;
        while (part < kDirectionPartCount && m_xml.name() != kDirectionParts[part])
            ++part;
        switch (part) {
        case 0:
            readProducts(direction);
            break;
        case 1:
            readVersions(direction);
            break;
        case 2:
            readControls(direction.controls);
            break;
        case 3:
            readOptions(direction);
            break;
        case 4:
            readAdvanced(direction);
            break;
        default:
            // The continue below belongs to the while loop, so nextPart keeps its value and a
            // skipped element does not use up the parts still expected.
            m_xml.skipCurrentElement();
            continue;
        }
        nextPart = part + 1;
    }
    // A direction cut short by malformed XML keeps what was read of it.
    m_directions.append(direction);
}

void XmlTargetReader::readProducts(TargetDirection& direction)
{
    qCDebug(lcTargetReader) << "name:" << m_xml.name() << ", text:" << m_xml.text();
    direction.defaultProduct = m_xml.attributes().value(QLatin1String("default")).toString();
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() != QLatin1String("Product")) {
            m_xml.skipCurrentElement();
            continue;
        }
        const QXmlStreamAttributes attributes = m_xml.attributes();
        const QString name = attributes.value(QLatin1String("wzdName")).toString();
        direction.products.insert(name, attributes.value(QLatin1String("paramValue")).toString());
        // Without the flag a Controls element nested in the Product is ignored, and the product
        // gets no entry in peculiarControls.
        if (!isSet(attributes.value(QLatin1String("peculiarControls")))) {
            m_xml.skipCurrentElement();
            continue;
        }
        TargetControlSet controls;
        bool controlsRead = false;
        while (m_xml.readNextStartElement()) {
            // Only the first Controls element counts; later ones are skipped with everything else.
            if (!controlsRead && m_xml.name() == QLatin1String("Controls")) {
                readControls(controls);
                controlsRead = true;
            } else {
                m_xml.skipCurrentElement();
            }
        }
        // Stored even when the flagged product held no Controls element; the entry is then a
        // default-constructed set.
        direction.peculiarControls.insert(name, controls);
    }
}

void XmlTargetReader::readVersions(TargetDirection& direction)
{
    qCDebug(lcTargetReader) << "name:" << m_xml.name() << ", text:" << m_xml.text();
    direction.defaultVersion = m_xml.attributes().value(QLatin1String("default")).toString();
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == QLatin1String("Version")) {
            const QXmlStreamAttributes attributes = m_xml.attributes();
            direction.versions.insert(attributes.value(QLatin1String("wzdName")).toString(),
                                      attributes.value(QLatin1String("paramValue")).toString());
        }
        // Runs for Version elements too: reading attributes does not move the stream, and without
        // the skip the next readNextStartElement would descend into the element instead of going
        // to its sibling.
        m_xml.skipCurrentElement();
    }
}

void XmlTargetReader::readControls(TargetControlSet& controls)
{
    qCDebug(lcTargetReader) << "name:" << m_xml.name() << ", text:" << m_xml.text();
    const QXmlStreamAttributes attributes = m_xml.attributes();
    // All eight flags are assigned, so nothing set earlier in the passed object survives; a
    // missing attribute is judged as empty text.
    controls.server = isSet(attributes.value(QLatin1String("server")));
    controls.host = isSet(attributes.value(QLatin1String("host")));
    controls.port = isSet(attributes.value(QLatin1String("port")));
    controls.database = isSet(attributes.value(QLatin1String("database")));
    controls.service = isSet(attributes.value(QLatin1String("service")));
    controls.odbcAlias = isSet(attributes.value(QLatin1String("odbcAlias")));
    controls.trustedConnect = isSet(attributes.value(QLatin1String("trustedConnect")));
    controls.authentication = isSet(attributes.value(QLatin1String("authentication")));
    m_xml.skipCurrentElement();
}

void XmlTargetReader::readOptions(TargetDirection& direction)
{
    qCDebug(lcTargetReader) << "name:" << m_xml.name() << ", text:" << m_xml.text();
    readOptionRows(direction.options);
}

void XmlTargetReader::readAdvanced(TargetDirection& direction)
{
    qCDebug(lcTargetReader) << "name:" << m_xml.name() << ", text:" << m_xml.text();
    readOptionRows(direction.advanced);
}

void XmlTargetReader::readOptionRows(QMap<QString, QString>& rows)
{
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == QLatin1String("Option")) {
            const QXmlStreamAttributes attributes = m_xml.attributes();
            // Inserting into a QMap replaces the value of an existing key, so the last row of a
            // given wzdName wins and rows without that attribute share the empty key. The rows
            // come out sorted by key, not in catalogue order.
            rows.insert(attributes.value(QLatin1String("wzdName")).toString(),
                        attributes.value(QLatin1String("fieldName")).toString());
        }
        m_xml.skipCurrentElement();
    }
}
