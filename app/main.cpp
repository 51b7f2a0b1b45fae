#include <QApplication>
#include <QWizard>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWizard wizard;
    wizard.setWindowTitle(QStringLiteral("Hollisk"));
    wizard.resize(995, 678);
    wizard.show();
    return app.exec();
}
