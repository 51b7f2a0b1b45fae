// The reports folder Export/reports on a share whose server never answers
// (hungshare.h), and the engine's output file on a file system that stops
// taking writes (heldwrites.h): the window's thread makes none of the calls
// that wait, and says which path they wait for.
// - Mounted before Execute: the clean-up keeps and names it, the look at the
//   earlier report waits, the page says so after about 2 s, Terminate and
//   Back answer at once, an Execute after it waits behind the same call
//   without a thread more, and Cancel closes the window with no engine
//   started.
// - Mounted after the run, before Next: the Completing page comes at once,
//   says it looks at the report and then that the report could not be
//   looked at, naming the path; its buttons say the same.
// - Writes held: the output waiting for the file is bounded and the page
//   says it is no longer written; at the end the run is over without it.
// Rows that mount run in a mount namespace of their own (privatemounts.h),
// with openat2 and with it refused (openat2refusal.h), and skip with the
// reason where no FUSE mount can be made. A watch frees a window held by
// a call (the fault) after 10 s, so that the test fails instead of hanging.

#include "dbinfo/utf8environment.h"
#include "execution/qclickablelabel.h"
#include "executionpagetestbase.h"
#include "heldwrites.h"
#include "pages/outputlinelimiter.h"
#include "pages/reportpage.h"
#include "pages/runfiles.h"
#include "tests/execution/runtestsupport.h"
#include "tests/pages/cleanup/hungshare.h"
#include "tests/pages/cleanup/openat2refusal.h"
#include "tests/pages/cleanup/privatemounts.h"
#include "tests/support/urlcatcher.h"

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace {

// Told about 2 s after the wait began; later on a machine that is busy.
constexpr qint64 kToldAfterMs = 2000;
constexpr int kToldByMs = 10000;

int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Calls `free` when the window's event loop has not turned for 10 s: far
// beyond what a busy machine costs, far below a call that never returns.
class WindowWatch
{
public:
    explicit WindowWatch(std::function<void()> free)
        : m_free(std::move(free))
    {
        m_beat.setInterval(50);
        QObject::connect(&m_beat, &QTimer::timeout, &m_beat, [this] { ++m_beats; });
        m_beat.start();
        m_thread = std::thread([this] { watch(); });
    }
    ~WindowWatch()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_over = true;
        }
        m_overChanged.notify_all();
        m_thread.join();
    }
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    bool freedTheWindow() const { return m_freed; }

private:
    void watch()
    {
        using Clock = std::chrono::steady_clock;
        int seen = m_beats;
        Clock::time_point since = Clock::now();
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_overChanged.wait_for(lock, std::chrono::milliseconds(100), [this] { return m_over; })) {
            if (m_beats != seen) {
                seen = m_beats;
                since = Clock::now();
            } else if (!m_freed && Clock::now() - since > std::chrono::seconds(10)) {
                m_freed = true;
                m_free();
            }
        }
    }

    std::function<void()> m_free;
    QTimer m_beat;
    std::atomic<int> m_beats{0};
    std::atomic<bool> m_freed{false};
    std::mutex m_mutex;
    std::condition_variable m_overChanged;
    bool m_over = false;
    std::thread m_thread;
};

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// What a reader sees of a label that may break inside a path.
QString shownText(const QLabel* label)
{
    return QString(label->text()).remove(QChar(0x200B));
}

} // namespace

class HungReportsTest : public ExecutionPageTestBase
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private Q_SLOTS:
    void init()
    {
        if (HolliskTest::hasPrivateMounts() || !QByteArray(QTest::currentTestFunction()).startsWith("share"))
            setUpPage();
    }
    void cleanup()
    {
        HolliskTest::refuseOpenat2As(0);
        HolliskTest::releaseWrites();
        tearDownPageAndProject();
    }

    void shareAtReportsAtExecute_data() { openat2Rows(); }
    void shareAtReportsAtExecute();
    void shareHangsBeforeNext_data() { openat2Rows(); }
    void shareHangsBeforeNext();
    void outputLogThatStopsAnswering_data();
    void outputLogThatStopsAnswering();

