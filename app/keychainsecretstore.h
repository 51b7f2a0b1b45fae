#pragma once
// The desktop's secret store (Secret Service or KWallet) through QtKeychain.
// Never falls back to a plain-text file.

#include "app/secretstore.h"

#include <functional>

namespace QKeychain {
class Job;
}

class KeychainSecretStore : public SecretStore
{
public:
    // Entries are named by key under this service.
    static constexpr char kService[] = "Yvoran Hollisk";
    // A secret service that does not answer within this time counts as unreachable.
    static constexpr int kDefaultTimeoutMs = 15000;

    explicit KeychainSecretStore(int timeoutMs = kDefaultTimeoutMs);

    Result read(const QString& key, QString& secret) override;
    Result write(const QString& key, const QString& secret) override;
    Result remove(const QString& key) override;
    QString errorString() const override { return m_errorString; }

private:
    // Runs `job` (owned from here on) to its end, hands it to `onFinished`
    // when it ended in time, and turns its error into a result.
    Result run(QKeychain::Job* job, const std::function<void(QKeychain::Job&)>& onFinished = {});
    // Our own reason for a failed job, where the library's says nothing.
    Result failure(const QKeychain::Job& job);

    int m_timeoutMs;
    QString m_errorString;
};
