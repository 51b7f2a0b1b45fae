#pragma once
// The one writer of the files the wizard writes (project file, engine INI
// file, saved summary, dbinfo.log). Every write is flushed and checked at
// once: a full disk or a file-size limit shows as a failed write with the
// system's reason, never as a file that silently ends up empty. It lives in
// the lowest wizard folder so that every layer can use it.

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <memory>

#include <sys/types.h>

class CheckedFileWriter
{
public:
    enum class Mode
    {
        // Written beside the file and renamed over it by commit(): until then,
        // and whenever a write failed, the old file stays as it was.
        Replace,
        // Recreated by open() and written piece by piece; each piece is on
        // disk when write() returns, so a log shows how far a run came.
        Log,
    };

    explicit CheckedFileWriter(const QString& path, Mode mode = Mode::Replace);
    // Without a successful commit() a replacement is dropped and the old file kept.
    ~CheckedFileWriter();

    CheckedFileWriter(const CheckedFileWriter&) = delete;
    CheckedFileWriter& operator=(const CheckedFileWriter&) = delete;

    // Opens the file; non-empty `permissions` are set before the first byte is written.
    bool open(QFileDevice::Permissions permissions = {});
    // Writes and flushes `bytes`. After the first failure nothing more is
    // written and every call returns false.
    bool write(const QByteArray& bytes);
    // Replace: puts the new file in place of the old one when every write
    // succeeded, else removes it. Log: closes the file. False on any failure.
    bool commit();

    bool failed() const { return !m_error.isEmpty(); }
    // The system's reason for the first failure ("No space left on device").
    QString errorString() const { return m_error; }
    QString path() const { return m_path; }

    // open(), write() and commit() of a whole file in Replace mode. A file
    // that already holds `content` with these permissions is left alone: each
    // Execute writes the same project and INI files again, and the sync of an
    // unchanged file would only hold up the window.
    static bool replace(const QString& path, const QByteArray& content, QString* errorString = nullptr,
                        QFileDevice::Permissions permissions = {});

private:
    static bool holdsAlready(const QString& path, const QByteArray& content, QFileDevice::Permissions permissions);
    static mode_t modeBits(QFileDevice::Permissions permissions);
    bool fail(const QString& reason);
    void dropReplacement();

    // Links a replaced file's name leads through before the file itself.
    static constexpr int kMaxLinkDepth = 40;

    QString m_path;
    Mode m_mode;
    // Replace: the file the name leads to, and the new one beside it until commit().
    QByteArray m_finalName;
    QByteArray m_temporaryName;
    std::unique_ptr<QFileDevice> m_file;
    QString m_error;
    bool m_committed = false;
};