private:
    static void openat2Rows()
    {
        QTest::addColumn<int>("refusal");
        QTest::newRow("openat2") << 0;
        QTest::newRow("openat2 refused") << 1;
        QTest::newRow("openat2 refused by a filter") << 2;
    }
    QString underWay() const { return native(page()->runFiles()->callUnderWay().path); }
    QString reportsPath() const { return m_fixture->projectFile(QStringLiteral("Export/reports")); }
    QString reportPath() const { return reportsPath() + QStringLiteral("/MigrationAssessment_Report.html"); }
};

void HungReportsTest::shareAtReportsAtExecute()
{
    QFETCH(int, refusal);
    HOLLISK_ROW_IN_PRIVATE_MOUNTS();
    const QString exportPath = m_fixture->projectFile(QStringLiteral("Export"));
    const QString report = native(reportPath());
    QVERIFY(QDir().mkpath(reportsPath()));
    QVERIFY(touch(exportPath + QStringLiteral("/old.log")));
    QVERIFY(m_fixture->walkTo(BasePage::SummaryPageId));
    HolliskTest::HungShare hung;
    const WindowWatch watch([&hung] { hung.end(); });
    const int threadsBefore = threadCount();
    QString whyNot;
    if (!hung.mount(reportsPath(), &whyNot))
        QSKIP(qPrintable(whyNot));
    HolliskTest::refuseOpenat2As(refusal);

    const QString kept = QStringLiteral("\"%1\" is another file system mounted in the output folder; it was left "
                                        "as it is.")
                             .arg(native(reportsPath()));
    const QString note = QStringLiteral("Waiting for the file system of \"%1\", which has not answered for 2 "
                                        "seconds. Terminate stops the wait.")
                             .arg(report);
    // Each Execute waits for the same call: the first one's look, which
    // never returns while the share is there.
    for (int execute = 0; execute < 3; ++execute) {
        QElapsedTimer clock;
        clock.start();
        m_fixture->window->next();
        const qint64 executeMs = clock.elapsed();
        QCOMPARE(m_fixture->window->currentId(), int(BasePage::ExecutionPageId));
        // The window's event loop turns while the look waits.
        bool turnedWhileWaiting = false;
        QTimer::singleShot(100, page(), [&] { turnedWhileWaiting = page()->isPreparingRun() && underWay() == report; });
        QTRY_VERIFY2_WITH_TIMEOUT(log().contains(note), qPrintable(log()), kToldByMs);
        const qint64 toldMs = clock.elapsed();
        QVERIFY2(toldMs >= kToldAfterMs, qPrintable(QString::number(toldMs)));
        QVERIFY(turnedWhileWaiting);
        QCOMPARE(log().count(note), 1);
        QVERIFY2(log().contains(kept), qPrintable(log()));
        QVERIFY(!QFileInfo::exists(exportPath + QStringLiteral("/old.log")));
        // The engine waits for the look, so that an earlier report is never taken for its own.
        QVERIFY(page()->isPreparingRun());
        QVERIFY2(!log().contains(QLatin1String("Command line:")), qPrintable(log()));
        QVERIFY(m_fixture->window->getTaskStatusList().isEmpty());
        // No thread more than the one that waits for the share.
        QVERIFY2(threadCount() <= threadsBefore + 1, qPrintable(QString::number(threadCount())));

        clock.restart();
        QTest::mouseClick(page()->terminateButton, Qt::LeftButton);
        const qint64 terminateMs = clock.elapsed();
        QCOMPARE(page()->getStateStr(), ExecutionPage::kStateNotStarted);
        QVERIFY2(log().endsWith(QLatin1String(
                     "Waiting for the file system was stopped by the user; the assessment was not started.")),
                 qPrintable(log()));
        QVERIFY(!page()->isPreparingRun());
        // Terminate waited for no call: the look is still under way.
        QCOMPARE(underWay(), report);
        QVERIFY(shown(*m_fixture->window, QWizard::BackButton));
        clock.restart();
        m_fixture->window->back();
        const qint64 backMs = clock.elapsed();
        QCOMPARE(m_fixture->window->currentId(), int(BasePage::SummaryPageId));
        qInfo("Execute %d: the page in %lld ms, the note after %lld ms; Terminate answered in %lld ms, Back in %lld ms",
              execute + 1, executeMs, toldMs, terminateMs, backMs);
    }

    // Cancel while the look waits closes the window at once, and the look
    // that answers afterwards starts no engine.
    m_fixture->window->next();
    QVERIFY(page()->isPreparingRun());
    QElapsedTimer clock;
    clock.start();
    cancelTheRun();
    qInfo("Cancel closed the window in %lld ms", clock.elapsed());
    QVERIFY(!m_fixture->window->isVisible());
    QCOMPARE(underWay(), report);
    QVERIFY(!watch.freedTheWindow());
    hung.end();
    QTRY_VERIFY_WITH_TIMEOUT(threadCount() <= threadsBefore, kRunTimeoutMs);
    QTRY_VERIFY(underWay().isEmpty());
    QCoreApplication::processEvents();
    QVERIFY(m_fixture->window->getTaskStatusList().isEmpty());
}

