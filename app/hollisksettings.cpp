// Hollisk's persisted settings: the source login and the target choices read
// at start and written at the end, and the saved passwords in the secret
// store.

#include "app/hollisk.h"

#include "app/accessories.h"
#include "app/modaldialogs.h"
#include "app/optionmanager.h"
#include "app/regularfile.h"
#include "app/savedpasswords.h"
#include "app/wizardsettings.h"
#include "pages/optionspage.h"
#include "pages/sourcedbpage.h"
#include "pages/targetdbpage.h"
#include "pages/welcomepage.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QWizard>

#include <optional>
#include <utility>

namespace {

const QString kSourcePasswordKey = QStringLiteral("SOURCEDATABASE_USERPASSWORD");
const QString kTargetPasswordKey = QStringLiteral("PWD");

} // namespace

void Hollisk::applySourceSettings(const SourceSettings& settings)
{
    m_sourcePage->applySettings(settings);
}

Hollisk::SourceSettings Hollisk::collectSourceSettings() const
{
    const SourceDbPage* source = m_sourcePage;
    SourceSettings settings;
    settings.systemDsn = field(QStringLiteral("srcSystemDsnCheck")).toBool();
    settings.dsn = field(QStringLiteral("SOURCEDATABASE_DSN")).toString();
    settings.dsnFile = field(QStringLiteral("SOURCEDATABASE_DSN_FILE")).toString();
    settings.user = field(QStringLiteral("SOURCEDATABASE_USERNAME")).toString();
    settings.fbDialect = field(QStringLiteral("FB_DIALECT")).toString();
    settings.logicalFilesPath = source->logicalFilesPath();
    settings.savePassword = field(QStringLiteral("SOURCEDATABASE_SAVE_USERPASSWORD")).toBool();
    settings.password = source->password();
    return settings;
}

void Hollisk::readSettings()
{
    // A file the wizard cannot read goes aside before anything is written,
    // so a save never replaces what a person keeps under that name.
    std::optional<WizardSettings> opened(std::in_place);
    if (!opened->problem().isEmpty()) {
        setSettingsFileAside(opened->problem());
        opened.emplace();
    }
    WizardSettings& settings = *opened;

    settings.enterPage(QStringLiteral("welcome"));
    // A directory saved by hand in the file may be relative or start with "~".
    const QString defaultProjectDir = WelcomePage::defaultProjectDirectory();
    const QString savedProjectDir = absoluteProjectDir(settings.text(QStringLiteral("projectDir"), defaultProjectDir));
    m_welcomePage->setProjectDirectory(savedProjectDir.isEmpty() ? defaultProjectDir : savedProjectDir);

    settings.enterPage(QStringLiteral("source"));
    SourceSettings source;
    source.systemDsn = settings.flag(QStringLiteral("srcSystemDsnCheck"), true);
    source.dsn = settings.text(QStringLiteral("SOURCEDATABASE_DSN"));
    source.dsnFile = settings.text(QStringLiteral("SOURCEDATABASE_DSN_FILE"));
    source.user = settings.text(QStringLiteral("SOURCEDATABASE_USERNAME"));
    source.fbDialect = settings.text(QStringLiteral("FB_DIALECT"), QStringLiteral("3"));
    source.logicalFilesPath = settings.text(QStringLiteral("LOGICAL_FILES_PATH"));
    source.savePassword = settings.flag(QStringLiteral("SOURCEDATABASE_SAVE_USERPASSWORD"), true);
    // What an older version left in the file; the store's own answer comes later.
    const QString sourcePasswordInFile = settings.text(kSourcePasswordKey);
    if (!source.savePassword)
        settings.dropPassword(kSourcePasswordKey);
    QString systemView = settings.text(QStringLiteral("ORACLE_SYSTEM_VIEW"), QStringLiteral("ALL"));
    if (systemView != QLatin1String("ALL") && systemView != QLatin1String("DBA"))
        systemView = QStringLiteral("ALL");
    m_optionManager->setOptionValue(QStringLiteral("ORACLE_SYSTEM_VIEW"), systemView);
    applySourceSettings(source);

    settings.enterPage(QStringLiteral("target"));
    m_targetPage->restoreSettings(settings);
    const QString targetPasswordInFile = settings.text(kTargetPasswordKey);

    settings.enterPage(QStringLiteral("options"));
    m_optionsPage->restoreSettings(settings);

    // Entries in the secret store are made only together with the file.
    if (!settings.existed())
        return;
    if (source.savePassword)
        m_passwords->restore(QStringLiteral("source"), kSourcePasswordKey, sourcePasswordInFile,
                             m_sourcePage->passwordEdit);
    m_passwords->restore(QStringLiteral("target"), kTargetPasswordKey, targetPasswordInFile,
                         m_targetPage->passwordEdit);
}

