// The execution page in the real window: cleaning the output folder, starting
// the engine stand-in, its log, "Total:" summary, state text and buttons, and
// the runs that cannot start, crash, print bad bytes or are terminated.

#include "dbinfo/systemreason.h"
#include "dbinfo/utf8environment.h"
#include "execution/executionwatcherqobject.h"
#include "execution/progressbaranimated.h"
#include "failingfilesystem.h"
#include "largefolders.h"
#include "pages/executionpage.h"
#include "pages/outputlinelimiter.h"
#include "pagetestsupport.h"
#include "tests/execution/heldeventports.h"
#include "tests/execution/runtestsupport.h"
#include "tests/execution/standin.h"
#include "tests/support/loopstallmeter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {
constexpr int kRunTimeoutMs = 30000;

bool shown(Hollisk& window, QWizard::WizardButton which)
{
    QAbstractButton* button = window.button(which);
    return button && button->isVisible();
}

QString digits(qsizetype count)
{
    QString text(count, QLatin1Char('0'));
    for (qsizetype i = 0; i < count; ++i)
        text[i] = QLatin1Char(char('0' + i % 10));
    return text;
}

bool touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}
} // namespace

class ExecutionPageTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private Q_SLOTS:
    void init();
    void cleanup();

    void runToTheEnd();
    void splitTotalLineIsCounted();
    void markersMoveTheBarWithEveryPortTaken_data();
    void markersMoveTheBarWithEveryPortTaken();
    void totalsFromPieces_data();
    void totalsFromPieces();
    void engineMissing();
    void terminateSaysTerminated();
    void endingTheRunEndsTheEnginesChildren_data();
    void endingTheRunEndsTheEnginesChildren();
    void crashHalfWay();
    void backwardJumpStaysWhileTheEngineRuns();
    void unsuccessfulRunsStopShort_data();
    void unsuccessfulRunsStopShort();
    void invalidUtf8();
    void engineInheritsNoDescriptors();
    void enteringAgainCleansOutputFolder();
    void cleaningNeverFollowsLinksOut();
    void engineOptionsFileUnwritableBeforeRun();
    void refusalNamesProjectDirectoryOnce();
    void exportFolderUnwritable_data();
    void exportFolderUnwritable();
    void emptyStatusListIsIncomplete();
    void longLinesAreCutInTheView_data();
    void longLinesAreCutInTheView();
    void longLineOfTheEngine();
    void terminateDuringAnEndlessLine();
    void manyLinesShownWholeAndInOrder_data();
    void manyLinesShownWholeAndInOrder();
    void linesAroundNotesAndLeftOut_data();
    void linesAroundNotesAndLeftOut();
    void manyLinesKeepTheViewBounded();
    void terminateDuringEndlessOutput();
    void outputLogFailuresAreTold_data();
    void outputLogFailuresAreTold();
    void cleaningFollowsNoLink_data();
    void cleaningFollowsNoLink();
    void deepChainUnderALowFileLimit();
    void windowAnswersDuringALongCleanup_data();
    void windowAnswersDuringALongCleanup();
    void folderMovedOutDuringTheCleanup_data();
    void folderMovedOutDuringTheCleanup();

private:
    QString outputLogPath() const { return m_fixture->projectFile(QStringLiteral("Export/engine_output.log")); }
    // The view's note on a line cut short.
    QString cutNote(qsizetype hidden) const
    {
        return QStringLiteral("… (%1 more character(s) in %2)")
            .arg(QLocale().toString(qlonglong(hidden)), QDir::toNativeSeparators(outputLogPath()));
    }
    ExecutionPage* page() const { return m_fixture->window->getExecutionPage(); }
    QString log() const { return page()->logWindow->toPlainText(); }
    // A piece of output as the runner gives it: the bytes for the file, the text for the view.
    void feed(const QString& piece) const
    {
        page()->onEngineOutputRead(piece.toUtf8());
        page()->onStdoutFeeded(piece);
    }

    std::unique_ptr<PageFixture> m_fixture;
};

void ExecutionPageTest::init()
{
    qunsetenv("DUNMERE_STANDIN_MODE");
    m_fixture = std::make_unique<PageFixture>();
}

void ExecutionPageTest::cleanup()
{
    m_fixture.reset();
    qunsetenv("DUNMERE_STANDIN_MODE");
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void ExecutionPageTest::runToTheEnd()
{
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    QCOMPARE(page()->getStateStr(), ExecutionPage::kStateStarted);
    QVERIFY(log().startsWith(QLatin1String("Command line:\n\"")));
    QVERIFY(log().contains(QLatin1String("/P=***")));
    QVERIFY(!log().contains(m_fixture->window->password));
    QVERIFY(log().contains(QLatin1String("Process started.")));
    // While the engine runs: the page's own buttons, Back disabled.
    QVERIFY(shown(*m_fixture->window, QWizard::CustomButton2));
    QVERIFY(shown(*m_fixture->window, QWizard::CustomButton3));
    QVERIFY(!shown(*m_fixture->window, QWizard::NextButton));

    QProgressBar* bar = page()->progressBar->progressBar;
    QCOMPARE(bar->maximum(), YvQtWidgets::ExecutionWatcherQObject::kProgressResolution);
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateFinished, kRunTimeoutMs);
    QVERIFY(log().endsWith(QLatin1String("Process finished.")));
    // The engine's events and the end of the run move the bar to its end.
    QTRY_COMPARE(bar->value(), bar->maximum());
    QVERIFY(bar->format().startsWith(QLatin1String("Assessment process 100")));
    QCOMPARE(page()->getTotalSummary(), QStringLiteral("2 table(s), 1 view(s)"));
    QVERIFY(page()->isComplete());
    QVERIFY(shown(*m_fixture->window, QWizard::BackButton));
    QVERIFY(shown(*m_fixture->window, QWizard::NextButton));
    QVERIFY(!shown(*m_fixture->window, QWizard::CustomButton3));
    QVERIFY(m_fixture->window->button(QWizard::NextButton)->isEnabled());
    QVERIFY(QFile::exists(m_fixture->projectFile(QStringLiteral("Export/reports/MigrationAssessment_Report.html"))));
    QVERIFY(m_fixture->answers.messages.isEmpty());
}

void ExecutionPageTest::splitTotalLineIsCounted()
{
    StandinModeGuard mode("split-total");
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateFinished, kRunTimeoutMs);
    QCOMPARE(page()->getTotalSummary(), QStringLiteral("2 table(s), 1 view(s)"));
}

void ExecutionPageTest::markersMoveTheBarWithEveryPortTaken_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::newRow("whole markers") << QByteArray("slow");
    QTest::newRow("split markers") << QByteArray("split-progress");
}

