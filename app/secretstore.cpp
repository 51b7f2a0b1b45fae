/*
 * Routes calls to the installed store, else the desktop's, and wraps callbacks so that a late
 * answer never reaches a destroyed context.
 */
#include "app/secretstore.h"

#include "app/keychainsecretstore.h"

#include <QObject>
#include <QPointer>

namespace {

SecretStore* g_installed = nullptr;

} // namespace

SecretStore& SecretStore::current()
{
    if (g_installed)
        return *g_installed;
    // Constructed at the first call that finds nothing installed, not at program start.
    static KeychainSecretStore desktopStore;
    return desktopStore;
}

SecretStore* SecretStore::setCurrent(SecretStore* store)
{
    SecretStore* previous = g_installed;
    g_installed = store;
    return previous;
}

SecretStore::Callback SecretStore::whileAlive(QObject* context, Callback done)
{
    // QPointer turns null once the context is destroyed; passing a null context therefore drops
    // the answer too.
    return [guard = QPointer<QObject>(context), done = std::move(done)](const Answer& answer) {
        if (guard && done)
            done(answer);
    };
}

SecretStore::PresenceCallback SecretStore::whileAlive(QObject* context, PresenceCallback done)
{
    return [guard = QPointer<QObject>(context), done = std::move(done)](Presence presence) {
        if (guard && done)
            done(presence);
    };
}
