// The desktop secret store on a machine without a desktop session: QtKeychain
// answers only "Unknown error" there, which must read as "no secret store"
// (told once by the settings) rather than as a failure of a working one.

#include "app/keychainsecretstore.h"

#include <QCoreApplication>
#include <QTest>

class KeychainSecretStoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noSessionBusMeansNoStore()
    {
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("XDG_RUNTIME_DIR", QByteArray("/nonexistent-runtime-dir"));
        KeychainSecretStore store;
        QCOMPARE(store.write(QStringLiteral("PWD"), QStringLiteral("secret")), SecretStore::Result::Unavailable);
        QCOMPARE(store.errorString(), QStringLiteral("No desktop session bus is running."));
        QString secret;
        QCOMPARE(store.read(QStringLiteral("PWD"), secret), SecretStore::Result::Unavailable);
        QVERIFY(secret.isEmpty());
        QCOMPARE(store.remove(QStringLiteral("PWD")), SecretStore::Result::Unavailable);
    }
};

QTEST_GUILESS_MAIN(KeychainSecretStoreTest)
#include "keychainsecretstore_test.moc"
