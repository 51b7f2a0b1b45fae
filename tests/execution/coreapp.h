#pragma once
// One QCoreApplication for the test binary: processes, signal spies and the
// application directory need it.

#include <QCoreApplication>

inline QCoreApplication& ensureCoreApplication()
{
    if (QCoreApplication* existing = QCoreApplication::instance())
        return *existing;
    static int argc = 1;
    static char name[] = "execution_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}