void Hollisk::setSettingsFileAside(const QString& problem)
{
    const QString path = WizardSettings::filePath();
    const QString nativePath = QDir::toNativeSeparators(path);
    const QString aside = RegularFile::setAside(path);
    if (aside.isEmpty()) {
        ModalDialogs::critical(this, QStringLiteral("Yvoran Hollisk"),
                               tr("The settings file \"%1\" cannot be used: %2.\n"
                                  "It could not be renamed either: the wizard starts from its defaults and cannot "
                                  "save its settings until the file is moved away.")
                                   .arg(nativePath, problem));
        return;
    }
    ModalDialogs::warning(this, QStringLiteral("Yvoran Hollisk"),
                          tr("The settings file \"%1\" cannot be used: %2.\n"
                             "It was renamed to \"%3\": the wizard starts from its defaults and writes a new "
                             "settings file when it saves them.")
                              .arg(nativePath, problem, QDir::toNativeSeparators(aside)));
}

bool Hollisk::writeSettings()
{
    WizardSettings settings;
    const auto text = [this](const char* name) { return field(QLatin1String(name)).toString(); };
    const auto flag = [this](const char* name) { return field(QLatin1String(name)).toBool(); };

    settings.enterPage(QStringLiteral("welcome"));
    settings.setText(QStringLiteral("projectDir"), text("projectDir"));

    settings.enterPage(QStringLiteral("source"));
    const SourceSettings source = collectSourceSettings();
    settings.setFlag(QStringLiteral("srcSystemDsnCheck"), source.systemDsn);
    settings.setText(QStringLiteral("SOURCEDATABASE_DSN"), source.dsn);
    settings.setText(QStringLiteral("SOURCEDATABASE_DSN_FILE"), source.dsnFile);
    settings.setText(QStringLiteral("SOURCEDATABASE_USERNAME"), source.user);
    settings.setFlag(QStringLiteral("SOURCEDATABASE_SAVE_USERPASSWORD"), source.savePassword);
    // The file keeps the password keys with empty text, so that a password an
    // older version left there goes, unless the store has not taken it yet.
    QString sourcePasswordInFile;
    if (source.savePassword)
        sourcePasswordInFile = m_passwords->save(kSourcePasswordKey, source.password);
    else
        m_passwords->remove(kSourcePasswordKey);
    settings.setText(kSourcePasswordKey, sourcePasswordInFile);
    settings.setText(QStringLiteral("FB_DIALECT"), source.fbDialect);
    settings.setText(QStringLiteral("LOGICAL_FILES_PATH"), source.logicalFilesPath);
    settings.setText(QStringLiteral("ORACLE_SYSTEM_VIEW"),
                     m_optionManager->getOptionValue(QStringLiteral("ORACLE_SYSTEM_VIEW")));

    settings.enterPage(QStringLiteral("target"));
    const QString technology = text("TARGETDATABASE_TYPE");
    settings.setText(QStringLiteral("TARGETDATABASE_TYPE"), technology);
    settings.setText(QStringLiteral("TARGETDATABASE_SUB_TYPE"), technology == QLatin1String("EnterpriseDB")
                                                                    ? QStringLiteral("PPAS")
                                                                    : text("TARGETDATABASE_SUB_TYPE"));
    settings.setFlag(QStringLiteral("TARGETDATABASE_SAVE_USERPASSWORD"), flag("TARGETDATABASE_SAVE_USERPASSWORD"));
    settings.setFlag(QStringLiteral("GENERATEIMPORTSCRIPTS"), flag("GENERATEIMPORTSCRIPTS"));
    settings.setText(QStringLiteral("TARGET_VERSION"), text("TARGET_VERSION"));
    settings.setText(QStringLiteral("SERVICE_NAME"), text("SERVICE_NAME"));
    settings.setText(QStringLiteral("SERVER_NAME"), text("SERVER_NAME"));
    settings.setText(QStringLiteral("DATABASE"), text("DATABASE"));
    settings.setText(QStringLiteral("HOST"), text("HOST"));
    settings.setText(QStringLiteral("PORT"), text("PORT"));
    settings.setText(QStringLiteral("USER"), text("USER"));
    settings.setText(kTargetPasswordKey, m_passwords->save(kTargetPasswordKey, text("PWD")));
    settings.setFlag(QStringLiteral("TRUSTED_CONNECTION"), flag("TRUSTED_CONNECTION"));

    settings.enterPage(QStringLiteral("options"));
    settings.setFlag(QStringLiteral("COLLECT_DATA_SIZE"), flag("COLLECT_DATA_SIZE"));
    settings.setText(QStringLiteral("DATA_SIZE"), text("DATA_SIZE"));
    settings.setFlag(QStringLiteral("traceModeCheck"), flag("traceModeCheck"));
    settings.setFlag(QStringLiteral("SHOW_OBJECT_NAMES"), flag("SHOW_OBJECT_NAMES"));

    // The file first: nothing of it waits for the secret store.
    const bool written = settings.sync();
    if (!written)
        ModalDialogs::critical(this, QStringLiteral("Yvoran Hollisk"), settings.errorString());
    m_passwords->finishSaving(settings);
    return written;
}

