// The report page in the real window: the summary rows, the links and buttons
// that open the report and its folder through the desktop, the box shown
// when the desktop cannot open them, and a report offered only when the run
// ended well and wrote it.

#include "app/supportcontact.h"
#include "dbinfo/databaseinfo.h"
#include "dbinfo/utf8environment.h"
#include "execution/qclickablelabel.h"
#include "failingfilesystem.h"
#include "pages/executionpage.h"
#include "pages/reportpage.h"
#include "pagetestsupport.h"
#include "tests/execution/runtestsupport.h"
#include "tests/support/urlcatcher.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTextEdit>

#include <cerrno>

namespace {

// Upper bound for waiting on one run. The waits poll and go on as soon as their condition holds,
// so a large value costs time only when a test fails.
constexpr int kRunTimeoutMs = 30000;

// Sends files to `catcher` for the guard's lifetime; without it the offscreen
// desktop opens nothing.
class FileHandlerGuard
{
public:
    // The catcher is not owned. Declare it before the guard, as the tests here do, so that it is
    // destroyed after the handler has been taken out again.
    explicit FileHandlerGuard(HolliskTest::UrlCatcher* catcher)
    {
        QDesktopServices::setUrlHandler(QStringLiteral("file"), catcher, "open");
    }
    ~FileHandlerGuard() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    // A copy would unset the handler in its own destructor while the original guard still counts
    // on it.
    FileHandlerGuard(const FileHandlerGuard&) = delete;
    FileHandlerGuard& operator=(const FileHandlerGuard&) = delete;
};

} // namespace

// Qt Test calls init() before and cleanup() after each test function, and again for each data row,
// so every row gets a window and a project folder of its own. A slot whose name ends in _data
// supplies the rows of the slot named before the suffix.
class ReportPageTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private Q_SLOTS:
    void init();
    void cleanup();

    void summaryRows();
    void linksAndButtonsOpenReport();
    void newProjectDirectoryOnReturn();
    void notGeneratedAfterFailedStart();
    void notGeneratedAfterTermination();
    void mailAddressIsWellFormed();
    void missingReportIsNoLink_data();
    void missingReportIsNoLink();
    void reportWithoutBrowserTellsTheUser();
    void missingReportTextStaysOnThePage_data();
    void missingReportTextStaysOnThePage();
    void reportOnlyFromThisRun_data();
    void reportOnlyFromThisRun();
    void earlierReportThatCannotBeRemoved();
    void folderInPlaceOfTheReport();

private:
    // Fetched through the fixture on each call, because the window is replaced between tests and a
    // kept pointer would dangle.
    ReportPage* page() const { return m_fixture->window->getReportPage(); }
    // For a project in /tmp/p this gives /tmp/p/Export/reports/MigrationAssessment_Report.html. It
    // only builds the path; the file need not exist.
    QString reportPath(const QString& projectDir) const
    {
        return projectDir + QStringLiteral("/Export/reports/MigrationAssessment_Report.html");
    }
    // The page looks at the report off the window's thread each time it is
    // entered, and shows what it found once that has answered.
    void walkWithoutEngine()
    {
        // Must come before the walk, since the run is attempted as soon as the execution page is
        // entered. The folder holds no engine, so the state stays at "not started".
        m_fixture->useEngineFrom(m_noEngine.path());
        QVERIFY(m_fixture->walkTo(BasePage::ReportPageId));
        QTRY_VERIFY(page()->reportLookedAt());
    }
    // A run of the stand-in to its end, then the report page.
    void runToReportPage()
    {
        if (m_fixture->window->currentId() == BasePage::ReportPageId)
            m_fixture->window->back();
        else
            QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
        QCOMPARE(m_fixture->window->currentId(), int(BasePage::ExecutionPageId));
        ExecutionPage* execution = m_fixture->window->getExecutionPage();
        QTRY_VERIFY_WITH_TIMEOUT(execution->getStateStr() != ExecutionPage::kStateStarted, kRunTimeoutMs);
        m_fixture->window->next();
        QCOMPARE(m_fixture->window->currentId(), int(BasePage::ReportPageId));
        QTRY_VERIFY(page()->reportLookedAt());
    }
    // A report as an earlier run left it, an hour old.
    static void placeEarlierReport(const QString& reportFile)
    {
        // Creates Export/reports if needed and accepts folders that exist. If Export is a link,
        // the folders are made behind it.
        QVERIFY(QDir().mkpath(QFileInfo(reportFile).absolutePath()));
        QFile file(reportFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Ends with the closing tag on purpose: a check for a whole report would accept this text,
        // so only the comparison with what was there before the run can turn it down.
        file.write("<html>an earlier run</html>");
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }

    // Owns the window under test together with its project folder and the recorded message boxes.
    // Null outside the span from init() to cleanup().
    std::unique_ptr<PageFixture> m_fixture;
    // Nothing is ever put in here; it serves as an engine location where no engine can be found.
    // It lives as long as the test object, so all tests can share it.
    QTemporaryDir m_noEngine;
};

