#pragma once
// Program path, argument list and environment of one engine run.

#include <QMap>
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
    // Variables set for the engine over the environment it inherits.
    QMap<QString, QString> environment = {};
};

} // namespace ToolExecution
} // namespace YvQtInterlayers
