#pragma once
// The engine run in assessment mode: its command builder, project file and
// progress from engine events when a local port can be bound, else from the
// progress markers in its output.

#include "execution/dunmereexecution.h"

namespace YvQtInterlayers {
namespace ToolExecution {

class DunmereAssessmentMode : public DunmereExecution
{
    Q_OBJECT
public:
    DunmereAssessmentMode(YvQtApp::IYvWizard* wizard, QObject* parent);
    ~DunmereAssessmentMode() override;

protected:
    bool initConfiguration() override;
    bool initCommandBuilder(const QString& workingDirectory) override;
    bool initProgressProviderBuilder() override;
    void createTaskImpl() override;
    void configureCommandBuilderMandatorySourceAndTarget() override;
    bool configureCommandBuilder(const QString& resultDir) override;
    void configureProgressProviderForExecutionMode() override;
};

} // namespace ToolExecution
} // namespace YvQtInterlayers
