#pragma once
// Runs of the engine stand-in (built next to the tests) for the process tests.

#include "execution/assessmentcontextconfiguration.h"
#include "execution/dunmerecommandbuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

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

// The pids of the "spawn-child" mode's line "process P started child C"; zero
// while the line has not been printed.
struct SpawnedProcesses
{
    qint64 engine = 0;
    qint64 child = 0;

    static SpawnedProcesses fromOutput(const QString& output)
    {
        static const QRegularExpression line(QStringLiteral("process (\\d+) started child (\\d+)"));
        const QRegularExpressionMatch match = line.match(output);
        if (!match.hasMatch())
            return {};
        return {match.captured(1).toLongLong(), match.captured(2).toLongLong()};
    }
};

// Whether `pid` still runs: a process that has ended but waits for its reaper
// (a zombie, as an orphan stays where the system's first process reaps
// nothing) runs no more.
inline bool processRuns(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // "pid (name) S ...": the state follows the name's closing parenthesis.
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    if (close < 0 || close + 2 >= text.size())
        return false;
    const char state = text.at(close + 2);
    return state != 'Z' && state != 'X';
}

// When `pid` started (field 22 of /proc/PID/stat, in clock ticks since the
// system's start), which tells it apart from a later process given the same
// pid; 0 when there is no such process.
inline qint64 startTimeOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // After the name: state (field 3) ... start time (field 22).
    const QList<QByteArray> after = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return after.size() > 19 ? after.at(19).toLongLong() : 0;
}

// Whether the process that started at `startTime` as `pid` is gone: reaped,
// not merely ended and waiting for its parent. A pid given to a later
// process counts as gone.
inline bool processGone(qint64 pid, qint64 startTime)
{
    return startTimeOf(pid) != startTime;
}

// Waits, handling events, until the process is gone; false after `timeoutMs`.
inline bool waitUntilGone(qint64 pid, qint64 startTime, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!processGone(pid, startTime)) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    return true;
}

// The running processes whose environment holds `entry` ("NAME=value"), as
// a run's engine does when the variable was set for its start.
inline QList<qint64> processesWithEnvironmentEntry(const QByteArray& entry)
{
    QList<qint64> found;
    const QByteArray wanted = entry + '\0';
    for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isNumber = false;
        const qint64 pid = name.toLongLong(&isNumber);
        if (!isNumber)
            continue;
        QFile environment(QStringLiteral("/proc/%1/environ").arg(pid));
        if (!environment.open(QIODevice::ReadOnly))
            continue;
        const QByteArray entries = environment.readAll();
        if ((entries.startsWith(wanted) || entries.contains('\0' + wanted)) && processRuns(pid))
            found << pid;
    }
    return found;
}

// The running processes whose process group is `group`, read from /proc.
inline QList<qint64> groupMembers(qint64 group)
{
    QList<qint64> members;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool isNumber = false;
        const qint64 pid = entry.toLongLong(&isNumber);
        if (!isNumber)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) S ppid pgrp ...".
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 2 && fields.at(2).toLongLong() == group && processRuns(pid))
            members << pid;
    }
    return members;
}

// Waits, handling events, until `pid` no longer runs; false after `timeoutMs`.
inline bool waitUntilEnded(qint64 pid, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (processRuns(pid)) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    return true;
}

// Waits, handling events, until no process of `group` runs; false after `timeoutMs`.
inline bool waitUntilGroupEnded(qint64 group, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!groupMembers(group).isEmpty()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    return true;
}

// Kills what is left of `group` (a failed test's leftovers), one by one.
inline void killGroupLeftovers(qint64 group)
{
    for (qint64 pid : groupMembers(group))
        ::kill(pid_t(pid), SIGKILL);
}

// The parent of `pid` from /proc/PID/stat ("pid (name) state ppid ..."); 0
// when it cannot be read.
inline qint64 parentOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> after = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return after.size() > 1 ? after.at(1).toLongLong() : 0;
}

// The pid of the engine stand-in this process started (through the engine's
// keeper, its parent) and that still runs; 0 when there is none.
inline qint64 runningStandin()
{
    const qint64 self = QCoreApplication::applicationPid();
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly) || !stat.readAll().contains("(Dunmere)"))
            continue;
        const qint64 pid = entry.toLongLong();
        if (parentOf(parentOf(pid)) == self && processRuns(pid))
            return pid;
    }
    return 0;
}
