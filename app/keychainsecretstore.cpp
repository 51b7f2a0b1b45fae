/*
 * Reads, writes and removes entries through QtKeychain jobs that answer a callback from the event
 * loop. These three share run(), which turns a job's end into an Answer and, for errors that
 * depend on the session bus, probes the bus before describing the failure. lookUp() asks the
 * Secret Service directly over D-Bus and falls back to a read job where there is no bus or no such
 * service. Jobs and D-Bus watchers belong to the application object, not to the caller, whose
 * context only goes into whileAlive() around the callback.
 */
#include "app/keychainsecretstore.h"

#include "app/sessionbusprobe.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QMap>

#include <limits>

using Operation = SecretStoreFailure::Operation;

namespace {

using Presence = SecretStore::Presence;
using StringMap = QMap<QString, QString>;

// libdbus's "no time limit".
constexpr int kNoTimeout = std::numeric_limits<int>::max();

// Whether a read of the library, made where no Secret Service answers, finds the entry.
void lookUpByRead(const QString& key, const SecretStore::PresenceCallback& done)
{
    auto* job = new QKeychain::ReadPasswordJob(QString::fromLatin1(KeychainSecretStore::kService));
    job->setKey(key);
    job->setParent(QCoreApplication::instance());
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    QObject::connect(job, &QKeychain::Job::finished, job, [done](QKeychain::Job* ended) {
        switch (ended->error()) {
        case QKeychain::NoError:
            done(Presence::Present);
            break;
        case QKeychain::EntryNotFound:
            done(Presence::Absent);
            break;
        // A refused or failed read proves nothing about the entry, so it is kept apart from
        // Absent, which only EntryNotFound gives.
        default:
            done(Presence::Unknown);
            break;
        }
    });
    job->start();
}

} // namespace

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
            // The cast below holds only because read() pairs Operation::Read with a
            // ReadPasswordJob. A write or a removal has no text to fetch and leaves the answer as
            // constructed.
            if (operation == Operation::Read)
                found.secret = static_cast<QKeychain::ReadPasswordJob*>(ended)->textData();
            done(found);
        } else if (SecretStoreFailure::needsBusState(error)) {
            // The probe may answer after the job has deleted itself, so its callback holds copies
            // of the error, the text and done, and must not touch the job.
            SessionBusProbe::start(
                [operation, error, text = ended->errorString(), done](SecretStoreFailure::BusState bus) {
                    done(SecretStoreFailure::describe(operation, error, text, bus));
                });
        } else {
            // Here the error does not hinge on the bus, so no probe runs and ServiceAnswers is
            // passed unchecked.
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

void KeychainSecretStore::lookUp(const QString& key, QObject* context, PresenceCallback done)
{
    // Wrapped once, before any branch, so that the read fallbacks and the D-Bus reply all use the
    // wrapped callback.
    done = whileAlive(context, std::move(done));
    if (!SessionBusProbe::busConfigured()) {
        lookUpByRead(key, done);
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        lookUpByRead(key, done);
        return;
    }
    // QtDBus can only marshal the map after its type is registered. The static makes that happen
    // once, on the first lookup that gets this far.
    static const QMetaType registered = qDBusRegisterMetaType<StringMap>();
    Q_UNUSED(registered);
    // The attributes the library gives our entries there, less the kind of
    // data (text or binary) and the schema's name: an entry matching the rest
    // counts, which errs towards keeping a password.
    const StringMap attributes{{QStringLiteral("server"), QString::fromLatin1(kService)},
                               {QStringLiteral("user"), key}};
    // For the key "PWD" the search carries server = "Yvoran Hollisk" and user = "PWD".
    QDBusMessage search = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
        QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("SearchItems"));
    search << QVariant::fromValue(attributes);
    // The call returns at once and the window stays usable meanwhile. With the default time limit
    // a slow service would end as an error, and so as Unknown.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(search, kNoTimeout), QCoreApplication::instance());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [key, done](QDBusPendingCallWatcher* answered) {
                         answered->deleteLater();
                         // A reply that is not two lists of object paths also counts as an error
                         // here, and ends as Unknown.
                         const QDBusPendingReply<QList<QDBusObjectPath>, QList<QDBusObjectPath>> reply = *answered;
                         if (reply.isError()) {
                             // No Secret Service, nor one to start.
                             if (reply.error().type() == QDBusError::ServiceUnknown ||
                                 reply.error().name().startsWith(QLatin1String("org.freedesktop.DBus.Error.Spawn.")))
                                 lookUpByRead(key, done);
                             else
                                 done(Presence::Unknown);
                             return;
                         }
                         // Argument 0 holds the unlocked matches and argument 1 the locked ones.
                         // Locked is tested first, so one match of each kind gives Locked, and
                         // only two empty lists give Absent.
                         if (!reply.argumentAt<1>().isEmpty())
                             done(Presence::Locked);
                         else
                             done(reply.argumentAt<0>().isEmpty() ? Presence::Absent : Presence::Present);
                     });
}