// With no event port to bind, the engine is asked for its progress markers,
// and they move the bar while it runs, in order, whole or split between
// two reads.
void ExecutionPageTest::markersMoveTheBarWithEveryPortTaken()
{
    QFETCH(QByteArray, mode);
    StandinModeGuard standin(mode);
    qputenv("DUNMERE_STANDIN_DELAY_MS", "30");
    // A port that another program frees between the look and the run lets the
    // run bind it: that attempt starts again, with a fresh window.
    std::vector<std::unique_ptr<HeldPort>> blockers;
    QList<int> whileRunning;
    for (int attempt = 1;; ++attempt) {
        blockers.clear();
        QString error;
        const int elsewhere = takeEventPorts(blockers, error);
        QVERIFY2(elsewhere >= 0, qPrintable(error));
        whileRunning.clear();
        connect(page()->progressBar->progressBar, &QProgressBar::valueChanged, this, [&](int value) {
            if (page()->getStateStr() == ExecutionPage::kStateStarted && value > 0)
                whileRunning << value;
        });
        QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
        QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateFinished, kRunTimeoutMs);
        if (elsewhere == 0 || attempt == 5 || !log().contains(QLatin1String("Switch /EVENTPORT")))
            break;
        qInfo("attempt %d: a port another program held was freed meanwhile", attempt);
        m_fixture = std::make_unique<PageFixture>();
    }
    qunsetenv("DUNMERE_STANDIN_DELAY_MS");
    QVERIFY(log().contains(QLatin1String("Switch /SHOWPROGRESS")));
    QVERIFY(!log().contains(QLatin1String("Switch /EVENTPORT")));

    // The markers of the two object groups and of the report: a third, two
    // thirds, all.
    const int full = YvQtWidgets::ExecutionWatcherQObject::kProgressResolution;
    QCOMPARE(whileRunning, (QList<int>{int(0.3333 * full), int(0.6667 * full), full}));
    QProgressBar* bar = page()->progressBar->progressBar;
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(bar->format().startsWith(QLatin1String("Assessment process 100")));
}

void ExecutionPageTest::totalsFromPieces_data()
{
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QString>("summary");
    QTest::newRow("two pieces") << QStringList{"Total: 3 view(s),\n", "Total: 12 table(s),\n"}
                                << "3 view(s), 12 table(s)";
    QTest::newRow("no comma adds nothing") << QStringList{"Total: 5 error(s)\n"} << "";
    QTest::newRow("split inside the item") << QStringList{"x\nTotal: 3 vi", "ew(s),\n"} << "3 view(s)";
    QTest::newRow("split inside the word Total") << QStringList{"Tot", "al: 7 user account(s),"} << "7 user account(s)";
    QTest::newRow("split before the comma")
        << QStringList{"Total: 1 table(s)", ",\nTotal: 2 view(s),"} << "1 table(s), 2 view(s)";
    QTest::newRow("two items in one piece")
        << QStringList{"Total: 1 table(s), Total: 2 view(s),"} << "1 table(s), 2 view(s)";
    QTest::newRow("matched item not counted twice") << QStringList{"Total: 4 table(s),", " and more\n"} << "4 table(s)";
}

void ExecutionPageTest::totalsFromPieces()
{
    QFETCH(QStringList, pieces);
    QFETCH(QString, summary);
    QTemporaryDir noEngine;
    m_fixture->useEngineFrom(noEngine.path());
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    for (const QString& piece : pieces)
        feed(piece);
    QCOMPARE(page()->getTotalSummary(), summary);
    QVERIFY(log().endsWith(pieces.join(QString())));
}

void ExecutionPageTest::engineMissing()
{
    QTemporaryDir noEngine;
    m_fixture->useEngineFrom(noEngine.path());
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    QCOMPARE(page()->getStateStr(), ExecutionPage::kStateNotStarted);
    const QString command = m_fixture->window->getAssessmentCommandLineString();
    // The runner's error line follows the command text on a line of its own
    // and says why; the message names the engine the runner really tried.
    const QString error = QStringLiteral("ERROR: Unable to start process. %1/Dunmere: %2.")
                              .arg(QDir::toNativeSeparators(noEngine.path()), systemReason(ENOENT));
    QVERIFY2(log().contains(command + QLatin1Char('\n') + error), qPrintable(log()));
    QVERIFY(log().contains(QStringLiteral("Process %1/Dunmere can't be started.").arg(noEngine.path())));
    QVERIFY(!log().contains(QLatin1String("dunmere.exe")));
    QVERIFY(page()->isComplete());
    QVERIFY(shown(*m_fixture->window, QWizard::BackButton));
    QVERIFY(shown(*m_fixture->window, QWizard::NextButton));
}

void ExecutionPageTest::terminateSaysTerminated()
{
    StandinModeGuard mode("hang");
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QLatin1String("waiting until killed")), kRunTimeoutMs);
    QVERIFY(!page()->isComplete());
    QVERIFY(!page()->backButton->isEnabled());

    // The state reported during the end notification must already be "terminated".
    QStringList statesSeen;
    connect(page()->watcher, &YvQtWidgets::ExecutionWatcherQObject::executionFinished, this,
            [&] { statesSeen << page()->getStateStr(); });
    QTest::mouseClick(page()->terminateButton, Qt::LeftButton);
    QCOMPARE(statesSeen, QStringList{ExecutionPage::kStateTerminated});
    QCOMPARE(page()->getStateStr(), ExecutionPage::kStateTerminated);
    QVERIFY(log().endsWith(QLatin1String("Process terminated by user.")));
    QVERIFY(!log().contains(QLatin1String("Process finished.")));
    QScrollBar* bar = page()->logWindow->verticalScrollBar();
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(page()->isComplete());
    QVERIFY(shown(*m_fixture->window, QWizard::NextButton));
    // The bar stops where it stood and says why; it never reads 100 %.
    QProgressBar* progress = page()->progressBar->progressBar;
    QVERIFY2(progress->format().startsWith(QLatin1String("Assessment process terminated")),
             qPrintable(progress->format()));
    QVERIFY(!progress->format().contains(QLatin1String("100")));
    QVERIFY(progress->value() < progress->maximum());
    QVERIFY(!page()->progressBar->timer->isActive());
    QTest::qWait(100);
    QVERIFY(progress->value() < progress->maximum());

    // A second press, with nothing running, changes nothing.
    const QString before = log();
    page()->terminateAssesmentTool();
    QCOMPARE(log(), before);
    QTest::qWait(200);
    QCOMPARE(page()->getStateStr(), ExecutionPage::kStateTerminated);
}

// The engine's own children go with it: on Terminate, when the user closes
// the wizard during a run (Cancel, then No to saving), after which the
// program ends and the window is destroyed, and when the engine ends by
// itself and leaves a helper running, holding its output or not, whether the
// wizard stays open or is closed at once (the helper ignoring SIGTERM is
// given no grace then).
void ExecutionPageTest::endingTheRunEndsTheEnginesChildren_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<bool>("runEndsByItself");
    QTest::addColumn<bool>("closeWizard");
    QTest::newRow("Terminate") << QByteArray("spawn-child") << false << false;
    QTest::newRow("Cancel, No") << QByteArray("spawn-child") << false << true;
    QTest::newRow("exit 0, helper holds the output") << QByteArray("helper:keeps-output:exit:0") << true << false;
    QTest::newRow("exit 3, helper closed the output") << QByteArray("helper:closes-output:exit:3") << true << false;
    QTest::newRow("crash, helper ignores SIGTERM")
        << QByteArray("helper:keeps-output,ignores-term:crash") << true << false;
    QTest::newRow("exit 0, then Cancel at once")
        << QByteArray("helper:keeps-output,ignores-term:exit:0") << true << true;
}

