// The settings file: first start, a full round trip, passwords kept in the
// secret store (never in the file) and moved out of an older file, files
// with unknown keys and wrong types, failed writes and the closing question.
// Every case runs in a home directory of its own.

#include "app/hollisk.h"
#include "app/optionmanager.h"
#include "app/wizardsettings.h"
#include "dbinfo/utf8environment.h"
#include "pages/optionspage.h"
#include "pages/sortablecombobox.h"
#include "pages/targetdbpage.h"
#include "pages/welcomepage.h"
#include "tests/support/memorysecretstore.h"
#include "tests/support/scriptedanswers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

namespace {

const QString kSourcePassword = QStringLiteral("SOURCEDATABASE_USERPASSWORD");
const QString kTargetPassword = QStringLiteral("PWD");

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Clicks the button of the closing question with this text, ticking its check box first when asked.
std::function<int(QDialog&)> answerQuestion(const QString& buttonText, bool otherLocation, QString* seenText)
{
    return [=](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        if (!box)
            return int(QDialog::Rejected);
        if (!box->checkBox()) {
            qWarning("a box other than the closing question: %s", qPrintable(box->text()));
            return int(QDialog::Rejected);
        }
        if (seenText)
            *seenText = box->windowTitle() + QLatin1Char('|') + box->text() + QLatin1Char('|') +
                        (box->checkBox() ? box->checkBox()->text() : QString());
        if (box->checkBox())
            box->checkBox()->setChecked(otherLocation);
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == buttonText) {
                button->click();
                break;
            }
        }
        return box->result();
    };
}

} // namespace

class SettingsTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void firstStartDefaults();
    void roundTrip();
    void passwordNotSavedWhenAskedNot();
    void enterpriseDbIsSavedAsPpas();
    void oldPasswordsMoveToTheStore();
    void oldPasswordDroppedWhenNotToBeSaved();
    void noSecretServiceToldOnce();
    void realNoticeLeavesTheFocusAlone();
    void startupNeverWaitsForTheStore_data();
    void startupNeverWaitsForTheStore();
    void saveWaitsForTheStore_data();
    void saveWaitsForTheStore();
    void saveBehindUnansweredStartupRead();
    void saveChangesOnlyWhatThePersonChanged_data();
    void saveChangesOnlyWhatThePersonChanged();
    void olderPasswordInFileIsNeverLost_data();
    void olderPasswordInFileIsNeverLost();
    void movedPasswordFollowsTheField_data();
    void movedPasswordFollowsTheField();
    void removalNotDoneIsTold_data();
    void removalNotDoneIsTold();
    void removalWhereTheStoreMayHoldIsTold_data();
    void removalWhereTheStoreMayHoldIsTold();
    void laterSaveFollowsTheLatestChoice();
    void nothingToSaveSaysNothing_data();
    void nothingToSaveSaysNothing();
    void unknownKeysAndWrongTypes();
    void unmatchedTargetKeepsLaterKeys();
    void overLongValuesAreIgnored();
    void failedWriteIsReported();
    void closingQuestion_data();
    void closingQuestion();
    void engineIniFileNeverHoldsAPassword();
    void noIniFileWithoutProjectDirectory_data();
    void noIniFileWithoutProjectDirectory();
    void projectDirectoryAsMeant_data();
    void projectDirectoryAsMeant();
    void cancelYesMakesTheProjectDirectory_data();
    void cancelYesMakesTheProjectDirectory();

private:
    // The window once the store has answered its start-up reads.
    std::unique_ptr<Hollisk> makeWizard();
    // Answers the held calls one at a time, calling `check` after each answer.
    void answerOneByOne(const std::function<void()>& check);
    QString settingsPath() const { return WizardSettings::filePath(); }

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<QTemporaryDir> m_project;
    MemorySecretStore m_store;
    ScriptedAnswers m_answers;
    QTemporaryDir m_dataSources;
};

void SettingsTest::initTestCase()
{
    // The data source the round trip stores must be one the driver manager
    // lists: the source page selects only listed ones.
    QVERIFY(m_dataSources.isValid());
    QFile ini(m_dataSources.filePath(QStringLiteral("odbc.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Another DB]\nDriver=SQLite3\n\n[Sales DB]\nDriver=SQLite3\n");
    ini.close();
    qputenv("ODBCINI", QFile::encodeName(ini.fileName()));
}

void SettingsTest::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    m_project = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid() && m_project->isValid());
    qputenv("HOME", QFile::encodeName(m_home->path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home->path() + QStringLiteral("/.config")));
    m_store = MemorySecretStore();
    SecretStore::setCurrent(&m_store);
    m_answers = ScriptedAnswers();
    ModalDialogs::setHandler(&m_answers);
}

void SettingsTest::cleanup()
{
    // Nothing a test left to the store lands in the next one.
    m_store.release();
    QTRY_COMPARE(m_store.unanswered(), 0);
    ModalDialogs::setHandler(nullptr);
    SecretStore::setCurrent(nullptr);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

std::unique_ptr<Hollisk> SettingsTest::makeWizard()
{
    auto wizard = std::make_unique<Hollisk>();
    if (!QTest::qWaitFor([this] { return m_store.unanswered() == 0; }))
        qWarning("the store did not answer the start-up reads");
    return wizard;
}

void SettingsTest::answerOneByOne(const std::function<void()>& check)
{
    // A call that an answer starts (moving a password, say) joins the queue.
    while (m_store.held() > 0) {
        const int answered = m_store.answered();
        m_store.releaseOne();
        QTRY_COMPARE(m_store.answered(), answered + 1);
        check();
    }
}

void SettingsTest::firstStartDefaults()
{
    QCOMPARE(settingsPath(), m_home->path() + QStringLiteral("/.config/Yvoran/Dunmere 10.0/Hollisk"));
    auto wizard = makeWizard();
    QCOMPARE(wizard->getWelcomePage()->projectDirEdit()->text(),
             m_home->path() + QStringLiteral("/Documents/Yvoran/Yvoran Hollisk 10"));
    const Hollisk::SourceSettings source = wizard->collectSourceSettings();
    QVERIFY(source.systemDsn);
    QVERIFY(source.savePassword);
    QCOMPARE(source.fbDialect, QStringLiteral("3"));
    QVERIFY(source.password.isEmpty());
    QCOMPARE(wizard->getOptionManager()->getOptionValue(QStringLiteral("ORACLE_SYSTEM_VIEW")), QStringLiteral("ALL"));

    TargetDbPage* target = wizard->getTargetPage();
    QCOMPARE(target->technologyComboBox->currentText(), QStringLiteral("Please select"));
    QVERIFY(target->importScriptsCheckBox->isChecked());
    QVERIFY(target->connectionGroup->isEnabled());
    QVERIFY(!target->trustedConnectionCheckBox->isChecked());

    OptionsPage* options = wizard->getOptionsPage();
    QVERIFY(options->dataSizeRadio->isChecked());
    QCOMPARE(options->dataSizeEdit->text(), QStringLiteral("0"));
    QVERIFY(!options->traceModeCheckBox->isChecked());
    QVERIFY(options->showObjectNamesCheckBox->isChecked());

    // Nothing is written by starting, and nothing asked of the user.
    QVERIFY(!QFile::exists(settingsPath()));
    QVERIFY(m_answers.messages.isEmpty());
}

void SettingsTest::roundTrip()
{
    {
        auto wizard = makeWizard();
        wizard->getWelcomePage()->projectDirEdit()->setText(m_project->path());
        Hollisk::SourceSettings source;
        source.systemDsn = false;
        source.dsn = QStringLiteral("Sales DB");
        source.dsnFile = QStringLiteral("/srv/dsn/sales.dsn");
        source.user = QStringLiteral("reader");
        source.fbDialect = QStringLiteral("1");
        source.logicalFilesPath = QStringLiteral("/srv/db2 files");
        source.savePassword = true;
        source.password = QStringLiteral("src-Secret;1");
        wizard->applySourceSettings(source);
        wizard->getOptionManager()->setOptionValue(QStringLiteral("ORACLE_SYSTEM_VIEW"), QStringLiteral("DBA"));

        TargetDbPage* target = wizard->getTargetPage();
        target->technologyComboBox->setCurrentIndex(
            target->technologyComboBox->findText(QStringLiteral("Microsoft SQL Server")));
        target->updateDbms();
        target->versionComboBox->setCurrentIndex(target->versionComboBox->findText(QStringLiteral("2008")));
        target->serverEdit->setText(QStringLiteral("srv,1433"));
        target->databaseEdit->setText(QStringLiteral("Target DB"));
        target->userEdit->setText(QStringLiteral("sa"));
        target->passwordEdit->setText(QStringLiteral("tgt-Secret=2"));
        target->trustedConnectionCheckBox->setChecked(true);
        target->importScriptsCheckBox->setChecked(false);
        target->savePasswordButton->setChecked(true);

        OptionsPage* options = wizard->getOptionsPage();
        options->collectDataSizeRadio->setChecked(true);
        options->dataSizeEdit->setText(QStringLiteral("0"));
        options->traceModeCheckBox->setChecked(true);
        options->showObjectNamesCheckBox->setChecked(false);

        wizard->show();
        wizard->accept();
        QVERIFY(!wizard->isVisible());
    }

    const QByteArray file = readAll(settingsPath());
    QVERIFY(!file.isEmpty());
    QVERIFY2(!file.contains("src-Secret") && !file.contains("tgt-Secret"), file.constData());
    QCOMPARE(m_store.entries().value(kSourcePassword), QStringLiteral("src-Secret;1"));
    QCOMPARE(m_store.entries().value(kTargetPassword), QStringLiteral("tgt-Secret=2"));
    // A store that answers at once shows no box and no notice.
    QCOMPARE(m_answers.dialogs, 0);
    QVERIFY(m_answers.messages.isEmpty());

    auto wizard = makeWizard();
    QCOMPARE(wizard->getWelcomePage()->projectDirEdit()->text(), m_project->path());
    const Hollisk::SourceSettings source = wizard->collectSourceSettings();
    QVERIFY(!source.systemDsn);
    QCOMPARE(source.dsn, QStringLiteral("Sales DB"));
    QCOMPARE(source.dsnFile, QStringLiteral("/srv/dsn/sales.dsn"));
    QCOMPARE(source.user, QStringLiteral("reader"));
    QCOMPARE(source.fbDialect, QStringLiteral("1"));
    QCOMPARE(source.logicalFilesPath, QStringLiteral("/srv/db2 files"));
    QVERIFY(source.savePassword);
    QCOMPARE(wizard->getDsnPass(), QStringLiteral("src-Secret;1"));
    QCOMPARE(wizard->getOptionManager()->getOptionValue(QStringLiteral("ORACLE_SYSTEM_VIEW")), QStringLiteral("DBA"));

    TargetDbPage* target = wizard->getTargetPage();
    QCOMPARE(target->technologyComboBox->currentText(), QStringLiteral("Microsoft SQL Server"));
    QCOMPARE(target->versionComboBox->currentText(), QStringLiteral("2008"));
    QCOMPARE(target->serverEdit->text(), QStringLiteral("srv,1433"));
    QVERIFY(target->serverEdit->isEnabledTo(target->connectionGroup));
    QCOMPARE(target->databaseEdit->text(), QStringLiteral("Target DB"));
    QCOMPARE(target->userEdit->text(), QStringLiteral("sa"));
    QCOMPARE(target->passwordEdit->text(), QStringLiteral("tgt-Secret=2"));
    QVERIFY(target->trustedConnectionCheckBox->isChecked());
    QVERIFY(!target->importScriptsCheckBox->isChecked());
    QVERIFY(!target->connectionGroup->isEnabled());

    OptionsPage* options = wizard->getOptionsPage();
    QVERIFY(options->collectDataSizeRadio->isChecked());
    QVERIFY(!options->dataSizeEdit->isEnabled());
    QVERIFY(options->traceModeCheckBox->isChecked());
    QVERIFY(!options->showObjectNamesCheckBox->isChecked());
}

void SettingsTest::passwordNotSavedWhenAskedNot()
{
    m_store.setEntry(kSourcePassword, QStringLiteral("earlier"));
    {
        auto wizard = makeWizard();
        Hollisk::SourceSettings source = wizard->collectSourceSettings();
        source.savePassword = false;
        source.password = QStringLiteral("typed now");
        wizard->applySourceSettings(source);
        QVERIFY(wizard->writeSettings());
    }
    QVERIFY(!m_store.entries().contains(kSourcePassword));
    // An empty target password makes no entry either.
    QVERIFY(!m_store.entries().contains(kTargetPassword));
    QVERIFY(!readAll(settingsPath()).contains("typed now"));

    auto wizard = makeWizard();
    QVERIFY(!wizard->collectSourceSettings().savePassword);
    QVERIFY(wizard->getDsnPass().isEmpty());
}

void SettingsTest::enterpriseDbIsSavedAsPpas()
{
    {
        auto wizard = makeWizard();
        TargetDbPage* target = wizard->getTargetPage();
        target->technologyComboBox->setCurrentIndex(
            target->technologyComboBox->findText(QStringLiteral("EnterpriseDB")));
        target->updateDbms();
        QVERIFY(wizard->writeSettings());
    }
    QSettings file(settingsPath(), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("pages/target/TARGETDATABASE_TYPE")).toString(), QStringLiteral("EnterpriseDB"));
    QCOMPARE(file.value(QStringLiteral("pages/target/TARGETDATABASE_SUB_TYPE")).toString(), QStringLiteral("PPAS"));
}

