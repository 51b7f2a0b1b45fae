#pragma once
// A secret store held in memory for the process; it can also play a desktop
// without a secret service, or one whose service answers every call with an
// error.

#include "app/secretstore.h"

#include <QMap>

class MemorySecretStore : public SecretStore
{
public:
    Result read(const QString& key, QString& secret) override;
    Result write(const QString& key, const QString& secret) override;
    Result remove(const QString& key) override;
    QString errorString() const override;

    void setAvailable(bool available) { m_available = available; }
    void setFailing(bool failing) { m_failing = failing; }
    const QMap<QString, QString>& entries() const { return m_entries; }
    // How many reads, writes and removes reached the store.
    int calls() const { return m_calls; }

private:
    QMap<QString, QString> m_entries;
    bool m_available = true;
    bool m_failing = false;
    int m_calls = 0;
};
