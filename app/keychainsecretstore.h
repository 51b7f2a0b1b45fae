#pragma once
// The desktop's secret store (Secret Service or KWallet) through QtKeychain.
// Never falls back to a plain-text file.

#include "app/secretstore.h"

namespace QKeychain {
class Job;
}

class KeychainSecretStore : public SecretStore
{
public:
    // Entries are named by key under this service.
    static constexpr char kService[] = "Yvoran Hollisk";

    Result read(const QString& key, QString& secret) override;
    Result write(const QString& key, const QString& secret) override;
    Result remove(const QString& key) override;
    QString errorString() const override { return m_errorString; }

private:
    // Runs the job to its end and turns its error into a result.
    Result run(QKeychain::Job& job);

    QString m_errorString;
};