void SettingsTest::oldPasswordsMoveToTheStore()
{
    writeFile(settingsPath(), "[pages]\n"
                              "source\\SOURCEDATABASE_SAVE_USERPASSWORD=true\n"
                              "source\\SOURCEDATABASE_USERPASSWORD=old-source-pw\n"
                              "source\\SOURCEDATABASE_USERNAME=scott\n"
                              "target\\PWD=old-target-pw\n"
                              "target\\USER=admin\n");
    auto wizard = makeWizard();
    QCOMPARE(wizard->getDsnPass(), QStringLiteral("old-source-pw"));
    QCOMPARE(wizard->getTargetPage()->passwordEdit->text(), QStringLiteral("old-target-pw"));
    QCOMPARE(m_store.entries().value(kSourcePassword), QStringLiteral("old-source-pw"));
    QCOMPARE(m_store.entries().value(kTargetPassword), QStringLiteral("old-target-pw"));

    // Cleared from the file at once, the rest of it untouched.
    const QByteArray file = readAll(settingsPath());
    QVERIFY2(!file.contains("old-source-pw") && !file.contains("old-target-pw"), file.constData());
    QSettings settings(settingsPath(), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("pages/source/SOURCEDATABASE_USERNAME")).toString(),
             QStringLiteral("scott"));
    QCOMPARE(settings.value(QStringLiteral("pages/target/USER")).toString(), QStringLiteral("admin"));
    QVERIFY(m_answers.messages.isEmpty());

    // A password in the store wins over one left in the file.
    writeFile(settingsPath(), "[pages]\ntarget\\PWD=stale\n");
    m_store.setEntry(kTargetPassword, QStringLiteral("current"));
    auto again = makeWizard();
    QCOMPARE(again->getTargetPage()->passwordEdit->text(), QStringLiteral("current"));
}

void SettingsTest::oldPasswordDroppedWhenNotToBeSaved()
{
    writeFile(settingsPath(), "[pages]\n"
                              "source\\SOURCEDATABASE_SAVE_USERPASSWORD=false\n"
                              "source\\SOURCEDATABASE_USERPASSWORD=not-wanted\n");
    auto wizard = makeWizard();
    QVERIFY(wizard->getDsnPass().isEmpty());
    QVERIFY(!m_store.entries().contains(kSourcePassword));
    QVERIFY(!readAll(settingsPath()).contains("not-wanted"));
}

void SettingsTest::noSecretServiceToldOnce()
{
    m_store.setAvailable(false);
    writeFile(settingsPath(), "[pages]\ntarget\\PWD=old-target-pw\n");

    {
        auto wizard = makeWizard();
        // Still usable for this run, and nobody is bothered at start.
        QCOMPARE(wizard->getTargetPage()->passwordEdit->text(), QStringLiteral("old-target-pw"));
        QVERIFY(m_answers.messages.isEmpty());

        Hollisk::SourceSettings source = wizard->collectSourceSettings();
        source.password = QStringLiteral("src-pw");
        wizard->applySourceSettings(source);
        QVERIFY(wizard->writeSettings());
        // The typed one saved nowhere, and the user told; the one an older
        // version left in the file stays there, as the store could not take it.
        const QByteArray file = readAll(settingsPath());
        QVERIFY2(!file.contains("src-pw"), file.constData());
        QVERIFY2(file.contains("old-target-pw"), file.constData());
        QCOMPARE(m_answers.messages.size(), 1);
        QCOMPARE(m_answers.messages.first().icon, QMessageBox::Warning);
        QCOMPARE(m_answers.messages.first().title, QStringLiteral("Yvoran Hollisk"));
        // Only what was typed is lost: the older version's password stays in the file.
        QVERIFY(m_answers.messages.first().text.contains(QStringLiteral("the passwords you typed are not saved")));
        QVERIFY(m_answers.messages.first().text.contains(
            QStringLiteral("A password that an earlier version saved in the settings file stays there")));
        // It comes when the store answers, maybe while the person types elsewhere.
        QVERIFY(!m_answers.messages.first().takesFocus);
        // With the store's own reason.
        QVERIFY(m_answers.messages.first().text.contains(QStringLiteral("No secret service is available.")));

        QVERIFY(wizard->writeSettings());
        QCOMPARE(m_answers.messages.size(), 1);
    }
    // Nor at the Finish of a later run.
    {
        auto wizard = makeWizard();
        wizard->getTargetPage()->passwordEdit->setText(QStringLiteral("typed again"));
        wizard->accept();
        QCOMPARE(m_answers.messages.size(), 1);
    }
    // Once the store works, the mark goes; a store that fails later is told again.
    m_store.setAvailable(true);
    {
        auto wizard = makeWizard();
        wizard->getTargetPage()->passwordEdit->setText(QStringLiteral("saved"));
        QVERIFY(wizard->writeSettings());
        QCOMPARE(m_store.entries().value(kTargetPassword), QStringLiteral("saved"));
    }
    m_store.setFailing(true);
    {
        auto wizard = makeWizard();
        wizard->getTargetPage()->passwordEdit->setText(QStringLiteral("new one"));
        QVERIFY(wizard->writeSettings());
        QCOMPARE(m_answers.messages.size(), 2);
        QVERIFY(m_answers.messages.last().text.contains(QStringLiteral("could not be saved")));
    }
}

