#include "plugins/DynamicLibrary.h"

#include <boost/dll/runtime_symbol_info.hpp>

#include <mutex>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace Yve {
namespace DLL {
namespace {

std::mutex& directoryMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::string& chosenDirectory()
{
    static std::string directory;
    return directory;
}

// Writable by the group or by others, or owned by someone other than root
// and this user: anyone but us could have put code there.
void refuseIfOthersCanWrite(const std::string& path, const char* what)
{
    struct stat info
    {
    };
    if (::stat(path.c_str(), &info) != 0)
        return; // a missing file is reported by the loader itself
    const bool trustedOwner = info.st_uid == 0 || info.st_uid == ::geteuid();
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0 || !trustedOwner)
        throw std::runtime_error(std::string("the plug-in ") + what + " '" + path +
                                 "' can be written by other users; it is not loaded");
}

} // namespace

std::string PluginDirectory()
{
    {
        std::lock_guard<std::mutex> lock(directoryMutex());
        if (!chosenDirectory().empty())
            return chosenDirectory();
    }
    return boost::dll::program_location().parent_path().string();
}

void SetPluginDirectory(const std::string& directory)
{
    std::lock_guard<std::mutex> lock(directoryMutex());
    chosenDirectory() = directory;
}

namespace Detail {

std::string ResolvePluginPath(const std::string& libraryFile)
{
    if (libraryFile.empty() || libraryFile.find('/') != std::string::npos || libraryFile == "." || libraryFile == "..")
        throw std::runtime_error("'" + libraryFile + "' is not a plug-in file name");
    const boost::dll::fs::path directory(PluginDirectory());
    const boost::dll::fs::path file = directory / libraryFile;
    refuseIfOthersCanWrite(directory.string(), "folder");
    refuseIfOthersCanWrite(file.string(), "library");
    // A link may lead elsewhere: what it leads to must pass the same test.
    boost::system::error_code error;
    const boost::dll::fs::path target = boost::dll::fs::canonical(file, error);
    if (!error && target != file) {
        refuseIfOthersCanWrite(target.parent_path().string(), "folder");
        refuseIfOthersCanWrite(target.string(), "library");
    }
    return file.string();
}

} // namespace Detail
} // namespace DLL
} // namespace Yve
