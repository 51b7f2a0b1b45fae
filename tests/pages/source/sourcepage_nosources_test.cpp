// The source page on a machine whose driver manager knows no data source:
// the list is empty and Next stays off until a file data source is given.

#include "app/hollisk.h"
#include "dbinfo/utf8environment.h"
#include "pages/sourcedbpage.h"
#include "pages/welcomepage.h"
#include "sourcetestsupport.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

// The environment is prepared once in initTestCase(), before the wizard exists, so the data
// sources of the machine running the test do not show up in the list.
class SourcePageNoSourcesTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private:
    // A member, so the directory outlasts the test functions and is deleted with the test object.
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        for (const char* name : {"odbc.ini", "odbcinst.ini", "user.ini"}) {
            QFile file(m_dir.filePath(QLatin1String(name)));
            // Opening for writing is enough to create each file empty; it is closed at the end of
            // the loop body.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // unixODBC looks for the system odbc.ini and odbcinst.ini in this directory, while ODBCINI
        // names the user's own file.
        qputenv("ODBCSYSINI", QFile::encodeName(m_dir.path()));
        qputenv("ODBCINI", QFile::encodeName(m_dir.filePath(QStringLiteral("user.ini"))));
        qputenv("HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("home"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("home/.config"))));
    }

    void nextStaysOffUntilAFileIsGiven()
    {
        SourceTest::ScriptedUser user;
        SourceTest::ScriptedUserScope scope(user);
        Hollisk wizard;
        wizard.getWelcomePage()->projectDirEdit()->setText(m_dir.filePath(QStringLiteral("project")));
        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        wizard.next();
        // Makes sure next() really left the welcome page; the checks below would otherwise look at
        // a page not yet entered.
        QCOMPARE(wizard.currentId(), 1);

        SourceDbPage* page = wizard.getSourcePage();
        QCOMPARE(page->sysDsnComboBox->count(), 0);
        QVERIFY(page->driverEdit->text().isEmpty());
        QVERIFY(!page->isComplete());
        QAbstractButton* next = wizard.button(QWizard::NextButton);
        QVERIFY(!next->isEnabled());

        page->fileDsnRadio->click();
        // Choosing the file option is not enough while its edit is empty.
        QVERIFY(!next->isEnabled());
        QTest::keyClicks(page->fileDsnEdit, QStringLiteral("/srv/source.dsn"));
        QVERIFY(page->isComplete());
        // The button follows the typing at once, without the edit losing focus.
        QVERIFY(next->isEnabled());
        QVERIFY(user.shown.isEmpty());
    }
};

QTEST_MAIN(SourcePageNoSourcesTest)
#include "sourcepage_nosources_test.moc"
