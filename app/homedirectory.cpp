/*
 * Finds the account's home with a password database lookup whose buffer doubles until the entry
 * fits, and exports it only where HOME has no value.
 */
#include "app/homedirectory.h"

#include <QFile>

#include <cerrno>
#include <vector>

#include <pwd.h>
#include <unistd.h>

QString HomeDirectory::ofAccount()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? size_t(size) : 4096);
    passwd entry{};
    passwd* found = nullptr;
    while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    // An account without an entry leaves found null even though the call itself reports no error.
    if (!found || !found->pw_dir)
        return QString();
    return QFile::decodeName(found->pw_dir);
}

void HomeDirectory::settle()
{
    if (!qEnvironmentVariableIsEmpty("HOME"))
        return;
    const QString home = ofAccount();
    if (!home.isEmpty())
        qputenv("HOME", QFile::encodeName(home));
}
