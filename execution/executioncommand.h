#pragma once
// Program path and argument list of one engine run.

#include <QString>
#include <QStringList>

namespace YvQtInterlayers {
namespace ToolExecution {

struct ExecutionCommand
{
    QString program;
    // Handed to the operating system as they stand, without a shell: quotes
    // inside an element are part of it and reach the engine.
    QStringList arguments;
};

} // namespace ToolExecution
} // namespace YvQtInterlayers