void ReportPageTest::init()
{
    qunsetenv("DUNMERE_STANDIN_MODE");
    m_fixture = std::make_unique<PageFixture>();
}

void ReportPageTest::cleanup()
{
    // The window has to go first: the check below counts every top-level widget, and would
    // otherwise find the window itself. What is left after this is a box or window that a test
    // failed to close.
    m_fixture.reset();
    qunsetenv("DUNMERE_STANDIN_MODE");
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void ReportPageTest::summaryRows()
{
    m_fixture->chooseTarget(QStringLiteral("Microsoft SQL Server"));
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    ExecutionPage* execution = m_fixture->window->getExecutionPage();
    // Insists on a finished run, where runToReportPage() would take any end.
    QTRY_COMPARE_WITH_TIMEOUT(execution->getStateStr(), ExecutionPage::kStateFinished, kRunTimeoutMs);
    m_fixture->window->next();
    QCOMPARE(m_fixture->window->currentId(), int(BasePage::ReportPageId));

    QTableWidget* table = page()->summaryTable;
    QCOMPARE(table->objectName(), QStringLiteral("fin_table"));
    const QStringList titles{
        "Source Database:", "DSN name:", "Target Database:", "Selected Objects:", "Assessment Report:"};
    // Covers the titles in column 0 for all five rows. In column 1 only rows 0 to 3 are read as
    // items, because row 4 holds a link widget there.
    for (int row = 0; row < titles.size(); ++row) {
        QCOMPARE(table->item(row, 0)->text(), titles.at(row));
        QVERIFY(!(table->item(row, 0)->flags() & Qt::ItemIsEditable));
    }
    const DatabaseInfo* informer = m_fixture->window->getDbInformer();
    QCOMPARE(table->item(0, 1)->text(), informer->getDbmsName() + QLatin1Char(' ') + informer->getDbmsVersion());
    QCOMPARE(table->item(1, 1)->text(), informer->getConnectionDSN());
    // The row shows the short name of the target, not the label it was chosen by above.
    QCOMPARE(table->item(2, 1)->text(), QStringLiteral("MSSQL"));
    QCOMPARE(table->item(3, 1)->text(), QStringLiteral("2 table(s), 1 view(s)"));
    QVERIFY(!(table->item(3, 1)->flags() & Qt::ItemIsEditable));
    QCOMPARE(table->cellWidget(4, 1), page()->tableReportLink);
    // Finish is offered on the last page.
    QVERIFY(m_fixture->window->button(QWizard::FinishButton)->isVisible());
}

void ReportPageTest::linksAndButtonsOpenReport()
{
    // Nothing is opened for real: the catcher records each address in order, which lets one
    // comparison at the end cover all four controls.
    HolliskTest::UrlCatcher catcher;
    FileHandlerGuard guard(&catcher);
    runToReportPage();

    const QUrl report = QUrl::fromLocalFile(reportPath(m_fixture->project.path()));
    const QUrl folder = QUrl::fromLocalFile(m_fixture->project.path() + QStringLiteral("/Export/reports"));
    // The casts give the braced list a single element type, so that both links can go through the
    // same check.
    for (QLabel* link :
         {static_cast<QLabel*>(page()->headerReportLink), static_cast<QLabel*>(page()->tableReportLink)}) {
        // The address is percent-encoded while the visible text is the bare file name, so a blank
        // in the project path appears as %20 in the link and nowhere in the text.
        QCOMPARE(link->text(), QStringLiteral("<a href=\"%1\">MigrationAssessment_Report.html</a>")
                                   .arg(report.toString(QUrl::FullyEncoded)));
    }

    QTest::mouseClick(page()->openReportButton, Qt::LeftButton);
    // The labels answer to the press alone, whereas a push button needs press and release, hence
    // mousePress here and mouseClick for the buttons.
    QTest::mousePress(page()->headerReportLink, Qt::LeftButton);
    QTest::mousePress(page()->tableReportLink, Qt::LeftButton);
    QTest::mouseClick(page()->showFolderButton, Qt::LeftButton);
    // Follows the order of the four actions: button, header link, table link, then the folder. A
    // control that opened twice or not at all would change the length of the list.
    QCOMPARE(catcher.opened, (QList<QUrl>{report, report, report, folder}));
    QVERIFY(m_fixture->answers.messages.isEmpty());
}

void ReportPageTest::newProjectDirectoryOnReturn()
{
    HolliskTest::UrlCatcher catcher;
    FileHandlerGuard guard(&catcher);
    runToReportPage();

    // Back before the summary, which prepares the run for the new directory when entered.
    QTemporaryDir other;
    // Changed while the last page is still showing, so the links built for the first folder are
    // now out of date and must not survive the second run.
    m_fixture->window->setField(QStringLiteral("projectDir"), other.path());
    m_fixture->window->back();
    // Lets a run that may be under way on this page come to its end before leaving it.
    QTRY_VERIFY_WITH_TIMEOUT(m_fixture->window->getExecutionPage()->getStateStr() != ExecutionPage::kStateStarted,
                             kRunTimeoutMs);
    // Two steps: from the execution page to the summary, then to the options. Going forward from
    // there passes through the summary again.
    m_fixture->window->back();
    m_fixture->window->back();
    QCOMPARE(m_fixture->window->currentId(), int(BasePage::OptionsPageId));
    runToReportPage();
    QVERIFY(page()->headerReportLink->text().contains(QUrl::fromLocalFile(other.path()).toString(QUrl::FullyEncoded)));
    QTest::mouseClick(page()->openReportButton, Qt::LeftButton);
    // Nothing was clicked after the first run, so the one address recorded must be the report in
    // the second folder.
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(reportPath(other.path()))});
}

