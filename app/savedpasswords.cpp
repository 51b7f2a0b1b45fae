#include "app/savedpasswords.h"

#include "app/modaldialogs.h"
#include "app/wizardsettings.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

SavedPasswords::SavedPasswords(QWidget* window)
    : QObject(window)
    , m_window(window)
{
}

void SavedPasswords::restore(const QString& page, const QString& key, const QString& fromFile, QLineEdit* edit)
{
    edit->setText(fromFile);
    const QString settingsPath = WizardSettings::filePath();
    const auto dropFromFile = [settingsPath, page, key] {
        WizardSettings settings(settingsPath);
        settings.enterPage(page);
        settings.dropPassword(key);
    };
    SecretStore::current().read(
        key, this,
        [this, key, fromFile, edit = QPointer<QLineEdit>(edit), dropFromFile](const SecretStore::Answer& answer) {
            if (answer.result == SecretStore::Result::Ok) {
                if (edit && edit->text() == fromFile)
                    edit->setText(answer.secret);
                // The store's password wins; a stale one in the file goes.
                if (!fromFile.isEmpty())
                    dropFromFile();
                return;
            }
            // Moved only before the first save: a save stores what the page
            // shows then, and must not be overtaken by this older password.
            if (answer.result != SecretStore::Result::NotFound || fromFile.isEmpty() || m_saving)
                return;
            SecretStore::current().write(key, fromFile, this, [dropFromFile](const SecretStore::Answer& moved) {
                if (moved.result == SecretStore::Result::Ok)
                    dropFromFile();
            });
            // Otherwise the password stays usable for this run; the next save
            // tells the user what the store said.
        });
}

void SavedPasswords::save(const QString& key, const QString& password)
{
    m_saving = true;
    ++m_savesUnanswered;
    const bool isWrite = !password.isEmpty();
    const auto note = [this, isWrite](const SecretStore::Answer& answer) { noteSaveAnswer(answer, isWrite); };
    // An empty password leaves no entry behind.
    if (isWrite)
        SecretStore::current().write(key, password, this, note);
    else
        SecretStore::current().remove(key, this, note);
}

void SavedPasswords::remove(const QString& key)
{
    m_saving = true;
    ++m_savesUnanswered;
    ++m_removalsUnanswered;
    SecretStore::current().remove(key, this, [this](const SecretStore::Answer& answer) {
        --m_removalsUnanswered;
        noteSaveAnswer(answer, false);
    });
}

void SavedPasswords::noteSaveAnswer(const SecretStore::Answer& answer, bool isWrite)
{
    // A store that cannot remove a password is nothing to tell: nothing was to be saved.
    if (isWrite && answer.result == SecretStore::Result::Ok) {
        m_passwordKept = true;
    } else if (isWrite && m_failure == SecretStore::Result::Ok) {
        m_failure = answer.result;
        m_failureMessage = answer.message;
    }
    if (--m_savesUnanswered == 0)
        Q_EMIT savesAnswered();
}

bool SavedPasswords::waitForSaves()
{
    if (m_savesUnanswered == 0)
        return true;
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    const auto restoreCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    {
        // The usual store answers within moments: no box for that.
        QEventLoop quiet;
        connect(this, &SavedPasswords::savesAnswered, &quiet, &QEventLoop::quit);
        QTimer::singleShot(kQuietWaitMs, &quiet, &QEventLoop::quit);
        quiet.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (m_savesUnanswered == 0)
        return true;

    QMessageBox box(m_window);
    box.setWindowModality(Qt::WindowModal);
    box.setIcon(QMessageBox::Information);
    box.setWindowTitle(QStringLiteral("Yvoran Hollisk"));
    QString text = tr("Waiting for the desktop's secret store to save the passwords.\n"
                      "The desktop may be asking for your keyring's password in a window of its own.");
    if (m_removalsUnanswered > 0)
        text += QStringLiteral("\n\n") + tr("If you close now, a password saved earlier may stay in the secret store.");
    box.setText(text);
    QPushButton* close = box.addButton(tr("Close without saving the passwords"), QMessageBox::RejectRole);
    box.setEscapeButton(close);
    // The person may be typing into the keyring's own prompt: the box must
    // neither take the keys from it nor close on an Enter meant for it.
    close->setAutoDefault(false);
    box.setAttribute(Qt::WA_ShowWithoutActivating);
    connect(this, &SavedPasswords::savesAnswered, &box, [&box] { box.done(QDialog::Accepted); });
    ModalDialogs::exec(box);
    return m_savesUnanswered == 0;
}

void SavedPasswords::finishSaving(WizardSettings& settings)
{
    const bool answered = waitForSaves();
    // Whoever closed without waiting knows the passwords were not saved.
    if (answered)
        tellFailure(settings);
    m_passwordKept = false;
    m_failure = SecretStore::Result::Ok;
    m_failureMessage.clear();
}

void SavedPasswords::tellFailure(WizardSettings& settings)
{
    // Told once, and not at every Finish; a store that works again clears
    // the mark, and a later failure is told again.
    const bool told = settings.storeNoticeShown();
    if (m_failure == SecretStore::Result::Ok) {
        if (m_passwordKept && told) {
            settings.setStoreNoticeShown(false);
            settings.sync();
        }
        return;
    }
    if (told)
        return;
    settings.setStoreNoticeShown(true);
    settings.sync();

    QString text = m_failure == SecretStore::Result::Unavailable
                       ? tr("No secret store is available on this desktop, so passwords are not saved.\n"
                            "Enter them again at the next start.")
                       : tr("A password could not be saved in the secret store.");
    if (!m_failureMessage.isEmpty())
        text += QStringLiteral("\n\n") + m_failureMessage;
    text += QStringLiteral("\n\n") + tr("This notice is not shown again.");
    ModalDialogs::warning(m_window, QStringLiteral("Yvoran Hollisk"), text);
}
