#include "execution/assessmentcontextconfiguration.h"

#include "execution/xmlobjectwriter.h"

#include <QSaveFile>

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
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        {
            YvQtApp::Hollisk::XmlObjectWriter writer(&file, objects, std::move(header), systemSchemas);
            writer.writeFile();
        }
        if (file.commit())
            return true;
    }
    if (errorText)
        *errorText = file.errorString();
    return false;
}

} // namespace ToolExecution
} // namespace YvQtInterlayers
