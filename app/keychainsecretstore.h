#pragma once
// The desktop's secret store (Secret Service or KWallet) through QtKeychain.
// Never falls back to a plain-text file.
//
// No call has a time limit: a keyring may be asking the person at the desktop
// for its password. QtKeychain runs one job at a time for the whole process,
// so a call waits for the ones before it.

#include "app/secretstore.h"
#include "app/secretstorefailure.h"

namespace QKeychain {
class Job;
}

class KeychainSecretStore : public SecretStore
{
public:
    // Entries are named by key under this service.
    static constexpr char kService[] = "Yvoran Hollisk";

    void read(const QString& key, QObject* context, Callback done) override;
    void write(const QString& key, const QString& secret, QObject* context, Callback done) override;
    void remove(const QString& key, QObject* context, Callback done) override;
    // Asks the Secret Service which entries match, unlocked and locked, which
    // prompts for nothing. Without a Secret Service on the bus the library
    // used a KDE wallet, which opens the wallet for a read before it answers:
    // a read tells there, and the wallet the call before opened asks nothing.
    void lookUp(const QString& key, QObject* context, PresenceCallback done) override;

private:
    // Starts `job`, which deletes itself once it has ended, and answers `done` then.
    static void run(QKeychain::Job* job, SecretStoreFailure::Operation operation, Callback done);
};
