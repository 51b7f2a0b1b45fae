#pragma once
// The wizard window: holds the eight pages and answers the engine layer's
// questions about the user's choices.

#include "app/targetdirection.h"
#include "app/wizardhost.h"
#include "execution/executionstatusinfo.h"
#include "execution/iyvwizard.h"
#include "pages/sourcedbpage.h"

#include <QList>
#include <QPair>
#include <QSet>
#include <QWizard>

#include <memory>

class BasePage;
class DatabaseInfo;
class OptionManager;
class WelcomePage;
class SourceDbPage;
class TargetDbPage;
class DbObjectsPage;
class OptionsPage;
class SummaryPage;
class ExecutionPage;
class ReportPage;
class SavedPasswords;
class QAbstractButton;
class QPushButton;
class OptionManager;
class DatabaseInfo;
namespace YvQtInterlayers {
namespace ToolExecution {
class DunmereAssessmentMode;
}
} // namespace YvQtInterlayers

class Hollisk : public QWizard, public YvQtApp::IYvWizard, public WizardHost
{
    Q_OBJECT

public:
    explicit Hollisk(QWidget* parent = nullptr);
    ~Hollisk() override;

    // The one window of the process; null outside its lifetime.
    static Hollisk* m_self;

    int nextId() const override;

    void setWizardButtonLayout(ButtonLayout layout) override;
    void setWizardCustomButtons(QAbstractButton* b1, QAbstractButton* b2, QAbstractButton* b3) override;
    void setWizardCustomButtonHiddenStatus(bool hide1, bool hide2, bool hide3) override;
    QString formInfoStr() const;
    void retranslateUi();

    WelcomePage* getWelcomePage() const { return m_welcomePage; }
    SourceDbPage* getSourcePage() const { return m_sourcePage; }
    TargetDbPage* getTargetPage() const { return m_targetPage; }
    DbObjectsPage* getObjectsPage() const { return m_objectsPage; }
    OptionsPage* getOptionsPage() const { return m_optionsPage; }
    SummaryPage* getSummaryPage() const { return m_summaryPage; }
    ExecutionPage* getExecutionPage() const override { return m_executionPage; }
    ReportPage* getReportPage() const { return m_reportPage; }
    QPushButton* infoButton() const { return m_infoButton; }
    QPushButton* helpButton() const { return m_helpButton; }

    // The names of the fields the pages registered.
    void noteFieldName(const QString& name) override { m_fieldNames.insert(name); }
    bool hasField(const QString& name) const { return m_fieldNames.contains(name); }

    OptionManager* getOptionManager() const override { return m_optionManager.get(); }
    DatabaseInfo* getDbInformer() const override { return m_dbInformer.get(); }
    YvQtApp::IYvWizard& choices() override { return *this; }
    // Fills the objects page's trees from the informer's object lists.
    void buildTrees() override;

    // The source page's choices as the settings file keeps them: put into the
    // page's controls and read back from them.
    using SourceSettings = SourcePageSettings;
    void applySourceSettings(const SourceSettings& settings);
    SourceSettings collectSourceSettings() const;

    // Persisted settings: read once by the constructor, written on Finish and
    // on the "Yes" answer to the closing question. writeSettings() and
    // saveSettings() return false after a failure that the user was shown.
    // The saved passwords are filled in when the secret store answers, and
    // writeSettings() waits for the store to keep them (see SavedPasswords).
    void readSettings();
    bool writeSettings();
    bool saveSettings();
    // Finish: writes the settings, then closes.
    void accept() override;
    // A page gets the window's style sheet when it is first shown.
    void initializePage(int id) override;

    // The project file: field projectDir + "/dunmere.xml".
    QString getProjectFilePath() const;
    // (found, text) of the first SystemSchemas element of the project file at
    // `path`; found is false for a missing, unreadable or malformed file.
    QPair<bool, QString> readSystemSchemasFromProjectFile(const QString& path) const;
    // The same, before the file is read for a new catalogue or replaced: a
    // file that is no usable project file (malformed, too deep, too large) is
    // renamed aside, with the user told, so nothing the user kept there is
    // lost. False when it could not be moved (the user was told).
    bool readProjectFileForUpdate(const QString& path, QPair<bool, QString>& systemSchemas) override;
    // The SystemSchemas text of that file, or the connected DBMS's default list
    // when the file has none.
    QString getSystemSchemas(const QString& path) const;
    // Both in one reading, before the file at `path` is replaced:
    // readProjectFileForUpdate(), then the text getSystemSchemas() would give.
    bool systemSchemasForRewrite(const QString& path, QString& systemSchemas);
    // Replaces the project file atomically; a failure is shown and gives false.
    bool writeProjectFile() override;
    // The default system-schema list in the project file's layout.
    static QString formatSystemSchemas(const QStringList& names);
    // The engine's target name for a target name and product.
    static QString engineTargetName(const QString& targetName, const QString& targetProduct);

