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
#include <QStringList>
#include <QTimer>

#include <algorithm>

SavedPasswords::SavedPasswords(QWidget* window)
    : QObject(window)
{
}

QWidget* SavedPasswords::window() const
{
    return static_cast<QWidget*>(parent());
}

void SavedPasswords::restore(const QString& page, const QString& key, const QString& fromFile, QLineEdit* edit)
{
    edit->setText(fromFile);
    Restored& entry = m_restored[key];
    entry.settingsPath = WizardSettings::filePath();
    entry.page = page;
    entry.fromFile = fromFile;
    entry.shown = fromFile;
    entry.heldPassword = !fromFile.isEmpty();
    entry.edited = false;
    connect(edit, &QLineEdit::textEdited, this, [this, key] { m_restored[key].edited = true; });
    SecretStore::current().read(key, this,
                                [this, key, edit = QPointer<QLineEdit>(edit)](const SecretStore::Answer& answer) {
                                    noteRead(key, edit, answer);
                                });
}

void SavedPasswords::noteRead(const QString& key, QLineEdit* edit, const SecretStore::Answer& answer)
{
    Restored& entry = m_restored[key];
    if (answer.result == SecretStore::Result::Ok) {
        // Not over what the user typed, nor over what a save has stored since.
        if (!entry.changedBySave && edit && edit->text() == entry.shown) {
            edit->setText(answer.secret);
            entry.shown = answer.secret;
        }
        entry.heldPassword = entry.heldPassword || !answer.secret.isEmpty();
        // The store's password wins; a stale one in the file goes.
        dropFromFile(key);
        return;
    }
    if (answer.result != SecretStore::Result::NotFound) {
        // A store that refused, or is there and did not answer, may hold one.
        if (!answer.noStore)
            entry.storeMayHold = true;
        return;
    }
    // A save that changed the entry has stored what the person chose, which
    // this older password must not overtake.
    if (entry.fromFile.isEmpty() || entry.changedBySave)
        return;
    // A locked keyring whose prompt was dismissed answers "not found" for an
    // entry it holds: only a look that finds none lets the file's password in.
    // Else it stays in the file, to be moved at a later start.
    SecretStore::current().lookUp(key, this, [this, key](SecretStore::Presence presence) {
        if (presence != SecretStore::Presence::Absent)
            return;
        // Checked again: a save may have stored or removed what the person
        // chose while the look was on its way.
        Restored& looked = m_restored[key];
        if (looked.fromFile.isEmpty() || looked.changedBySave)
            return;
        SecretStore::current().write(key, looked.fromFile, this, [this, key](const SecretStore::Answer& written) {
            if (written.result == SecretStore::Result::Ok)
                dropFromFile(key);
        });
    });
}

void SavedPasswords::dropFromFile(const QString& key)
{
    Restored& entry = m_restored[key];
    if (entry.fromFile.isEmpty())
        return;
    entry.fromFile.clear();
    WizardSettings settings(entry.settingsPath);
    settings.enterPage(entry.page);
    settings.dropPassword(key);
}

QString SavedPasswords::save(const QString& key, const QString& password)
{
    // A key start-up did not read (no settings file yet, or the source's
    // password was not to be kept) showed an empty field.
    Restored& entry = m_restored[key];
    const bool emptiedByPerson = password.isEmpty() && entry.edited;
    entry.edited = false;
    // Unchanged: the store keeps whatever it holds, which it may not have
    // told yet (a keyring asking for its password, or one that failed).
    if (password == entry.shown && !emptiedByPerson)
        return entry.fromFile;
    // Whatever the person changed, the older version's password goes.
    entry.fromFile.clear();
    // Emptied: the person wants no password kept, whatever the store holds
    // and whether or not it has said so yet.
    if (password.isEmpty()) {
        startRemoval(key);
        return QString();
    }
    entry.changedBySave = true;
    entry.shown = password;
    entry.heldPassword = true;
    ++m_savesUnanswered;
    SecretStore::current().write(key, password, this,
                                 [this](const SecretStore::Answer& answer) { noteSaveAnswer(answer, true); });
    return QString();
}

void SavedPasswords::remove(const QString& key)
{
    m_restored[key].fromFile.clear();
    startRemoval(key);
}

void SavedPasswords::startRemoval(const QString& key)
{
    Restored& entry = m_restored[key];
    entry.changedBySave = true;
    entry.shown.clear();
    ++m_savesUnanswered;
    ++m_removalsUnanswered;
    SecretStore::current().remove(key, this, [this, key](const SecretStore::Answer& answer) {
        if (answer.result == SecretStore::Result::Unavailable) {
            noteRemoval(key, answer, SecretStore::Presence::Unknown);
            return;
        }
        // A locked keyring answers "done" and keeps the entry: a look tells.
        SecretStore::current().lookUp(
            key, this, [this, key, answer](SecretStore::Presence presence) { noteRemoval(key, answer, presence); });
    });
}

void SavedPasswords::noteRemoval(const QString& key, const SecretStore::Answer& answer, SecretStore::Presence presence)
{
    --m_removalsUnanswered;
    // A removal that could not be confirmed is told wherever the store may
    // hold the entry: one that refused or did not answer may. Only a desktop
    // without any store, where this run saw no password and no sign of one,
    // says nothing: a box left unchecked would otherwise warn at every save
    // of a password nobody ever kept.
    const Restored& entry = m_restored[key];
    const bool found = presence == SecretStore::Presence::Present || presence == SecretStore::Presence::Locked;
    const bool noStore = answer.result == SecretStore::Result::Unavailable && answer.noStore;
    const bool mayHold = found || entry.heldPassword || entry.storeMayHold || !noStore;
    const QString notice = mayHold ? removalNotice(answer, presence) : QString();
    if (!notice.isEmpty() && !m_removalNotices.contains(notice))
        m_removalNotices << notice;
    noteSaveAnswer(answer, false);
}

