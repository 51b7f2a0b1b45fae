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
    if (needsBusState(error) && bus != BusState::ServiceAnswers) {
        answer.result = Result::Unavailable;
        reason = unreachableReason(bus);
    } else {
        const bool noStore = error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented;
        answer.result = noStore ? Result::Unavailable : Result::Failed;
        reason = serviceReason(operation, error);
    }
    const QString detail = libraryText.trimmed();
    answer.message = detail.isEmpty() ? reason : reason + QLatin1Char('\n') + detail;
    return answer;
}
