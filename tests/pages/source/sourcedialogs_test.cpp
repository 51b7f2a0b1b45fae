// The two advanced dialogs of the source page: their controls and texts, the
// value rules, the directory chooser and the results of Ok and Cancel.

#include "pages/sourceadvanceddialog.h"
#include "pages/sourceoracleadvanceddialog.h"
#include "sourcetestsupport.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using SourceTest::ScriptedUser;
using SourceTest::ScriptedUserScope;

// The dialogs are never shown or executed: the tests click and type into their controls directly
// and read the state back. Each test builds its own dialogs, so no value carries over from one to
// the next.
class SourceDialogsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void logicalFilesDialogControls()
    {
        SourceAdvancedDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Browse Logical Files Path"));
        // findChild() gives null when there is no label, so this is checked before the text is
        // read through the pointer.
        QVERIFY(dialog.findChild<QLabel*>());
        QCOMPARE(dialog.findChild<QLabel*>()->text(), QStringLiteral("Directory:"));
        QCOMPARE(dialog.okButton()->text(), QStringLiteral("Ok"));
        QCOMPARE(dialog.cancelButton()->text(), QStringLiteral("Cancel"));
        QCOMPARE(dialog.browseButton()->text(), QStringLiteral("..."));
        // These are upper limits, not the sizes the layout ends up giving the buttons.
        QCOMPARE(dialog.browseButton()->maximumSize(), QSize(25, 25));
        QCOMPARE(dialog.okButton()->maximumSize(), QSize(100, 25));
        QCOMPARE(dialog.cancelButton()->maximumSize(), QSize(100, 25));
        // Every control is laid out in the dialog.
        for (QWidget* widget : {static_cast<QWidget*>(dialog.pathEdit()), static_cast<QWidget*>(dialog.browseButton()),
                                static_cast<QWidget*>(dialog.okButton()), static_cast<QWidget*>(dialog.cancelButton())})
            QCOMPARE(widget->parentWidget(), &dialog);
        QVERIFY(dialog.logicalFilesPath().isEmpty());
    }

    void logicalFilesPathRules()
    {
        SourceAdvancedDialog dialog;
        // An empty path from the page leaves the edit empty; Ok gives it back empty.
        dialog.setLogicalFilesPath(QString());
        QVERIFY(dialog.logicalFilesPath().isEmpty());
        dialog.setLogicalFilesPath(QStringLiteral("/data/lib"));
        QCOMPARE(dialog.logicalFilesPath(), QStringLiteral("/data/lib"));
        // An empty value does not clear what is there.
        dialog.setLogicalFilesPath(QString());
        QCOMPARE(dialog.logicalFilesPath(), QStringLiteral("/data/lib"));
        // A typed path that does not exist comes back unchanged.
        QTest::keyClicks(dialog.pathEdit(), QStringLiteral("/no such/dir "));
        // The keys land at the cursor, which setText() leaves at the end: "/data/lib" plus "/no
        // such/dir " gives the joined path. The trailing space shows that nothing is trimmed.
        QCOMPARE(dialog.logicalFilesPath(), QStringLiteral("/data/lib/no such/dir "));
    }

    void browseStartsAtHome()
    {
        // Declared before the scope that refers to it, so it is destroyed after it. While the
        // scope lives, chooser requests are recorded in user.choosers and answered from
        // chosenPath; left unset, that counts as a cancelled chooser.
        ScriptedUser user;
        ScriptedUserScope scope(user);
        SourceAdvancedDialog dialog;
        dialog.setLogicalFilesPath(QStringLiteral("/typed/by/hand"));

        // Cancelled chooser: the typed path stays.
        dialog.browseButton()->click();
        QCOMPARE(user.choosers.size(), 1);
        // A copy, so it stays valid when the second click adds to the list.
        const FileDialogRequest request = user.choosers.first();
        QCOMPARE(request.kind, FileDialogRequest::Kind::ExistingDirectory);
        QCOMPARE(request.parent, &dialog);
        QCOMPARE(request.caption, QStringLiteral("Select a directory"));
        // The edit holds "/typed/by/hand" at this point, so the chooser does not start from the
        // typed path.
        QCOMPARE(request.directory, QDir::homePath());
        QVERIFY(request.options.testFlag(QFileDialog::ShowDirsOnly));
        QCOMPARE(dialog.logicalFilesPath(), QStringLiteral("/typed/by/hand"));

        // A chosen directory replaces it exactly as the chooser gives it.
        user.chosenPath = QStringLiteral("/srv/logical files/");
        dialog.browseButton()->click();
        QCOMPARE(user.choosers.size(), 2);
        // Still home on the second round: neither the typed path nor the last choice is used as a
        // starting point.
        QCOMPARE(user.choosers.last().directory, QDir::homePath());
        // Both the space and the trailing slash survive, so the path is not normalised.
        QCOMPARE(dialog.logicalFilesPath(), QStringLiteral("/srv/logical files/"));
    }

    void okAndCancelResults()
    {
        SourceAdvancedDialog files;
        // Ok comes first for a reason: a new QDialog already has the result Rejected, so Cancel
        // proves something only after Accepted was set. The click runs its slots before it
        // returns, so no event loop is needed.
        files.okButton()->click();
        // result() returns a plain int and QCOMPARE wants the same type on both sides, hence the
        // cast.
        QCOMPARE(files.result(), int(QDialog::Accepted));
        files.cancelButton()->click();
        QCOMPARE(files.result(), int(QDialog::Rejected));

        SourceOracleAdvancedDialog oracle;
        oracle.okButton()->click();
        QCOMPARE(oracle.result(), int(QDialog::Accepted));
        oracle.cancelButton()->click();
        QCOMPARE(oracle.result(), int(QDialog::Rejected));
    }

    void oracleDialogControls()
    {
        SourceOracleAdvancedDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Source Options"));
        QCOMPARE(dialog.findChild<QLabel*>()->text(), QStringLiteral("Oracle System View:"));
        QCOMPARE(dialog.okButton()->text(), QStringLiteral("Ok"));
        QCOMPARE(dialog.cancelButton()->text(), QStringLiteral("Cancel"));
        QCOMPARE(dialog.okButton()->maximumSize(), QSize(100, 25));
        QCOMPARE(dialog.cancelButton()->maximumSize(), QSize(100, 25));
        QComboBox* views = dialog.viewComboBox();
        // With a fixed list the person can pick only one of the two entries checked below and
        // cannot type a third.
        QVERIFY(!views->isEditable());
        QCOMPARE(views->count(), 2);
        QCOMPARE(views->itemText(0), QStringLiteral("ALL"));
        QCOMPARE(views->itemText(1), QStringLiteral("DBA"));
        // Nothing was set yet, so this is the default: the entry at index 0.
        QCOMPARE(dialog.getOracleSourceView(), QStringLiteral("ALL"));
    }

    void oracleViewRules_data()
    {
        // "first" brings the dialog into a known state, "value" is the call under test, and
        // "expected" is the view read back after both.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("DBA selects DBA") << "ALL"
                                         << "DBA"
                                         << "DBA";
        // Starts from DBA because a new dialog already shows ALL, and the row would pass even if
        // the setter did nothing.
        QTest::newRow("ALL selects ALL") << "DBA"
                                         << "ALL"
                                         << "ALL";
        // The match is case-sensitive: "dba" is treated like an unknown name and ALL stays.
        QTest::newRow("other case changes nothing") << "ALL"
                                                    << "dba"
                                                    << "ALL";
        // Starts from DBA so that a fall back to the default would show up as ALL.
        QTest::newRow("empty changes nothing") << "DBA"
                                               << ""
                                               << "DBA";
        QTest::newRow("unknown changes nothing") << "ALL"
                                                 << "USER"
                                                 << "ALL";
    }

    void oracleViewRules()
    {
        QFETCH(QString, first);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        SourceOracleAdvancedDialog dialog;
        // The second call has to meet a view that was set and not just the default, so both go to
        // the same dialog.
        dialog.setOracleSourceView(first);
        dialog.setOracleSourceView(value);
        QCOMPARE(dialog.getOracleSourceView(), expected);
    }
};

QTEST_MAIN(SourceDialogsTest)
#include "sourcedialogs_test.moc"
