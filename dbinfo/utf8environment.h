#pragma once
// Text crosses the wizard as UTF-8 whatever the person's locale: the window's
// input, the ODBC drivers (which take their client character set from the
// environment's locale at connect) and the programs it starts all follow the
// environment, so the environment is what gets set.

class Utf8Environment
{
public:
    // Once, before any thread or window (a first call once other threads run
    // writes nothing and logs a critical message): when the environment's LC_CTYPE is
    // not UTF-8, rewrites it so that a later setlocale(LC_ALL, "") (as the
    // application object makes) gives LC_CTYPE=C.UTF-8 (else en_US.UTF-8)
    // while every other category keeps the person's value; and asks the
    // PostgreSQL drivers for UTF-8 at connect (PGCLIENTENCODING). On every
    // call it also puts the process's LC_CTYPE on that locale when it is on
    // another. True when LC_CTYPE is UTF-8 afterwards.
    static bool settle();
};
