#include "execution/logger.h"

namespace YvQtApp {

Logger& Logger::getInstance(const QString& fileName)
{
    static Logger instance(fileName);
    return instance;
}

const char* Logger::endl()
{
    return "\n";
}

Logger::Logger(const QString& name)
    : fileName(name)
{
}

Logger::~Logger() = default;

Logger& Logger::operator<<(const QString& text)
{
    // UTF-8, so names outside Latin-1 stay readable in the log.
    write(text.toUtf8());
    return *this;
}

Logger& Logger::operator<<(const char* text)
{
    if (text)
        write(QByteArray(text));
    return *this;
}

Logger& Logger::operator<<(int value)
{
    write(QByteArray::number(value));
    return *this;
}

Logger& Logger::operator<<(qint64 value)
{
    write(QByteArray::number(value));
    return *this;
}

Logger& Logger::operator<<(const QByteArray& bytes)
{
    write(bytes);
    return *this;
}

void Logger::write(const QByteArray& bytes)
{
    if (file.isOpen()) {
        file.write(bytes);
        file.flush();
        return;
    }
    // Without a file name there is no log; skipping the open also avoids a
    // platform warning for every piece.
    if (fileName.isEmpty())
        return;
    file.setFileName(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    file.write(bytes);
    file.flush();
    file.close();
}

} // namespace YvQtApp
