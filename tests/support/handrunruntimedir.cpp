// A test program run by hand, outside ctest, has no runtime folder of its own
// (XDG_RUNTIME_DIR), and Qt would make /tmp/runtime-USER for it: it gets
// "runtime" in the short temporary root that it uses anyway
// (/tmp/hollisk-test-UID, shorttemporarydir.h), set before main and so
// before the program's first thread. Every test program is linked with it.

#include "shorttemporarydir.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string makeRuntimeDir(std::string& error)
{
    const std::string root = HolliskTest::ShortTemporaryDir::makeRoot(error);
    if (root.empty())
        return std::string();
    const std::string runtime = root + "/runtime";
    if (::mkdir(runtime.c_str(), 0700) != 0 && errno != EEXIST) {
        error = runtime + ": " + std::strerror(errno);
        return std::string();
    }
    // Qt takes only a folder of this user that nobody else may enter.
    struct stat status
    {
    };
    if (::lstat(runtime.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid() ||
        (status.st_mode & 077) != 0) {
        error = runtime + " is not a folder of this user closed to others";
        return std::string();
    }
    return runtime;
}

struct HandRunRuntimeDir
{
    HandRunRuntimeDir()
    {
        const char* given = std::getenv("XDG_RUNTIME_DIR");
        if (given && *given)
            return;
        std::string error;
        const std::string runtime = makeRuntimeDir(error);
        if (runtime.empty() || ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1) != 0)
            std::fprintf(stderr, "no runtime folder for this test program (%s); Qt makes its own in /tmp\n",
                         error.empty() ? std::strerror(errno) : error.c_str());
    }
};

const HandRunRuntimeDir handRunRuntimeDir;

} // namespace