void ReportPageTest::notGeneratedAfterFailedStart()
{
    walkWithoutEngine();
    QCOMPARE(m_fixture->window->getExecutionPage()->getStateStr(), ExecutionPage::kStateNotStarted);
    // Without a started run the folder button does not open anything either; it answers with the
    // same kind of box as the report button.
    QTest::mouseClick(page()->showFolderButton, Qt::LeftButton);
    QCOMPARE(m_fixture->answers.messages.size(), 1);
    const MessageBoxRequest& box = m_fixture->answers.messages.first();
    QCOMPARE(box.title, QStringLiteral("Warning"));
    QCOMPARE(box.icon, QMessageBox::Information);
    // Only the opening is compared, since the rest carries the contact address, which is looked
    // for separately.
    QVERIFY(box.text.startsWith(QLatin1String("A report was not generated due to some reasons.<br>")));
    QVERIFY(box.text.contains(QString::fromUtf8(kSupportContact)));
}

void ReportPageTest::notGeneratedAfterTermination()
{
    StandinModeGuard mode("hang");
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    ExecutionPage* execution = m_fixture->window->getExecutionPage();
    QTRY_VERIFY_WITH_TIMEOUT(execution->logWindow->toPlainText().contains(QLatin1String("waiting until killed")),
                             kRunTimeoutMs);
    // No wait follows: by the time this returns, the page must already allow Next, or the page
    // check below fails.
    execution->terminateAssesmentTool();
    m_fixture->window->next();
    QCOMPARE(m_fixture->window->currentId(), int(BasePage::ReportPageId));
    QTRY_VERIFY(page()->reportLookedAt());

    QTest::mouseClick(page()->openReportButton, Qt::LeftButton);
    QCOMPARE(m_fixture->answers.messages.size(), 1);
    QCOMPARE(m_fixture->answers.messages.first().text,
             QStringLiteral("A report was not generated as process was terminated by the user.\n"
                            "Please re-run the assessment process and wait for it to complete."));
}

