#include "app/hollisk.h"
#include "app/homedirectory.h"
#include "app/language.h"
#include "app/processend.h"
#include "app/terminationwatcher.h"
#include "dbinfo/utf8environment.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Before the application object reads the locale and before any thread.
    Utf8Environment::settle();
    HomeDirectory::settle();
    // Before the application object: what is left open is closed after the
    // window has let go of the project directory and ended its run, and the
    // application has closed the X connection, whatever a thread still waits for.
    ProcessEnd::closeDescriptorsAtExit();
    QApplication app(argc, argv);
    setLanguage(app, "en");
    TerminationWatcher stopOnSignal;

    Hollisk wizard;
    wizard.resize(995, 678);
    wizard.setMinimumSize(995, 678);
    wizard.show();
    return app.exec();
}
