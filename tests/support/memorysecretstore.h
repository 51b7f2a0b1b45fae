#pragma once
// A secret store held in memory for the process. It answers from the event
// loop as the desktop's does; it can also play a desktop without a secret
// service, one whose service answers every call with an error, and one that
// holds its answers back (a keyring asking the person for its password)
// until the test releases them.

#include "app/secretstore.h"

#include <QList>
#include <QMap>

class MemorySecretStore : public SecretStore
{
public:
    void read(const QString& key, QObject* context, Callback done) override;
    void write(const QString& key, const QString& secret, QObject* context, Callback done) override;
    void remove(const QString& key, QObject* context, Callback done) override;
    int unanswered() const override { return m_unanswered; }

    void setAvailable(bool available) { m_available = available; }
    void setFailing(bool failing) { m_failing = failing; }
    // Held: calls, and every call after them, wait until release().
    void hold() { m_holding = true; }
    void release();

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
    // The answer when the store cannot be reached or fails, else null.
    bool failure(Answer& answer) const;

    QMap<QString, QString> m_entries;
    QList<Call> m_held;
    bool m_holding = false;
    bool m_available = true;
    bool m_failing = false;
    int m_calls = 0;
    int m_unanswered = 0;
};
