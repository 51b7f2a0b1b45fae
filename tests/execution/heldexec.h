#pragma once
// A start that hangs, as when the engine lies on a share that no longer
// answers: in this program's children, the exec of one program waits until
// the child is killed, so the process object's start reaches its time
// limit with nothing reported by the exec.

#include <QByteArray>

namespace HolliskTest {

// `program` (empty: none) from the next fork on.
void holdExecOf(const QByteArray& program);

} // namespace HolliskTest
