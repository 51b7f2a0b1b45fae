#include "execution/dunmerecommandbuilder.h"

#include "execution/logger.h"

#include <QCoreApplication>
#include <QDir>

namespace YvQtInterlayers {
namespace ToolExecution {

namespace {
const QString kEngineFileName = QStringLiteral("Dunmere");
const QString kPasswordSwitch = QStringLiteral("/P=");
const QString kHiddenSwitches[] = {
    QStringLiteral("/SHOWPROGRESS"),
    QStringLiteral("/EVENTPORT"),
    QStringLiteral("/LAUNCHEREVENTPORT"),
};

// "switch=\"value\"": the quotes are part of the element.
QString quotedValue(const QString& switchText, const QString& value)
{
    return switchText + QStringLiteral("=\"") + value + QLatin1Char('"');
}

bool isHiddenSwitch(const QString& argument)
{
    for (const QString& prefix : kHiddenSwitches) {
        if (argument.startsWith(prefix))
            return true;
    }
    return false;
}
} // namespace

// --- CommandBuilder ---

CommandBuilder::CommandBuilder(const QString& directory)
    : workingDirectory(directory)
{
}

CommandBuilder::~CommandBuilder() = default;

void CommandBuilder::buildImpl()
{
    setExecutableFileName();
    executablePath();
    toolModeArguments();
}

void CommandBuilder::executablePath()
{
    QString directory = workingDirectory;
    if (directory.isEmpty() || QDir::isRelativePath(directory)) {
        const QString appDir = QCoreApplication::applicationDirPath();
        directory = directory.isEmpty() ? appDir : QDir(appDir).absoluteFilePath(directory);
        if (!directory.endsWith(QLatin1Char('/')))
            directory += QLatin1Char('/');
        directory = QDir::toNativeSeparators(directory);
    }
    command.program = directory + command.program;
}

// --- LegacyCombinedToolCommandBuilder ---

LegacyCombinedToolCommandBuilder::~LegacyCombinedToolCommandBuilder() = default;

void LegacyCombinedToolCommandBuilder::setExecutableFileName()
{
    command.program = kEngineFileName;
}

void LegacyCombinedToolCommandBuilder::appendValue(const QString& switchText, const QString& value)
{
    command.arguments << switchText + QLatin1Char('=') + value;
}

void LegacyCombinedToolCommandBuilder::addDataSourceNameArg()
{
    const QString fixed = QStringLiteral("/D=FIXED");
    if (sourceType != YvQtApp::WzdType::Database) {
        command.arguments << fixed;
        return;
    }
    if (odbcDsnSelected && !odbcDsn.isEmpty()) {
        command.arguments << QStringLiteral("/D=") + odbcDsn;
    } else if (fileDsnSelected && !fileDsn.isEmpty()) {
        command.arguments << QStringLiteral("/D=") + fileDsn;
    } else {
        command.arguments << fixed;
        return;
    }
    if (!dsnUser.isEmpty())
        command.arguments << QStringLiteral("/U=") + dsnUser;
    if (!dsnPassword.isEmpty())
        command.arguments << kPasswordSwitch + dsnPassword;
}

void LegacyCombinedToolCommandBuilder::addProjectOrFileListArg()
{
    if (!projectFile.isEmpty()) {
        command.arguments << quotedValue(QStringLiteral("/PRJF"), QDir::toNativeSeparators(projectFile));
    } else if (fileList.isEmpty()) {
        YvQtApp::Logger::getInstance(QString())
            << "FileList or Project error: both are empty; There are no files for conversion!"
            << YvQtApp::Logger::endl();
    } else if (!filesFilter.isEmpty()) {
        command.arguments << QStringLiteral("/FF=\"") + filesFilter + QStringLiteral("\" ");
    } else {
        command.arguments << QStringLiteral("/F=\"") + fileList + QStringLiteral("\" ");
    }
}

void LegacyCombinedToolCommandBuilder::addResultDirArg()
{
    command.arguments << quotedValue(QStringLiteral("/DIR"), QDir::toNativeSeparators(resultDir));
}

void LegacyCombinedToolCommandBuilder::addIniFileArg()
{
    const QString iniPath = QDir::toNativeSeparators(projectDir + QLatin1Char('/') + iniFileName);
    command.arguments << quotedValue(QStringLiteral("/INI"), iniPath);
}

void LegacyCombinedToolCommandBuilder::addOptionalArgEventProt()
{
    if (eventPort != 0)
        appendValue(QStringLiteral("/EVENTPORT"), QString::number(eventPort));
}

void LegacyCombinedToolCommandBuilder::addTargetArg()
{
    appendValue(QStringLiteral("/TARGET"), target);
}

QStringList LegacyCombinedToolCommandBuilder::maskedArguments(const QStringList& arguments)
{
    QStringList masked;
    masked.reserve(arguments.size());
    for (const QString& argument : arguments)
        masked << (argument.startsWith(kPasswordSwitch) ? QStringLiteral("/P=***") : argument);
    return masked;
}

ExecutionCommand LegacyCombinedToolCommandBuilder::getCommandWithoutHiddenOptions() const
{
    ExecutionCommand display;
    display.program = command.program;
    for (const QString& argument : command.arguments) {
        if (!isHiddenSwitch(argument))
            display.arguments << argument;
    }
    display.arguments = maskedArguments(display.arguments);
    return display;
}

// --- DatabaseConversionCommandBuilder ---

DatabaseConversionCommandBuilder::~DatabaseConversionCommandBuilder() = default;

void DatabaseConversionCommandBuilder::toolModeArguments()
{
    addImoprtOrderArg();
    addDataSourceNameArg();
    addExportDataArgs();
    addResultDirArg();
    addLogFileNameArg();
    addTargetArg();
    if (noStop)
        command.arguments << QStringLiteral("/NSTOP");
    if (trace)
        command.arguments << QStringLiteral("/TRACE");
    addOptionalArgReportFileName();
    addOptionalArgTargetVersion();
    addOptionalArgTargetProduct();
    if (noCmd)
        command.arguments << QStringLiteral("/NOCMD");
    addProjectOrFileListArg();
    addIniFileArg();
}

void DatabaseConversionCommandBuilder::addImoprtOrderArg()
{
    appendValue(QStringLiteral("/IMPORD"), importOrder);
}

void DatabaseConversionCommandBuilder::addExportDataArgs()
{
    if (ddl) {
        command.arguments << QStringLiteral("/DDL");
        return;
    }
    if (startRow != 0)
        appendValue(QStringLiteral("/SROW"), QString::number(startRow));
    if (rowsCount != 0)
        appendValue(QStringLiteral("/CNROWS"), QString::number(rowsCount));
    if (prefetchRows != 0)
        appendValue(QStringLiteral("/R"), QString::number(prefetchRows));
}

void DatabaseConversionCommandBuilder::addLogFileNameArg()
{
    if (!logFileName.isEmpty())
        appendValue(QStringLiteral("/LOG"), logFileName);
}

void DatabaseConversionCommandBuilder::addOptionalArgReportFileName()
{
    if (!reportFileName.isEmpty())
        appendValue(QStringLiteral("/RPT"), reportFileName);
}

void DatabaseConversionCommandBuilder::addOptionalArgTargetVersion()
{
    if (!targetVersion.isEmpty())
        appendValue(QStringLiteral("/TVER"), targetVersion);
}

void DatabaseConversionCommandBuilder::addOptionalArgTargetProduct()
{
    if (!targetProduct.isEmpty())
        appendValue(QStringLiteral("/TPROD"), targetProduct);
}

// --- DunmereAssessmentModeCommandBuilder ---

DunmereAssessmentModeCommandBuilder::DunmereAssessmentModeCommandBuilder(const QString& directory)
    : DatabaseConversionCommandBuilder(directory)
{
    iniFileName = QStringLiteral("dunmere_wzd.ini");
}

DunmereAssessmentModeCommandBuilder::~DunmereAssessmentModeCommandBuilder() = default;

void DunmereAssessmentModeCommandBuilder::buildImpl()
{
    CommandBuilder::buildImpl();
    addOptionalArgConfidentialityLevel();
    command.arguments << QStringLiteral("/STATS") << QStringLiteral("/DUNHOL_WZD");
    if (showProgress)
        command.arguments << QStringLiteral("/SHOWPROGRESS");
    addOptionalArgEventProt();
}

void DunmereAssessmentModeCommandBuilder::addOptionalArgConfidentialityLevel()
{
    appendValue(QStringLiteral("/CONFLV"), QStringLiteral("Sensitive"));
}

} // namespace ToolExecution
} // namespace YvQtInterlayers
