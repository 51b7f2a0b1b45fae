/*
 * Reads option rows from an XML file into a list of WzdOption. The constructor opens the file and
 * hands it to the stream parser; parseOptionFile() skips to the root element, then has
 * addWzdOption() append a row for each Option start tag. Both work on the parser's current
 * position and the one row list. Odd rows and parse errors are logged and do not stop the caller.
 */
#include "app/xmloptionreader.h"

#include "app/accessories.h"

#include <QFile>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcOptionReader, "hollisk.options.reader", QtInfoMsg)

namespace {

const QString kRootElement = QStringLiteral("WzdOptions");
const QString kOptionElement = QStringLiteral("Option");

// Case counts: "BOOL" is known, while "Bool" draws the warning in addWzdOption(), though its row
// is still kept.
bool isKnownDataType(const QString& type)
{
    return type == QLatin1String("STR") || type == QLatin1String("BOOL") || type == QLatin1String("INT") ||
           type == QLatin1String("UINT");
}

} // namespace

XmlOptionReader::XmlOptionReader(const QString& fileName)
    : m_device(std::make_unique<QFile>(fileName))
{
    const bool ok = m_device->open(QIODevice::ReadOnly | QIODevice::Text);
    qCDebug(lcOptionReader) << "ok:" << (ok ? "true" : "false") << fileName;
    if (!ok)
        qCWarning(lcOptionReader) << "cannot open the option catalogue" << fileName << m_device->errorString();
    m_xml.setDevice(m_device.get());
}

XmlOptionReader::~XmlOptionReader()
{
    // Detached first, so the parser never points at a closed or destroyed device.
    m_xml.setDevice(nullptr);
    if (m_device->isOpen())
        m_device->close();
}

bool XmlOptionReader::isOpen() const
{
    return m_device->isOpen();
}

QString XmlOptionReader::errorString() const
{
    // Without an open file nothing was parsed, so the reason is the device's, not the parser's.
    if (!m_device->isOpen())
        return m_device->errorString();
    return xmlReaderErrorText(m_xml);
}

// The reference is to the reader's own list and must not outlive the reader.
const QList<WzdOption>& XmlOptionReader::parseOptionFile()
{
    if (!m_device->isOpen())
        return m_options;

    // Everything before the root element is passed over.
    while (!m_xml.atEnd()) {
        const auto token = m_xml.readNext();
        if (token != QXmlStreamReader::StartElement && token != QXmlStreamReader::EndElement)
            continue;
        qCDebug(lcOptionReader) << "name:" << m_xml.name() << ", text:" << m_xml.text();
        if (token == QXmlStreamReader::StartElement && m_xml.name() == kRootElement)
            break;
    }

    // Goes on from the root tag. If no root was found, the parser is already at its end and no row
    // is added.
    while (!m_xml.atEnd()) {
        const auto token = m_xml.readNext();
        if (token != QXmlStreamReader::StartElement && token != QXmlStreamReader::EndElement)
            continue;
        qCDebug(lcOptionReader) << "name:" << m_xml.name() << ", text:" << m_xml.text()
                                << ", attrName:" << m_xml.attributes().value(QLatin1String("wzdName"));
        // A self-closing Option gives both a start and an end token; taking only the start yields
        // one row.
        if (token == QXmlStreamReader::StartElement && m_xml.name() == kOptionElement)
            addWzdOption();
    }

    // A broken catalogue keeps the rows read before the fault.
    if (m_xml.hasError())
        qCWarning(lcOptionReader) << "option catalogue is malformed:" << errorString() << "- kept" << m_options.size()
                                  << "rows";
    return m_options;
}

void XmlOptionReader::addWzdOption()
{
    const QXmlStreamAttributes attributes = m_xml.attributes();
    WzdOption option;
    // A missing attribute reads as an empty string, which the checks below then report for the
    // name, type and INI fields.
    option.wzdName = attributes.value(QLatin1String("wzdName")).toString();
    option.dataType = attributes.value(QLatin1String("dataType")).toString();
    option.defaultValue = attributes.value(QLatin1String("defaultValue")).toString();
    option.cmdLineName = attributes.value(QLatin1String("cmdLineName")).toString();
    option.iniSection = attributes.value(QLatin1String("iniSection")).toString();
    option.iniName = attributes.value(QLatin1String("iniName")).toString();
    option.enabled = true;
    qCDebug(lcOptionReader) << "wzdName:" << option.wzdName;

    // Rows are kept as they come; odd ones are only pointed out.
    if (option.wzdName.isEmpty())
        qCWarning(lcOptionReader) << "option row without a name at line" << m_xml.lineNumber();
    if (option.iniSection.isEmpty() || option.iniName.isEmpty())
        qCWarning(lcOptionReader) << "option" << option.wzdName << "lacks its INI section or key";
    if (!isKnownDataType(option.dataType))
        qCWarning(lcOptionReader) << "option" << option.wzdName << "has the unknown data type" << option.dataType
                                  << "- written as text";
    if (!option.wzdName.isEmpty()) {
        // Runs before the append, so a row never meets itself. Of three rows with one name, the
        // second and third warn once each, and all three are kept.
        for (const WzdOption& known : std::as_const(m_options)) {
            if (known.wzdName == option.wzdName) {
                qCWarning(lcOptionReader) << "option" << option.wzdName << "is listed twice; lookups use the first";
                break;
            }
        }
    }
    m_options.append(option);
}
