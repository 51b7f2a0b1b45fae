#include "tests/support/memorysecretstore.h"

SecretStore::Result MemorySecretStore::read(const QString& key, QString& secret)
{
    ++m_calls;
    if (!m_available)
        return Result::Unavailable;
    if (m_failing)
        return Result::Failed;
    const auto found = m_entries.constFind(key);
    if (found == m_entries.constEnd())
        return Result::NotFound;
    secret = *found;
    return Result::Ok;
}

SecretStore::Result MemorySecretStore::write(const QString& key, const QString& secret)
{
    ++m_calls;
    if (!m_available)
        return Result::Unavailable;
    if (m_failing)
        return Result::Failed;
    m_entries.insert(key, secret);
    return Result::Ok;
}

SecretStore::Result MemorySecretStore::remove(const QString& key)
{
    ++m_calls;
    if (!m_available)
        return Result::Unavailable;
    if (m_failing)
        return Result::Failed;
    m_entries.remove(key);
    return Result::Ok;
}

QString MemorySecretStore::errorString() const
{
    if (!m_available)
        return QStringLiteral("No secret service is available.");
    return m_failing ? QStringLiteral("Unknown error") : QString();
}