void ReportPageTest::mailAddressIsWellFormed()
{
    // A static function of the run's state, so the text can be checked without walking through the
    // pages. The finished state is one that yields the text with the mail link.
    const QString text = ReportPage::notGeneratedText(ExecutionPage::kStateFinished);
    // Group 1 is the address in the link and group 2 the text shown for it; both are compared with
    // the same contact, so they cannot drift apart.
    const QRegularExpressionMatch anchor =
        QRegularExpression(QStringLiteral("<a href=\"([^\"]*)\">([^<]*)</a>")).match(text);
    QVERIFY2(anchor.hasMatch(), qPrintable(text));
    // Strict parsing reports a malformed address as invalid, where the default mode would quietly
    // repair it. The raw text is searched for blanks as well.
    const QUrl mail(anchor.captured(1), QUrl::StrictMode);
    QVERIFY(mail.isValid());
    QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
    QCOMPARE(mail.path(), QString::fromUtf8(kSupportContact));
    QVERIFY(!anchor.captured(1).contains(QLatin1Char(' ')));
    QCOMPARE(anchor.captured(2), QString::fromUtf8(kSupportContact));
}

// No report file: the page says so instead of offering a dead link, and
// nothing is handed to the desktop.
void ReportPageTest::missingReportIsNoLink_data()
{
    QTest::addColumn<bool>("terminated");
    QTest::newRow("engine missing") << false;
    QTest::newRow("terminated") << true;
}

void ReportPageTest::missingReportIsNoLink()
{
    QFETCH(bool, terminated);
    HolliskTest::UrlCatcher catcher;
    FileHandlerGuard guard(&catcher);
    if (terminated) {
        StandinModeGuard mode("hang");
        QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
        ExecutionPage* execution = m_fixture->window->getExecutionPage();
        QTRY_VERIFY_WITH_TIMEOUT(execution->logWindow->toPlainText().contains(QLatin1String("waiting until killed")),
                                 kRunTimeoutMs);
        execution->terminateAssesmentTool();
        m_fixture->window->next();
        QTRY_VERIFY(page()->reportLookedAt());
    } else {
        walkWithoutEngine();
    }
    QCOMPARE(m_fixture->window->currentId(), int(BasePage::ReportPageId));

    const QString intro = page()->introLabel->text();
    // The first sentence depends on how the run ended, the second is the same for both rows and
    // names the full path.
    QCOMPARE(intro, (terminated ? QStringLiteral("The assessment process was terminated by the user.")
                                : QStringLiteral("The assessment process did not complete.")) +
                        QStringLiteral("\nNo report file was written (%1 does not exist).")
                            .arg(reportPath(m_fixture->project.path())));
    for (QLabel* link : {static_cast<QLabel*>(page()->headerReportLink), static_cast<QLabel*>(page()->tableReportLink)})
        QVERIFY2(!link->text().contains(QLatin1String("<a ")), qPrintable(link->text()));
    QCOMPARE(page()->tableReportLink->text(), QStringLiteral("Not generated"));

    QTest::mousePress(page()->headerReportLink, Qt::LeftButton);
    QTest::mouseClick(page()->openReportButton, Qt::LeftButton);
    QVERIFY(catcher.opened.isEmpty());
    // One box from the press on the header label and one from the button: a label without a link
    // still explains itself when pressed.
    QCOMPARE(m_fixture->answers.messages.size(), 2);
    QVERIFY(m_fixture->answers.messages.first().text.startsWith(
        terminated ? QLatin1String("A report was not generated as process was terminated by the user.")
                   : QLatin1String("A report was not generated due to some reasons.")));
}