void ExecutionPageTest::endingTheRunEndsTheEnginesChildren()
{
    QFETCH(QByteArray, mode);
    QFETCH(bool, runEndsByItself);
    QFETCH(bool, closeWizard);
    StandinModeGuard standin(mode);
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    SpawnedProcesses spawned;
    QTRY_VERIFY_WITH_TIMEOUT((spawned = SpawnedProcesses::fromOutput(log())).child != 0, kRunTimeoutMs);
    if (runEndsByItself)
        QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateFinished, kRunTimeoutMs);
    else
        QVERIFY(processRuns(spawned.engine));

    if (closeWizard) {
        // Within the helper's grace, unless this machine is very slow.
        const bool helperRanAtClose = processRuns(spawned.child);
        m_fixture->answers.onDialog = [](QDialog& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            for (QAbstractButton* button : box ? box->buttons() : QList<QAbstractButton*>()) {
                if (button->text() == QLatin1String("No"))
                    button->click();
            }
            return dialog.result();
        };
        m_fixture->window->reject();
        QVERIFY(!m_fixture->window->isVisible());
        m_fixture->window.reset();
        // Gone with the window, without a moment's wait.
        const bool outlived = helperRanAtClose && processRuns(spawned.child);
        killGroupLeftovers(spawned.engine);
        QVERIFY2(!outlived, qPrintable(QStringLiteral("the engine's child %1 outlives the window").arg(spawned.child)));
    } else if (!runEndsByItself) {
        QTest::mouseClick(page()->terminateButton, Qt::LeftButton);
        QCOMPARE(page()->getStateStr(), ExecutionPage::kStateTerminated);
    }
    const bool engineEnded = waitUntilEnded(spawned.engine, kRunTimeoutMs);
    const bool groupEnded = waitUntilGroupEnded(spawned.engine, kRunTimeoutMs);
    killGroupLeftovers(spawned.engine);
    QVERIFY(engineEnded);
    QVERIFY2(groupEnded, qPrintable(QStringLiteral("the engine's child %1 lives on").arg(spawned.child)));
}

void ExecutionPageTest::crashHalfWay()
{
    StandinModeGuard mode("crash-midway");
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateFinished, kRunTimeoutMs);
    QVERIFY(log().contains(QLatin1String("Assessing")));
    QVERIFY(page()->getTotalSummary().isEmpty());
    QVERIFY(page()->isComplete());
}

// The step panel cannot take the user away from a running engine; once the
// run is over, the same press goes back.
void ExecutionPageTest::backwardJumpStaysWhileTheEngineRuns()
{
    StandinModeGuard mode("hang");
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QLatin1String("waiting until killed")), kRunTimeoutMs);
    QListWidget* steps = page()->stepList();
    const auto pressRow = [steps](int row) {
        QListWidgetItem* item = steps->item(row);
        QVERIFY(item->flags() & Qt::ItemIsEnabled);
        QTest::mouseClick(steps->viewport(), Qt::LeftButton, {}, steps->visualItemRect(item).center());
    };
    for (int row : {5, 0}) {
        pressRow(row);
        QCOMPARE(m_fixture->window->currentId(), int(BasePage::ExecutionPageId));
        QCOMPARE(steps->currentRow(), int(BasePage::ExecutionPageId));
        QCOMPARE(page()->getStateStr(), ExecutionPage::kStateStarted);
        QVERIFY(!page()->isComplete());
    }
    m_fixture->window->changePage(BasePage::SummaryPageId);
    QCOMPARE(m_fixture->window->currentId(), int(BasePage::ExecutionPageId));

    page()->terminateAssesmentTool();
    pressRow(BasePage::SummaryPageId);
    QCOMPARE(m_fixture->window->currentId(), int(BasePage::SummaryPageId));
}

// A run that crashes or fails never looks complete; the next good run does.
void ExecutionPageTest::unsuccessfulRunsStopShort_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::newRow("crash half way") << QByteArray("crash-midway");
    QTest::newRow("crash at once") << QByteArray("crash");
    QTest::newRow("exit code 3") << QByteArray("exit:3");
}

void ExecutionPageTest::unsuccessfulRunsStopShort()
{
    QFETCH(QByteArray, mode);
    {
        StandinModeGuard guard(mode.constData());
        QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
        QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateFinished, kRunTimeoutMs);
    }
    QProgressBar* bar = page()->progressBar->progressBar;
    QVERIFY2(bar->format().startsWith(QLatin1String("Assessment process failed")), qPrintable(bar->format()));
    QVERIFY(!bar->format().contains(QLatin1String("100")));
    QVERIFY(bar->value() < bar->maximum());
    QVERIFY(page()->isComplete());

    m_fixture->window->back();
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateFinished, kRunTimeoutMs);
    QTRY_COMPARE(bar->value(), bar->maximum());
    QVERIFY2(bar->format().startsWith(QLatin1String("Assessment process 100")), qPrintable(bar->format()));
}

void ExecutionPageTest::invalidUtf8()
{
    StandinModeGuard mode("invalid-utf8");
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateFinished, kRunTimeoutMs);
    QVERIFY(log().contains(QChar::ReplacementCharacter));
    QVERIFY(log().contains(QLatin1String(" end\n")));
    // The file keeps the bytes as the engine wrote them.
    QFile output(outputLogPath());
    QVERIFY(output.open(QIODevice::ReadOnly));
    QVERIFY(output.readAll().startsWith("bad bytes: \x80 \xE2\x82 \xC0\xAF end\n"));
    QCOMPARE(page()->getTotalSummary(), QStringLiteral("2 table(s), 1 view(s)"));
}

// The wizard holds its event socket, files and more while the engine runs;
// the engine starts with its standard streams only.
void ExecutionPageTest::engineInheritsNoDescriptors()
{
    StandinModeGuard mode("list-fds");
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    // Something to inherit: the wizard's own descriptors include sockets.
    QStringList ownTargets;
    for (const QFileInfo& entry : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System))
        ownTargets << entry.symLinkTarget();
    QVERIFY2(ownTargets.filter(QStringLiteral("socket:")).size() > 0, qPrintable(ownTargets.join(QLatin1Char(' '))));
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateFinished, kRunTimeoutMs);

    static const QRegularExpression line(QStringLiteral("^open descriptor (\\d+): (.*)$"),
                                         QRegularExpression::MultilineOption);
    QStringList inherited;
    int listed = 0;
    for (auto it = line.globalMatch(log()); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        ++listed;
        const int fd = match.captured(1).toInt();
        if (fd > 2 && match.captured(2) != QLatin1String("(listing)"))
            inherited << match.captured(0);
    }
    QVERIFY2(listed >= 4, qPrintable(log()));
    QVERIFY2(inherited.isEmpty(), qPrintable(inherited.join(QLatin1Char('\n'))));
}

