#include "app/wizardsettings.h"

#include "app/regularfile.h"
#include "dbinfo/systemreason.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QObject>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

Q_LOGGING_CATEGORY(lcSettings, "hollisk.settings", QtInfoMsg)

const QString kPagesGroup = QStringLiteral("pages");

// Outside the page groups: set once the user was told that passwords could not be saved.
const QString kStoreNoticeKey = QStringLiteral("secretStore/noticeShown");

// What tells one state of a file from another.
struct FileState
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    bool operator==(const FileState& other) const
    {
        return device == other.device && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
    }
};

std::optional<FileState> stateOf(const QString& path)
{
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return FileState{info.st_dev, info.st_ino, info.st_size, info.st_mtim};
}

// Files found unusable in this process, and why. QSettings keeps what it
// read of a file and, while the file's size and time stay as they were,
// hands that out again without reading, and then without the format error.
QHash<QString, std::pair<FileState, QString>>& unusableFiles()
{
    static QHash<QString, std::pair<FileState, QString>> files;
    return files;
}

// QSettings keeps the reason of a failed write to itself. Its steps taken
// again (the folders made, a file of `bytes` written beside the settings
// file and synced, then removed) fail the same way and give the system's
// reason; 0 when they succeed now.
int writeFailure(const QString& path, qint64 bytes)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    for (qsizetype slash = 0; slash != -1;) {
        slash = folder.indexOf('/', slash + 1);
        const QByteArray step = slash == -1 ? folder : folder.left(slash);
        if (::mkdir(step.constData(), 0777) != 0 && errno != EEXIST)
            return errno;
    }
    QByteArray probe = folder + "/." + QFile::encodeName(QFileInfo(path).fileName()) + ".XXXXXX";
    const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = 0;
    const QByteArray block(4096, ' ');
    for (qint64 left = bytes; left > 0 && error == 0;) {
        const ssize_t written = ::write(fd, block.constData(), size_t(std::min<qint64>(left, block.size())));
        if (written < 0 && errno != EINTR)
            error = errno;
        else if (written > 0)
            left -= written;
    }
    if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL)
        error = errno;
    ::close(fd);
    ::unlink(probe.constData());
    return error;
}

} // namespace

QString WizardSettings::filePath()
{
    return QDir::homePath() + QStringLiteral("/.config/Yvoran/Dunmere 10.0/Hollisk");
}

WizardSettings::WizardSettings(const QString& path)
    : m_path(path)
    , m_existed(QFileInfo::exists(path))
{
    // QSettings would block on a FIFO and take a device for a file: look first.
    QString openError;
    {
        QFile file;
        m_problem = RegularFile::open(path, file, &openError);
    }
    if (m_problem.isEmpty() && !openError.isEmpty())
        m_problem = QObject::tr("it cannot be read (%1)").arg(openError);
    if (!m_problem.isEmpty())
        return;
    const QString key = QFileInfo(path).absoluteFilePath();
    const std::optional<FileState> state = stateOf(path);
    const auto known = unusableFiles().constFind(key);
    if (known != unusableFiles().cend() && state && known->first == *state) {
        m_problem = known->second;
        return;
    }
    unusableFiles().remove(key);
    m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    // QSettings may parse the file only when first asked; its status tells
    // the outcome only after that.
    m_settings->allKeys();
    switch (m_settings->status()) {
    case QSettings::NoError:
        // A half-written file must never replace a good one.
        m_settings->setAtomicSyncRequired(true);
        return;
    case QSettings::AccessError:
        m_problem = QObject::tr("it cannot be read");
        break;
    case QSettings::FormatError:
        m_problem = QObject::tr("it is not in the INI format");
        break;
    }
    m_settings.reset();
    if (state)
        unusableFiles().insert(key, {*state, m_problem});
}

