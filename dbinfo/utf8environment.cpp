#include "dbinfo/utf8environment.h"

#include "dbinfo/dbinfologging.h"

#include <QByteArray>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <mutex>

namespace {

// The categories a locale name in LC_ALL stands for besides LC_CTYPE
// (glibc's own ones included).
const char* const kOtherCategories[] = {
    "LC_COLLATE", "LC_MESSAGES", "LC_MONETARY",  "LC_NUMERIC",     "LC_TIME",           "LC_PAPER",
    "LC_NAME",    "LC_ADDRESS",  "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION",
};

const char* const kUtf8Locales[] = {"C.UTF-8", "en_US.UTF-8"};

bool isUtf8(const char* codeset)
{
    const QByteArray name(codeset);
    return name.compare("UTF-8", Qt::CaseInsensitive) == 0 || name.compare("utf8", Qt::CaseInsensitive) == 0;
}

// The codeset of a locale name ("" for the environment's LC_CTYPE), without
// touching the process's locale; false when there is no such locale.
bool localeIsUtf8(const char* name)
{
    const locale_t locale = newlocale(LC_CTYPE_MASK, name, locale_t(0));
    if (locale == locale_t(0))
        return false;
    const bool utf8 = isUtf8(nl_langinfo_l(CODESET, locale));
    freelocale(locale);
    return utf8;
}

const char* firstUtf8Locale()
{
    for (const char* name : kUtf8Locales) {
        if (localeIsUtf8(name))
            return name;
    }
    return nullptr;
}

// The number of threads of this process; 0 when /proc does not say.
int threadCount()
{
    std::FILE* status = std::fopen("/proc/self/status", "re");
    if (!status)
        return 0;
    int threads = 0;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        if (std::sscanf(line, "Threads: %d", &threads) == 1)
            break;
    }
    std::fclose(status);
    return threads;
}

void rewriteEnvironment()
{
    // setenv beside a thread that reads the environment (Qt Test's watchdog,
    // a driver's) can crash it: once another thread runs, the environment
    // stays as it is, and the caller that came too late is named.
    if (threadCount() > 1) {
        qCCritical(lcDbInfo) << "Utf8Environment::settle() first ran after other threads had started, so the "
                                "environment was left as it is; it must run at the start of main (in a test, "
                                "in the test class's static initMain()).";
        return;
    }
    // Asked for at connect, ahead of the locale and of a data source's own
    // setting: a database whose character set the locale's cannot be
    // converted to is refused at connect otherwise.
    setenv("PGCLIENTENCODING", "UTF8", 1);
    if (localeIsUtf8(""))
        return;
    const char* utf8 = firstUtf8Locale();
    if (!utf8)
        return;
    // LC_ALL would override LC_CTYPE: its value moves into each category.
    const QByteArray all = qgetenv("LC_ALL");
    if (!all.isEmpty()) {
        for (const char* category : kOtherCategories)
            setenv(category, all.constData(), 1);
    }
    unsetenv("LC_ALL");
    setenv("LC_CTYPE", utf8, 1);
}

} // namespace

bool Utf8Environment::settle()
{
    static std::once_flag environmentSettled;
    std::call_once(environmentSettled, rewriteEnvironment);
    if (isUtf8(nl_langinfo(CODESET)))
        return true;
    // The application object set the locale before the environment said
    // UTF-8 (code that does not start at main).
    for (const char* name : kUtf8Locales) {
        if (std::setlocale(LC_CTYPE, name) && isUtf8(nl_langinfo(CODESET)))
            return true;
    }
    return false;
}