void ExecutionPageTest::enteringAgainCleansOutputFolder()
{
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateFinished, kRunTimeoutMs);
    QVERIFY(touch(m_fixture->projectFile(QStringLiteral("Export/old.log"))));
    QVERIFY(touch(m_fixture->projectFile(QStringLiteral("Export/README"))));
    QVERIFY(touch(m_fixture->projectFile(QStringLiteral("Export/.hidden.log"))));
    QVERIFY(QDir().mkpath(m_fixture->projectFile(QStringLiteral("Export/keep.d"))));
    QVERIFY(touch(m_fixture->projectFile(QStringLiteral("Export/reports/stale.html"))));

    QTemporaryDir noEngine;
    m_fixture->useEngineFrom(noEngine.path());
    m_fixture->window->back();
    m_fixture->window->next();
    QCOMPARE(m_fixture->window->currentId(), int(BasePage::ExecutionPageId));
    QVERIFY(!log().contains(QLatin1String("Process finished.")));
    QVERIFY(page()->getTotalSummary().isEmpty());
    QVERIFY(!QFile::exists(m_fixture->projectFile(QStringLiteral("Export/old.log"))));
    QVERIFY(!QFile::exists(m_fixture->projectFile(QStringLiteral("Export/reports"))));
    QVERIFY(QFile::exists(m_fixture->projectFile(QStringLiteral("Export/README"))));
    QVERIFY(QFile::exists(m_fixture->projectFile(QStringLiteral("Export/.hidden.log"))));
    QVERIFY(QFile::exists(m_fixture->projectFile(QStringLiteral("Export/keep.d"))));
}

void ExecutionPageTest::cleaningNeverFollowsLinksOut()
{
    QTemporaryDir outside;
    QVERIFY(touch(outside.filePath(QStringLiteral("precious.txt"))));
    QVERIFY(QDir().mkpath(outside.filePath(QStringLiteral("nested"))));
    QVERIFY(touch(outside.filePath(QStringLiteral("nested/also.txt"))));

    // Export/reports is a link out of the project; inside a real reports
    // folder a further link leads out too.
    QVERIFY(QDir().mkpath(m_fixture->projectFile(QStringLiteral("Export"))));
    QVERIFY(QFile::link(outside.path(), m_fixture->projectFile(QStringLiteral("Export/reports"))));
    QVERIFY(QFile::link(outside.filePath(QStringLiteral("precious.txt")),
                        m_fixture->projectFile(QStringLiteral("Export/linked.txt"))));

    QTemporaryDir noEngine;
    m_fixture->useEngineFrom(noEngine.path());
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    QVERIFY(!QFileInfo(m_fixture->projectFile(QStringLiteral("Export/reports"))).isSymLink());
    QVERIFY(!QFileInfo(m_fixture->projectFile(QStringLiteral("Export/linked.txt"))).isSymLink());
    QVERIFY(QFile::exists(outside.filePath(QStringLiteral("precious.txt"))));
    QVERIFY(QFile::exists(outside.filePath(QStringLiteral("nested/also.txt"))));

    // A real reports folder holding a link out: the link goes, its target stays.
    QVERIFY(QDir().mkpath(m_fixture->projectFile(QStringLiteral("Export/reports"))));
    QVERIFY(QFile::link(outside.filePath(QStringLiteral("nested")),
                        m_fixture->projectFile(QStringLiteral("Export/reports/nested"))));
    m_fixture->window->back();
    m_fixture->window->next();
    QVERIFY(!QFile::exists(m_fixture->projectFile(QStringLiteral("Export/reports"))));
    QVERIFY(QFile::exists(outside.filePath(QStringLiteral("nested/also.txt"))));

    // The whole Export folder a link out of the project: nothing in it is removed.
    QVERIFY(QDir(m_fixture->projectFile(QStringLiteral("Export"))).removeRecursively());
    QVERIFY(QFile::link(outside.path(), m_fixture->projectFile(QStringLiteral("Export"))));
    QVERIFY(touch(outside.filePath(QStringLiteral("result.log"))));
    m_fixture->window->back();
    m_fixture->window->next();
    QVERIFY(QFile::exists(outside.filePath(QStringLiteral("result.log"))));
    QVERIFY(QFile::exists(outside.filePath(QStringLiteral("precious.txt"))));
}

// An INI file that cannot be written: no engine is started, nothing else
// is written, and the person can go back.
void ExecutionPageTest::engineOptionsFileUnwritableBeforeRun()
{
    QVERIFY(m_fixture->walkTo(BasePage::SummaryPageId));
    QVERIFY(m_fixture->answers.messages.isEmpty());
    const QString ini = m_fixture->projectFile(QStringLiteral("dunmere_wzd.ini"));
    QVERIFY(QFile::remove(ini) && QDir().mkpath(ini));

    m_fixture->window->next();
    QCOMPARE(m_fixture->window->currentId(), int(BasePage::ExecutionPageId));
    QCOMPARE(page()->getStateStr(), ExecutionPage::kStateNotStarted);
    QCOMPARE(m_fixture->answers.messages.size(), 1);
    QCOMPARE(m_fixture->answers.messages.first().icon, QMessageBox::Critical);
    QVERIFY(m_fixture->answers.messages.first().text.contains(QLatin1String("INI file")));
    QVERIFY(log().contains(QLatin1String("INI file")));
    QVERIFY(!log().contains(QLatin1String("Process started.")));
    QVERIFY(m_fixture->window->getTaskStatusList().isEmpty());
    QVERIFY(QFileInfo(ini).isDir());
    QVERIFY(page()->isComplete());
    QVERIFY(shown(*m_fixture->window, QWizard::BackButton));
}

// The refusal names the directory once and then the system's reason; a
// reason that carried the INI file's path would name the directory again.
void ExecutionPageTest::refusalNamesProjectDirectoryOnce()
{
    QVERIFY(m_fixture->walkTo(BasePage::SummaryPageId));
    const QString projectDir = QDir::toNativeSeparators(m_fixture->project.path());
    const QString ini = m_fixture->projectFile(QStringLiteral("dunmere_wzd.ini"));
    QVERIFY(QFile::remove(ini) && QDir().mkpath(ini));

    m_fixture->window->next();
    QCOMPARE(page()->getStateStr(), ExecutionPage::kStateNotStarted);
    QCOMPARE(m_fixture->answers.messages.size(), 1);
    const QString text = m_fixture->answers.messages.first().text;
    QVERIFY2(text.count(projectDir) == 1, qPrintable(text));
    QVERIFY2(text.endsWith(QLatin1Char('\n') + HolliskTest::systemReason(EISDIR)), qPrintable(text));
    // The log shows the same text.
    QVERIFY2(log().count(projectDir) == 1, qPrintable(log()));
}

void ExecutionPageTest::exportFolderUnwritable_data()
{
    QTest::addColumn<bool>("plainFile");
    // A plain file stops everyone; permissions stop all but root.
    QTest::newRow("plain file in its place") << true;
    QTest::newRow("read-only folder") << false;
}

