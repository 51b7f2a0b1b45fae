#pragma once
// The passwords the settings keep (the source's and the target's), in the
// secret store. At start-up they are filled in whenever the store answers,
// so the window never waits for it; a save waits for the store as long as
// the person at the desktop needs to answer their keyring, and says so.
//
// A save changes only what the person changed: a field that still shows
// what start-up put there leaves the store's entry as it is, even while the
// store has not yet said what it holds; a field the person emptied asks for
// no password, as the box to save it unchecked does.

#include "app/secretstore.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QLineEdit;
class QWidget;
class WizardSettings;

class SavedPasswords : public QObject
{
    Q_OBJECT

public:
    // A save that the store has not answered within this time shows a box.
    static constexpr int kQuietWaitMs = 1000;

    // `window` is the parent of the waiting box. The store is SecretStore::current()
    // at each call.
    explicit SavedPasswords(QWidget* window);

    // Start-up: `edit` shows `fromFile`, a password an older version left in
    // the settings file under `page`/`key`, at once. The store's password
    // replaces it when the store answers, unless the user has typed since;
    // a password found only in the file moves into the store and out of the
    // file, unless a save has changed the entry first. "Not found" from a
    // locked keyring is no proof: the move waits for a look that finds no entry.
    void restore(const QString& page, const QString& key, const QString& fromFile, QLineEdit* edit);

    // Saving the field's `password` under `key`. A password the person typed
    // is stored; a field they emptied removes the entry, whether or not the
    // store has said what it holds (also one they typed in and emptied again,
    // which a locked keyring may have shown empty); an unchanged field
    // changes nothing.
    // Returns what the settings file keeps under `key`: the password an older
    // version left there while the store has not taken it, else empty.
    QString save(const QString& key, const QString& password);
    // Removes the entry the user no longer wants kept (the box to save it
    // unchecked). A removal the store answers is checked with a look: a
    // locked keyring answers "done" and keeps the entry. An entry still found,
    // and a removal refused or not reaching the store that no look shows
    // gone, are told, unless the desktop has no store at all and this run
    // never saw a password nor a sign of one there.
    void remove(const QString& key);
    // Waits until the store has answered every save and remove: quietly for
    // kQuietWaitMs, then with a box that closes by itself when the store
    // answers, or stops the wait when the user closes it (what was sent may
    // still be carried out). A store that could not keep a password is told
    // once, `settings` remembering that it was; a removal that did not
    // happen, or may not have, is told at every save.
    void finishSaving(WizardSettings& settings);

Q_SIGNALS:
    // The store has answered every save and remove made so far.
    void savesAnswered();

private:
    // What start-up read for one key.
    struct Restored
    {
        QString settingsPath;
        QString page;
        // Still in the settings file; empty once it has gone from there.
        QString fromFile;
        // What the store holds as far as the field tells: what start-up put
        // there (the file's password, then the store's), or what a save
        // stored or removed since.
        QString shown;
        // A save wrote or removed the entry: a late start-up answer leaves it
        // and the field alone.
        bool changedBySave = false;
        // The field has shown a password in this run (the file's, the
        // store's or one a save stored).
        bool heldPassword = false;
        // The store may hold an entry the field never showed: it refused
        // the start-up read, or is there and could not answer it.
        bool storeMayHold = false;
        // The person has typed in the field since start-up or the last save:
        // an empty field then asks for no password, also one the store hid.
        bool edited = false;
    };

    void noteRead(const QString& key, QLineEdit* edit, const SecretStore::Answer& answer);
    void dropFromFile(const QString& key);
    void startRemoval(const QString& key);
    // A removal's answer, and what a look found after it.
    void noteRemoval(const QString& key, const SecretStore::Answer& answer, SecretStore::Presence presence);
    // What to tell of that removal; empty when it is known to be done.
    static QString removalNotice(const SecretStore::Answer& answer, SecretStore::Presence presence);
    void noteSaveAnswer(const SecretStore::Answer& answer, bool isWrite);
    // False when the user stopped waiting.
    bool waitForSaves();
    void tellOutcome(WizardSettings& settings);
    // The failure to save to tell now, if any.
    QString failureToTell(WizardSettings& settings);
    QWidget* window() const;

    QHash<QString, Restored> m_restored;
    int m_savesUnanswered = 0;
    int m_removalsUnanswered = 0;
    // This save's outcome: a password kept, and the first reason one was not.
    bool m_passwordKept = false;
    SecretStore::Result m_failure = SecretStore::Result::Ok;
    QString m_failureMessage;
    // What to tell of removals that did not happen or may not have, each once.
    QStringList m_removalNotices;
};
