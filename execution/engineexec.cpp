#include "execution/engineexec.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

extern char** environ;

namespace YvQtTasks {

EngineExec::EngineExec(const QString& enginePath, const QStringList& arguments, const QMap<QString, QString>& variables)
    : program(QFile::encodeName(enginePath))
{
    texts.append(program);
    for (const QString& argument : arguments)
        texts.append(QFile::encodeName(argument));
    const qsizetype argumentCount = texts.size();
    // The wizard's variables as the system holds them, bytes unchanged,
    // then those set over them, as the process object encodes them.
    QMap<QByteArray, QByteArray> set;
    for (auto it = variables.cbegin(); it != variables.cend(); ++it)
        set.insert(it.key().toLocal8Bit(), it.value().toLocal8Bit());
    for (char** entry = environ; entry && *entry; ++entry) {
        const char* equals = std::strchr(*entry, '=');
        if (equals && !set.contains(QByteArray(*entry, equals - *entry)))
            texts.append(QByteArray(*entry));
    }
    for (auto it = set.cbegin(); it != set.cend(); ++it)
        texts.append(it.key() + '=' + it.value());
    // The lists point into the texts, which stay as they are from here on.
    for (qsizetype i = 0; i < texts.size(); ++i)
        (i < argumentCount ? argumentList : environmentList).push_back(texts[i].data());
    argumentList.push_back(nullptr);
    environmentList.push_back(nullptr);
    if (::pipe2(report, O_CLOEXEC) != 0)
        report[0] = report[1] = -1;
    else
        ::fcntl(report[0], F_SETFL, O_NONBLOCK);
}

EngineExec::~EngineExec()
{
    for (const int end : report) {
        if (end >= 0)
            ::close(end);
    }
}

void EngineExec::run() const
{
    ::execve(program.constData(), argumentList.data(), environmentList.data());
    const int code = errno;
    if (report[1] >= 0)
        while (::write(report[1], &code, sizeof code) < 0 && errno == EINTR) { }
}

int EngineExec::refusal() const
{
    int code = 0;
    if (report[0] < 0 || ::read(report[0], &code, sizeof code) != sizeof code)
        return 0;
    return code;
}

} // namespace YvQtTasks