void ExecutionPageTest::exportFolderUnwritable()
{
    QFETCH(bool, plainFile);
    const QString exportPath = m_fixture->projectFile(QStringLiteral("Export"));
    if (plainFile) {
        QVERIFY(touch(exportPath));
    } else {
        // Root ignores file modes: this row runs again as a user they bind.
        if (HolliskTest::needsUnprivilegedRerun()) {
            const HolliskTest::ChildRun run = HolliskTest::rerunUnprivileged(
                QString::fromLatin1(QTest::currentTestFunction()), QString::fromLatin1(QTest::currentDataTag()));
            if (!run.whyNot.isEmpty())
                QSKIP(qPrintable(run.whyNot));
            QVERIFY2(run.exitCode == 0, qPrintable(run.output));
            return;
        }
        QVERIFY(QDir().mkpath(exportPath));
        QVERIFY(touch(exportPath + QStringLiteral("/old.log")));
        QVERIFY(QFile::setPermissions(exportPath, QFile::ReadOwner | QFile::ExeOwner));
    }
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    if (plainFile) {
        // Nothing to empty: the engine runs and tells it cannot write.
        QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateFinished, kRunTimeoutMs);
        QVERIFY(log().contains(QLatin1String("ERROR: cannot write the report")));
        QVERIFY(page()->isComplete());
        QVERIFY(QFileInfo(exportPath).isFile());
        return;
    }
    // What could not be removed is left alone, named with the reason, and
    // the engine is not started.
    QCOMPARE(page()->getStateStr(), ExecutionPage::kStateNotStarted);
    QVERIFY(m_fixture->window->getTaskStatusList().isEmpty());
    QCOMPARE(m_fixture->answers.messages.size(), 1);
    const QString told = m_fixture->answers.messages.first().text;
    QVERIFY2(told.contains(QStringLiteral("\"%1/old.log\" could not be removed (%2)")
                               .arg(exportPath, HolliskTest::systemReason(EACCES))),
             qPrintable(told));
    QVERIFY(log().contains(exportPath + QStringLiteral("/old.log")));
    QVERIFY(!log().contains(QLatin1String("Process started.")));
    QVERIFY(page()->isComplete());
    QVERIFY(shown(*m_fixture->window, QWizard::BackButton));
    QVERIFY(QFile::exists(exportPath + QStringLiteral("/old.log")));
    QFile::setPermissions(exportPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void ExecutionPageTest::emptyStatusListIsIncomplete()
{
    // Before any run the runner has no task.
    page()->backButton->setEnabled(true);
    QVERIFY(!page()->isComplete());
    QVERIFY(page()->backButton->isEnabled());
    page()->backButton->setEnabled(false);
    QVERIFY(!page()->isComplete());
    QVERIFY(!page()->backButton->isEnabled());
}

// Lines longer than the view shows are cut, with a note of what is left out
// (in characters, a pair of UTF-16 halves being one); the log file keeps the
// output whole, and "Total:" items inside or after long lines still count.
// In the expected view, "#N" stands for the note on N characters.
void ExecutionPageTest::longLinesAreCutInTheView_data()
{
    const qsizetype max = OutputLineLimiter::kMaxShownLength;
    const QString a = QString(max, QLatin1Char('a'));
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QStringList>("view");
    QTest::addColumn<QString>("summary");
    QTest::newRow("line of the limit is whole") << QStringList{a + "\nnext\n"} << QStringList{a + "\nnext\n"} << "";
    QTest::newRow("one more is cut") << QStringList{a + "b\nnext"} << QStringList{a, "#1", "\nnext"} << "";
    QTest::newRow("cut line goes on over pieces")
        << QStringList{a.left(3000), a, a + "\nafter"} << QStringList{a, "#7000", "\nafter"} << "";
    QTest::newRow("still open at the end of the output") << QStringList{a, "bbbbb"} << QStringList{a, "#5"} << "";
    QTest::newRow("two cut lines in one piece")
        << QStringList{a + "bb\n" + a + "ccc\nshort"} << QStringList{a, "#2", "\n" + a, "#3", "\nshort"} << "";
    QTest::newRow("a return ends a line too")
        << QStringList{a + "bb\r" + a + "\r\n"} << QStringList{a, "#2", "\n" + a + "\n"} << "";
    QTest::newRow("a CRLF parted between pieces ends one line")
        << QStringList{"one\r", "\ntwo\r", "\n", "\r\rthree"} << QStringList{"one\ntwo\n\n\nthree"} << "";
    QTest::newRow("no character parted at the cut") << QStringList{a.left(max - 1) + QStringLiteral("\U0001F600b\n")}
                                                    << QStringList{a.left(max - 1), "#2", "\n"} << "";
    QTest::newRow("totals inside and after a cut line")
        << QStringList{a + "Total: 3 table(s), and on", "Total: 2 vi", "ew(s),\nTotal: 1 index(s),\n"}
        << QStringList{a, "#42", "\nTotal: 1 index(s),\n"} << "3 table(s), 2 view(s), 1 index(s)";
}

void ExecutionPageTest::longLinesAreCutInTheView()
{
    QFETCH(QStringList, pieces);
    QFETCH(QStringList, view);
    QFETCH(QString, summary);
    QTemporaryDir noEngine;
    m_fixture->useEngineFrom(noEngine.path());
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    const QString before = log();
    for (const QString& piece : pieces)
        feed(piece);

    // The output starts on a line of its own after the page's notes.
    QString expected = QStringLiteral("\n");
    for (const QString& part : view)
        expected += part.startsWith(QLatin1Char('#')) ? cutNote(part.mid(1).toLongLong()) : part;
    const QString shown = log().mid(before.size());
    QVERIFY2(shown == expected, qPrintable(shown.right(200)));
    QCOMPARE(page()->getTotalSummary(), summary);
    // The run's output file holds every piece, uncut.
    QVERIFY(readAll(outputLogPath()).endsWith(pieces.join(QString())));
}

// One line of 6 MB from the engine: the view stays short, the file keeps the
// line, and the summary and progress after it still arrive.
void ExecutionPageTest::longLineOfTheEngine()
{
    constexpr qsizetype kDigits = 6000000;
    StandinModeGuard mode("long-line:" + QByteArray::number(kDigits));
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateFinished, kRunTimeoutMs);

    const QString line = QStringLiteral("long line: ") + digits(kDigits);
    const qsizetype shownLength = OutputLineLimiter::kMaxShownLength;
    QVERIFY2(log().contains(line.left(shownLength) + cutNote(line.size() - shownLength) + QLatin1Char('\n')),
             qPrintable(log().left(300)));
    QVERIFY2(log().size() < 3 * shownLength, qPrintable(QString::number(log().size())));
    QVERIFY(log().contains(QLatin1String("Assessment finished.")));
    QVERIFY(readAll(outputLogPath()).contains(line + QLatin1Char('\n')));
    QCOMPARE(page()->getTotalSummary(), QStringLiteral("2 table(s), 1 view(s)"));
    QProgressBar* bar = page()->progressBar->progressBar;
    QTRY_COMPARE(bar->value(), bar->maximum());
}

