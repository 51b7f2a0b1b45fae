#include "execution/dunmereassessmentmode.h"

#include "execution/assessmentcontextconfiguration.h"
#include "execution/dunmerecommandbuilder.h"
#include "execution/iyvwizard.h"
#include "execution/progressproviderbuilder.h"
#include "execution/task.h"

#include <QDir>

namespace YvQtInterlayers {
namespace ToolExecution {

using YvQtTasks::Progress::ProgressProviderBuilder;
// Spelt through the type: the name EventSystem is also a namespace here.
using Kind = YvQtTasks::Progress::ProgressProvidingImplemetation;

DunmereAssessmentMode::DunmereAssessmentMode(YvQtApp::IYvWizard* wizardInterface, QObject* parent)
    : DunmereExecution(wizardInterface, parent)
{
    progressImplementation = Kind::EventSystem;
}

DunmereAssessmentMode::~DunmereAssessmentMode() = default;

bool DunmereAssessmentMode::initConfiguration()
{
    configuration = std::make_unique<AssessmentContextConfiguration>();
    return true;
}

bool DunmereAssessmentMode::initCommandBuilder(const QString& directory)
{
    auto builder = std::make_unique<DunmereAssessmentModeCommandBuilder>(directory);
    builder->importOrder = QStringLiteral("Clean");
    builder->ddl = true;
    builder->logFileName = QStringLiteral("dunmere.log");
    builder->noStop = true;
    builder->reportFileName = QStringLiteral("reports");
    builder->targetVersion = wizard->getTargetVersionString();
    builder->targetProduct = wizard->getTargetProductString();
    commandBuilder = std::move(builder);
    return true;
}

void DunmereAssessmentMode::configureCommandBuilderMandatorySourceAndTarget()
{
    if (commandBuilder->target.isEmpty())
        commandBuilder->target = wizard->getTargetName();
}

bool DunmereAssessmentMode::configureCommandBuilder(const QString& directory)
{
    commandBuilder->resultDir = directory;
    if (wizard->isProjectFileUsed())
        commandBuilder->projectFile = wizard->projectFilePath();
    // Without a project directory every file of the run would land in the
    // file-system root: none is written.
    if (wizard->getProjectDirPath().isEmpty()) {
        setError(tr("No project directory is chosen, so the project file and the engine INI file were not written."));
        return false;
    }
    bool written = true;
    if (wizard->isProjectFileUsed() && !wizard->isEmptyProject()) {
        // Taken before the file is replaced: the list comes from the previous
        // project file, where the user may have edited it; a broken file
        // there is set aside first, never replaced unseen.
        QString systemSchemas;
        const bool usable = wizard->systemSchemasForRewrite(systemSchemas);
        const YvQtApp::Hollisk::DbInfoHeader header = wizard->getDbInfoHeader();
        const YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap& objects = wizard->getDbObjectTypeNameToObjectsMap();
        const QString path = wizard->projectFilePath();
        auto* assessment = qobject_cast<AssessmentContextConfiguration*>(configuration.get());
        QString cause;
        if (!usable) {
            setError(
                tr("The project file %1 cannot be used and was left as it is.").arg(QDir::toNativeSeparators(path)));
            written = false;
        } else if (!assessment || !assessment->writeProjectFile(path, objects, header, systemSchemas, &cause)) {
            setError(tr("The project file %1 could not be written: %2").arg(QDir::toNativeSeparators(path), cause));
            written = false;
        }
    }
    if (!wizard->writeIniFile()) {
        setError(tr("The engine INI file could not be written in the project directory %1.")
                     .arg(QDir::toNativeSeparators(wizard->getProjectDirPath())));
        written = false;
    }
    return written;
}

bool DunmereAssessmentMode::initProgressProviderBuilder()
{
    progressProviderBuilder.reset();
    progressProviderBuilder = std::make_unique<ProgressProviderBuilder>();
    progressProviderBuilder->minPort = kFirstEventPort;
    progressProviderBuilder->maxPort = kLastEventPort;
    progressImplementation = progressProviderBuilder->tryBuild(progressImplementation);
    const bool eventSystemBuilt = progressImplementation == Kind::EventSystem;
    configureProgressProviderForExecutionMode();
    return eventSystemBuilt;
}

void DunmereAssessmentMode::configureProgressProviderForExecutionMode()
{
    if (!commandBuilder) {
        progressImplementation = progressProviderBuilder->tryBuild(Kind::Default);
        return;
    }
    // Each run's command names only this run's progress source.
    commandBuilder->showProgress = false;
    commandBuilder->eventPort = 0;
    switch (progressImplementation) {
    case Kind::EventSystem:
        commandBuilder->showProgress = true;
        commandBuilder->eventPort = progressProviderBuilder->getPort();
        break;
    case Kind::EventSystemParseStdout:
        // No port could be bound: the engine's markers on its output move the
        // bar, in this run and the later ones.
        commandBuilder->showProgress = true;
        break;
    case Kind::ParseStdout:
    case Kind::Default:
        progressImplementation = progressProviderBuilder->tryBuild(Kind::Default);
        break;
    }
}

void DunmereAssessmentMode::createTaskImpl()
{
    ExecutionCommand command;
    if (commandBuilder) {
        commandBuilder->command = ExecutionCommand();
        commandBuilder->buildImpl();
        command = commandBuilder->command;
    }
    // The names are read as the source reader read them: the UTF-8 of the
    // wizard's own environment fails a SQL_ASCII database at its first name
    // that is not UTF-8, and a MULE_INTERNAL one at the login.
    const QString clientEncoding = wizard->getSourceClientEncoding();
    if (!clientEncoding.isEmpty())
        command.environment.insert(QStringLiteral("PGCLIENTENCODING"), clientEncoding);
    // A run without a prepared command still gets its task, which reports
    // that no command was provided.
    tasks.append(std::make_shared<YvQtTasks::Task>(command, nullptr));
}

} // namespace ToolExecution
} // namespace YvQtInterlayers
