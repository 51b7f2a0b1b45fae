/*
 * Answers yes to both questions about the engine's input files. AssessmentContextConfiguration
 * inherits these answers and adds the writing of the project file itself.
 */
#include "execution/databaseconversioncontextconfiguration.h"

namespace YvQtInterlayers {
namespace ToolExecution {

DatabaseConversionContextConfiguration::DatabaseConversionContextConfiguration(QObject* parent)
    : ExecutionContextConfiguration(parent)
{
}

DatabaseConversionContextConfiguration::~DatabaseConversionContextConfiguration() = default;

bool DatabaseConversionContextConfiguration::useProjectFile()
{
    return true;
}

bool DatabaseConversionContextConfiguration::useIniFile()
{
    return true;
}

} // namespace ToolExecution
} // namespace YvQtInterlayers
