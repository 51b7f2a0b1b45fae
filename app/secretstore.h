#pragma once
// Where the wizard keeps saved passwords: the desktop's secret store, never
// the settings file. Tests install an in-memory store.
//
// Every call answers later, from the event loop: a keyring may first ask the
// person at the desktop for its own password, which takes as long as it takes.

#include <QString>

#include <functional>

class QObject;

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

    struct Answer
    {
        Result result = Result::Ok;
        // A read's secret.
        QString secret;
        // For a failure: why, in the user's language, with the service's own
        // text below it where it gave one.
        QString message;
        // Unavailable only: this desktop has no store at all (no session bus,
        // no secret service, no keychain library backend), which then holds
        // nothing; else a store is there that did not answer, and may hold entries.
        bool noStore = false;
    };
    using Callback = std::function<void(const Answer&)>;

    // What a look for an entry found. A locked keyring answers a read with
    // "not found" and a removal with "done" while the entry stays; a look
    // tells such an entry from none.
    enum class Presence
    {
        Absent, // no entry, locked or not
        Present, // an entry the store can read
        Locked, // an entry in a locked keyring
        Unknown, // the store could not tell
    };
    using PresenceCallback = std::function<void(Presence)>;

    virtual ~SecretStore() = default;

    // `done` is called once with the answer, unless `context` is gone by then.
    virtual void read(const QString& key, QObject* context, Callback done) = 0;
    virtual void write(const QString& key, const QString& secret, QObject* context, Callback done) = 0;
    // Removing an entry that does not exist counts as done.
    virtual void remove(const QString& key, QObject* context, Callback done) = 0;
    // Whether an entry is kept under `key`, asking the person nothing (no
    // unlock prompt).
    virtual void lookUp(const QString& key, QObject* context, PresenceCallback done) = 0;

    // The store the wizard uses: the one installed, else the desktop's.
    static SecretStore& current();
    // Installs `store` (not owned; null restores the desktop's) and returns the previous one.
    static SecretStore* setCurrent(SecretStore* store);

protected:
    // `done`, called only while `context` lives.
    static Callback whileAlive(QObject* context, Callback done);
    static PresenceCallback whileAlive(QObject* context, PresenceCallback done);
};
