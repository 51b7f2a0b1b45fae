// What the user reads when the secret store fails: for each code QtKeychain
// gives and each state of the session bus, the result and our own reason,
// with the library's text below it, and whether a store is there at all.

#include "app/secretstorefailure.h"

#include <QTest>

using Operation = SecretStoreFailure::Operation;
using BusState = SecretStoreFailure::BusState;
using Result = SecretStore::Result;

// Test columns store their values through Qt's metatype system, so each type used with addColumn()
// and QFETCH must be declared to it, and before the first use.
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(BusState)
Q_DECLARE_METATYPE(Result)
Q_DECLARE_METATYPE(QKeychain::Error)

class SecretStoreFailureTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void describe_data();
    void describe();
};

// Each row is one call of SecretStoreFailure::describe() with the expected answer: operation,
// error code, library text and bus state go in; result, message and noStore come out. The values
// must follow the order of the columns. String literals are stored as QString, so they fit the
// text columns.
void SecretStoreFailureTest::describe_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QKeychain::Error>("error");
    QTest::addColumn<QString>("libraryText");
    QTest::addColumn<BusState>("bus");
    QTest::addColumn<Result>("result");
    QTest::addColumn<QString>("message");
    // Told apart from a store that is there but did not answer, which may hold entries.
    QTest::addColumn<bool>("noStore");

    // Shared by two rows that treat it differently: the missing service has it appended below the
    // reason, the silent wallet has it left out.
    const QString notProvided =
        QStringLiteral("The name org.freedesktop.secrets was not provided by any .service files");
    // The curly quotes lie outside ASCII, so the text is decoded from UTF-8 explicitly.
    const QString noLogin =
        QString::fromUtf8("Object does not exist at path \u201c/org/freedesktop/secrets/collection/login\u201d");

    // Answers that are no failure.
    QTest::newRow("read, nothing saved") << Operation::Read << QKeychain::EntryNotFound << "Entry not found"
                                         << BusState::ServiceAnswers << Result::NotFound << "" << false;
    // The same code means three things depending on the operation: reading gives NotFound,
    // removing gives Ok because the entry is gone either way, and writing, in the last row, gives
    // Failed. In the first two the library's text is dropped and the message stays empty.
    QTest::newRow("remove, nothing saved") << Operation::Remove << QKeychain::EntryNotFound << "Entry not found"
                                           << BusState::ServiceAnswers << Result::Ok << "" << false;

    // The bus tells what the library's code lumps together.
    QTest::newRow("no bus") << Operation::Write << QKeychain::OtherError
                            << "Cannot autolaunch D-Bus without X11 $DISPLAY" << BusState::NoBus << Result::Unavailable
                            << "No desktop session bus is running.\nCannot autolaunch D-Bus without X11 $DISPLAY"
                            << true;
    // An address that leads nowhere does not prove that no store exists, so noStore is false here,
    // unlike in the row without any bus. The result is Unavailable in both.
    QTest::newRow("bus address leads nowhere")
        << Operation::Read << QKeychain::OtherError << "Could not connect: No such file or directory"
        << BusState::BusUnreachable << Result::Unavailable
        << "The desktop session bus cannot be reached.\nCould not connect: No such file or directory" << false;
    QTest::newRow("no secret service") << Operation::Write << QKeychain::OtherError << notProvided
                                       << BusState::NoService << Result::Unavailable
                                       << "No secret service is running on the desktop session bus.\n" + notProvided
                                       << true;
    // Something owns the service's name, so a store may well be there and noStore stays false,
    // although the result is Unavailable just as when no service runs.
    QTest::newRow("secret service holds its name, never answers")
        << Operation::Write << QKeychain::OtherError << "Timeout was reached" << BusState::ServiceSilent
        << Result::Unavailable << "The secret service did not answer.\nTimeout was reached" << false;
    // The library tried the secret service instead: its text would contradict the reason.
    QTest::newRow("wallet holds its name, never answers")
        << Operation::Write << QKeychain::OtherError << notProvided << BusState::WalletSilent << Result::Unavailable
        << "The KDE wallet did not answer." << false;
    // The bus state decides the reason even for NoBackendAvailable; with a bus that answers, the
    // same code gives a different sentence further down. The library text is empty, so the message
    // has no second line and no trailing line break.
    QTest::newRow("no backend, no bus") << Operation::Remove << QKeychain::NoBackendAvailable << "" << BusState::NoBus
                                        << Result::Unavailable << "No desktop session bus is running." << true;

    // A service that answered with an error: its code tells, whatever the bus.
    // The prompt for a new keyring's password cancelled: the service names the missing keyring's object.
    QTest::newRow("keyring not made") << Operation::Write << QKeychain::OtherError << noLogin << BusState::NoKeyring
                                      << Result::Failed
                                      << "The keyring was not created or unlocked, for example because its "
                                         "request was cancelled.\n" +
                                             noLogin
                                      << false;
    // With a service that answers, OtherError says nothing specific, so the sentence follows the
    // operation: "could not read" here, "could not remove" in the next row.
    QTest::newRow("read fails") << Operation::Read << QKeychain::OtherError << "Unknown error"
                                << BusState::ServiceAnswers << Result::Failed
                                << "The secret store could not read the saved password.\nUnknown error" << false;
    // A library text made of blanks counts as none: the message ends after the reason, without a
    // line break.
    QTest::newRow("remove fails") << Operation::Remove << QKeychain::OtherError << "  " << BusState::ServiceAnswers
                                  << Result::Failed << "The secret store could not remove the saved password." << false;
    // NoBus would give Unavailable with OtherError, but AccessDenied can only come from a store
    // that answered, so the result is Failed and noStore is false.
    QTest::newRow("locked, prompt dismissed")
        << Operation::Write << QKeychain::AccessDenied << "Cannot create an item in a locked collection"
        << BusState::NoBus << Result::Failed
        << "The secret store denied access; it may be locked.\nCannot create an item in a locked collection" << false;
    QTest::newRow("refused by the user") << Operation::Read << QKeychain::AccessDeniedByUser << ""
                                         << BusState::ServiceAnswers << Result::Failed
                                         << "Access to the secret store was refused." << false;
    // The reason is the one OtherError gives for a removal; only the line below it differs.
    QTest::newRow("could not delete") << Operation::Remove << QKeychain::CouldNotDeleteEntry << "Could not delete"
                                      << BusState::ServiceAnswers << Result::Failed
                                      << "The secret store could not remove the saved password.\nCould not delete"
                                      << false;
    QTest::newRow("no backend, bus answers")
        << Operation::Write << QKeychain::NoBackendAvailable << "No keychain service available"
        << BusState::ServiceAnswers << Result::Unavailable
        << "No secret store is available on this desktop.\n"
           "No keychain service available"
        << true;
    // Unavailable does not imply noStore: a store that lacks the operation is still there.
    QTest::newRow("not implemented") << Operation::Write << QKeychain::NotImplemented << "" << BusState::ServiceAnswers
                                     << Result::Unavailable << "The secret store does not support this." << false;
    QTest::newRow("write finds no entry")
        << Operation::Write << QKeychain::EntryNotFound << "Entry not found" << BusState::ServiceAnswers
        << Result::Failed << "The secret store could not save the password.\nEntry not found" << false;
}

// Everything describe() is given comes from the row, the bus state included, so the test needs
// neither a running bus nor a secret service. The names and types in QFETCH must match the columns
// exactly.
void SecretStoreFailureTest::describe()
{
    QFETCH(Operation, operation);
    QFETCH(QKeychain::Error, error);
    QFETCH(QString, libraryText);
    QFETCH(BusState, bus);
    QFETCH(Result, result);
    QFETCH(QString, message);
    QFETCH(bool, noStore);
    const SecretStore::Answer answer = SecretStoreFailure::describe(operation, error, libraryText, bus);
    // The result is compared first, since a failed comparison ends the row and a wrong result
    // tells more than a wrong text.
    QCOMPARE(answer.result, result);
    QCOMPARE(answer.message, message);
    QCOMPARE(answer.noStore, noStore);
    // None of the rows is a successful read, so no answer may carry a secret, not even the ones
    // whose result is Ok.
    QVERIFY(answer.secret.isEmpty());
}

// Creates a QCoreApplication only, so the test also runs without a display.
QTEST_GUILESS_MAIN(SecretStoreFailureTest)
#include "secretstorefailure_test.moc"