// The notice as the real message box shows it: it appears by itself once the
// store has answered, so it neither activates nor takes the focus from
// another program's window; with no older password in the file it says
// nothing of one.
void SettingsTest::realNoticeLeavesTheFocusAlone()
{
    m_store.setAvailable(false);
    auto wizard = makeWizard();
    wizard->getTargetPage()->passwordEdit->setText(QStringLiteral("typed-pw"));
    wizard->show();
    ModalDialogs::setHandler(nullptr);
    const auto scripted = qScopeGuard([this] { ModalDialogs::setHandler(&m_answers); });
    int shown = 0;
    bool withoutActivating = false;
    bool focusless = false;
    QString text;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible())
                continue;
            ++shown;
            withoutActivating = box->testAttribute(Qt::WA_ShowWithoutActivating);
            focusless = box->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
            text = box->text();
            box->done(QMessageBox::Ok);
            return;
        }
    });
    poll.start(10);
    QVERIFY(wizard->writeSettings());
    poll.stop();
    QCOMPARE(shown, 1);
    QVERIFY(withoutActivating);
    QVERIFY(focusless);
    QVERIFY2(text.contains(QStringLiteral("the passwords you typed are not saved")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("settings file")), qPrintable(text));
    QVERIFY(m_answers.messages.isEmpty());
}

void SettingsTest::startupNeverWaitsForTheStore_data()
{
    QTest::addColumn<QString>("inFile"); // what an older version left in the settings file
    QTest::addColumn<QString>("inStore");
    QTest::addColumn<QString>("typed"); // by the user before the store answers; empty: nothing
    QTest::addColumn<QString>("shown"); // once the store has answered
    QTest::addColumn<QString>("stored");
    QTest::newRow("store answers later") << ""
                                         << "saved"
                                         << ""
                                         << "saved"
                                         << "saved";
    QTest::newRow("typed meanwhile") << ""
                                     << "saved"
                                     << "typed"
                                     << "typed"
                                     << "saved";
    QTest::newRow("only in the file") << "old"
                                      << ""
                                      << ""
                                      << "old"
                                      << "old";
    QTest::newRow("the store's wins over the file's") << "old"
                                                      << "saved"
                                                      << ""
                                                      << "saved"
                                                      << "saved";
    QTest::newRow("only in the file, typed meanwhile") << "old"
                                                       << ""
                                                       << "typed"
                                                       << "typed"
                                                       << "old";
}

// The window never waits for the store (a keyring asking for its password):
// the saved passwords come when it answers, never over what the user typed.
void SettingsTest::startupNeverWaitsForTheStore()
{
    QFETCH(QString, inFile);
    QFETCH(QString, inStore);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, stored);
    writeFile(settingsPath(), "[pages]\nsource\\SOURCEDATABASE_USERNAME=scott\n"
                              "source\\SOURCEDATABASE_USERPASSWORD=" +
                                  inFile.toUtf8() + "\ntarget\\PWD=" + inFile.toUtf8() + "\n");
    if (!inStore.isEmpty()) {
        m_store.setEntry(kSourcePassword, inStore);
        m_store.setEntry(kTargetPassword, inStore);
    }
    m_store.hold();
    Hollisk wizard;
    QLineEdit* sourceEdit = wizard.getSourcePage()->passwordEdit;
    QLineEdit* targetEdit = wizard.getTargetPage()->passwordEdit;
    QCOMPARE(m_store.unanswered(), 2);
    QCOMPARE(sourceEdit->text(), inFile);
    QCOMPARE(targetEdit->text(), inFile);
    if (!typed.isEmpty()) {
        sourceEdit->clear();
        QTest::keyClicks(sourceEdit, typed);
        targetEdit->setText(typed);
    }

    m_store.release();
    QTRY_COMPARE(m_store.unanswered(), 0);
    QCOMPARE(sourceEdit->text(), shown);
    QCOMPARE(targetEdit->text(), shown);
    QCOMPARE(m_store.entries().value(kSourcePassword), stored);
    QCOMPARE(m_store.entries().value(kTargetPassword), stored);
    // A password in the clear goes from the file once the store has one.
    const QByteArray file = readAll(settingsPath());
    QVERIFY2(inFile.isEmpty() || !file.contains(inFile.toUtf8()), file.constData());
    QVERIFY(file.contains("scott"));
    QVERIFY(m_answers.messages.isEmpty());
}

void SettingsTest::saveWaitsForTheStore_data()
{
    QTest::addColumn<bool>("finish"); // else Cancel and "Yes"
    QTest::addColumn<bool>("savePassword"); // else the saved one is removed
    QTest::addColumn<bool>("closeWithoutSaving"); // else the store answers while the box shows
    QTest::newRow("Finish, store answers") << true << true << false;
    QTest::newRow("Cancel, Yes, store answers") << false << true << false;
    QTest::newRow("Finish, closed without saving") << true << true << true;
    QTest::newRow("Cancel, Yes, closed without saving") << false << true << true;
    QTest::newRow("removing, store answers") << true << false << false;
    QTest::newRow("removing, closed without saving") << false << false << true;
}

// A save waits for the store as long as the person at the desktop needs
// for their keyring, with a box after a second that goes by itself when the
// store answers, or lets the user close without waiting.
void SettingsTest::saveWaitsForTheStore()
{
    QFETCH(bool, finish);
    QFETCH(bool, savePassword);
    QFETCH(bool, closeWithoutSaving);
    m_store.setEntry(kSourcePassword, QStringLiteral("saved earlier"));
    auto wizard = makeWizard();
    wizard->getWelcomePage()->projectDirEdit()->setText(m_project->path());
    Hollisk::SourceSettings source = wizard->collectSourceSettings();
    source.savePassword = savePassword;
    source.password = QStringLiteral("typed now");
    wizard->applySourceSettings(source);
    wizard->getTargetPage()->serverEdit->setText(QStringLiteral("typed server"));
    wizard->show();

    m_store.hold();
    QString boxText;
    bool busy = false;
    bool windowModal = false;
    bool focusless = false;
    m_answers.onDialog = [&](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        if (box && box->checkBox())
            return answerQuestion(QStringLiteral("Yes"), false, nullptr)(dialog);
        boxText = box ? box->text() : QString();
        busy = QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::BusyCursor;
        windowModal = dialog.parentWidget() == wizard.get() && dialog.windowModality() == Qt::WindowModal;
        // It appears without taking the keys from the keyring's own prompt.
        focusless = dialog.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
        const QList<QAbstractButton*> buttons = box ? box->buttons() : QList<QAbstractButton*>();
        if (closeWithoutSaving) {
            if (buttons.size() == 1 && buttons.first()->text() == QLatin1String("Close without waiting"))
                buttons.first()->click();
            return dialog.result();
        }
        m_store.release();
        if (!QTest::qWaitFor([&dialog] { return dialog.result() == QDialog::Accepted; }))
            qWarning("the waiting box did not close by itself");
        return dialog.result();
    };
    if (finish)
        wizard->accept();
    else
        wizard->reject();

    QCOMPARE(m_answers.dialogs, finish ? 1 : 2);
    QVERIFY2(boxText.contains(QStringLiteral("keyring")), qPrintable(boxText));
    QCOMPARE(boxText.contains(QStringLiteral("may stay in the secret store")), !savePassword);
    // A write already sent is not withdrawn: closing may still leave it done.
    QCOMPARE(boxText.contains(QStringLiteral("the secret store may still save the new passwords later")), savePassword);
    QVERIFY(busy);
    QVERIFY(windowModal);
    QVERIFY(focusless);
    QVERIFY(!QGuiApplication::overrideCursor());
    // Closed either way, with everything but the passwords saved, and nothing more to say.
    QVERIFY(!wizard->isVisible());
    QSettings file(settingsPath(), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("pages/target/SERVER_NAME")).toString(), QStringLiteral("typed server"));
    QCOMPARE(QFile::exists(m_project->filePath(QStringLiteral("dunmere_wzd.ini"))), !finish);
    QVERIFY(m_answers.messages.isEmpty());
    if (closeWithoutSaving) {
        QCOMPARE(m_store.entries().value(kSourcePassword), QStringLiteral("saved earlier"));
        QVERIFY(m_store.unanswered() > 0);
    } else {
        QCOMPARE(m_store.entries().value(kSourcePassword), savePassword ? QStringLiteral("typed now") : QString());
        QCOMPARE(m_store.unanswered(), 0);
    }
}

// A save while the store has not yet answered the start-up reads (a keyring
// asking for its password since the start) shows the one box, and the late
// start-up answers overtake nothing the save keeps.
void SettingsTest::saveBehindUnansweredStartupRead()
{
    writeFile(settingsPath(), "[pages]\ntarget\\PWD=older-target-pw\n");
    m_store.hold();
    Hollisk wizard;
    QCOMPARE(m_store.unanswered(), 2);
    wizard.getTargetPage()->passwordEdit->setText(QStringLiteral("newer"));
    wizard.show();
    m_answers.onDialog = [this](QDialog& dialog) {
        m_store.release();
        if (!QTest::qWaitFor([&dialog] { return dialog.result() == QDialog::Accepted; }))
            qWarning("the waiting box did not close by itself");
        return dialog.result();
    };
    wizard.accept();
    QCOMPARE(m_answers.dialogs, 1);
    QVERIFY(!wizard.isVisible());
    QTRY_COMPARE(m_store.unanswered(), 0);
    QCOMPARE(m_store.entries().value(kTargetPassword), QStringLiteral("newer"));
    QCOMPARE(wizard.getTargetPage()->passwordEdit->text(), QStringLiteral("newer"));
    QVERIFY(!readAll(settingsPath()).contains("older-target-pw"));
    QVERIFY(m_answers.messages.isEmpty());
}

