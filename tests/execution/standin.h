#pragma once
// Runs of the engine stand-in (built next to the tests) for the process tests.

#include "execution/assessmentcontextconfiguration.h"
#include "execution/dunmerecommandbuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Sets the stand-in's test mode for the children started in its lifetime.
class StandinMode
{
public:
    explicit StandinMode(const char* mode) { qputenv("DUNMERE_STANDIN_MODE", mode); }
    ~StandinMode() { qunsetenv("DUNMERE_STANDIN_MODE"); }
    StandinMode(const StandinMode&) = delete;
    StandinMode& operator=(const StandinMode&) = delete;
};

// A project directory with a project file of two tables and a view, an INI
// file, and the assessment command for it.
class StandinProject
{
public:
    StandinProject()
        : engineDir(QCoreApplication::applicationDirPath() + QLatin1Char('/'))
    {
        YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap objects;
        objects["Tables"].second.insert("main", "orders");
        objects["Tables"].second.insert("main", "<items>");
        objects["Views"].second.insert("", "v_totals");
        YvQtApp::Hollisk::DbInfoHeader header;
        header.DatabaseName = "demo";
        header.DbmsName = "SQLite";
        YvQtInterlayers::ToolExecution::AssessmentContextConfiguration configuration;
        configuration.writeProjectFile(dir.filePath("dunmere.xml"), objects, header, QString());
        QFile ini(dir.filePath("dunmere_wzd.ini"));
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[SOURCEDATABASE]\nDSN=demo\n");
    }

    YvQtInterlayers::ToolExecution::ExecutionCommand command(quint16 eventPort = 0, bool showProgress = false)
    {
        YvQtInterlayers::ToolExecution::DunmereAssessmentModeCommandBuilder builder(engineDir);
        builder.importOrder = "Clean";
        builder.sourceType = YvQtApp::WzdType::Database;
        builder.odbcDsnSelected = true;
        builder.odbcDsn = "demo";
        builder.dsnPassword = "secret";
        builder.ddl = true;
        builder.noStop = true;
        builder.logFileName = "dunmere.log";
        builder.reportFileName = "reports";
        builder.target = "PostgreSQL";
        builder.projectDir = dir.path();
        builder.resultDir = dir.filePath("Export");
        builder.projectFile = dir.filePath("dunmere.xml");
        builder.eventPort = eventPort;
        builder.showProgress = showProgress;
        builder.buildImpl();
        return builder.command;
    }

    QString reportPath() const { return dir.filePath("Export/reports/MigrationAssessment_Report.html"); }

    QTemporaryDir dir;
    QString engineDir;
};