// A report that exists but no application to show it: the user is told.
void ReportPageTest::reportWithoutBrowserTellsTheUser()
{
    // No FileHandlerGuard here, on purpose: the file address then goes to the desktop itself,
    // which has nothing to open it with under the offscreen platform.
    runToReportPage();
    // Makes sure that a report is on offer, so that the box below is about opening it and not
    // about a missing report.
    QVERIFY(page()->headerReportLink->text().contains(QLatin1String("<a ")));
    QTest::mouseClick(page()->openReportButton, Qt::LeftButton);
    QCOMPARE(m_fixture->answers.messages.size(), 1);
    const QString text = m_fixture->answers.messages.first().text;
    QVERIFY2(text.startsWith(QStringLiteral("No application to show \"%1\" could be started")
                                 .arg(reportPath(m_fixture->project.path()))),
             qPrintable(text));
}

// The text about a missing report names its path, which can be far wider
// than the page: it wraps and stays whole inside the window, above the table.
void ReportPageTest::missingReportTextStaysOnThePage_data()
{
    // Path below the temporary project folder; empty means that folder itself. The last row is one
    // name of 136 times "x" and an "é" at index 60, which is 138 bytes in UTF-8 and so still fits
    // the usual limit of 255 bytes for a name.
    QTest::addColumn<QString>("subfolders");
    QTest::newRow("project folder itself") << QString();
    QTest::newRow("deep folder with blanks")
        << QStringLiteral("Migration assessments/Customer databases of the second quarter/Accounting and payroll "
                          "systems/Production copy taken on the first Monday");
    QTest::newRow("deep folder without blanks")
        << QStringLiteral("migration-assessments/customer-databases-second-quarter/accounting-payroll-systems/"
                          "production-copy-first-monday/again-one-level-deeper");
    // Nothing to break at but inside the name.
    QTest::newRow("folder name of 137 characters") << QString(137, QLatin1Char('x')).replace(60, 1, QChar(0x00e9));
}

void ReportPageTest::missingReportTextStaysOnThePage()
{
    QFETCH(QString, subfolders);
    Hollisk* window = m_fixture->window.get();
    window->resize(995, 678); // as the program opens it
    walkWithoutEngine();
    // The folder is switched only after the first walk. Back and Next then enter the page again,
    // which makes it build its text for the long path.
    const QString projectDir =
        subfolders.isEmpty() ? m_fixture->project.path() : m_fixture->project.filePath(subfolders);
    QVERIFY(QDir().mkpath(projectDir));
    window->setField(QStringLiteral("projectDir"), projectDir);
    window->back();
    window->next();
    QCOMPARE(window->currentId(), int(BasePage::ReportPageId));
    QTRY_VERIFY(page()->reportLookedAt());
    // Delivers pending layout events, so that the label has its final size and place before it is
    // measured.
    QCoreApplication::processEvents();

    QLabel* intro = page()->introLabel;
    // What a reader sees: the path whole, only invisible break points in it.
    QVERIFY(QString(intro->text()).remove(QChar(0x200B)).contains(reportPath(projectDir)));
    // In window coordinates, to be comparable with the window's own rectangle whatever widgets lie
    // between the two.
    const QRect introArea(intro->mapTo(window, QPoint(0, 0)), intro->size());
    QVERIFY2(
        window->rect().contains(introArea),
        qPrintable(
            QStringLiteral("the text reaches x=%1 in a window %2 wide").arg(introArea.right()).arg(window->width())));
    // Being inside the window is not enough, as a label can cut off its own text. The font metrics
    // tell what the wrapped text needs: at 16 pixels a line, three lines need 48, and a label 32
    // high would fail.
    const QRect contents = intro->contentsRect();
    const QRect needed =
        intro->fontMetrics().boundingRect(contents, int(intro->alignment()) | Qt::TextWordWrap, intro->text());
    QVERIFY2(needed.width() <= contents.width() && needed.height() <= contents.height(),
             qPrintable(QStringLiteral("the text needs %1x%2 and has %3x%4")
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(contents.width())
                            .arg(contents.height())));
    const QWidget* table = page()->summaryTable;
    // bottom() is the last row of pixels inside the rectangle: a label at y=100 that is 40 high
    // has its bottom at 139, so a table starting at 140 passes and one at 139 does not.
    QVERIFY(introArea.bottom() < table->mapTo(window, QPoint(0, 0)).y());
}

