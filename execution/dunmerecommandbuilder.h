#pragma once
// Builders of the engine command line: a single-inheritance chain from the
// abstract base to the assessment-mode builder.

#include "execution/common.h"
#include "execution/executioncommand.h"

#include <QString>

#include <cstdint>

namespace YvQtInterlayers {
namespace ToolExecution {

class CommandBuilder
{
public:
    // `workingDirectory` is the owner's string (the folder of the engine
    // executable with a trailing '/'); it is read at build time, not copied.
    explicit CommandBuilder(const QString& workingDirectory);
    virtual ~CommandBuilder();

    // Sets the program afresh and appends every argument; callers empty
    // `command` first, otherwise the arguments are doubled.
    virtual void buildImpl();

    ExecutionCommand command;
    const QString& workingDirectory;

protected:
    virtual void setExecutableFileName() = 0;
    // Puts the working directory in front of the program. An empty or relative
    // directory is taken from the application directory, so the engine is
    // always started by absolute path and never looked up through PATH.
    virtual void executablePath();
    virtual void toolModeArguments() = 0;
    virtual void addTargetArg() = 0;

private:
    CommandBuilder(const CommandBuilder&) = delete;
    CommandBuilder& operator=(const CommandBuilder&) = delete;
};

class LegacyCombinedToolCommandBuilder : public CommandBuilder
{
public:
    using CommandBuilder::CommandBuilder;
    ~LegacyCombinedToolCommandBuilder() override;

    // Copy of `command` for display: progress and event-port switches dropped,
    // the password shown as "***".
    ExecutionCommand getCommandWithoutHiddenOptions() const;
    // The same masking for any argument list (logs, display).
    static QStringList maskedArguments(const QStringList& arguments);

    void addDataSourceNameArg();
    void addProjectOrFileListArg();
    void addResultDirArg();
    void addIniFileArg();
    void addOptionalArgEventProt();

    YvQtApp::WzdType sourceType = YvQtApp::WzdType::Application;
    QString odbcDsn;
    QString fileDsn;
    QString dsnUser;
    QString dsnPassword;
    QString projectFile;
    QString fileList;
    QString filesFilter;
    QString resultDir;
    QString target;
    QString projectDir;
    QString importOrder;
    QString logFileName;
    QString reportFileName;
    QString targetVersion;
    QString targetProduct;
    QString iniFileName;
    quint64 rowsCount = 0;
    quint32 startRow = 0;
    quint32 prefetchRows = 0;
    quint16 eventPort = 0;
    bool trace = false;
    bool odbcDsnSelected = false;
    bool fileDsnSelected = false;
    bool showProgress = false;
    bool noStop = false;
    bool ddl = false;
    bool noCmd = false;

protected:
    void setExecutableFileName() override;
    void addTargetArg() override;

    // One element "switch=value".
    void appendValue(const QString& switchText, const QString& value);
};

class DatabaseConversionCommandBuilder : public LegacyCombinedToolCommandBuilder
{
public:
    using LegacyCombinedToolCommandBuilder::LegacyCombinedToolCommandBuilder;
    ~DatabaseConversionCommandBuilder() override;

    void addImoprtOrderArg();
    void addExportDataArgs();
    void addLogFileNameArg();
    void addOptionalArgReportFileName();
    void addOptionalArgTargetVersion();
    void addOptionalArgTargetProduct();

protected:
    void toolModeArguments() override;
};

class DunmereAssessmentModeCommandBuilder : public DatabaseConversionCommandBuilder
{
public:
    explicit DunmereAssessmentModeCommandBuilder(const QString& workingDirectory);
    ~DunmereAssessmentModeCommandBuilder() override;

    void buildImpl() override;
    void addOptionalArgConfidentialityLevel();
};

} // namespace ToolExecution
} // namespace YvQtInterlayers
