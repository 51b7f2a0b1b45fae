#pragma once
// The engine's exec as the launch child makes it, tried there before the
// process object's own: a start the system refuses is then known by the
// error's code, where the process object tells only a text.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

namespace YvQtTasks {

class EngineExec
{
public:
    // `program` (an absolute path) with `arguments`, in the wizard's
    // environment with `variables` set over it, as the process object
    // hands them to the system.
    EngineExec(const QString& program, const QStringList& arguments, const QMap<QString, QString>& variables);
    ~EngineExec();
    EngineExec(const EngineExec&) = delete;
    EngineExec& operator=(const EngineExec&) = delete;

    // In the launch child, between fork and exec: raw system calls only.
    // Returns only when the system refuses the start, having reported the
    // error's code; the process object's own exec then fails alike and
    // tells the wizard the start failed.
    void run() const;
    // The code the system refused the start with; 0 when none was reported
    // (it started, or failed before the exec).
    int refusal() const;

private:
    QByteArray program;
    QList<QByteArray> texts;
    std::vector<char*> argumentList;
    std::vector<char*> environmentList;
    // The report's channel: read end, write end (close-on-exec both).
    int report[2] = {-1, -1};
};

} // namespace YvQtTasks