void ReportPageTest::reportOnlyFromThisRun_data()
{
    // Export a link out of the project: the run does not empty it, and an
    // earlier report there outlives the run unless the engine writes anew.
    // `why` is the page's text when the report is not offered, with %1 for
    // its path; empty when it is linked.
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<bool>("exportLinkedOut");
    QTest::addColumn<QString>("why");
    // The line break belongs to the page's text. The test looks for the whole string on the page,
    // and in the box with the break turned into a tag.
    const QString failed = QStringLiteral("The assessment process did not complete.\n");
    const QString notThisRun =
        failed + QStringLiteral("%1 is not shown: it is not the report of a run that completed.");
    // The test below also uses this opening to tell which box to expect, so a change of wording
    // here has to be made there too.
    const QString ended = QStringLiteral("The assessment process ended");
    QTest::newRow("ended well") << QByteArray() << false << QString();
    QTest::newRow("ended well, writing over an earlier report") << QByteArray() << true << QString();
    QTest::newRow("failed, an earlier report beside it") << QByteArray("exit:3") << true << notThisRun;
    QTest::newRow("failed, no report at all")
        << QByteArray("exit:3") << false << failed + QStringLiteral("No report file was written (%1 does not exist).");
    QTest::newRow("crashed half way, an earlier report beside it") << QByteArray("crash-midway") << true << notThisRun;
    // Only "the run ended well" tells these from a good run.
    QTest::newRow("failed after writing its report") << QByteArray("fail-after-report:3") << false << notThisRun;
    QTest::newRow("failed after writing over an earlier report")
        << QByteArray("fail-after-report:3") << true << notThisRun;
    // Only "the report is new or changed" tells this one.
    QTest::newRow("ended well without writing, an earlier report beside it")
        << QByteArray("no-report") << true
        << ended +
               QStringLiteral(" without writing its report: %1 is an earlier run's, which this run left unchanged.");
    QTest::newRow("ended well without writing any report")
        << QByteArray("no-report") << false
        << ended + QStringLiteral(" without writing its report: %1 does not exist.");
    // Only "the report is whole" tells these.
    QTest::newRow("ended well, its report empty")
        << QByteArray("cut-report:0") << false << ended + QStringLiteral(", but its report %1 is empty.");
    QTest::newRow("ended well, its report empty over an earlier one")
        << QByteArray("cut-report:0") << true << ended + QStringLiteral(", but its report %1 is empty.");
    const QString cut = ended + QStringLiteral(", but its report %1 is incomplete: it stops before the closing "
                                               "</html> tag.");
    QTest::newRow("ended well, its report cut half way") << QByteArray("cut-report:300") << false << cut;
    // This row and the next mark the boundary: with -2 the closing tag has lost its last byte and
    // the report is refused, with -1 only the blank after the tag is gone and the report is
    // accepted.
    QTest::newRow("ended well, its report one byte short of its closing tag")
        << QByteArray("cut-report:-2") << false << cut;
    QTest::newRow("ended well, its report without the blank after its closing tag")
        << QByteArray("cut-report:-1") << false << QString();
    QTest::newRow("ended well, its report written unchecked") << QByteArray("unchecked-report") << false << QString();
    // The closing tag counts in upper case too, so the search for it must not depend on case.
    QTest::newRow("ended well, its report closed by an upper-case tag")
        << QByteArray("upper-case-report") << false << QString();
    // Reports far larger than the end that is read of them.
    QTest::newRow("ended well, a large report") << QByteArray("many-objects") << false << QString();
    QTest::newRow("ended well, a large report one byte short of its closing tag")
        << QByteArray("many-objects cut-report:-2") << false << cut;
}