void SettingsTest::saveChangesOnlyWhatThePersonChanged_data()
{
    QTest::addColumn<QString>("key"); // the field the person works on; the other stays as it was
    QTest::addColumn<QString>("action"); // untouched, typed, emptied, unchecked ("Save password")
    // The start-up read: answered before the save, after it, failed, or
    // locked (a locked keyring whose prompts the person dismisses).
    QTest::addColumn<QString>("read");
    // The field showed a password an older version left in the settings file.
    QTest::addColumn<bool>("inFile");
    QTest::addColumn<QString>("stored"); // the entry at the end; empty: none
    for (const char* key : {"source", "target"}) {
        for (const char* action : {"untouched", "typed", "emptied", "unchecked"}) {
            if (QLatin1String(key) == QLatin1String("target") && QLatin1String(action) == QLatin1String("unchecked"))
                continue; // the target page keeps its password at every save
            for (const char* read : {"before", "after", "failed", "locked"}) {
                for (bool inFile : {false, true}) {
                    // Only emptying makes something of what the field showed.
                    if (inFile && QLatin1String(action) != QLatin1String("emptied"))
                        continue;
                    // Emptying a field that showed a password removes the entry as
                    // unchecking does, whether or not the store has answered; one
                    // that showed nothing and shows nothing again is unchanged.
                    const bool removes = QLatin1String(action) == QLatin1String("unchecked") ||
                                         (QLatin1String(action) == QLatin1String("emptied") &&
                                          (QLatin1String(read) == QLatin1String("before") || inFile));
                    QString stored = QStringLiteral("stored-pw");
                    if (QLatin1String(action) == QLatin1String("typed"))
                        stored = QStringLiteral("typed-pw");
                    // A locked keyring answers the removal "done" and keeps the entry.
                    else if (removes && QLatin1String(read) != QLatin1String("locked"))
                        stored.clear();
                    QTest::addRow("%s, %s, read %s%s", key, action, read, inFile ? ", older password in the file" : "")
                        << key << action << read << inFile << stored;
                }
            }
        }
    }
}

// The store holds a password for each key. A save stores what the person
// typed and removes what they no longer want (the field emptied or the box
// unchecked, whether or not the store has answered), but never removes or replaces
// what they did not change, even while the store has not said what it holds
// (a keyring daemon slow to start, a prompt waiting for its password, a
// locked keyring's "not found"). A removal a locked keyring only claims is told.
void SettingsTest::saveChangesOnlyWhatThePersonChanged()
{
    QFETCH(QString, key);
    QFETCH(QString, action);
    QFETCH(QString, read);
    QFETCH(bool, inFile);
    QFETCH(QString, stored);
    const QString none = QStringLiteral("(none)");
    const QString earlier = QStringLiteral("stored-pw");
    if (stored.isEmpty())
        stored = none;
    QByteArray content = "[pages]\nsource\\SOURCEDATABASE_USERNAME=scott\n";
    if (inFile)
        content += key == QLatin1String("source") ? "source\\SOURCEDATABASE_USERPASSWORD=older-file-pw\n"
                                                  : "target\\PWD=older-file-pw\n";
    writeFile(settingsPath(), content);
    m_store.setEntry(kSourcePassword, earlier);
    m_store.setEntry(kTargetPassword, earlier);
    if (read == QLatin1String("failed"))
        m_store.setFailingCalls(MemorySecretStore::Reads);
    if (read == QLatin1String("locked"))
        m_store.setLocked(true);
    if (read == QLatin1String("after"))
        m_store.hold();
    auto wizard = std::make_unique<Hollisk>();
    if (read != QLatin1String("after"))
        QTRY_COMPARE(m_store.unanswered(), 0);
    QLineEdit* edit =
        key == QLatin1String("source") ? wizard->getSourcePage()->passwordEdit : wizard->getTargetPage()->passwordEdit;
    if (action == QLatin1String("typed")) {
        edit->setText(QStringLiteral("typed-pw"));
    } else if (action == QLatin1String("emptied")) {
        // Cleared, or typed into and cleared again where it showed nothing.
        edit->setText(edit->text() + QStringLiteral("x"));
        edit->clear();
    } else if (action == QLatin1String("unchecked")) {
        Hollisk::SourceSettings source = wizard->collectSourceSettings();
        source.savePassword = false;
        wizard->applySourceSettings(source);
    }

    // The store may have said nothing yet; what it holds is, at every answer,
    // what it held or what the save is to leave.
    const QString entryKey = key == QLatin1String("source") ? kSourcePassword : kTargetPassword;
    const QString otherKey = key == QLatin1String("source") ? kTargetPassword : kSourcePassword;
    const auto check = [&] {
        const QString now = m_store.entries().value(entryKey, none);
        QVERIFY2(now == earlier || now == stored, qPrintable(now));
        QCOMPARE(m_store.entries().value(otherKey, none), earlier);
    };
    m_store.setFailingCalls(0);
    m_store.hold();
    QString boxText;
    m_answers.onDialog = [&](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        boxText = box ? box->text() : QStringLiteral("(no message box)");
        answerOneByOne(check);
        if (!QTest::qWaitFor([&dialog] { return dialog.result() == QDialog::Accepted; }))
            qWarning("the waiting box did not close by itself");
        return dialog.result();
    };
    wizard->show();
    wizard->accept();
    QVERIFY(!wizard->isVisible());
    // Start-up reads the save did not wait for, with what their answers start.
    answerOneByOne(check);
    QTRY_COMPARE(m_store.unanswered(), 0);
    check();
    QCOMPARE(m_store.entries().value(entryKey, none), stored);
    // The store's answer fills a field that still shows what start-up put
    // there (one emptied again included), unless a save has changed the entry.
    QString field;
    if (action == QLatin1String("typed"))
        field = QStringLiteral("typed-pw");
    else if (inFile)
        field.clear();
    else if (read == QLatin1String("before") && action != QLatin1String("emptied"))
        field = earlier;
    else if (read == QLatin1String("after") && action != QLatin1String("unchecked"))
        field = earlier;
    QCOMPARE(edit->text(), field);

    // A box only while a change waits for the store; it says what closing then may leave.
    const bool removes = action == QLatin1String("unchecked") ||
                         (action == QLatin1String("emptied") && (read == QLatin1String("before") || inFile));
    const bool writes = action == QLatin1String("typed");
    QCOMPARE(m_answers.dialogs, writes || removes ? 1 : 0);
    QCOMPARE(boxText.contains(QStringLiteral("may stay in the secret store")), removes);
    QCOMPARE(boxText.contains(QStringLiteral("may still save the new passwords")), writes);
    // The entry a locked keyring kept is told, without taking the keys.
    if (removes && stored == earlier) {
        QCOMPARE(m_answers.messages.size(), 1);
        QCOMPARE(m_answers.messages.first().text,
                 QStringLiteral("A password saved earlier could not be removed: it is still in the secret store, "
                                "whose keyring was locked."));
        QVERIFY(!m_answers.messages.first().takesFocus);
    } else {
        QVERIFY(m_answers.messages.isEmpty());
    }
    const QByteArray file = readAll(settingsPath());
    QVERIFY2(!file.contains("stored-pw") && !file.contains("typed-pw"), file.constData());
    // What the person emptied goes from the file too.
    QVERIFY2(!file.contains("older-file-pw"), file.constData());
}

void SettingsTest::olderPasswordInFileIsNeverLost_data()
{
    QTest::addColumn<QString>("inStore"); // empty: no entry
    // The start-up read: answered before the save, after it, failed; or
    // answered, with the store refusing to take a password; or "not found"
    // from a locked keyring whose prompt the person dismissed.
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("stored"); // at the end; empty: none
    QTest::addColumn<bool>("keptInFile");
    QTest::newRow("store has another, read before") << "newer"
                                                    << "before"
                                                    << "newer" << false;
    QTest::newRow("store has another, read after") << "newer"
                                                   << "after"
                                                   << "newer" << false;
    QTest::newRow("store has another, read failed") << "newer"
                                                    << "failed"
                                                    << "newer" << true;
    QTest::newRow("store has none, read before") << ""
                                                 << "before"
                                                 << "old-pw" << false;
    QTest::newRow("store has none, read after") << ""
                                                << "after"
                                                << "old-pw" << false;
    QTest::newRow("store has none, read failed") << ""
                                                 << "failed"
                                                 << "" << true;
    QTest::newRow("store refuses it") << ""
                                      << "refused"
                                      << "" << true;
    // Its "not found" is no proof: the file's password waits for a start
    // where the keyring is unlocked, even when a later prompt unlocks it.
    QTest::newRow("store has another, locked") << "newer"
                                               << "locked"
                                               << "newer" << true;
    QTest::newRow("store has none, locked") << ""
                                            << "locked"
                                            << "old-pw" << false;
    // Only a look that finds no entry lets the file's password in.
    QTest::newRow("store has none, look fails") << ""
                                                << "look fails"
                                                << "" << true;
    QTest::newRow("another program saves one before the look") << ""
                                                               << "saved meanwhile"
                                                               << "newer" << true;
}

