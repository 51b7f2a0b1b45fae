#pragma once
// The outcome of one engine task as the wizard's pages read it.

#include "execution/task.h"

#include <QString>

namespace YvQtInterlayers {
namespace ToolExecution {

struct ExecutionStatusInfo
{
    YvQtTasks::TaskState state = YvQtTasks::TaskState::Idle;
    YvQtTasks::TaskExitStatus exitStatus = YvQtTasks::TaskExitStatus::None;
    QString errorText;
    // The program's exit code once it ended by itself.
    int exitCode = 0;

    // Ran to its end and reported success: only such a run shows 100 %.
    bool succeeded() const
    {
        return state == YvQtTasks::TaskState::Finished && exitStatus == YvQtTasks::TaskExitStatus::NormalExit &&
               exitCode == 0;
    }
};

} // namespace ToolExecution
} // namespace YvQtInterlayers