void WizardSettings::enterPage(const QString& subgroup)
{
    if (!m_settings)
        return;
    while (!m_settings->group().isEmpty())
        m_settings->endGroup();
    m_settings->beginGroup(kPagesGroup);
    m_settings->beginGroup(subgroup);
}

QString WizardSettings::text(const QString& key, const QString& defaultValue) const
{
    if (!m_settings)
        return defaultValue;
    const QVariant value = m_settings->value(key);
    if (!value.isValid())
        return defaultValue;
    if (value.metaType().id() == QMetaType::QStringList) {
        const QString joined = value.toStringList().join(QLatin1Char(','));
        return joined.size() > kMaxTextLength ? defaultValue : joined;
    }
    if (!value.canConvert<QString>())
        return defaultValue;
    const QString text = value.toString();
    if (text.size() > kMaxTextLength) {
        const QString warning =
            QStringLiteral("The settings file holds a value of %1 characters under \"%2\"; it was ignored.");
        qCWarning(lcSettings).noquote() << warning.arg(text.size()).arg(key);
        return defaultValue;
    }
    return text;
}

bool WizardSettings::flag(const QString& key, bool defaultValue) const
{
    if (!m_settings)
        return defaultValue;
    const QVariant value = m_settings->value(key);
    if (!value.isValid())
        return defaultValue;
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool();
    return textToFlag(text(key));
}

bool WizardSettings::textToFlag(const QString& text)
{
    return !(text.isEmpty() || text == QLatin1String("0") ||
             text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

void WizardSettings::setText(const QString& key, const QString& value)
{
    if (m_settings)
        m_settings->setValue(key, value);
}

void WizardSettings::setFlag(const QString& key, bool value)
{
    if (m_settings)
        m_settings->setValue(key, value);
}

void WizardSettings::dropPassword(const QString& key)
{
    if (!m_settings || text(key).isEmpty())
        return;
    m_settings->setValue(key, QString());
    sync();
}

bool WizardSettings::sync()
{
    const QString nativePath = QDir::toNativeSeparators(m_path);
    if (!m_settings) {
        m_errorString = QObject::tr("The settings file \"%1\" cannot be used: %2.\n"
                                    "It was left as it is, and the settings were not saved.")
                            .arg(nativePath, m_problem);
        qCWarning(lcSettings).noquote() << m_errorString;
        return false;
    }
    m_settings->sync();
    switch (m_settings->status()) {
    case QSettings::NoError:
        m_errorString.clear();
        return true;
    case QSettings::AccessError: {
        // At least a page, as the file takes on disk.
        const int error = writeFailure(m_path, std::max<qint64>(4096, QFileInfo(m_path).size() + 4096));
        m_errorString = error == 0 ? QObject::tr("The settings file \"%1\" could not be written.").arg(nativePath)
                                   : QObject::tr("The settings file \"%1\" could not be written: %2.")
                                         .arg(nativePath, systemReason(error));
        break;
    }
    case QSettings::FormatError:
        m_errorString = QObject::tr("The settings file \"%1\" is not in a readable format.").arg(nativePath);
        break;
    }
    // Also where no caller shows it (a dropped password, the store notice).
    qCWarning(lcSettings).noquote() << m_errorString;
    return false;
}

void WizardSettings::outsidePages(const std::function<void()>& work)
{
    if (!m_settings)
        return;
    const QString group = m_settings->group();
    while (!m_settings->group().isEmpty())
        m_settings->endGroup();
    work();
    if (!group.isEmpty())
        m_settings->beginGroup(group);
}

bool WizardSettings::storeNoticeShown()
{
    bool shown = false;
    outsidePages([&] { shown = m_settings->value(kStoreNoticeKey).toBool(); });
    return shown;
}

void WizardSettings::setStoreNoticeShown(bool shown)
{
    outsidePages([&] {
        if (shown)
            m_settings->setValue(kStoreNoticeKey, true);
        else
            m_settings->remove(kStoreNoticeKey);
    });
}
