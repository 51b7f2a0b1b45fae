#pragma once
// A database conversion reads a project file and an INI file.

#include "execution/executioncontextconfiguration.h"

namespace YvQtInterlayers {
namespace ToolExecution {

class DatabaseConversionContextConfiguration : public ExecutionContextConfiguration
{
    Q_OBJECT
public:
    explicit DatabaseConversionContextConfiguration(QObject* parent = nullptr);
    ~DatabaseConversionContextConfiguration() override;

    bool useProjectFile() override;
    bool useIniFile() override;
};

} // namespace ToolExecution
} // namespace YvQtInterlayers