// Terminate, pressed through the event loop while the engine writes a line
// without end, stops the run; the line flowed on until then.
void ExecutionPageTest::terminateDuringAnEndlessLine()
{
    StandinModeGuard mode("long-line:endless");
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    const QFileInfo output(outputLogPath());
    constexpr qint64 kFlowed = 16 * 1024 * 1024;
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(outputLogPath()).size() > kFlowed, kRunTimeoutMs);
    QCOMPARE(page()->getStateStr(), ExecutionPage::kStateStarted);
    QVERIFY2(log().size() < 3 * OutputLineLimiter::kMaxShownLength, qPrintable(QString::number(log().size())));

    QTimer::singleShot(0, page()->terminateButton,
                       [this] { QTest::mouseClick(page()->terminateButton, Qt::LeftButton); });
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateTerminated, kRunTimeoutMs);
    QCOMPARE(m_fixture->window->getTaskStatusList().first().state, YvQtTasks::TaskState::Terminated);
    QVERIFY2(log().endsWith(QLatin1String("Process terminated by user.")), qPrintable(log().right(300)));
    QVERIFY(page()->isComplete());
    const qint64 kept = QFileInfo(outputLogPath()).size();
    QTest::qWait(300);
    QCOMPARE(QFileInfo(outputLogPath()).size(), kept);
}

// Far more lines than the view lays out in one turn of the event loop, given
// as one piece: the window answers meanwhile, and the view ends up holding
// all the output as it came (the run's file keeps it), the engine's later
// output after it, and the note of the end last. Output after Terminate is
// kept in the file only.
void ExecutionPageTest::manyLinesShownWholeAndInOrder_data()
{
    QTest::addColumn<bool>("terminate");
    QTest::newRow("the run ends") << false;
    QTest::newRow("Terminate") << true;
}

void ExecutionPageTest::manyLinesShownWholeAndInOrder()
{
    QFETCH(bool, terminate);
    StandinModeGuard mode(terminate ? "hang" : "");
    QString lines;
    for (int i = 1; i <= 30000; ++i)
        lines += QStringLiteral("Assessing object %1 of 30000: Ok.\n").arg(i);
    const QString afterTheEnd = QStringLiteral("written before the engine was killed\n");

    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    if (terminate)
        QTRY_VERIFY_WITH_TIMEOUT(readAll(outputLogPath()).contains(QLatin1String("waiting until killed")),
                                 kRunTimeoutMs);
    feed(lines);
    bool behindAtTheClick = false;
    if (terminate) {
        QTimer::singleShot(0, page()->terminateButton, [&] {
            behindAtTheClick = page()->viewIsBehind();
            QTest::mouseClick(page()->terminateButton, Qt::LeftButton);
            feed(afterTheEnd);
        });
        QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateTerminated, kRunTimeoutMs);
        QVERIFY2(behindAtTheClick, "the click came after the view had caught up");
    }
    QTRY_VERIFY_WITH_TIMEOUT(page()->getStateStr() != ExecutionPage::kStateStarted, kRunTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!page()->viewIsBehind(), kRunTimeoutMs);

    QString output = readAll(outputLogPath());
    QVERIFY(output.contains(lines));
    if (terminate) {
        QVERIFY(output.endsWith(afterTheEnd));
        output.chop(afterTheEnd.size());
    } else {
        // The engine's own output came while the lines were still being shown.
        QVERIFY2(output.indexOf(lines) < output.indexOf(QLatin1String("Assessment finished.")),
                 qPrintable(output.left(300)));
    }
    const qsizetype outputAt = log().indexOf(output);
    QVERIFY2(outputAt > log().indexOf(QLatin1String("Process started.")), qPrintable(log().right(300)));
    const QString note =
        terminate ? QStringLiteral("Process terminated by user.") : QStringLiteral("Process finished.");
    QCOMPARE(log().mid(outputAt + output.size()).trimmed(), note);
    QScrollBar* bar = page()->logWindow->verticalScrollBar();
    QCOMPARE(bar->value(), bar->maximum());
}

// The document as the page's writer of output leaves it, for steps of output
// ("out:"), the page's own notes ("note:") and output that came too fast to
// be shown ("drop:"). In the expected text "#N" is the note on a line cut by
// N characters, "@N" the note on N lines left out.
void ExecutionPageTest::linesAroundNotesAndLeftOut_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("output after a note starts its line")
        << QStringList{"note:Process started.", "out:engine\n"} << QStringList{"Process started.\nengine\n"};
    QTest::newRow("a note after an unfinished line, then its rest")
        << QStringList{"out:abc", "note:Note", "out:def\n"} << QStringList{"abc\nNote\ndef\n"};
    QTest::newRow("a CRLF parted between pieces")
        << QStringList{"out:one\r", "out:\ntwo\r", "out:\n", "out:\r\rthree"} << QStringList{"one\ntwo\n\n\nthree"};
    QTest::newRow("a CRLF parted by a note")
        << QStringList{"out:abc\r", "note:Note", "out:\ndef"} << QStringList{"abc\n\nNote\ndef"};
    QTest::newRow("whole lines left out")
        << QStringList{"out:first\n", "drop:x\ny\r\nz\n", "out:last\n"} << QStringList{"first\n", "@3", "\nlast\n"};
    QTest::newRow("left out twice, counted once")
        << QStringList{"out:first\n", "drop:x\n", "drop:y\nz\n", "out:last"} << QStringList{"first\n", "@3", "\nlast"};
    QTest::newRow("the rest of a shown line left out")
        << QStringList{"out:abc", "drop:def\nghi\n", "out:jkl"} << QStringList{"abc", "#3", "\n", "@1", "\njkl"};
    QTest::newRow("left out up to half a line, its rest too")
        << QStringList{"out:a\n", "drop:b\nc", "out:c2\nd"} << QStringList{"a\n", "@2", "\nd"};
    QTest::newRow("left out within a long line")
        << QStringList{"out:abc", "drop:defg", "out:hi\nnext"} << QStringList{"abc", "#6", "\nnext"};
}

void ExecutionPageTest::linesAroundNotesAndLeftOut()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    const QString file = QStringLiteral("/logs/out.log");
    QTextDocument document;
    OutputLineLimiter limiter(&document);
    limiter.setFullOutputFile(file);
    for (const QString& step : steps) {
        const QString text = step.mid(step.indexOf(QLatin1Char(':')) + 1);
        if (step.startsWith(QLatin1String("out:"))) {
            limiter.append(text);
        } else if (step.startsWith(QLatin1String("drop:"))) {
            limiter.leaveOut(text);
        } else {
            QTextCursor cursor(&document);
            cursor.movePosition(QTextCursor::End);
            if (!document.isEmpty())
                cursor.insertBlock();
            cursor.insertText(text);
            limiter.endLine();
        }
    }
    QString view;
    for (const QString& part : expected) {
        if (part.startsWith(QLatin1Char('#')))
            view += QStringLiteral("… (%1 more character(s) in %2)").arg(part.mid(1), file);
        else if (part.startsWith(QLatin1Char('@')))
            view += QStringLiteral("… %1 line(s) left out here, as they came faster than they can be shown; the "
                                   "engine's whole output is in %2.")
                        .arg(part.mid(1), file);
        else
            view += part;
    }
    QCOMPARE(document.toPlainText(), view);
}

