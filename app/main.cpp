#include "app/hollisk.h"
#include "app/homedirectory.h"
#include "app/language.h"
#include "app/terminationwatcher.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    HomeDirectory::settle();
    QApplication app(argc, argv);
    setLanguage(app, "en");
    TerminationWatcher stopOnSignal;

    Hollisk wizard;
    wizard.resize(995, 678);
    wizard.setMinimumSize(995, 678);
    wizard.show();
    return app.exec();
}
