#pragma once
// Diagnostic log of the Qt application layer: one process-wide instance that
// appends each piece of text to one file, opening and closing it around the piece.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace YvQtApp {

class Logger
{
public:
    // The first call fixes the file name; later calls ignore their argument.
    static Logger& getInstance(const QString& fileName);
    // The line end callers send to finish a line.
    static const char* endl();

    virtual ~Logger();

    Logger& operator<<(const QString& text);
    Logger& operator<<(const char* text);
    Logger& operator<<(int value);
    Logger& operator<<(qint64 value);
    Logger& operator<<(const QByteArray& bytes);

    void write(const QByteArray& bytes);

protected:
    explicit Logger(const QString& fileName);

private:
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    QString fileName;
    QFile file;
};

} // namespace YvQtApp
