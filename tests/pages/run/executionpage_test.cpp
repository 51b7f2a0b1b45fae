// The execution page in the real window: cleaning the output folder, starting
// the engine stand-in, its log, "Total:" summary, state text and buttons, and
// the runs that cannot start, crash, print bad bytes or are terminated.

#include "dbinfo/utf8environment.h"
#include "execution/executionwatcherqobject.h"
#include "execution/progressbaranimated.h"
#include "failingfilesystem.h"
#include "pages/executionpage.h"
#include "pages/outputlinelimiter.h"
#include "pagetestsupport.h"
#include "tests/execution/runtestsupport.h"
#include "tests/execution/standin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>

#include <cerrno>
#include <csignal>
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
    void projectDirectoryDeletedBeforeRun();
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
    void cleaningFollowsNoLink_data();
    void cleaningFollowsNoLink();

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
        page()->onStdoutFeeded(piece);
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
    // The runner's error line follows the command text directly; the message
    // names the engine the runner really tried.
    QVERIFY2(log().contains(command + QStringLiteral("ERROR: Unable to start process.")), qPrintable(log()));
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

// The engine's own children go with it: on Terminate, and when the user
// closes the wizard during a run (Cancel, then No to saving), after which the
// program ends and the window is destroyed.
void ExecutionPageTest::endingTheRunEndsTheEnginesChildren_data()
{
    QTest::addColumn<bool>("closeWizard");
    QTest::newRow("Terminate") << false;
    QTest::newRow("Cancel, No") << true;
}

void ExecutionPageTest::endingTheRunEndsTheEnginesChildren()
{
    QFETCH(bool, closeWizard);
    StandinModeGuard mode("spawn-child");
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    SpawnedProcesses spawned;
    QTRY_VERIFY_WITH_TIMEOUT((spawned = SpawnedProcesses::fromOutput(log())).child != 0, kRunTimeoutMs);
    QVERIFY(processRuns(spawned.engine));
    QVERIFY(processRuns(spawned.child));

    if (closeWizard) {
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
    } else {
        QTest::mouseClick(page()->terminateButton, Qt::LeftButton);
        QCOMPARE(page()->getStateStr(), ExecutionPage::kStateTerminated);
    }
    const bool engineEnded = waitUntilEnded(spawned.engine, kRunTimeoutMs);
    const bool childEnded = waitUntilEnded(spawned.child, kRunTimeoutMs);
    if (!childEnded)
        ::kill(pid_t(spawned.child), SIGKILL);
    QVERIFY(engineEnded);
    QVERIFY2(childEnded, qPrintable(QStringLiteral("the engine's child %1 lives on").arg(spawned.child)));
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

void ExecutionPageTest::projectDirectoryDeletedBeforeRun()
{
    QVERIFY(m_fixture->walkTo(BasePage::SummaryPageId));
    QVERIFY(m_fixture->answers.messages.isEmpty());
    QVERIFY(QDir(m_fixture->project.path()).removeRecursively());

    m_fixture->window->next();
    QCOMPARE(m_fixture->window->currentId(), int(BasePage::ExecutionPageId));
    QCOMPARE(page()->getStateStr(), ExecutionPage::kStateNotStarted);
    QCOMPARE(m_fixture->answers.messages.size(), 1);
    QCOMPARE(m_fixture->answers.messages.first().icon, QMessageBox::Critical);
    QVERIFY(m_fixture->answers.messages.first().text.contains(QLatin1String("INI file")));
    QVERIFY(log().contains(QLatin1String("INI file")));
    QVERIFY(!log().contains(QLatin1String("Process started.")));
    // No engine was started, and nothing was created in the vanished directory.
    QVERIFY(m_fixture->window->getTaskStatusList().isEmpty());
    QVERIFY(!QFile::exists(m_fixture->project.path()));
    // The user can go back.
    QVERIFY(page()->isComplete());
    QVERIFY(shown(*m_fixture->window, QWizard::BackButton));
}

// The refusal names the directory once and then the system's reason; a
// reason that carried the INI file's path would name the directory again.
void ExecutionPageTest::refusalNamesProjectDirectoryOnce()
{
    QVERIFY(m_fixture->walkTo(BasePage::SummaryPageId));
    const QString projectDir = QDir::toNativeSeparators(m_fixture->project.path());
    QVERIFY(QDir(projectDir).removeRecursively());

    m_fixture->window->next();
    QCOMPARE(page()->getStateStr(), ExecutionPage::kStateNotStarted);
    QCOMPARE(m_fixture->answers.messages.size(), 1);
    const QString text = m_fixture->answers.messages.first().text;
    QVERIFY2(text.count(projectDir) == 1, qPrintable(text));
    QVERIFY2(text.endsWith(QLatin1Char('\n') + HolliskTest::systemReason(ENOENT)), qPrintable(text));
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
        page()->onStdoutFeeded(piece);

    QString expected;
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
    page()->onStdoutFeeded(lines);
    bool behindAtTheClick = false;
    if (terminate) {
        QTimer::singleShot(0, page()->terminateButton, [&] {
            behindAtTheClick = page()->viewIsBehind();
            QTest::mouseClick(page()->terminateButton, Qt::LeftButton);
            page()->onStdoutFeeded(afterTheEnd);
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

QTEST_MAIN(ExecutionPageTest)
#include "executionpage_test.moc"