void ReportPageTest::reportOnlyFromThisRun()
{
    QFETCH(QByteArray, mode);
    QFETCH(bool, exportLinkedOut);
    QFETCH(QString, why);
    // The data rows carry no separate flag: an empty reason means that the report must be linked.
    const bool linked = why.isEmpty();
    HolliskTest::UrlCatcher catcher;
    FileHandlerGuard guard(&catcher);
    QTemporaryDir outside;
    const QString report = reportPath(m_fixture->project.path());
    if (exportLinkedOut) {
        // The link has to be made before the earlier report is placed. Otherwise placing it would
        // create Export as a real folder, and the link could not take that name.
        QVERIFY(QFile::link(outside.path(), m_fixture->projectFile(QStringLiteral("Export"))));
        placeEarlierReport(report);
    }
    // "many-objects": a selection that makes a large report, then the mode.
    const bool manyObjects = mode.startsWith("many-objects");
    if (manyObjects) {
        // Drops the 12 characters of the word and the blank after it: "many-objects cut-report:-2"
        // leaves "cut-report:-2", and "many-objects" alone leaves nothing, which is an ordinary
        // run.
        mode = mode.mid(13);
        // Adds table_0 to table_399 to the window's list and gives the informer the same list.
        // Only then are the trees rebuilt and everything selected, so that the selection includes
        // the new tables.
        auto& tables = m_fixture->window->objects[QStringLiteral("Tables")].second;
        for (int i = 0; i < 400; ++i)
            tables.insert(QStringLiteral("main"), QStringLiteral("table_%1").arg(i));
        *m_fixture->window->getDbInformer()->getAllObjectsList() = m_fixture->window->objects;
        m_fixture->window->buildTrees();
        m_fixture->window->getObjectsPage()->objectsWidget()->addAllObjects();
    }
    // Created after the prefix is gone and before the run starts; it stays in force until the test
    // returns.
    StandinModeGuard standin(mode);
    runToReportPage();
    // Keeps the large rows honest: if the report ever came out small, they would pass without
    // testing what they are for.
    if (manyObjects)
        QVERIFY(QFileInfo(report).size() > 16 * 1024);

    const QString href = QUrl::fromLocalFile(report).toString(QUrl::FullyEncoded);
    // Checks both directions: the address must be there when the report is good, and must be
    // absent when it is not.
    QCOMPARE(page()->headerReportLink->text().contains(href), linked);
    QCOMPARE(page()->tableReportLink->text().contains(href), linked);
    if (!linked) {
        QCOMPARE(page()->introLabel->text(), why.arg(report));
        QCOMPARE(page()->tableReportLink->text(), QStringLiteral("Not generated"));
    }
    QTest::mouseClick(page()->openReportButton, Qt::LeftButton);
    // Exactly one of the two happens on a click: either the report is opened and no box appears,
    // or nothing is opened and one box does.
    QCOMPARE(catcher.opened, linked ? QList<QUrl>{QUrl::fromLocalFile(report)} : QList<QUrl>());
    QCOMPARE(m_fixture->answers.messages.size(), linked ? 0 : 1);
    if (linked)
        return;
    // A run that ended well, or one that left a file, has the page's reason
    // told again; another run gets the general advice.
    const QString told = m_fixture->answers.messages.first().text;
    // With "exit:3" and an earlier report the file exists, so the reason is repeated; with
    // "exit:3" and no file the general advice comes. The reason is escaped before the line break
    // becomes a tag, since the other order would escape the tag as well.
    if (why.startsWith(QLatin1String("The assessment process ended")) || QFileInfo::exists(report))
        QCOMPARE(told, QStringLiteral("<p>%1</p>")
                           .arg(why.arg(report).toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"))));
    else
        QVERIFY2(told.startsWith(QLatin1String("A report was not generated due to some reasons.")), qPrintable(told));
}

// An earlier report in a reports folder the person cannot write: the run
// stops before the engine with the file and the reason named, and the last
// page offers no report.
void ReportPageTest::earlierReportThatCannotBeRemoved()
{
    // Root ignores file modes: this runs again as a user they bind.
    if (HolliskTest::needsUnprivilegedRerun()) {
        // Runs just this test function in a child process, with an empty data tag because it has
        // no rows. The child's exit code stands for the result here, and its output is shown if it
        // failed.
        const HolliskTest::ChildRun run =
            HolliskTest::rerunUnprivileged(QString::fromLatin1(QTest::currentTestFunction()), QString());
        // Where no such child can be started the test is skipped with the reason, not failed.
        if (!run.whyNot.isEmpty())
            QSKIP(qPrintable(run.whyNot));
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        return;
    }
    HolliskTest::UrlCatcher catcher;
    FileHandlerGuard guard(&catcher);
    const QString report = reportPath(m_fixture->project.path());
    placeEarlierReport(report);
    const QString reports = QFileInfo(report).absolutePath();
    // Removing a file takes write permission on its folder, not on the file. Read and search
    // permission stay, so the report can still be found and looked at.
    QVERIFY(QFile::setPermissions(reports, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Runs on every way out, including a failed check. Without write permission the temporary
    // project folder could not be emptied when the fixture is destroyed.
    const auto reopen = qScopeGuard([&] {
        QFile::setPermissions(reports, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });

    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    ExecutionPage* execution = m_fixture->window->getExecutionPage();
    // The walk still reaches the page, but the run stopped at the clean-up: the state was never
    // "started" and the task list has no entries.
    QCOMPARE(execution->getStateStr(), ExecutionPage::kStateNotStarted);
    QVERIFY(m_fixture->window->getTaskStatusList().isEmpty());
    QCOMPARE(m_fixture->answers.messages.size(), 1);
    const QString told = m_fixture->answers.messages.first().text;
    // Compares the whole text, with the system's own wording for EACCES filled in, so both the
    // file and the reason must be named.
    QCOMPARE(told, QStringLiteral("The output folder of an earlier run could not be emptied: \"%1\" could not be "
                                  "removed (%2).\nThe assessment was not started, so that an earlier report is not "
                                  "taken for this run's.")
                       .arg(report, HolliskTest::systemReason(EACCES)));
    QVERIFY(execution->logWindow->toPlainText().contains(report));

    m_fixture->window->next();
    QCOMPARE(m_fixture->window->currentId(), int(BasePage::ReportPageId));
    QTRY_VERIFY(page()->reportLookedAt());
    QVERIFY(!page()->headerReportLink->text().contains(QLatin1String("<a ")));
    QCOMPARE(page()->tableReportLink->text(), QStringLiteral("Not generated"));
    QVERIFY(page()->introLabel->text().endsWith(
        QStringLiteral("%1 is not shown: it is not the report of a run that completed.").arg(report)));
    QTest::mouseClick(page()->openReportButton, Qt::LeftButton);
    QVERIFY(catcher.opened.isEmpty());
    // The first box came from the clean-up, the second from the button just clicked.
    QCOMPARE(m_fixture->answers.messages.size(), 2);
    // The earlier report is still in place, so the page held it back by judgement and not because
    // there was no file.
    QVERIFY(QFile::exists(report));
}

// A folder under the report's name is no report: "Open report file..."
// hands it to no browser and says what is there.
void ReportPageTest::folderInPlaceOfTheReport()
{
    HolliskTest::UrlCatcher catcher;
    FileHandlerGuard guard(&catcher);
    // With no engine there is no run that could write to the report's path, so what the test puts
    // there stays.
    m_fixture->useEngineFrom(m_noEngine.path());
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    // After the clean-up, before the page looks at the report.
    const QString report = reportPath(m_fixture->project.path());
    // Creates a folder that bears the report's full name, including the .html ending.
    QVERIFY(QDir().mkpath(report));
    m_fixture->window->next();
    QCOMPARE(m_fixture->window->currentId(), int(BasePage::ReportPageId));
    QTRY_VERIFY(page()->reportLookedAt());
    QTest::mouseClick(page()->openReportButton, Qt::LeftButton);
    QVERIFY(catcher.opened.isEmpty());
    QCOMPARE(m_fixture->answers.messages.size(), 1);
    QCOMPARE(m_fixture->answers.messages.first().text,
             QStringLiteral("\"%1\" is a folder, not a report file.\nThe run wrote no report there.").arg(report));
    // Its folder is a folder, and opens.
    QTest::mouseClick(page()->showFolderButton, Qt::LeftButton);
    // The list holds the folder alone, which shows once more that the click on the report button
    // added nothing.
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(QFileInfo(report).absolutePath())});
}

// The generated main calls initMain() before it creates the application. The moc file is included
// below because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(ReportPageTest)
#include "reportpage_test.moc"
