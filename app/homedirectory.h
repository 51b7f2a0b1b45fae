#pragma once
// The home directory when HOME does not name one (a service, `env -i`, some
// schedulers): Qt then takes "/" for home, and the proposed project folder
// and the settings file would go to the file-system root.

#include <QString>

class HomeDirectory
{
public:
    // The account's home from the password database; empty when it has none.
    static QString ofAccount();
    // Sets HOME to ofAccount() when HOME is unset or empty, so that the
    // wizard's paths and Qt's (file choosers, standard locations) agree.
    // Call before any thread is started: it changes the environment.
    static void settle();
};