void HungReportsTest::shareHangsBeforeNext()
{
    QFETCH(int, refusal);
    HOLLISK_ROW_IN_PRIVATE_MOUNTS();
    HolliskTest::UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    const auto unsetHandler = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });
    const QString report = native(reportPath());
    HolliskTest::refuseOpenat2As(refusal);
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateFinished, kRunTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(page()->isComplete(), kRunTimeoutMs);
    HolliskTest::refuseOpenat2As(0);
    QVERIFY(QFileInfo(report).isFile());
    HolliskTest::HungShare hung;
    const WindowWatch watch([&hung] { hung.end(); });
    const int threadsBefore = threadCount();
    QString whyNot;
    if (!hung.mount(reportsPath(), &whyNot))
        QSKIP(qPrintable(whyNot));

    QElapsedTimer clock;
    clock.start();
    m_fixture->window->next();
    const qint64 nextMs = clock.elapsed();
    QCOMPARE(m_fixture->window->currentId(), int(BasePage::ReportPageId));
    ReportPage* completing = m_fixture->window->getReportPage();
    // The page came while its look at the report waits.
    QCOMPARE(shownText(completing->introLabel),
             QStringLiteral("The assessment process ended; its report %1 is being looked at ...").arg(report));
    QVERIFY(!completing->reportLookedAt());
    QCOMPARE(underWay(), report);
    QCOMPARE(completing->tableReportLink->text(), QStringLiteral("Not looked at yet"));
    QVERIFY(!completing->headerReportLink->text().contains(QLatin1String("<a ")));
    bool turnedWhileWaiting = false;
    QTimer::singleShot(100, completing, [&] { turnedWhileWaiting = !completing->reportLookedAt(); });

    const QString notLookedAt = QStringLiteral("The assessment process ended, but its report %1 could not be looked "
                                               "at: the file system of \"%1\" has not answered.")
                                    .arg(report);
    QTRY_VERIFY2_WITH_TIMEOUT(shownText(completing->introLabel) == notLookedAt,
                              qPrintable(shownText(completing->introLabel)), kToldByMs);
    const qint64 toldMs = clock.elapsed();
    QVERIFY2(toldMs >= kToldAfterMs, qPrintable(QString::number(toldMs)));
    QVERIFY(turnedWhileWaiting);
    QCOMPARE(completing->tableReportLink->text(), QStringLiteral("Not looked at yet"));

    // The buttons say the same, and hand nothing to the desktop.
    clock.restart();
    QTest::mouseClick(completing->openReportButton, Qt::LeftButton);
    const qint64 openMs = clock.elapsed();
    QTest::mouseClick(completing->showFolderButton, Qt::LeftButton);
    QCOMPARE(m_fixture->answers.messages.size(), 2);
    const QString buttonText = QStringLiteral("%1 could not be looked at: the file system of \"%2\" has not answered.");
    QCOMPARE(m_fixture->answers.messages.at(0).text, buttonText.arg(report, report));
    QCOMPARE(m_fixture->answers.messages.at(1).text, buttonText.arg(native(reportsPath()), report));
    QVERIFY(catcher.opened.isEmpty());
    QVERIFY(!completing->reportLookedAt());
    qInfo("Next: the Completing page in %lld ms, \"could not be looked at\" after %lld ms; Open report answered in "
          "%lld ms",
          nextMs, toldMs, openMs);

    // The share gone, the look answers with the system's reason.
    QVERIFY(!watch.freedTheWindow());
    hung.end();
    QTRY_VERIFY_WITH_TIMEOUT(completing->reportLookedAt(), kToldByMs);
    const QString read =
        QStringLiteral("The assessment process ended, but its report %1 could not be read: ").arg(report);
    QVERIFY2(shownText(completing->introLabel).startsWith(read), qPrintable(shownText(completing->introLabel)));
    QTRY_VERIFY_WITH_TIMEOUT(threadCount() <= threadsBefore, kRunTimeoutMs);
}

