/*
 * Gives the default answers about what a run needs: no to each question, until a subclass
 * overrides it.
 */
#include "execution/executioncontextconfiguration.h"

namespace YvQtInterlayers {
namespace ToolExecution {

ExecutionContextConfiguration::ExecutionContextConfiguration(QObject* parent)
    : QObject(parent)
{
}

ExecutionContextConfiguration::~ExecutionContextConfiguration() = default;

bool ExecutionContextConfiguration::useProjectFile()
{
    return false;
}

bool ExecutionContextConfiguration::useIniFile()
{
    return false;
}

bool ExecutionContextConfiguration::useEnvironment()
{
    return false;
}

bool ExecutionContextConfiguration::useAnyFiles()
{
    // Asks the virtual methods, so overriding useProjectFile alone also changes this answer.
    return useProjectFile() || useIniFile();
}

} // namespace ToolExecution
} // namespace YvQtInterlayers
