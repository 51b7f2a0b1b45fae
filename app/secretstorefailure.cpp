#include "app/secretstorefailure.h"

#include <QObject>

namespace {

using Result = SecretStore::Result;
using Operation = SecretStoreFailure::Operation;
using BusState = SecretStoreFailure::BusState;

QString unreachableReason(BusState bus)
{
    switch (bus) {
    case BusState::NoBus:
        return QObject::tr("No desktop session bus is running.");
    case BusState::BusUnreachable:
        return QObject::tr("The desktop session bus cannot be reached.");
    case BusState::NoService:
        return QObject::tr("No secret service is running on the desktop session bus.");
    case BusState::ServiceSilent:
        return QObject::tr("The secret service did not answer.");
    case BusState::WalletSilent:
        return QObject::tr("The KDE wallet did not answer.");
    case BusState::NoKeyring:
    case BusState::ServiceAnswers:
        break;
    }
    return QString();
}

// The reason when the service itself answered with `error`.
QString serviceReason(Operation operation, QKeychain::Error error)
{
    switch (error) {
    case QKeychain::CouldNotDeleteEntry:
        return QObject::tr("The secret store could not remove the saved password.");
    case QKeychain::AccessDeniedByUser:
        return QObject::tr("Access to the secret store was refused.");
    case QKeychain::AccessDenied:
        return QObject::tr("The secret store denied access; it may be locked.");
    case QKeychain::NoBackendAvailable:
        return QObject::tr("No secret store is available on this desktop.");
    case QKeychain::NotImplemented:
        return QObject::tr("The secret store does not support this.");
    default:
        break;
    }
    switch (operation) {
    case Operation::Read:
        return QObject::tr("The secret store could not read the saved password.");
    case Operation::Write:
        return QObject::tr("The secret store could not save the password.");
    case Operation::Remove:
        break;
    }
    return QObject::tr("The secret store could not remove the saved password.");
}

} // namespace

bool SecretStoreFailure::needsBusState(QKeychain::Error error)
{
    return error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented ||
           error == QKeychain::OtherError;
}

SecretStore::Answer SecretStoreFailure::describe(Operation operation, QKeychain::Error error,
                                                 const QString& libraryText, BusState bus)
{
    SecretStore::Answer answer;
    if (error == QKeychain::NoError)
        return answer;
    if (error == QKeychain::EntryNotFound && operation != Operation::Write) {
        // Nothing to read is an answer; nothing to remove is what removing wants.
        answer.result = operation == Operation::Read ? Result::NotFound : Result::Ok;
        return answer;
    }

    QString reason;
    QString detail = libraryText.trimmed();
    if (needsBusState(error) && bus == BusState::NoKeyring) {
        // The service's text names the missing keyring's object, which says
        // nothing to the person who just cancelled its prompt.
        answer.result = Result::Failed;
        reason = QObject::tr("The keyring was not created or unlocked, for example because its request was cancelled.");
    } else if (needsBusState(error) && bus != BusState::ServiceAnswers) {
        answer.result = Result::Unavailable;
        answer.noStore = bus == BusState::NoBus || bus == BusState::NoService;
        reason = unreachableReason(bus);
        // The library's text may come from the secret service it tried
        // instead of the wallet, and would then contradict the reason.
        if (bus == BusState::WalletSilent)
            detail.clear();
    } else {
        const bool noStore = error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented;
        answer.result = noStore ? Result::Unavailable : Result::Failed;
        // A store that does not support a call is still there.
        answer.noStore = error == QKeychain::NoBackendAvailable;
        reason = serviceReason(operation, error);
    }
    answer.message = detail.isEmpty() ? reason : reason + QLatin1Char('\n') + detail;
    return answer;
}
