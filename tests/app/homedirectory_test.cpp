// The home directory when HOME names none: the account's home from the
// password database, which the proposed project folder and the settings file
// then lie under, as Qt's own paths do.

#include "app/homedirectory.h"
#include "app/wizardsettings.h"
#include "pages/welcomepage.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

class HomeDirectoryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void accountHome();
    void settle_data();
    void settle();
};

void HomeDirectoryTest::accountHome()
{
    const passwd* entry = ::getpwuid(::getuid());
    QVERIFY(entry && entry->pw_dir);
    QCOMPARE(HomeDirectory::ofAccount(), QFile::decodeName(entry->pw_dir));
}

void HomeDirectoryTest::settle_data()
{
    // "@ACCOUNT@" is the account's home from the password database.
    QTest::addColumn<QByteArray>("home"); // "-": unset
    QTest::addColumn<QString>("expected");
    QTest::newRow("unset") << QByteArray("-") << "@ACCOUNT@";
    QTest::newRow("empty") << QByteArray() << "@ACCOUNT@";
    QTest::newRow("set") << QByteArray("/srv/homes/Анна Smith") << "/srv/homes/Анна Smith";
}

void HomeDirectoryTest::settle()
{
    QFETCH(QByteArray, home);
    QFETCH(QString, expected);
    const QByteArray before = qgetenv("HOME");
    const bool wasSet = qEnvironmentVariableIsSet("HOME");
    const auto restore = qScopeGuard([&] {
        if (wasSet)
            qputenv("HOME", before);
        else
            qunsetenv("HOME");
    });
    if (home == "-")
        qunsetenv("HOME");
    else
        qputenv("HOME", home);
    expected.replace(QStringLiteral("@ACCOUNT@"), HomeDirectory::ofAccount());

    HomeDirectory::settle();
    QCOMPARE(QDir::homePath(), expected);
    QCOMPARE(WizardSettings::filePath(), expected + QStringLiteral("/.config/Yvoran/Dunmere 10.0/Hollisk"));
    QCOMPARE(WelcomePage::defaultProjectDirectory(), expected + QStringLiteral("/Documents/Yvoran/Yvoran Hollisk 10"));
}

QTEST_GUILESS_MAIN(HomeDirectoryTest)
#include "homedirectory_test.moc"
