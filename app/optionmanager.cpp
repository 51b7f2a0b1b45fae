#include "app/optionmanager.h"

#include "app/accessories.h"
#include "dbinfo/checkedfilewriter.h"

#include <QDir>
#include <QFileDevice>
#include <QLoggingCategory>
#include <QVariant>
#include <QWizard>

Q_LOGGING_CATEGORY(lcOptionManager, "hollisk.options", QtInfoMsg)

namespace {

const QString kNoKey = QStringLiteral("NULL");
const QString kBoolType = QStringLiteral("BOOL");
const QString kTechnologyField = QStringLiteral("TARGETDATABASE_TYPE");

// Every password row, not only the PWD keys: the trace must never show one.
bool isSecret(const WzdOption& option)
{
    for (const QString* name : {&option.iniName, &option.wzdName}) {
        if (name->contains(QLatin1String("PWD"), Qt::CaseInsensitive) ||
            name->contains(QLatin1String("PASSWORD"), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// A password row: its key stays in the file (the engine expects it) but its
// value never does. The engine takes the source password from its command
// line; the file lies in the project directory, where others may read it.
bool isPasswordRow(const WzdOption& option)
{
    return option.dataType != kBoolType && isSecret(option);
}

// A line break inside a value would start a new INI line (a new key for the
// engine); the breaks are dropped instead.
QString withoutLineBreaks(const QString& text, const QString& optionName, const char* what)
{
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString cleaned = text;
    cleaned.remove(QLatin1Char('\r'));
    cleaned.remove(QLatin1Char('\n'));
    qCWarning(lcOptionManager) << "the" << what << "of option" << optionName
                               << "held a line break; the break was removed";
    return cleaned;
}

struct TargetRewrite
{
    const char* technology;
    const char* target;
    const char* product;
};

// Technologies the engine knows under another target and product name.
const TargetRewrite kTargetRewrites[] = {
    {"Amazon Aurora (compatibility with MySQL)", "Amazon Aurora", "AmazonAuroraMySQL"},
    {"Amazon Aurora (compatibility with PostgreSQL)", "Amazon Aurora", "AmazonAuroraPostgreSQL"},
    {"MariaDB", "MariaDB", "MariaDB"},
    {"Microsoft Azure SQL Database", "MSSQL", "MSAZURESQL"},
    {"Azure Synapse Analytics", "MSSQL", "MSAZURESQLWAREHOUSE"},
};

} // namespace

OptionManager::OptionManager(FieldReader fieldReader, const QString& catalogPath)
    : m_reader(catalogPath)
    , m_fieldReader(std::move(fieldReader))
{
    qCDebug(lcOptionManager) << "fullFilePath:" << m_iniFilePath;
}

QList<WzdOption>& OptionManager::rows() const
{
    if (!m_read) {
        m_read = true;
        m_options = m_reader.parseOptionFile();
        for (const auto& [name, value] : m_pendingValues) {
            for (WzdOption& option : m_options) {
                if (option.wzdName == name) {
                    option.value = value;
                    break;
                }
            }
        }
    }
    return m_options;
}

const QList<WzdOption>& OptionManager::options() const
{
    return rows();
}

OptionManager::FieldReader OptionManager::wizardFieldReader(const QWizard* wizard,
                                                            std::function<bool(const QString&)> isField)
{
    return [wizard, isField = std::move(isField)](const QString& name) {
        if (!wizard || (isField && !isField(name)))
            return QString();
        return wizard->field(name).toString();
    };
}

void OptionManager::setIniFilePath(const QString& dir)
{
    // Without a directory the name would land in the file-system root.
    m_iniFilePath = dir.isEmpty() ? QString() : dir + QLatin1Char('/') + QLatin1String(kIniFileName);
}

QString OptionManager::getOptionValue(const QString& name) const
{
    for (const WzdOption& option : rows()) {
        if (option.wzdName == name)
            return option.value;
    }
    return QString();
}

void OptionManager::setOptionValue(const QString& name, const QString& value)
{
    if (!m_read) {
        m_pendingValues.append({name, value});
        return;
    }
    for (WzdOption& option : m_options) {
        if (option.wzdName == name) {
            option.value = value;
            return;
        }
    }
}

void OptionManager::putFieldValues()
{
    m_iniLines.clear();
    int count = 0;
    for (const WzdOption& option : std::as_const(rows())) {
        ++count;
        const QString fieldText = m_fieldReader ? m_fieldReader(option.wzdName) : QString();
        QString text = !option.value.isEmpty() ? option.value : !fieldText.isEmpty() ? fieldText : option.defaultValue;
        qCDebug(lcOptionManager) << count << option.wzdName << (isSecret(option) ? QStringLiteral("***") : text);

        if (!option.enabled || option.iniName == kNoKey)
            continue;
        if (isPasswordRow(option))
            text.clear();
        if (option.dataType == kBoolType)
            text = textToYN(text);
        const QString key = withoutLineBreaks(option.iniName, option.wzdName, "key");
        const QString section = withoutLineBreaks(option.iniSection, option.wzdName, "section");
        text = withoutLineBreaks(text, option.wzdName, "value");
        m_iniLines[section].append(key + QLatin1Char('=') + text + QLatin1Char('\n'));
    }
}

QString OptionManager::rewriteTargetLine(const QString& line, const QString& technology) const
{
    const bool isTarget = line.startsWith(QLatin1String("TARGET="));
    const bool isProduct = line.startsWith(QLatin1String("TARGET_PRODUCT="));
    if (!isTarget && !isProduct)
        return line;
    for (const TargetRewrite& rewrite : kTargetRewrites) {
        if (technology == QLatin1String(rewrite.technology)) {
            return isTarget ? QStringLiteral("TARGET=%1\n").arg(QLatin1String(rewrite.target))
                            : QStringLiteral("TARGET_PRODUCT=%1\n").arg(QLatin1String(rewrite.product));
        }
    }
    return line;
}

QByteArray OptionManager::iniFileContent() const
{
    const QString technology = m_fieldReader ? m_fieldReader(kTechnologyField) : QString();
    QString content;
    for (auto it = m_iniLines.cbegin(); it != m_iniLines.cend(); ++it) {
        content += QLatin1Char('[') + it.key() + QLatin1String("]\n");
        for (const QString& line : it.value())
            content += rewriteTargetLine(line, technology);
    }
    return content.toUtf8();
}

bool OptionManager::writeIniFile()
{
    m_errorString.clear();
    m_errorReason.clear();
    if (m_iniFilePath.isEmpty()) {
        m_errorString = QObject::tr("No project directory is set for the engine INI file.");
        m_errorReason = m_errorString;
        qCWarning(lcOptionManager) << m_errorString;
        return false;
    }

    // Written beside the old file and renamed over it, so the engine never
    // reads a half-written file and a failed write leaves the old one; it
    // describes the user's databases, so only the owner reads it.
    QString reason;
    if (!CheckedFileWriter::replace(m_iniFilePath, iniFileContent(), &reason,
                                    QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        m_errorString = QObject::tr("Cannot write \"%1\": %2").arg(QDir::toNativeSeparators(m_iniFilePath), reason);
        m_errorReason = reason;
    }
    if (!m_errorString.isEmpty()) {
        qCWarning(lcOptionManager).noquote() << m_errorString;
        return false;
    }
    return true;
}
