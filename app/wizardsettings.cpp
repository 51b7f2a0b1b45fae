#include "app/wizardsettings.h"

#include "app/modaldialogs.h"
#include "app/secretstore.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QObject>
#include <QStringList>

namespace {

Q_LOGGING_CATEGORY(lcSettings, "hollisk.settings", QtInfoMsg)

const QString kPagesGroup = QStringLiteral("pages");

// Outside the page groups: set once the user was told that passwords could not be saved.
const QString kStoreNoticeKey = QStringLiteral("secretStore/noticeShown");

} // namespace

QString WizardSettings::filePath()
{
    return QDir::homePath() + QStringLiteral("/.config/Yvoran/Dunmere 10.0/Hollisk");
}

WizardSettings::WizardSettings(const QString& path, SecretStore* store)
    : m_settings(path, QSettings::IniFormat)
    , m_store(store ? *store : SecretStore::current())
    , m_existed(QFileInfo::exists(path))
{
    // A half-written file must never replace a good one.
    m_settings.setAtomicSyncRequired(true);
}

void WizardSettings::enterPage(const QString& subgroup)
{
    while (!m_settings.group().isEmpty())
        m_settings.endGroup();
    m_settings.beginGroup(kPagesGroup);
    m_settings.beginGroup(subgroup);
}

QString WizardSettings::text(const QString& key, const QString& defaultValue) const
{
    const QVariant value = m_settings.value(key);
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
    const QVariant value = m_settings.value(key);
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
    m_settings.setValue(key, value);
}

void WizardSettings::setFlag(const QString& key, bool value)
{
    m_settings.setValue(key, value);
}

SecretStore::Result WizardSettings::askStore(const std::function<SecretStore::Result()>& call)
{
    if (m_storeUnreachable)
        return SecretStore::Result::Unavailable;
    const SecretStore::Result result = call();
    if (result == SecretStore::Result::Unavailable) {
        m_storeUnreachable = true;
        m_unreachableReason = m_store.errorString();
    }
    return result;
}

void WizardSettings::noteStoreFailure(SecretStore::Result result)
{
    if (result == SecretStore::Result::Unavailable)
        m_storeUnavailable = true;
    if (m_storeError.isEmpty())
        m_storeError = m_storeUnreachable ? m_unreachableReason : m_store.errorString();
}

QString WizardSettings::password(const QString& key)
{
    QString secret;
    const auto found = askStore([&] { return m_store.read(key, secret); });
    if (found == SecretStore::Result::Ok)
        return secret;

    const QString legacy = text(key);
    if (legacy.isEmpty())
        return QString();
    // Left in the file by an older version: move it where it belongs.
    if (found == SecretStore::Result::NotFound) {
        const auto moved = askStore([&] { return m_store.write(key, legacy); });
        if (moved == SecretStore::Result::Ok) {
            m_settings.setValue(key, QString());
            sync();
        } else {
            noteStoreFailure(moved);
        }
    } else {
        noteStoreFailure(found);
    }
    return legacy;
}

void WizardSettings::setPassword(const QString& key, const QString& value)
{
    m_settings.setValue(key, QString());
    if (value.isEmpty()) {
        removePassword(key);
        return;
    }
    const auto result = askStore([&] { return m_store.write(key, value); });
    if (result != SecretStore::Result::Ok)
        noteStoreFailure(result);
    else
        m_passwordSaved = true;
}

void WizardSettings::removePassword(const QString& key)
{
    m_settings.setValue(key, QString());
    // Nothing is being saved, so a store that cannot remove (or cannot be
    // reached) is nothing to tell the user about.
    askStore([&] { return m_store.remove(key); });
}

void WizardSettings::dropPassword(const QString& key)
{
    if (text(key).isEmpty())
        return;
    m_settings.setValue(key, QString());
    sync();
}

bool WizardSettings::sync()
{
    m_settings.sync();
    switch (m_settings.status()) {
    case QSettings::NoError:
        m_errorString.clear();
        return true;
    case QSettings::AccessError:
        m_errorString = QObject::tr("The settings file \"%1\" could not be written.")
                            .arg(QDir::toNativeSeparators(m_settings.fileName()));
        break;
    case QSettings::FormatError:
        m_errorString = QObject::tr("The settings file \"%1\" is not in a readable format.")
                            .arg(QDir::toNativeSeparators(m_settings.fileName()));
        break;
    }
    // Also where no caller shows it (a dropped password, the store notice).
    qCWarning(lcSettings).noquote() << m_errorString;
    return false;
}

void WizardSettings::reportUnavailableStore(QWidget* parent)
{
    // The notice is remembered in the file itself, so the user hears it once
    // and not at every Finish; a store that works again clears the mark, and
    // a later failure is told again.
    const QStringList pageGroups = m_settings.group().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    while (!m_settings.group().isEmpty())
        m_settings.endGroup();
    const bool failed = m_storeUnavailable || !m_storeError.isEmpty();
    const bool told = m_settings.value(kStoreNoticeKey).toBool();
    if (!failed && m_passwordSaved && told)
        m_settings.remove(kStoreNoticeKey);
    const bool tell = failed && !told;
    if (tell) {
        m_settings.setValue(kStoreNoticeKey, true);
        sync();
    }
    for (const QString& group : pageGroups)
        m_settings.beginGroup(group);
    if (!tell)
        return;

    QString text = m_storeUnavailable
                       ? QObject::tr("No secret store is available on this desktop, so passwords are not saved.\n"
                                     "Enter them again at the next start.")
                       : QObject::tr("A password could not be saved in the secret store.");
    if (!m_storeError.isEmpty())
        text += QStringLiteral("\n\n") + m_storeError;
    text += QStringLiteral("\n\n") + QObject::tr("This notice is not shown again.");
    ModalDialogs::warning(parent, QStringLiteral("Yvoran Hollisk"), text);
}