    // The engine run: the summary page prepares it (false, with the runner's
    // errorString(), when the project or INI file could not be written), the
    // execution page starts it on the runner and reads the task states.
    bool initAssessmentExecution() override;
    bool keepProjectDirectory(QString* refusal) override;
    QList<YvQtInterlayers::ToolExecution::ExecutionStatusInfo> getTaskStatusList() const override;
    QString getAssessmentCommandLineString() const override;
    YvQtInterlayers::ToolExecution::DunmereAssessmentMode* getAssessmentRunner() const override { return m_runner; }

    // The built-in target directions: `directions` is replaced with every
    // direction (or every DBMS direction) and their names are returned.
    static QStringList getTargetDirections(QList<TargetDirection>& directions);
    static QStringList getDbmsDirections(QList<TargetDirection>& directions);

    // YvQtApp::IYvWizard
    QString getConversionResultDirPath() const override;
    QString getStatisticsDirPath() const override;
    QString getDsn() const override;
    QStringList getFilesFilter() const override;
    QStringList getSelectedFiles() const override;
    QString getWzdSourceType() const override;
    bool isOdbcDsnSelected() const override;
    bool isFileDsnSelected() const override;
    QString getOdbcDsn() const override;
    QString getFileDsn() const override;
    QString getDsnUser() const override;
    QString getDsnPass() const override;
    bool isProjectFileUsed() const override;
    bool isEmptyProject() const override;
    QString projectFilePath() const override;
    QString getWzdSourceName() const override;
    QString getProjectDirPath() const override;
    bool writeIniFile() override;
    bool isTraceModeSelected() const override;
    bool isFileNamesDumnpSet() const override;
    bool isUseTablesDllDirSet() const override;
    QString getTablesDdlFilePath() const override;
    bool isMultiprocessModeSelected() const override;
    QString getMultiprocessNumber() const override;
    QString getTargetVersionString() const override;
    QString getTargetProductString() const override;
    const YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap& getDbObjectTypeNameToObjectsMap() const override;
    YvQtApp::Hollisk::DbInfoHeader getDbInfoHeader() override;
    QString getSystemSchemas() const override;
    QString getSourceClientEncoding() const override;
    bool systemSchemasForRewrite(QString& systemSchemas) override;
    QString getTargetName() const override;

public Q_SLOTS:
    void changePage(int pageId) override;
    // Cancel, Escape and closing the window: asks whether to save first.
    void reject() override;
    void updateStepPanel();
    void setInfoButtonText();

protected:
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void openHelp();
    // Saving on Cancel: makes `dir` where it is missing, as the welcome page
    // does, holds it as that page does, and writes the engine INI file into
    // it; a failure, or a directory another wizard holds, is shown and gives false.
    bool makeDirectoryAndWriteIniFile(const QString& dir);
    // At start: renames the settings file that cannot be used for `problem`
    // aside, telling the person.
    void setSettingsFileAside(const QString& problem);
    // Writes the fields into the INI file at the path the option catalogue has.
    bool writeFieldsToIniFile();
    // writeProjectFile() without the box: false with `failure` saying why,
    // or with it empty where the person was told already.
    bool replaceProjectFile(QString* failure);

    QList<BasePage*> m_pages;
    QSet<QString> m_fieldNames;
    // The files written into the project directory, which a folder held
    // again gets again.
    bool m_projectFileWritten = false;
    bool m_iniFileWritten = false;
    WelcomePage* m_welcomePage = nullptr;
    SourceDbPage* m_sourcePage = nullptr;
    TargetDbPage* m_targetPage = nullptr;
    DbObjectsPage* m_objectsPage = nullptr;
    OptionsPage* m_optionsPage = nullptr;
    SummaryPage* m_summaryPage = nullptr;
    ExecutionPage* m_executionPage = nullptr;
    ReportPage* m_reportPage = nullptr;
    // Plain objects, no Qt children: owned here and released by the destructor.
    std::unique_ptr<OptionManager> m_optionManager;
    std::unique_ptr<DatabaseInfo> m_dbInformer;
    QPushButton* m_infoButton = nullptr;
    QPushButton* m_helpButton = nullptr;
    SavedPasswords* m_passwords = nullptr;
    YvQtInterlayers::ToolExecution::DunmereAssessmentMode* m_runner = nullptr;
};
