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
};

} // namespace ToolExecution
} // namespace YvQtInterlayers
