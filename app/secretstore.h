#pragma once
// Where the wizard keeps saved passwords: the desktop's secret store, never
// the settings file. Tests install an in-memory store.

#include <QString>

class SecretStore
{
public:
    enum class Result
    {
        Ok, // done; for a read: the secret was found
        NotFound, // a read found no entry
        Unavailable, // no secret service could be reached
        Failed, // the service answered with an error
    };

    virtual ~SecretStore() = default;

    virtual Result read(const QString& key, QString& secret) = 0;
    virtual Result write(const QString& key, const QString& secret) = 0;
    // Removing an entry that does not exist counts as done.
    virtual Result remove(const QString& key) = 0;
    // Text of the last failure, for the message shown to the user.
    virtual QString errorString() const = 0;

    // The store the wizard uses: the one installed, else the desktop's.
    static SecretStore& current();
    // Installs `store` (not owned; null restores the desktop's) and returns the previous one.
    static SecretStore* setCurrent(SecretStore* store);
};