bool Hollisk::saveSettings()
{
    for (BasePage* page : std::as_const(m_pages)) {
        if (!page->saveSettingsSafely())
            return false;
    }
    return true;
}

void Hollisk::accept()
{
    writeSettings();
    QWizard::accept();
}

void Hollisk::reject()
{
    QMessageBox box(this);
    box.setWindowTitle(QStringLiteral("Yvoran Hollisk"));
    box.setText(tr("Save settings made after the last assessment process?"));
    box.setCheckBox(new QCheckBox(tr("Save project to another location")));
    QPushButton* yes = box.addButton(tr("Yes"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(tr("No"), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(tr("Cancel"), QMessageBox::RejectRole);
    box.setEscapeButton(cancel);
    ModalDialogs::exec(box);

    QAbstractButton* answer = box.clickedButton();
    if (answer == no) {
        QWizard::reject();
        return;
    }
    if (answer != yes)
        return;

    if (box.checkBox()->isChecked())
        m_welcomePage->setProjectDir();
    if (!saveSettings())
        return;
    // Without a project directory there is no project to keep an INI file for.
    // The field may still hold what was typed on the welcome page, never checked.
    const QString projectDir = absoluteProjectDir(field(QStringLiteral("projectDir")).toString());
    m_welcomePage->setProjectDirectory(projectDir);
    // A directory that cannot be made or written was shown, and then nothing
    // is written: the window stays open so nothing is lost by closing.
    if (!projectDir.isEmpty() && !makeDirectoryAndWriteIniFile(projectDir))
        return;
    // QWizard::accept() would validate the current page first, and the source
    // page's validation connects and reads the catalogue: saving never does.
    if (writeSettings())
        QDialog::done(QDialog::Accepted);
}