// A password an older version left in the settings file goes into the store
// when the store has none, and out of the file only once the store holds a
// password; it never replaces a different one there, and a save that leaves
// the field as it was loses it nowhere.
void SettingsTest::olderPasswordInFileIsNeverLost()
{
    QFETCH(QString, inStore);
    QFETCH(QString, read);
    QFETCH(QString, stored);
    QFETCH(bool, keptInFile);
    const QString none = QStringLiteral("(none)");
    if (inStore.isEmpty())
        inStore = none;
    if (stored.isEmpty())
        stored = none;
    writeFile(settingsPath(), "[pages]\nsource\\SOURCEDATABASE_USERPASSWORD=old-pw\ntarget\\PWD=old-pw\n");
    for (const QString& key : {kSourcePassword, kTargetPassword}) {
        if (inStore != none)
            m_store.setEntry(key, inStore);
    }
    if (read == QLatin1String("failed"))
        m_store.setFailingCalls(MemorySecretStore::Reads);
    else if (read == QLatin1String("refused"))
        m_store.setFailingCalls(MemorySecretStore::Writes);
    else if (read == QLatin1String("locked"))
        m_store.setLocked(true);
    else if (read == QLatin1String("look fails"))
        m_store.setFailingCalls(MemorySecretStore::LookUps);
    if (read == QLatin1String("after") || read == QLatin1String("saved meanwhile"))
        m_store.hold();
    auto wizard = std::make_unique<Hollisk>();
    if (read == QLatin1String("saved meanwhile")) {
        // The reads find nothing; the looks they start reach the store after
        // another program has saved a password there.
        m_store.releaseOne();
        m_store.releaseOne();
        QTRY_COMPARE(m_store.answered(), 2);
        QCOMPARE(m_store.held(), 2);
        for (const QString& key : {kSourcePassword, kTargetPassword})
            m_store.setEntry(key, stored);
        m_store.release();
    }
    if (read != QLatin1String("after"))
        QTRY_COMPARE(m_store.unanswered(), 0);

    // At every answer each key's entry is what it was or what it is to be,
    // and the old password is in the store or still in the file.
    const auto check = [&] {
        const QByteArray file = readAll(settingsPath());
        for (const QString& key : {kSourcePassword, kTargetPassword}) {
            const QString now = m_store.entries().value(key, none);
            QVERIFY2(now == inStore || now == stored, qPrintable(now));
            QVERIFY2(now == QLatin1String("old-pw") || now == inStore || file.count("old-pw") == 2, file.constData());
        }
    };
    m_store.hold();
    if (read != QLatin1String("refused"))
        m_store.setFailingCalls(0);
    m_answers.onDialog = [&](QDialog& dialog) {
        qWarning("a box although nothing changed: %s", qPrintable(dialog.windowTitle()));
        return int(QDialog::Rejected);
    };
    wizard->show();
    wizard->accept();
    QVERIFY(!wizard->isVisible());
    answerOneByOne(check);
    QTRY_COMPARE(m_store.unanswered(), 0);
    check();

    for (const QString& key : {kSourcePassword, kTargetPassword})
        QCOMPARE(m_store.entries().value(key, none), stored);
    QCOMPARE(readAll(settingsPath()).count("old-pw"), keptInFile ? 2 : 0);
    QCOMPARE(m_answers.dialogs, 0);
    QVERIFY(m_answers.messages.isEmpty());
    m_store.setFailingCalls(0);
}

void SettingsTest::movedPasswordFollowsTheField_data()
{
    QTest::addColumn<bool>("typed"); // else emptied
    QTest::addColumn<bool>("lookWaits"); // the save comes while the look before the move waits
    QTest::newRow("typed after the move") << true << false;
    QTest::newRow("emptied after the move") << false << false;
    QTest::newRow("typed while the look waits") << true << true;
    QTest::newRow("emptied while the look waits") << false << true;
}

// A password an older version left in the file, which the store takes once a
// look finds no entry of its own: what the person then types or empties wins,
// whether the move has been made or is still on its way.
void SettingsTest::movedPasswordFollowsTheField()
{
    QFETCH(bool, typed);
    QFETCH(bool, lookWaits);
    writeFile(settingsPath(), "[pages]\ntarget\\PWD=old-pw\n");
    m_store.hold();
    Hollisk wizard;
    wizard.show();
    QLineEdit* edit = wizard.getTargetPage()->passwordEdit;
    if (lookWaits) {
        // The reads find nothing; the target's look waits behind them.
        m_store.releaseOne();
        m_store.releaseOne();
        QTRY_COMPARE(m_store.answered(), 2);
        QCOMPARE(m_store.held(), 1);
    } else {
        m_store.release();
        QTRY_COMPARE(m_store.unanswered(), 0);
        QCOMPARE(m_store.entries().value(kTargetPassword), QStringLiteral("old-pw"));
    }
    QCOMPARE(edit->text(), QStringLiteral("old-pw"));
    if (typed)
        edit->setText(QStringLiteral("new-pw"));
    else
        edit->clear();
    m_answers.onDialog = [this](QDialog& dialog) {
        m_store.release();
        if (!QTest::qWaitFor([&dialog] { return dialog.result() == QDialog::Accepted; }))
            qWarning("the waiting box did not close by itself");
        return dialog.result();
    };
    QVERIFY(wizard.writeSettings());
    m_store.release();
    QTRY_COMPARE(m_store.unanswered(), 0);
    if (typed)
        QCOMPARE(m_store.entries().value(kTargetPassword), QStringLiteral("new-pw"));
    else
        QVERIFY2(!m_store.entries().contains(kTargetPassword), qPrintable(m_store.entries().value(kTargetPassword)));
    QVERIFY(!readAll(settingsPath()).contains("old-pw"));
    QCOMPARE(edit->text(), typed ? QStringLiteral("new-pw") : QString());
    QVERIFY(m_answers.messages.isEmpty());
}

void SettingsTest::removalNotDoneIsTold_data()
{
    // What the store does with the removal and the look after it.
    QTest::addColumn<QString>("store");
    // Also the target's field emptied, with the same outcome.
    QTest::addColumn<bool>("both");
    QTest::addColumn<bool>("entryLeft");
    QTest::addColumn<QString>("notice"); // empty: none
    QTest::addColumn<bool>("russian");
    const QString left = QStringLiteral("A password saved earlier could not be removed: it is still in the secret "
                                        "store.\n\nThe secret store failed.");
    const QString mayBeLeft = QStringLiteral("A password saved earlier may still be in the secret store: the store "
                                             "did not confirm its removal.");
    const QString failed = QStringLiteral("\n\nThe secret store failed.");
    const QString unavailable = QStringLiteral("\n\nNo secret service is available.");
    QTest::newRow("refused, entry found") << "refuses" << false << true << left << false;
    QTest::newRow("refused, look cannot tell") << "refuses, look fails" << false << true << mayBeLeft + failed << false;
    QTest::newRow("refused twice, look cannot tell, told once")
        << "refuses, look fails" << true << true << mayBeLeft + failed << false;
    QTest::newRow("refused, no entry there") << "refuses, holds none" << false << false << QString() << false;
    QTest::newRow("store out of reach") << "unavailable" << false << true << mayBeLeft + unavailable << false;
    QTest::newRow("store out of reach, in Russian")
        << "unavailable" << false << true
        << QString::fromUtf8("Ранее сохранённый пароль, возможно, всё ещё в хранилище секретов: хранилище не "
                             "подтвердило его удаление.") +
               unavailable
        << true;
    QTest::newRow("done, look cannot tell") << "look fails" << false << false << QString() << false;
    // A desktop whose store went away, and no password ever kept: nothing to warn of.
    QTest::newRow("store out of reach, none ever kept")
        << "unavailable, holds none" << true << false << QString() << false;
}

// A removal the store refuses (a wallet whose prompt is refused) or cannot
// be asked for, or after which the entry is still found, is told in our
// words with the store's own, at every save; one the store did, or after
// which no entry is there, is not.
void SettingsTest::removalNotDoneIsTold()
{
    QFETCH(QString, store);
    QFETCH(bool, both);
    QFETCH(bool, entryLeft);
    QFETCH(QString, notice);
    QFETCH(bool, russian);
    writeFile(settingsPath(), "[pages]\nsource\\SOURCEDATABASE_USERNAME=scott\n");
    const bool holdsNone = store.endsWith(QLatin1String("holds none"));
    if (!holdsNone) {
        m_store.setEntry(kSourcePassword, QStringLiteral("stored-pw"));
        m_store.setEntry(kTargetPassword, QStringLiteral("stored-pw"));
    }
    auto wizard = makeWizard();
    wizard->show();
    int failing = 0;
    if (store.startsWith(QLatin1String("refuses")))
        failing |= MemorySecretStore::Removes;
    if (store.endsWith(QLatin1String("look fails")))
        failing |= MemorySecretStore::LookUps;
    m_store.setFailingCalls(failing);
    if (store.startsWith(QLatin1String("unavailable")))
        m_store.setAvailable(false);
    Hollisk::SourceSettings source = wizard->collectSourceSettings();
    source.savePassword = false;
    wizard->applySourceSettings(source);
    if (both)
        wizard->getTargetPage()->passwordEdit->clear();
    QTranslator russianTexts;
    if (russian) {
        QVERIFY(russianTexts.load(QStringLiteral("dunmerehollisk_ru"), QStringLiteral(":/translations")));
        QCoreApplication::installTranslator(&russianTexts);
    }
    const auto english = qScopeGuard([&russianTexts] { QCoreApplication::removeTranslator(&russianTexts); });

    for (int save = 1; save <= 2; ++save) {
        QVERIFY(wizard->writeSettings());
        QCOMPARE(m_answers.dialogs, 0);
        QCOMPARE(m_store.entries().contains(kSourcePassword), entryLeft);
        if (notice.isEmpty()) {
            QVERIFY(m_answers.messages.isEmpty());
            continue;
        }
        QCOMPARE(m_answers.messages.size(), save);
        QCOMPARE(m_answers.messages.last().text, notice);
        QVERIFY(!m_answers.messages.last().takesFocus);
    }
    if (both)
        QCOMPARE(m_store.entries().contains(kTargetPassword), entryLeft);
    else if (!holdsNone)
        QCOMPARE(m_store.entries().value(kTargetPassword), QStringLiteral("stored-pw"));
}