// Many more lines than the view keeps, from the engine as fast as it can:
// the view holds a bounded part, the last lines and a note that names the
// file with all of them; the file has every line.
void ExecutionPageTest::manyLinesKeepTheViewBounded()
{
    constexpr int kLines = 300000;
    StandinModeGuard mode("many-lines:" + QByteArray::number(kLines));
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateFinished, kRunTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!page()->viewIsBehind(), kRunTimeoutMs);

    QVERIFY2(page()->logWindow->document()->blockCount() < 40000,
             qPrintable(QString::number(page()->logWindow->document()->blockCount())));
    const QString view = log();
    QVERIFY(view.startsWith(QLatin1String("Command line:")));
    QVERIFY(view.contains(QStringLiteral("trace line %1\n").arg(kLines)));
    QVERIFY2(view.contains(QDir::toNativeSeparators(outputLogPath()) + QLatin1Char('.')), qPrintable(view.left(2000)));
    QVERIFY(view.contains(QLatin1String("Assessment finished.")));
    QVERIFY(view.endsWith(QLatin1String("Process finished.")));
    QCOMPARE(page()->getTotalSummary(), QStringLiteral("2 table(s), 1 view(s)"));
    const QString output = readAll(outputLogPath());
    QVERIFY(output.startsWith(QLatin1String("trace line 1\ntrace line 2\n")));
    QCOMPARE(output.count(QLatin1String("trace line ")), kLines);
}

// Terminate during short lines without end: the engine goes at once, and
// the view has caught up soon after.
void ExecutionPageTest::terminateDuringEndlessOutput()
{
    constexpr int kGoneWithinMs = 5000;
    StandinModeGuard mode("many-lines:endless");
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(outputLogPath()).size() > 32 * 1024 * 1024, kRunTimeoutMs);
    const qint64 engine = runningStandin();
    QVERIFY(engine != 0);

    QElapsedTimer sinceClick;
    QTimer::singleShot(0, page()->terminateButton, [&] {
        sinceClick.start();
        QTest::mouseClick(page()->terminateButton, Qt::LeftButton);
    });
    QTRY_VERIFY_WITH_TIMEOUT(sinceClick.isValid(), kRunTimeoutMs);
    QVERIFY(waitUntilEnded(engine, kRunTimeoutMs));
    QVERIFY2(sinceClick.elapsed() < kGoneWithinMs, qPrintable(QString::number(sinceClick.elapsed())));
    QCOMPARE(page()->getStateStr(), ExecutionPage::kStateTerminated);
    QTRY_VERIFY_WITH_TIMEOUT(!page()->viewIsBehind(), kRunTimeoutMs);
    QVERIFY2(sinceClick.elapsed() < kGoneWithinMs, qPrintable(QString::number(sinceClick.elapsed())));
    QVERIFY2(log().endsWith(QLatin1String("Process terminated by user.")), qPrintable(log().right(300)));
    QVERIFY(page()->isComplete());
}

// The file for the whole output cannot be opened (a folder in its place), or
// a write to it fails (past the file-size limit, in a child process): the
// view tells it once, with the system's reason, and goes on.
void ExecutionPageTest::outputLogFailuresAreTold_data()
{
    QTest::addColumn<bool>("openFails");
    QTest::newRow("open fails") << true;
    QTest::newRow("a write fails") << false;
}

void ExecutionPageTest::outputLogFailuresAreTold()
{
    QFETCH(bool, openFails);
    if (!openFails && !HolliskTest::isChildRun()) {
        const HolliskTest::ChildRun run = HolliskTest::rerunInChild(QString::fromLatin1(QTest::currentTestFunction()),
                                                                    QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        return;
    }
    if (openFails)
        QVERIFY(QDir().mkpath(outputLogPath()));
    QTemporaryDir noEngine;
    m_fixture->useEngineFrom(noEngine.path());
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    const QString path = QDir::toNativeSeparators(outputLogPath());
    const QString told = openFails ? QStringLiteral("The file %1 for the engine's whole output could not be opened "
                                                    "(%2); long lines are shown cut and are not kept whole.")
                                         .arg(path, HolliskTest::systemReason(EISDIR))
                                   : QStringLiteral("The engine's output could not be written to %1 (%2); from here "
                                                    "on long lines are kept only as shown.")
                                         .arg(path, HolliskTest::systemReason(EFBIG));
    constexpr qint64 kLimit = 4096;
    if (!openFails)
        QVERIFY(HolliskTest::limitFileSize(kLimit));
    const QString line = QString(OutputLineLimiter::kMaxShownLength + 10, QLatin1Char('x')) + QLatin1Char('\n');
    for (int i = 0; i < 3; ++i)
        feed(line);
    QCOMPARE(log().count(told), 1);
    // The notes no longer name a file that does not have the output.
    QVERIFY2(log().endsWith(QStringLiteral("… (10 more character(s) not shown)\n")), qPrintable(log().right(300)));
    if (!openFails)
        QCOMPARE(QFileInfo(outputLogPath()).size(), kLimit);
}

// A link in the way of the clean-up is removed itself at most, never
// followed: in place of Export, of Export/reports or of a folder inside it,
// leading out of the project or to another folder inside it.
void ExecutionPageTest::cleaningFollowsNoLink_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("targetInProject");
    QTest::addColumn<bool>("linkStays");
    for (bool inside : {false, true}) {
        const char* where = inside ? ", to a folder of the project" : ", out of the project";
        QTest::addRow("Export%s", where) << "Export" << inside << true;
        QTest::addRow("reports%s", where) << "Export/reports" << inside << false;
        QTest::addRow("deeper folder%s", where) << "Export/reports/html/deep" << inside << false;
    }
}

void ExecutionPageTest::cleaningFollowsNoLink()
{
    QFETCH(QString, link);
    QFETCH(bool, targetInProject);
    QFETCH(bool, linkStays);
    QTemporaryDir outside;
    const QString target =
        targetInProject ? m_fixture->projectFile(QStringLiteral("kept")) : outside.filePath(QStringLiteral("kept"));
    QVERIFY(QDir().mkpath(target + QStringLiteral("/reports/inner")));
    const QStringList precious{QStringLiteral("a.log"), QStringLiteral("reports/b.html"),
                               QStringLiteral("reports/inner/c.txt")};
    for (const QString& file : precious)
        QVERIFY(touch(target + QLatin1Char('/') + file));
    QVERIFY(QDir().mkpath(QFileInfo(m_fixture->projectFile(link)).path()));
    QVERIFY(QFile::link(target, m_fixture->projectFile(link)));

    QTemporaryDir noEngine;
    m_fixture->useEngineFrom(noEngine.path());
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    QVERIFY2(m_fixture->answers.messages.isEmpty(), qPrintable(m_fixture->answers.messages.value(0).text));
    for (const QString& file : precious)
        QVERIFY2(QFile::exists(target + QLatin1Char('/') + file), qPrintable(file));
    QCOMPARE(QFileInfo(m_fixture->projectFile(link)).isSymLink(), linkStays);
    if (!linkStays)
        QVERIFY(!QFile::exists(m_fixture->projectFile(QStringLiteral("Export/reports"))));
}

