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
                                                      const QString& systemSchemas)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    {
        YvQtApp::Hollisk::XmlObjectWriter writer(&file, objects, std::move(header), systemSchemas);
        writer.writeFile();
    }
    return file.commit();
}

} // namespace ToolExecution
} // namespace YvQtInterlayers
