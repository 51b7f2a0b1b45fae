#pragma once
// Why a call of the desktop's secret store failed, in our own words. QtKeychain
// gives a code and a text of its own (often English, often saying nothing);
// what the session bus looks like tells the cases its code lumps together.

#include "app/secretstore.h"

#include <qt6keychain/keychain.h>

namespace SecretStoreFailure {

enum class Operation
{
    Read,
    Write,
    Remove,
};

// The desktop session bus, as seen after a failure.
enum class BusState
{
    NoBus, // no bus address and no bus socket in the runtime folder
    BusUnreachable, // an address that leads nowhere
    NoService, // a bus with no secret service on it or ready to start
    ServiceSilent, // the secret service holds its name but does not answer
    WalletSilent, // no secret service answers, and a KDE wallet holds its name but does not answer
    NoKeyring, // the secret service answers but has no default keyring (never made, or its prompt cancelled)
    ServiceAnswers, // a secret service answers
};

// The answer for a job that ended with `error` and `libraryText`: the
// result, and our reason with the library's text below it.
SecretStore::Answer describe(Operation operation, QKeychain::Error error, const QString& libraryText, BusState bus);

// Whether `error` may stand for "no store to reach", which only the bus can tell.
bool needsBusState(QKeychain::Error error);

} // namespace SecretStoreFailure
