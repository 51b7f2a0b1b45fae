/*
 * Builds the whole project file in memory first and replaces the file on disk only afterwards. A
 * failure in either step is logged and handed back through the optional output pointers, with the
 * return value telling success from failure.
 */
#include "execution/assessmentcontextconfiguration.h"

#include "dbinfo/checkedfilewriter.h"
#include "execution/projectfilelogging.h"
#include "execution/xmlobjectwriter.h"

#include <QBuffer>
#include <QDir>

namespace YvQtInterlayers {
namespace ToolExecution {

AssessmentContextConfiguration::AssessmentContextConfiguration(QObject* parent)
    : DatabaseConversionContextConfiguration(parent)
{
}

AssessmentContextConfiguration::~AssessmentContextConfiguration() = default;

bool AssessmentContextConfiguration::writeProjectFile(const QString& path,
                                                      const YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap& objects,
                                                      YvQtApp::Hollisk::DbInfoHeader header,
                                                      const QString& systemSchemas, QString* errorText,
                                                      bool* documentRefused)
{
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    YvQtApp::Hollisk::XmlObjectWriter writer(&document, objects, std::move(header), systemSchemas);
    const bool whole = writer.writeFile();
    // Set on every call, success included, so the caller need not initialise it. A false result
    // with this flag false means that the document was whole but the file could not be replaced.
    if (documentRefused)
        *documentRefused = !whole;
    QString reason = writer.errorString();
    // The order of the test matters: replace is not reached with a partial document, and reason
    // then still holds the writer's text. Otherwise replace can put its own cause there.
    if (whole && CheckedFileWriter::replace(path, document.data(), &reason))
        return true;
    qCWarning(lcProjectFile).noquote() << QStringLiteral("The project file \"%1\" could not be written: %2")
                                              .arg(QDir::toNativeSeparators(path), reason);
    if (errorText)
        *errorText = reason;
    return false;
}

} // namespace ToolExecution
} // namespace YvQtInterlayers
