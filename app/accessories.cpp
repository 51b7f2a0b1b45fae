#include "app/accessories.h"

#include "app/modaldialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QXmlStreamReader>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#ifndef HOLLISK_VERSION_MAJOR
#error "The product version numbers come from the build (app/CMakeLists.txt)"
#endif

QString textToYN(const QString& text)
{
    return text.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Yes") : QStringLiteral("No");
}

bool textToBool(const QString& text)
{
    return text.compare(QLatin1String("YES"), Qt::CaseInsensitive) == 0 ||
           text.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
}

void setExistingFile(QWidget* parent, QLineEdit* edit, const QString& caption, const QString& filter)
{
    const QString path = ModalDialogs::openFileName(parent, caption, edit->text(), filter);
    if (!path.isEmpty())
        edit->setText(QDir::toNativeSeparators(path));
}

void setExistingDir(QWidget* parent, QLineEdit* edit, const QString& caption)
{
    const QString path = ModalDialogs::existingDirectory(parent, caption, edit->text(),
                                                         QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (!path.isEmpty())
        edit->setText(QDir::toNativeSeparators(path));
}

QString absoluteProjectDir(const QString& typed)
{
    QString path = QDir::fromNativeSeparators(typed.trimmed());
    if (path.isEmpty())
        return QString();
    // As a shell reads it; "~user" is left as a name.
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
        path.replace(0, 1, QDir::homePath());
    return QDir::toNativeSeparators(QDir::cleanPath(QDir::current().absoluteFilePath(path)));
}

bool makeWritableDirectory(const QString& path, QString* reason)
{
    const QString absolute = QDir(path).absolutePath();
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(absolute).toStdString(), error);
    if (!error && !QFileInfo(absolute).isDir())
        error = std::make_error_code(std::errc::not_a_directory);
    if (!error) {
        // A unique name, so a test file left behind by an earlier crash (or
        // someone else's file) never blocks the check and is never touched.
        // The C library's call rather than QTemporaryFile: errno gives the
        // system's text in the user's language, as for the folders above,
        // where Qt's own text is English only.
        const QString suffix = QStringLiteral(".tmp");
        QByteArray probe = QFile::encodeName(QDir(absolute).canonicalPath() + QStringLiteral("/touch_XXXXXX") + suffix);
        const int descriptor = ::mkostemps(probe.data(), int(suffix.size()), O_CLOEXEC);
        if (descriptor >= 0) {
            ::close(descriptor);
            ::unlink(probe.constData());
            return true;
        }
        error = std::error_code(errno, std::generic_category());
    }
    if (reason)
        *reason = QString::fromLocal8Bit(error.message().c_str());
    return false;
}

QString breakableText(const QString& text)
{
    // Up to this length a run fits a line of any label or box the wizard shows
    // (a file name such as "MigrationAssessment_Report.html" stays whole).
    constexpr int kLongestUnbrokenRun = 40;
    const auto breaksAfter = [](QChar c) {
        return c.isSpace() || c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('-');
    };
    QString result;
    result.reserve(text.size() + text.size() / 4);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype runStart = 0;
    const auto appendRun = [&](qsizetype end) {
        const QStringView run = QStringView(text).mid(runStart, end - runStart);
        if (run.size() <= kLongestUnbrokenRun) {
            result += run;
            return;
        }
        // Between whole characters only: never inside a surrogate pair or before a combining mark.
        graphemes.setPosition(runStart);
        qsizetype from = runStart;
        for (qsizetype to = graphemes.toNextBoundary(); to != -1 && to <= end; to = graphemes.toNextBoundary()) {
            if (from != runStart)
                result += QChar(0x200B);
            result += QStringView(text).mid(from, to - from);
            from = to;
        }
        result += QStringView(text).mid(from, end - from);
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (breaksAfter(text.at(i))) {
            appendRun(i);
            result += text.at(i);
            runStart = i + 1;
        }
    }
    appendRun(text.size());
    return result;
}

QString getEditionStr()
{
    const QString version = QStringLiteral("%0.%1.%2.%3")
                                .arg(HOLLISK_VERSION_MAJOR)
                                .arg(HOLLISK_VERSION_MINOR)
                                .arg(HOLLISK_VERSION_BUILD)
                                .arg(HOLLISK_VERSION_REVISION);
    return QStringLiteral("Yvoran Hollisk") + QChar(0x2122) + QLatin1Char(' ') + version + QStringLiteral(" (x64)");
}

QString xmlReaderErrorText(const QXmlStreamReader& reader)
{
    if (!reader.hasError())
        return QString();
    return QStringLiteral("line %1, column %2: %3")
        .arg(reader.lineNumber())
        .arg(reader.columnNumber())
        .arg(reader.errorString());
}

bool selectExact(QComboBox* box, const QString& text)
{
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    box->setCurrentIndex(index);
    return true;
}
