#pragma once
// Shared pieces of the engine-run tests: a wizard whose INI writer writes a
// real file, a watcher that records what a run reports, and the stand-in's
// test mode.

#include "execution/iexecutionwatcher.h"
#include "tests/execution/testwizard.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QStringList>

// The choices of a wizard over a real project directory; the INI file it
// writes is what the engine stand-in reads.
class RunWizard : public TestWizard
{
public:
    explicit RunWizard(const QString& directory)
    {
        projectDir = directory;
        odbcDsn = QStringLiteral("demo");
        password = QStringLiteral("s3cr3t pass");
        header.DatabaseName = QStringLiteral("demo");
        header.DbmsName = QStringLiteral("SQLite");
        objects[QStringLiteral("Tables")].second.insert(QStringLiteral("main"), QStringLiteral("orders"));
        objects[QStringLiteral("Tables")].second.insert(QStringLiteral("main"), QStringLiteral("items"));
        objects[QStringLiteral("Views")].second.insert(QString(), QStringLiteral("v_totals"));
    }

    QString resultDirOverride;
    bool hasResultDirOverride = false;

    QString getConversionResultDirPath() const override
    {
        return hasResultDirOverride ? resultDirOverride : TestWizard::getConversionResultDirPath();
    }

    bool writeIniFile() override
    {
        ++iniWrites;
        if (!iniWriteSucceeds)
            return false;
        QFile ini(projectDir + QStringLiteral("/dunmere_wzd.ini"));
        return ini.open(QIODevice::WriteOnly | QIODevice::Truncate) && ini.write("[SOURCEDATABASE]\nDSN=demo\n") > 0;
    }
};

// Records everything a run reports, in order.
class RecordingWatcher : public YvQtWidgets::IExecutionWatcher
{
public:
    QStringList output;
    QList<double> progress;
    QStringList reports;
    int finished = 0;
    int resets = 0;

    QString allOutput() const { return output.join(QString()); }

    void resetProgressBarWidget() override { ++resets; }
    void setText(const QString&) override { }
    void onStdoutFeeded(const QString& str) override { output << str; }
    void onExecutionFinished() override { ++finished; }
    void setProgressValue(double value) override { progress << value; }
    void onSetHTMLReport(const QString& report) override { reports << report; }
};

// Sets the stand-in's test mode for the children started in its lifetime.
class StandinModeGuard
{
public:
    explicit StandinModeGuard(const QByteArray& mode)
    {
        if (!mode.isEmpty())
            qputenv("DUNMERE_STANDIN_MODE", mode);
    }
    ~StandinModeGuard() { qunsetenv("DUNMERE_STANDIN_MODE"); }
    StandinModeGuard(const StandinModeGuard&) = delete;
    StandinModeGuard& operator=(const StandinModeGuard&) = delete;
};

inline QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
