#pragma once
// A secret store held in memory for the process. It answers from the event
// loop as the desktop's does; it can also play a desktop without a secret
// service, one whose service answers every call with an error, one that
// holds its answers back (a keyring asking the person for its password)
// until the test releases them, and a locked keyring whose prompts the
// person dismisses.

#include "app/secretstore.h"

#include <QList>
#include <QMap>

class MemorySecretStore : public SecretStore
{
public:
    // Which calls a failing store answers with an error.
    enum Calls
    {
        Reads = 1,
        Writes = 2,
        Removes = 4,
        LookUps = 8,
        AllCalls = Reads | Writes | Removes | LookUps,
    };

    void read(const QString& key, QObject* context, Callback done) override;
    void write(const QString& key, const QString& secret, QObject* context, Callback done) override;
    void remove(const QString& key, QObject* context, Callback done) override;
    void lookUp(const QString& key, QObject* context, PresenceCallback done) override;

    // Calls not answered yet, and answered so far.
    int unanswered() const { return m_unanswered; }
    int answered() const { return m_answered; }

    void setAvailable(bool available) { m_available = available; }
    // The service answers `calls` with an error.
    void setFailing(bool failing) { m_failingCalls = failing ? AllCalls : 0; }
    void setFailingCalls(int calls) { m_failingCalls = calls; }
    // Locked, as a keyring whose unlock prompts are dismissed: a read answers
    // "not found" and a removal "done" while the entry stays; a look answers
    // "locked" for an entry. A write's prompt is answered: it unlocks.
    void setLocked(bool locked) { m_locked = locked; }
    bool locked() const { return m_locked; }
    // Held: calls, and every call after them, wait until release().
    void hold() { m_holding = true; }
    void release();
    // Answers the oldest held call only; the store keeps holding.
    void releaseOne();
    int held() const { return int(m_held.size()); }

    // The entries as the answers so far left them; setEntry() changes them directly.
    const QMap<QString, QString>& entries() const { return m_entries; }
    void setEntry(const QString& key, const QString& secret) { m_entries.insert(key, secret); }
    // How many reads, writes and removes reached the store.
    int calls() const { return m_calls; }

private:
    struct Call
    {
        std::function<Answer()> carryOut;
        Callback done;
    };
    void take(std::function<Answer()> carryOut, QObject* context, Callback done);
    void answerLater(const Call& call);
    // The answer when the store cannot be reached or fails `call`, else false.
    bool failure(Calls call, Answer& answer) const;

    QMap<QString, QString> m_entries;
    QList<Call> m_held;
    bool m_holding = false;
    bool m_available = true;
    int m_failingCalls = 0;
    bool m_locked = false;
    int m_calls = 0;
    int m_unanswered = 0;
    int m_answered = 0;
};