void HungReportsTest::outputLogThatStopsAnswering_data()
{
    QTest::addColumn<bool>("atTheEnd");
    QTest::newRow("while the engine writes") << false;
    QTest::newRow("at the end of the run") << true;
}

void HungReportsTest::outputLogThatStopsAnswering()
{
    QFETCH(bool, atTheEnd);
    const auto release = qScopeGuard([] { HolliskTest::releaseWrites(); });
    const WindowWatch watch([] { HolliskTest::releaseWrites(); });
    const QString note = QStringLiteral("The engine's output could not be written to %1 (its file system has not "
                                        "answered); from here on long lines are kept only as shown.")
                             .arg(native(outputLogPath()));
    StandinModeGuard mode(atTheEnd ? "hang" : "");
    QTemporaryDir noEngine;
    if (!atTheEnd)
        m_fixture->useEngineFrom(noEngine.path());
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    if (atTheEnd)
        QTRY_VERIFY_WITH_TIMEOUT(log().contains(QLatin1String("waiting until killed")), kRunTimeoutMs);
    QTRY_VERIFY(!page()->outputLogIsBehind());
    const qint64 before = QFileInfo(outputLogPath()).size();
    QVERIFY(HolliskTest::holdWritesTo(outputLogPath()));
    const QByteArray first("held line\n");
    page()->onEngineOutputRead(first);
    QTRY_COMPARE(HolliskTest::writesHeld(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(page()->runFiles()->callUnderWay().forMs >= kToldAfterMs, kToldByMs);
    QVERIFY(!log().contains(note));

    if (!atTheEnd) {
        // Output goes on while the write waits: what waits for the file is
        // bounded, the rest is not held for it.
        const QByteArray piece = QByteArray(1024 * 1024, 'x') + '\n';
        qint64 taken = first.size();
        int pieces = 0;
        while (!log().contains(note) && pieces < 100) {
            page()->onEngineOutputRead(piece);
            ++pieces;
            if (!log().contains(note))
                taken += piece.size();
        }
        QVERIFY2(pieces < 40, qPrintable(QString::number(pieces)));
        for (int i = 0; i < 40; ++i)
            page()->onEngineOutputRead(piece);
        QCOMPARE(log().count(note), 1);
        // The view's notes no longer name the file.
        feed(QString(OutputLineLimiter::kMaxShownLength + 10, QLatin1Char('y')) + QLatin1Char('\n'));
        QTRY_VERIFY(!page()->viewIsBehind());
        QVERIFY2(log().endsWith(QStringLiteral("… (10 more characters not shown)\n")), qPrintable(log().right(300)));
        QVERIFY(!watch.freedTheWindow());
        HolliskTest::releaseWrites();
        QTRY_VERIFY_WITH_TIMEOUT(!page()->outputLogIsBehind(), kRunTimeoutMs);
        // What was taken is written, in its order; nothing after the note.
        QTRY_COMPARE(QFileInfo(outputLogPath()).size(), before + taken);
        return;
    }

    // The engine ends while the write waits: the run is over all the same,
    // with the note, and Back answers.
    int heldWhenComplete = -1;
    connect(page(), &QWizardPage::completeChanged, this, [&] {
        if (heldWhenComplete < 0 && page()->isComplete())
            heldWhenComplete = HolliskTest::writesHeld();
    });
    QTest::mouseClick(page()->terminateButton, Qt::LeftButton);
    QCOMPARE(page()->getStateStr(), ExecutionPage::kStateTerminated);
    QTRY_VERIFY_WITH_TIMEOUT(page()->isComplete(), kRunTimeoutMs);
    QCOMPARE(heldWhenComplete, 1);
    QTRY_VERIFY(!page()->viewIsBehind());
    QVERIFY2(log().contains(note), qPrintable(log().right(600)));
    QVERIFY(page()->backButton->isEnabled());
    QVERIFY(!watch.freedTheWindow());
    HolliskTest::releaseWrites();
    QTRY_VERIFY_WITH_TIMEOUT(!page()->outputLogIsBehind(), kRunTimeoutMs);
    QTRY_VERIFY(readAll(outputLogPath()).endsWith(QString::fromLatin1(first)));
}

QTEST_MAIN(HungReportsTest)
#include "hungreports_test.moc"
