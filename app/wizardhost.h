#pragma once
// What a page may ask of the window: the informer, the option catalogue, the
// engine runner, the project file, the execution page, the button row and the
// step panel. Pages know this interface, not the window.

#include "execution/executionstatusinfo.h"

#include <QList>
#include <QPair>
#include <QString>

class DatabaseInfo;
class ExecutionPage;
class OptionManager;
class QAbstractButton;
namespace YvQtApp {
class IYvWizard;
}
namespace YvQtInterlayers {
namespace ToolExecution {
class DunmereAssessmentMode;
}
} // namespace YvQtInterlayers

class WizardHost
{
public:
    // The layouts of the button row.
    enum ButtonLayout
    {
        DefaultLayout = 0,
        FinishLayout = 1,
        ExecutionLayout = 2
    };

    virtual ~WizardHost() = default;

    virtual OptionManager* getOptionManager() const = 0;
    virtual DatabaseInfo* getDbInformer() const = 0;
    // The user's choices as the engine layer reads them.
    virtual YvQtApp::IYvWizard& choices() = 0;

    // The engine run (see Hollisk).
    virtual bool initAssessmentExecution() = 0;
    virtual QList<YvQtInterlayers::ToolExecution::ExecutionStatusInfo> getTaskStatusList() const = 0;
    virtual QString getAssessmentCommandLineString() const = 0;
    virtual YvQtInterlayers::ToolExecution::DunmereAssessmentMode* getAssessmentRunner() const = 0;

    // The project file and the trees filled from the informer.
    virtual bool readProjectFileForUpdate(const QString& path, QPair<bool, QString>& systemSchemas) = 0;
    virtual bool writeProjectFile() = 0;
    virtual void buildTrees() = 0;

    virtual ExecutionPage* getExecutionPage() const = 0;

    // Asked before every write into the project directory (the project and
    // INI files, dbinfo.log, the output folder's clean-up, the run). True
    // while this wizard holds the folder at that path as it took it. Another
    // folder there (removed and made again, mounted over) that nobody holds is
    // held again, and every file this wizard had written there is written
    // again. False, with `refusal` saying why, where another wizard holds it
    // or it cannot be held: nothing may be written there then. A path where
    // no folder can be made passes: nothing can be written there either, and
    // each write tells its own reason.
    virtual bool keepProjectDirectory(QString* refusal) = 0;

    // The button row.
    virtual void setWizardButtonLayout(ButtonLayout layout) = 0;
    virtual void setWizardCustomButtons(QAbstractButton* b1, QAbstractButton* b2, QAbstractButton* b3) = 0;
    virtual void setWizardCustomButtonHiddenStatus(bool hide1, bool hide2, bool hide3) = 0;

    // The step panel's jump, and the names of the fields the pages registered.
    virtual void changePage(int pageId) = 0;
    virtual void noteFieldName(const QString& name) = 0;
};
