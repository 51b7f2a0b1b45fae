#include "execution/assessmentcontextconfiguration.h"

#include "dbinfo/checkedfilewriter.h"
#include "execution/xmlobjectwriter.h"

#include <QBuffer>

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
                                                      const QString& systemSchemas, QString* errorText)
{
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        YvQtApp::Hollisk::XmlObjectWriter writer(&document, objects, std::move(header), systemSchemas);
        writer.writeFile();
    }
    return CheckedFileWriter::replace(path, document.data(), errorText);
}

} // namespace ToolExecution
} // namespace YvQtInterlayers