void SettingsTest::removalWhereTheStoreMayHoldIsTold_data()
{
    // The store: "refuses" every call (a closed wallet), "locked" (a keyring
    // whose prompts are dismissed), "none" (no store on the desktop) or
    // "empty" (a store that holds nothing). The entry is kept there before
    // the start unless the store is none or empty; the field never shows it.
    QTest::addColumn<QString>("store");
    // "untick": the source's box to save its password; "type and empty":
    // the target's field, typed in and emptied again before the save.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("notice"); // empty: none
    const QString mayBeLeft = QStringLiteral("A password saved earlier may still be in the secret store: the store "
                                             "did not confirm its removal.\n\nThe secret store failed.");
    const QString locked = QStringLiteral("A password saved earlier could not be removed: it is still in the secret "
                                          "store, whose keyring was locked.");
    QTest::newRow("a store refusing every call, box unticked") << "refuses"
                                                               << "untick" << mayBeLeft;
    QTest::newRow("a store refusing every call, typed and emptied") << "refuses"
                                                                    << "type and empty" << mayBeLeft;
    QTest::newRow("a locked keyring, typed and emptied") << "locked"
                                                         << "type and empty" << locked;
    QTest::newRow("a locked keyring, box unticked") << "locked"
                                                    << "untick" << locked;
    QTest::newRow("no store at all, box unticked") << "none"
                                                   << "untick" << QString();
    QTest::newRow("no store at all, typed and emptied") << "none"
                                                        << "type and empty" << QString();
    QTest::newRow("a store holding nothing, typed and emptied") << "empty"
                                                                << "type and empty" << QString();
}

// A removal that may not have happened is told wherever the store may hold
// the entry, though this run never showed the password: the store refused
// the start-up read, or a look finds the entry a locked keyring hid. Where
// the desktop has no store, or the store holds none, nothing is said.
void SettingsTest::removalWhereTheStoreMayHoldIsTold()
{
    QFETCH(QString, store);
    QFETCH(QString, action);
    QFETCH(QString, notice);
    writeFile(settingsPath(), "[pages]\nsource\\SOURCEDATABASE_USERNAME=scott\n");
    if (store == QLatin1String("refuses") || store == QLatin1String("locked")) {
        m_store.setEntry(kSourcePassword, QStringLiteral("stored-pw"));
        m_store.setEntry(kTargetPassword, QStringLiteral("stored-pw"));
    }
    m_store.setFailing(store == QLatin1String("refuses"));
    m_store.setLocked(store == QLatin1String("locked"));
    m_store.setAvailable(store != QLatin1String("none"));
    auto wizard = makeWizard();
    wizard->show();
    QLineEdit* source = wizard->getSourcePage()->passwordEdit;
    QLineEdit* target = wizard->getTargetPage()->passwordEdit;
    QVERIFY(source->text().isEmpty() && target->text().isEmpty());

    if (action == QLatin1String("untick")) {
        Hollisk::SourceSettings settings = wizard->collectSourceSettings();
        settings.savePassword = false;
        wizard->applySourceSettings(settings);
    } else {
        QTest::keyClicks(target, QStringLiteral("typed"));
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(target, Qt::Key_Backspace);
        QVERIFY(target->text().isEmpty());
    }
    QVERIFY(wizard->writeSettings());
    QCOMPARE(m_answers.dialogs, 0);
    if (notice.isEmpty()) {
        QVERIFY2(m_answers.messages.isEmpty(), qPrintable(m_answers.messages.value(0).text));
    } else {
        QCOMPARE(m_answers.messages.size(), 1);
        QCOMPARE(m_answers.messages.first().text, notice);
    }
    // What the store still holds is what it was told of, and nothing else went.
    if (store == QLatin1String("refuses") || store == QLatin1String("locked")) {
        QCOMPARE(m_store.entries().value(kSourcePassword), QStringLiteral("stored-pw"));
        QCOMPARE(m_store.entries().value(kTargetPassword), QStringLiteral("stored-pw"));
    } else {
        QVERIFY(m_store.entries().isEmpty());
    }
}

// Two saves in one run while the store has not answered its start-up read
// (the first closed without waiting, as a save on Cancel may be followed by
// another): the second follows what the field shows then, the password the
// first stored included.
void SettingsTest::laterSaveFollowsTheLatestChoice()
{
    writeFile(settingsPath(), "[pages]\nsource\\SOURCEDATABASE_USERNAME=scott\n");
    m_store.setEntry(kTargetPassword, QStringLiteral("stored-pw"));
    m_store.hold();
    Hollisk wizard;
    wizard.show();
    QLineEdit* edit = wizard.getTargetPage()->passwordEdit;
    m_answers.onDialog = [](QDialog& dialog) {
        // Close without waiting: the store keeps the calls.
        dialog.reject();
        return dialog.result();
    };
    edit->setText(QStringLiteral("typed-pw"));
    QVERIFY(wizard.writeSettings());
    edit->clear();
    QVERIFY(wizard.writeSettings());
    QCOMPARE(m_answers.dialogs, 2);
    m_store.release();
    QTRY_COMPARE(m_store.unanswered(), 0);
    QVERIFY2(!m_store.entries().contains(kTargetPassword), qPrintable(m_store.entries().value(kTargetPassword)));
    QVERIFY(m_answers.messages.isEmpty());
}

// No password typed: nothing to save, so nothing to say, whatever the store does.
void SettingsTest::nothingToSaveSaysNothing_data()
{
    QTest::addColumn<bool>("available");
    QTest::newRow("no secret service") << false;
    QTest::newRow("service answers with errors") << true;
}

void SettingsTest::nothingToSaveSaysNothing()
{
    QFETCH(bool, available);
    m_store.setAvailable(available);
    m_store.setFailing(available);
    for (int run = 0; run < 2; ++run) {
        auto wizard = makeWizard();
        wizard->getWelcomePage()->projectDirEdit()->setText(m_project->path());
        wizard->show();
        wizard->accept();
        QVERIFY(!wizard->isVisible());
    }
    QVERIFY(QFile::exists(settingsPath()));
    QVERIFY(m_answers.messages.isEmpty());
}

void SettingsTest::unknownKeysAndWrongTypes()
{
    writeFile(settingsPath(), "[General]\nsomething=else\n"
                              "[pages]\n"
                              "welcome\\projectDir=@Rect(1 2 3 4)\n"
                              "welcome\\futureKey=keep me\n"
                              "source\\srcSystemDsnCheck=@Invalid()\n"
                              "source\\SOURCEDATABASE_USERNAME=alice,bob\n"
                              "source\\FB_DIALECT=@ByteArray(2)\n"
                              "source\\ORACLE_SYSTEM_VIEW=ALL_OBJECTS; DROP\n"
                              "target\\GENERATEIMPORTSCRIPTS=FALSE\n"
                              "target\\TRUSTED_CONNECTION=maybe\n"
                              "target\\PORT=5432\n"
                              "options\\traceModeCheck=0\n"
                              "options\\SHOW_OBJECT_NAMES=False\n"
                              "options\\COLLECT_DATA_SIZE=yes please\n"
                              "options\\DATA_SIZE=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x7)\n"
                              "[elsewhere]\nx=1\n");
    {
        auto wizard = makeWizard();
        // A value that is no text reads as the default.
        QCOMPARE(wizard->getWelcomePage()->projectDirEdit()->text(),
                 m_home->path() + QStringLiteral("/Documents/Yvoran/Yvoran Hollisk 10"));
        const Hollisk::SourceSettings source = wizard->collectSourceSettings();
        QVERIFY(source.systemDsn);
        QCOMPARE(source.user, QStringLiteral("alice,bob"));
        QCOMPARE(source.fbDialect, QStringLiteral("2"));
        // Only the two views the catalogue queries know.
        QCOMPARE(wizard->getOptionManager()->getOptionValue(QStringLiteral("ORACLE_SYSTEM_VIEW")),
                 QStringLiteral("ALL"));

        TargetDbPage* target = wizard->getTargetPage();
        QVERIFY(!target->importScriptsCheckBox->isChecked());
        // A stray word reads as true.
        QVERIFY(target->trustedConnectionCheckBox->isChecked());
        QCOMPARE(target->portEdit->text(), QStringLiteral("5432"));

        OptionsPage* options = wizard->getOptionsPage();
        QVERIFY(!options->traceModeCheckBox->isChecked());
        QVERIFY(!options->showObjectNamesCheckBox->isChecked());
        QVERIFY(options->collectDataSizeRadio->isChecked());
        QCOMPARE(options->dataSizeEdit->text(), QStringLiteral("7"));

        wizard->getWelcomePage()->projectDirEdit()->setText(m_project->path());
        QVERIFY(wizard->writeSettings());
    }
    // Writing keeps what it does not know.
    QSettings file(settingsPath(), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("something")).toString(), QStringLiteral("else"));
    QCOMPARE(file.value(QStringLiteral("pages/welcome/futureKey")).toString(), QStringLiteral("keep me"));
    QCOMPARE(file.value(QStringLiteral("elsewhere/x")).toString(), QStringLiteral("1"));
    QCOMPARE(file.value(QStringLiteral("pages/welcome/projectDir")).toString(), m_project->path());
    QCOMPARE(file.value(QStringLiteral("pages/target/PORT")).toString(), QStringLiteral("5432"));
}

