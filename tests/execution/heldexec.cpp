#include "heldexec.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Read between fork and exec, where nothing may allocate or lock.
char heldProgram[PATH_MAX] = {};

} // namespace

void HolliskTest::holdExecOf(const QByteArray& program)
{
    const size_t length = std::min<size_t>(size_t(program.size()), sizeof heldProgram - 1);
    std::memcpy(heldProgram, program.constData(), length);
    heldProgram[length] = '\0';
}

// Takes the place of the C library's for this program: the system's call
// itself, which needs no look-up between fork and exec.
extern "C" int execve(const char* path, char* const arguments[], char* const environment[]) noexcept
{
    if (heldProgram[0] != '\0' && std::strcmp(path, heldProgram) == 0) {
        for (;;)
            ::pause();
    }
    return int(::syscall(SYS_execve, path, arguments, environment));
}
