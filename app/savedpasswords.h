#pragma once
// The passwords the settings keep (the source's and the target's), in the
// secret store. At start-up they are filled in whenever the store answers,
// so the window never waits for it; a save waits for the store as long as
// the person at the desktop needs to answer their keyring, and says so.

#include "app/secretstore.h"

#include <QObject>
#include <QString>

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
    // a password found only in the file moves into the store and out of the file.
    void restore(const QString& page, const QString& key, const QString& fromFile, QLineEdit* edit);

    // Saving: keeps `password` under `key`; an empty one removes the entry.
    void save(const QString& key, const QString& password);
    // Removes the entry the user no longer wants kept (the box to save it unchecked).
    void remove(const QString& key);
    // Waits until the store has answered every save and remove: quietly for
    // kQuietWaitMs, then with a box that closes by itself when the store
    // answers, or stops the wait when the user closes it (the store then
    // keeps what it had). A store that could not keep a password is told
    // once; `settings` remembers that it was.
    void finishSaving(WizardSettings& settings);

Q_SIGNALS:
    // The store has answered every save and remove made so far.
    void savesAnswered();

private:
    void noteSaveAnswer(const SecretStore::Answer& answer, bool isWrite);
    // False when the user stopped waiting.
    bool waitForSaves();
    void tellFailure(WizardSettings& settings);

    QWidget* m_window;
    // Set by the first save: answers to start-up reads then only fill a field.
    bool m_saving = false;
    int m_savesUnanswered = 0;
    int m_removalsUnanswered = 0;
    // This save's outcome: a password kept, and the first reason one was not.
    bool m_passwordKept = false;
    SecretStore::Result m_failure = SecretStore::Result::Ok;
    QString m_failureMessage;
};