void SettingsTest::unmatchedTargetKeepsLaterKeys()
{
    writeFile(settingsPath(), "[pages]\n"
                              "target\\TARGETDATABASE_TYPE=No Such Target\n"
                              "target\\TARGETDATABASE_SUB_TYPE=nothing\n"
                              "target\\TARGET_VERSION=99\n"
                              "target\\SERVER_NAME=still read\n");
    auto wizard = makeWizard();
    TargetDbPage* target = wizard->getTargetPage();
    QCOMPARE(target->technologyComboBox->currentText(), QStringLiteral("Please select"));
    QCOMPARE(target->productComboBox->count(), 0);
    QCOMPARE(target->versionComboBox->currentText(), QString());
    QCOMPARE(target->serverEdit->text(), QStringLiteral("still read"));
}

void SettingsTest::overLongValuesAreIgnored()
{
    const QByteArray huge(40000, 'u');
    writeFile(settingsPath(), "[pages]\n"
                              "source\\SOURCEDATABASE_USERNAME=" +
                                  huge +
                                  "\n"
                                  "source\\SOURCEDATABASE_SAVE_USERPASSWORD=true\n"
                                  "source\\SOURCEDATABASE_USERPASSWORD=" +
                                  huge +
                                  "\n"
                                  "source\\SOURCEDATABASE_DSN_FILE=" +
                                  huge +
                                  "\n"
                                  "target\\USER=" +
                                  huge +
                                  "\n"
                                  "target\\SERVER_NAME=kept\n");
    QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    auto wizard = makeWizard();
    qInstallMessageHandler(previous);
    const Hollisk::SourceSettings source = wizard->collectSourceSettings();
    QVERIFY(source.user.isEmpty());
    QVERIFY(source.dsnFile.isEmpty());
    QVERIFY(source.password.isEmpty());
    QVERIFY(!m_store.entries().contains(kSourcePassword));
    QVERIFY(wizard->getTargetPage()->userEdit->text().isEmpty());
    QCOMPARE(wizard->getTargetPage()->serverEdit->text(), QStringLiteral("kept"));
    QVERIFY(m_answers.messages.isEmpty());
}

void SettingsTest::failedWriteIsReported()
{
    // A file where the settings folder should be: nothing can be created inside.
    writeFile(QFileInfo(settingsPath()).absolutePath(), "not a folder");
    auto wizard = makeWizard();
    wizard->getWelcomePage()->projectDirEdit()->setText(m_project->path());
    wizard->show();
    // Traced as well, for the paths that show nothing.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^The settings file .* could not be written")));
    QVERIFY(!wizard->writeSettings());
    QCOMPARE(m_answers.messages.size(), 1);
    QCOMPARE(m_answers.messages.first().icon, QMessageBox::Critical);
    QVERIFY(m_answers.messages.first().text.contains(QStringLiteral("could not be written")));
    QVERIFY2(m_answers.messages.first().text.contains(QString::fromLocal8Bit(std::strerror(ENOTDIR))),
             qPrintable(m_answers.messages.first().text));

    // Saving on Cancel reports it and keeps the wizard open, so the user can still choose.
    m_answers.messages.clear();
    m_answers.onDialog = answerQuestion(QStringLiteral("Yes"), false, nullptr);
    wizard->reject();
    QCOMPARE(m_answers.messages.size(), 1);
    QVERIFY(wizard->isVisible());
    // The engine INI file did go to the project directory.
    QVERIFY(QFile::exists(m_project->filePath(QStringLiteral("dunmere_wzd.ini"))));

    m_answers.onDialog = answerQuestion(QStringLiteral("No"), false, nullptr);
    wizard->reject();
    QVERIFY(!wizard->isVisible());
}

void SettingsTest::closingQuestion_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("otherLocation");
    QTest::addColumn<QString>("chosenDir"); // relative to a second temporary folder; empty: chooser cancelled
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");

    QTest::newRow("cancel keeps the wizard") << "Cancel" << false << QString() << false << false;
    QTest::newRow("escape (no button) keeps the wizard") << "" << false << QString() << false << false;
    QTest::newRow("no closes without saving") << "No" << false << QString() << true << false;
    QTest::newRow("yes saves and closes") << "Yes" << false << QString() << true << true;
    QTest::newRow("yes, other location, chooser cancelled") << "Yes" << true << QString() << true << true;
    QTest::newRow("yes, other location chosen") << "Yes" << true << "moved" << true << true;
}

void SettingsTest::closingQuestion()
{
    QFETCH(QString, answer);
    QFETCH(bool, otherLocation);
    QFETCH(QString, chosenDir);
    QFETCH(bool, closes);
    QFETCH(bool, saved);

    QTemporaryDir elsewhere;
    const QString newDir = chosenDir.isEmpty() ? QString() : elsewhere.filePath(chosenDir);
    if (!newDir.isEmpty())
        QVERIFY(QDir().mkpath(newDir));
    m_answers.chosenPath = newDir;

    auto wizard = makeWizard();
    wizard->getWelcomePage()->projectDirEdit()->setText(m_project->path());
    wizard->getTargetPage()->serverEdit->setText(QStringLiteral("typed"));
    wizard->show();
    QString seen;
    m_answers.onDialog = answerQuestion(answer, otherLocation, &seen);
    wizard->reject();

    QCOMPARE(m_answers.dialogs, 1);
    QCOMPARE(seen, QStringLiteral("Yvoran Hollisk|Save settings made after the last assessment process?|"
                                  "Save project to another location"));
    QCOMPARE(wizard->isVisible(), !closes);
    QCOMPARE(wizard->getTargetPage()->serverEdit->text(), QStringLiteral("typed"));
    QCOMPARE(QFile::exists(settingsPath()), saved);
    QCOMPARE(m_answers.fileRequests.size(), otherLocation ? 1 : 0);
    QVERIFY(m_answers.messages.isEmpty());

    const QString projectDir = newDir.isEmpty() ? m_project->path() : newDir;
    QCOMPARE(QFile::exists(projectDir + QStringLiteral("/dunmere_wzd.ini")), saved);
    if (!newDir.isEmpty())
        QVERIFY(!QFile::exists(m_project->filePath(QStringLiteral("dunmere_wzd.ini"))));
    if (saved) {
        QSettings file(settingsPath(), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("pages/welcome/projectDir")).toString(), projectDir);
        QCOMPARE(file.value(QStringLiteral("pages/target/SERVER_NAME")).toString(), QStringLiteral("typed"));
    }
}

// Every path that writes dunmere_wzd.ini: saving on Cancel, saving to another
// location, and preparing a run. The engine gets the source password on its
// command line; the file keeps the password keys, empty.
void SettingsTest::engineIniFileNeverHoldsAPassword()
{
    const QString sourcePassword = QStringLiteral("src-Secret;}1");
    const QString targetPassword = QStringLiteral("tgt-Secret=2");
    auto check = [&](const QString& dir, const char* path) {
        const QByteArray ini = readAll(dir + QStringLiteral("/dunmere_wzd.ini"));
        QVERIFY2(!ini.isEmpty(), path);
        QVERIFY2(!ini.contains("src-Secret") && !ini.contains("tgt-Secret"), path);
        QVERIFY2(ini.contains("\n[_WZD_SOURCE_DB]\n") && ini.contains("\nPWD=\n"), path);
    };
    auto makeFilledWizard = [&](const QString& projectDir) {
        auto wizard = makeWizard();
        wizard->getWelcomePage()->projectDirEdit()->setText(projectDir);
        Hollisk::SourceSettings source = wizard->collectSourceSettings();
        source.dsn = QStringLiteral("Sales DB");
        source.user = QStringLiteral("reader");
        source.savePassword = true;
        source.password = sourcePassword;
        wizard->applySourceSettings(source);
        TargetDbPage* target = wizard->getTargetPage();
        target->technologyComboBox->setCurrentIndex(
            target->technologyComboBox->findText(QStringLiteral("Microsoft SQL Server")));
        target->updateDbms();
        target->passwordEdit->setText(targetPassword);
        return wizard;
    };

    {
        auto wizard = makeFilledWizard(m_project->path());
        wizard->show();
        m_answers.onDialog = answerQuestion(QStringLiteral("Yes"), false, nullptr);
        wizard->reject();
        QVERIFY(!wizard->isVisible());
        check(m_project->path(), "Cancel, Yes");
    }
    {
        QTemporaryDir elsewhere;
        m_answers.chosenPath = elsewhere.path();
        auto wizard = makeFilledWizard(m_project->path());
        wizard->show();
        m_answers.onDialog = answerQuestion(QStringLiteral("Yes"), true, nullptr);
        wizard->reject();
        QVERIFY(!wizard->isVisible());
        check(elsewhere.path(), "Cancel, Yes, another location");
        m_answers.chosenPath.clear();
    }
    {
        QTemporaryDir runDir;
        auto wizard = makeFilledWizard(runDir.path());
        // Execute: the summary page prepares the run, the execution page writes the file again.
        wizard->initAssessmentExecution();
        check(runDir.path(), "preparing a run");
        QFile::remove(runDir.filePath(QStringLiteral("dunmere_wzd.ini")));
        QVERIFY(wizard->writeIniFile());
        check(runDir.path(), "starting a run");
        // The password still reaches the engine, on its command line (shown masked).
        QVERIFY(wizard->getAssessmentCommandLineString().contains(QStringLiteral("/P=***")));
    }
    // Kept only in the secret store.
    QCOMPARE(m_store.entries().value(kSourcePassword), sourcePassword);
    QVERIFY(m_answers.messages.isEmpty());
}

