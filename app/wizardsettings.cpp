#include "app/wizardsettings.h"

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

WizardSettings::WizardSettings(const QString& path)
    : m_settings(path, QSettings::IniFormat)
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

void WizardSettings::outsidePages(const std::function<void()>& work)
{
    const QString group = m_settings.group();
    while (!m_settings.group().isEmpty())
        m_settings.endGroup();
    work();
    if (!group.isEmpty())
        m_settings.beginGroup(group);
}

bool WizardSettings::storeNoticeShown()
{
    bool shown = false;
    outsidePages([&] { shown = m_settings.value(kStoreNoticeKey).toBool(); });
    return shown;
}

void WizardSettings::setStoreNoticeShown(bool shown)
{
    outsidePages([&] {
        if (shown)
            m_settings.setValue(kStoreNoticeKey, true);
        else
            m_settings.remove(kStoreNoticeKey);
    });
}
