#include "app/keychainsecretstore.h"

#include "app/sessionbusprobe.h"

#include <QCoreApplication>

using Operation = SecretStoreFailure::Operation;

void KeychainSecretStore::run(QKeychain::Job* job, Operation operation, Callback done)
{
    // The library calls back into the job until the service answers, however
    // late: the job lives until then, or until the application ends.
    job->setParent(QCoreApplication::instance());
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    // start() only queues the job, so `done` always runs from the event loop.
    QObject::connect(job, &QKeychain::Job::finished, job, [operation, done](QKeychain::Job* ended) {
        const QKeychain::Error error = ended->error();
        if (error == QKeychain::NoError) {
            Answer found;
            if (operation == Operation::Read)
                found.secret = static_cast<QKeychain::ReadPasswordJob*>(ended)->textData();
            done(found);
        } else if (SecretStoreFailure::needsBusState(error)) {
            SessionBusProbe::start(
                [operation, error, text = ended->errorString(), done](SecretStoreFailure::BusState bus) {
                    done(SecretStoreFailure::describe(operation, error, text, bus));
                });
        } else {
            done(SecretStoreFailure::describe(operation, error, ended->errorString(),
                                              SecretStoreFailure::BusState::ServiceAnswers));
        }
    });
    job->start();
}

void KeychainSecretStore::read(const QString& key, QObject* context, Callback done)
{
    auto* job = new QKeychain::ReadPasswordJob(QString::fromLatin1(kService));
    job->setKey(key);
    run(job, Operation::Read, whileAlive(context, std::move(done)));
}

void KeychainSecretStore::write(const QString& key, const QString& secret, QObject* context, Callback done)
{
    auto* job = new QKeychain::WritePasswordJob(QString::fromLatin1(kService));
    job->setKey(key);
    job->setTextData(secret);
    run(job, Operation::Write, whileAlive(context, std::move(done)));
}

void KeychainSecretStore::remove(const QString& key, QObject* context, Callback done)
{
    auto* job = new QKeychain::DeletePasswordJob(QString::fromLatin1(kService));
    job->setKey(key);
    run(job, Operation::Remove, whileAlive(context, std::move(done)));
}