void SettingsTest::noIniFileWithoutProjectDirectory_data()
{
    QTest::addColumn<QString>("path"); // how the INI file would be written
    QTest::newRow("Cancel, Yes") << "closing";
    QTest::newRow("Cancel, Yes, other location, chooser cancelled") << "closing elsewhere";
    QTest::newRow("preparing a run") << "run";
    QTest::newRow("option manager") << "manager";
}

// An empty project directory would put the file into the file-system root
// (root may write there): no path writes an INI file without a directory.
void SettingsTest::noIniFileWithoutProjectDirectory()
{
    QFETCH(QString, path);
    const QString rootIni = QStringLiteral("/dunmere_wzd.ini");
    if (QFile::exists(rootIni))
        QSKIP("a /dunmere_wzd.ini is already there; nothing could be told from it");

    auto wizard = makeWizard();
    wizard->getWelcomePage()->projectDirEdit()->clear();
    wizard->getTargetPage()->serverEdit->setText(QStringLiteral("typed"));
    wizard->show();
    if (path.startsWith(QLatin1String("closing"))) {
        m_answers.chosenPath.clear();
        m_answers.onDialog = answerQuestion(QStringLiteral("Yes"), path == QLatin1String("closing elsewhere"), nullptr);
        wizard->reject();
        // Nothing failed: the settings are kept and the wizard closes without a word.
        QVERIFY(!wizard->isVisible());
        QVERIFY(m_answers.messages.isEmpty());
        QSettings file(settingsPath(), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("pages/target/SERVER_NAME")).toString(), QStringLiteral("typed"));
    } else if (path == QLatin1String("run")) {
        // Neither the INI file nor the project file of the run.
        const QString rootProject = QStringLiteral("/dunmere.xml");
        const bool projectBefore = QFile::exists(rootProject);
        QVERIFY(!wizard->initAssessmentExecution());
        QVERIFY(!wizard->writeIniFile());
        QCOMPARE(QFile::exists(rootProject), projectBefore);
    } else {
        OptionManager* manager = wizard->getOptionManager();
        manager->setIniFilePath(QString());
        QVERIFY(manager->iniFilePath().isEmpty());
        manager->putFieldValues();
        QVERIFY(!manager->writeIniFile());
        QVERIFY(!manager->errorString().isEmpty());
    }
    const bool written = QFile::exists(rootIni);
    QFile::remove(rootIni);
    QVERIFY(!written);
}

void SettingsTest::projectDirectoryAsMeant_data()
{
    // How the directory reaches the window, what it holds (@WORK@ the current
    // directory, @HOME@ the home directory), and where the window takes it to
    // be; empty: the default on restoring, no directory at all on closing.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("restored below home") << "restored"
                                         << "~/saved"
                                         << "@HOME@/saved";
    QTest::newRow("restored relative") << "restored"
                                       << "rel/saved/"
                                       << "@WORK@/rel/saved";
    QTest::newRow("restored blanks") << "restored"
                                     << "  "
                                     << "";
    QTest::newRow("typed below home, Cancel, Yes") << "closing"
                                                   << "~/assess"
                                                   << "@HOME@/assess";
    QTest::newRow("typed relative, Cancel, Yes") << "closing"
                                                 << " ./assess "
                                                 << "@WORK@/assess";
    QTest::newRow("typed blanks, Cancel, Yes") << "closing"
                                               << "\t "
                                               << "";
}

// A directory the welcome page never checked: restored from a settings file
// edited by hand, or still as typed when the user saves on Cancel.
void SettingsTest::projectDirectoryAsMeant()
{
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QTemporaryDir work;
    expected.replace(QStringLiteral("@WORK@"), work.path()).replace(QStringLiteral("@HOME@"), m_home->path());
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work.path()));
    const auto restoreCurrent = qScopeGuard([&] { QDir::setCurrent(previous); });

    if (how == QLatin1String("restored")) {
        {
            QSettings file(settingsPath(), QSettings::IniFormat);
            file.setValue(QStringLiteral("pages/welcome/projectDir"), text);
        }
        auto wizard = makeWizard();
        const QString shown = wizard->getWelcomePage()->projectDirEdit()->text();
        QCOMPARE(shown, expected.isEmpty() ? m_home->path() + QStringLiteral("/Documents/Yvoran/Yvoran Hollisk 10")
                                           : expected);
    } else {
        // Made when the user first left the welcome page; the text typed since is unchecked.
        if (!expected.isEmpty())
            QVERIFY(QDir().mkpath(expected));
        auto wizard = makeWizard();
        wizard->getWelcomePage()->projectDirEdit()->setText(text);
        wizard->show();
        m_answers.onDialog = answerQuestion(QStringLiteral("Yes"), false, nullptr);
        wizard->reject();
        QVERIFY(!wizard->isVisible());
        QVERIFY(m_answers.messages.isEmpty());
        QSettings file(settingsPath(), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("pages/welcome/projectDir")).toString(), expected);
        if (!expected.isEmpty())
            QVERIFY(QFile::exists(expected + QStringLiteral("/dunmere_wzd.ini")));
    }
    // Nothing lands in a folder named "~" or made of blanks next to the wizard.
    const QStringList inWork = QDir(work.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const QStringList allowed =
        expected.startsWith(work.path()) ? QStringList{QStringLiteral("assess"), QStringLiteral("rel")} : QStringList();
    for (const QString& entry : inWork)
        QVERIFY2(allowed.contains(entry), qPrintable(entry));
}

void SettingsTest::cancelYesMakesTheProjectDirectory_data()
{
    // The directory shown when the user presses Cancel and answers "Yes"
    // (empty: the default of a first start; @PROJECT@ a fresh folder), and a
    // plain file made there first.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("plainFile");
    QTest::newRow("first start, default directory") << ""
                                                    << "";
    QTest::newRow("typed, never confirmed with Next") << "@PROJECT@/new/assess"
                                                      << "";
    QTest::newRow("below a plain file") << "@PROJECT@/plain/assess"
                                        << "@PROJECT@/plain";
}

// The welcome page makes the directory when the user leaves it; saving on
// Cancel may come first, and makes it the same way.
void SettingsTest::cancelYesMakesTheProjectDirectory()
{
    QFETCH(QString, shown);
    QFETCH(QString, plainFile);
    shown.replace(QStringLiteral("@PROJECT@"), m_project->path());
    plainFile.replace(QStringLiteral("@PROJECT@"), m_project->path());
    if (!plainFile.isEmpty())
        writeFile(plainFile, "a plain file");

    auto wizard = makeWizard();
    if (shown.isEmpty())
        shown = wizard->getWelcomePage()->projectDirEdit()->text();
    else
        wizard->getWelcomePage()->projectDirEdit()->setText(shown);
    QVERIFY(!QFileInfo::exists(shown));
    wizard->show();
    m_answers.onDialog = answerQuestion(QStringLiteral("Yes"), false, nullptr);
    wizard->reject();

    const QString ini = shown + QStringLiteral("/dunmere_wzd.ini");
    if (plainFile.isEmpty()) {
        QVERIFY(m_answers.messages.isEmpty());
        QVERIFY(!wizard->isVisible());
        QVERIFY(QFile::exists(ini));
        QCOMPARE(QFile::permissions(ini) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());
        QSettings file(settingsPath(), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("pages/welcome/projectDir")).toString(), shown);
        return;
    }
    // One message naming the file and the reason once each; nothing written.
    QCOMPARE(m_answers.messages.size(), 1);
    const QString text = m_answers.messages.first().text;
    QCOMPARE(m_answers.messages.first().icon, QMessageBox::Critical);
    QCOMPARE(text.count(plainFile), 1);
    QVERIFY2(text.contains(ini), qPrintable(text));
    QCOMPARE(text.count(QString::fromLocal8Bit(std::strerror(ENOTDIR))), 1);
    QVERIFY(wizard->isVisible());
    QVERIFY(!QFile::exists(settingsPath()));
    QCOMPARE(readAll(plainFile), QByteArray("a plain file"));
}

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