// A chain of 10,000 folders left in Export/reports goes with a file limit of
// 64, and the memory it takes stays small: the walk keeps neither a folder
// open nor a path per level.
void ExecutionPageTest::deepChainUnderALowFileLimit()
{
    constexpr int kDepth = 10000;
    [[maybe_unused]] constexpr qint64 kMemoryBoundKb = 32 * 1024;
    const QString reports = m_fixture->projectFile(QStringLiteral("Export/reports"));
    QVERIFY(HolliskTest::makeFolderChain(reports, kDepth));
    QTemporaryDir noEngine;
    m_fixture->useEngineFrom(noEngine.path());
    QVERIFY(m_fixture->walkTo(BasePage::SummaryPageId));

    rlimit before{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &before), 0);
    rlimit lowered = before;
    lowered.rlim_cur = 64;
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    auto restore = qScopeGuard([&] { ::setrlimit(RLIMIT_NOFILE, &before); });
    QVERIFY(HolliskTest::resetMemoryPeak());
    const qint64 residentKb = HolliskTest::statusKb("VmRSS");
    m_fixture->window->next();
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateNotStarted, 4 * kRunTimeoutMs);
    const qint64 grownKb = HolliskTest::statusKb("VmHWM") - residentKb;
    restore.dismiss();
    ::setrlimit(RLIMIT_NOFILE, &before);

    QVERIFY2(m_fixture->answers.messages.isEmpty(), qPrintable(m_fixture->answers.messages.value(0).text));
    QVERIFY(!QFileInfo::exists(reports));
#ifndef __SANITIZE_ADDRESS__
    // The address sanitizer keeps freed memory back for a while: the peak then says nothing.
    QVERIFY2(grownKb < kMemoryBoundKb, qPrintable(QStringLiteral("%1 kB more at the peak").arg(grownKb)));
#else
    Q_UNUSED(grownKb);
#endif
}

// A clean-up that lasts goes on while the window answers: the event loop
// turns while the folder is still there. Terminate stops it before the engine
// starts, and the next Execute finishes it; closing the window stops it too.
void ExecutionPageTest::windowAnswersDuringALongCleanup_data()
{
    QTest::addColumn<QString>("stop");
    QTest::newRow("to its end") << QString();
    QTest::newRow("Terminate") << "Terminate";
    QTest::newRow("Cancel, No") << "Cancel";
}

void ExecutionPageTest::windowAnswersDuringALongCleanup()
{
    QFETCH(QString, stop);
    constexpr double kStallBoundMs = 500;
    const QString reports = m_fixture->projectFile(QStringLiteral("Export/reports"));
    QVERIFY(HolliskTest::makeWideFolder(reports, 20, 1000));
    QVERIFY(HolliskTest::makeFolderChain(reports + QStringLiteral("/deep"), 2000));
    QTemporaryDir noEngine;
    m_fixture->useEngineFrom(noEngine.path());
    QVERIFY(m_fixture->walkTo(BasePage::SummaryPageId));

    bool thereAtTheFirstTurn = false;
    QTimer::singleShot(0, page(), [&] {
        thereAtTheFirstTurn = QFileInfo::exists(reports);
        QVERIFY(!page()->isComplete());
        if (stop == QLatin1String("Terminate")) {
            QTest::mouseClick(page()->terminateButton, Qt::LeftButton);
        } else if (stop == QLatin1String("Cancel")) {
            m_fixture->answers.onDialog = [](QDialog& dialog) {
                auto* box = qobject_cast<QMessageBox*>(&dialog);
                for (QAbstractButton* button : box ? box->buttons() : QList<QAbstractButton*>()) {
                    if (button->text() == QLatin1String("No"))
                        button->click();
                }
                return dialog.result();
            };
            m_fixture->window->reject();
        }
    });
    HolliskTest::LoopStallMeter meter;
    meter.start();
    m_fixture->window->next();
    if (stop == QLatin1String("Cancel")) {
        QTRY_VERIFY_WITH_TIMEOUT(!m_fixture->window->isVisible(), kRunTimeoutMs);
        QVERIFY(thereAtTheFirstTurn);
        QVERIFY(!page()->isCleaning());
        const QStringList left = QDir(reports).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QTest::qWait(100);
        QCOMPARE(QDir(reports).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), left);
        QVERIFY(m_fixture->window->getTaskStatusList().isEmpty());
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateNotStarted, 4 * kRunTimeoutMs);
    const double stallMs = meter.stop();
    QVERIFY(thereAtTheFirstTurn);
    QVERIFY2(stallMs < kStallBoundMs, qPrintable(QStringLiteral("the window waited %1 ms").arg(stallMs)));
    QVERIFY(m_fixture->answers.messages.isEmpty());
    QVERIFY(page()->isComplete());
    if (stop.isEmpty()) {
        QVERIFY(!QFileInfo::exists(reports));
        QVERIFY(log().contains(QLatin1String("can't be started")));
        return;
    }
    QVERIFY2(log().endsWith(QLatin1String("the assessment was not started.")), qPrintable(log()));
    QVERIFY(m_fixture->window->getTaskStatusList().isEmpty());
    QVERIFY(QFileInfo::exists(reports));
    QVERIFY(shown(*m_fixture->window, QWizard::BackButton));

    m_fixture->window->back();
    m_fixture->window->next();
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QLatin1String("can't be started")), 4 * kRunTimeoutMs);
    QVERIFY(!QFileInfo::exists(reports));
}

// The folder being emptied is moved out of the project between two slices,
// a link to where it went left in its place or not: the walk never goes up
// into the folder it was moved to, and removes the link itself.
void ExecutionPageTest::folderMovedOutDuringTheCleanup_data()
{
    QTest::addColumn<bool>("linkInItsPlace");
    QTest::newRow("moved out") << false;
    QTest::newRow("moved out, a link in its place") << true;
}

void ExecutionPageTest::folderMovedOutDuringTheCleanup()
{
    QFETCH(bool, linkInItsPlace);
    const QString reports = m_fixture->projectFile(QStringLiteral("Export/reports"));
    QVERIFY(HolliskTest::makeFolderChain(reports, 10000));
    QTemporaryDir outside(m_fixture->projectFile(QStringLiteral("../outside-XXXXXX")));
    QVERIFY(outside.isValid());
    QVERIFY(touch(outside.filePath(QStringLiteral("keep.txt"))));
    QTemporaryDir noEngine;
    m_fixture->useEngineFrom(noEngine.path());
    QVERIFY(m_fixture->walkTo(BasePage::SummaryPageId));

    bool moved = false;
    QTimer::singleShot(0, page(), [&] {
        const QString top = reports + QStringLiteral("/d");
        moved = QFile::rename(top, outside.filePath(QStringLiteral("moved")));
        if (linkInItsPlace)
            QVERIFY(QFile::link(outside.path(), top));
    });
    m_fixture->window->next();
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateNotStarted, 4 * kRunTimeoutMs);
    QVERIFY2(moved, "the clean-up was over before the first turn of the event loop");
    QVERIFY2(m_fixture->answers.messages.isEmpty(), qPrintable(m_fixture->answers.messages.value(0).text));
    QVERIFY(QFile::exists(outside.filePath(QStringLiteral("keep.txt"))));
    QVERIFY(QFileInfo(outside.filePath(QStringLiteral("moved"))).isDir());
    QVERIFY(!QFileInfo::exists(reports));
}

QTEST_MAIN(ExecutionPageTest)
#include "executionpage_test.moc"
