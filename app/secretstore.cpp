#include "app/secretstore.h"

#include "app/keychainsecretstore.h"

namespace {

SecretStore* g_installed = nullptr;

} // namespace

SecretStore& SecretStore::current()
{
    if (g_installed)
        return *g_installed;
    static KeychainSecretStore desktopStore;
    return desktopStore;
}

SecretStore* SecretStore::setCurrent(SecretStore* store)
{
    SecretStore* previous = g_installed;
    g_installed = store;
    return previous;
}