QString SavedPasswords::removalNotice(const SecretStore::Answer& answer, SecretStore::Presence presence)
{
    QString text;
    if (presence == SecretStore::Presence::Locked) {
        text = tr("A password saved earlier could not be removed: it is still in the secret store, "
                  "whose keyring was locked.");
    } else if (presence == SecretStore::Presence::Present) {
        text = tr("A password saved earlier could not be removed: it is still in the secret store.");
    } else if (answer.result == SecretStore::Result::Ok || presence == SecretStore::Presence::Absent) {
        // Done, as the store said, or nothing there whatever it said; a look
        // that cannot tell gives no reason to doubt a store that said done.
        return QString();
    } else {
        // Refused, or the store out of reach, and no look shows the entry gone.
        text = tr("A password saved earlier may still be in the secret store: the store did not confirm its "
                  "removal.");
    }
    if (answer.result != SecretStore::Result::Ok && !answer.message.isEmpty())
        text += QStringLiteral("\n\n") + answer.message;
    return text;
}

void SavedPasswords::noteSaveAnswer(const SecretStore::Answer& answer, bool isWrite)
{
    // A removal that failed is told as such, not as a password not saved.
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

    QMessageBox box(window());
    box.setWindowModality(Qt::WindowModal);
    box.setIcon(QMessageBox::Information);
    box.setWindowTitle(QStringLiteral("Yvoran Hollisk"));
    QString text = tr("Waiting for the desktop's secret store to save the passwords.\n"
                      "The desktop may be asking for your keyring's password in a window of its own.");
    // A call already sent is not withdrawn: the store may still carry it out.
    if (m_savesUnanswered > m_removalsUnanswered)
        text +=
            QStringLiteral("\n\n") + tr("If you close now, the secret store may still save the new passwords later.");
    if (m_removalsUnanswered > 0)
        text += QStringLiteral("\n\n") + tr("If you close now, a password saved earlier may stay in the secret store.");
    box.setText(text);
    QPushButton* close = box.addButton(tr("Close without waiting"), QMessageBox::RejectRole);
    box.setEscapeButton(close);
    // The person may be typing into the keyring's own prompt: the box must
    // neither take the keys from that window nor close on an Enter meant for
    // it. On X11 a dialog shown without activating takes the focus all the
    // same; one that accepts no focus leaves it where it is. Keys typed in
    // the wizard still reach the box, so Escape there closes it.
    close->setAutoDefault(false);
    box.setAttribute(Qt::WA_ShowWithoutActivating);
    box.setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    connect(this, &SavedPasswords::savesAnswered, &box, [&box] { box.done(QDialog::Accepted); });
    ModalDialogs::exec(box);
    return m_savesUnanswered == 0;
}

void SavedPasswords::finishSaving(WizardSettings& settings)
{
    const bool answered = waitForSaves();
    // Whoever closed without waiting was told what the store may still do.
    if (answered)
        tellOutcome(settings);
    m_passwordKept = false;
    m_failure = SecretStore::Result::Ok;
    m_failureMessage.clear();
    m_removalNotices.clear();
}

void SavedPasswords::tellOutcome(WizardSettings& settings)
{
    // Told at every save that leaves it: the password is there until removed.
    QStringList paragraphs = m_removalNotices;
    const QString failure = failureToTell(settings);
    if (!failure.isEmpty()) {
        paragraphs << failure;
        paragraphs << (paragraphs.size() > 1 ? tr("That a password could not be saved is not told again.")
                                             : tr("This notice is not shown again."));
    }
    if (!paragraphs.isEmpty())
        ModalDialogs::notice(window(), QStringLiteral("Yvoran Hollisk"), paragraphs.join(QStringLiteral("\n\n")));
}

QString SavedPasswords::failureToTell(WizardSettings& settings)
{
    // Told once, and not at every Finish; a store that works again clears
    // the mark, and a later failure is told again.
    const bool told = settings.storeNoticeShown();
    if (m_failure == SecretStore::Result::Ok) {
        if (m_passwordKept && told) {
            settings.setStoreNoticeShown(false);
            settings.sync();
        }
        return QString();
    }
    if (told)
        return QString();
    settings.setStoreNoticeShown(true);
    settings.sync();

    QString text;
    if (m_failure == SecretStore::Result::Unavailable) {
        // Only what was typed is lost: an older version's password stays in
        // the file, and fills its field at the next start.
        text = tr("No secret store is available on this desktop, so the passwords you typed are not saved.\n"
                  "Enter them again at the next start.");
        const bool fileKeepsOne = std::any_of(m_restored.cbegin(), m_restored.cend(),
                                              [](const Restored& entry) { return !entry.fromFile.isEmpty(); });
        if (fileKeepsOne)
            text += QLatin1Char('\n') +
                    tr("A password that an earlier version saved in the settings file stays there until a secret "
                       "store can take it.");
    } else {
        text = tr("A password could not be saved in the secret store.");
    }
    if (!m_failureMessage.isEmpty())
        text += QStringLiteral("\n\n") + m_failureMessage;
    return text;
}
