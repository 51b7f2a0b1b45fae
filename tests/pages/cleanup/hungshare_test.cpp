// A share whose server never answers, mounted in Export/ or as Export/
// itself (hungshare.h). Mounted in it, it is told without a call that
// reaches it, kept and named, the rest goes, and the engine starts. Each
// guard that keeps the clean-up from asking it has a row where it alone
// does: openat2 stopping at the mount (RESOLVE_NO_XDEV); where openat2 is
// refused, the mount table, with statx refused too (fstatat asks the share);
// and where the table cannot be read, statx's AT_STATX_DONT_SYNC with the
// share's own device (the folder is not entered). As
// Export/ itself, the clean-up waits for it: after about 2 s the page says
// for which path, Terminate answers at once, and an Execute after it waits
// for the stopped clean-up's call, told too, without a thread more for each.
// Each row runs in a mount namespace of its own (privatemounts.h) and skips
// with the reason where there is none, or no FUSE mount can be made.

#include "dbinfo/utf8environment.h"
#include "executionpagetestbase.h"
#include "hungshare.h"
#include "largefolders.h"
#include "mountidwithholding.h"
#include "openat2refusal.h"
#include "privatemounts.h"
#include "tests/support/loopstallmeter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <sys/mount.h>

namespace {

// The longest wait of the window's event loop a row allows: a wait for the
// share lasts as long as the share, which never answers, and a busy machine
// holds the loop up far less.
constexpr double kStallBoundMs = 2000;

// The threads of this program now.
int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

QString ownWaitNote(const QString& path)
{
    return QStringLiteral("Waiting for the file system of \"%1\", which has not answered for 2 seconds. Terminate "
                          "stops the clean-up.")
        .arg(QDir::toNativeSeparators(path));
}

QString stoppedWaitNote(const QString& path)
{
    return QStringLiteral("Waiting for the clean-up stopped before to finish its last step, at \"%1\", before this "
                          "one begins. Terminate stops the wait.")
        .arg(QDir::toNativeSeparators(path));
}

} // namespace

class HungShareTest : public ExecutionPageTestBase
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private Q_SLOTS:
    void init()
    {
        if (HolliskTest::hasPrivateMounts())
            setUpPage();
    }
    void cleanup()
    {
        endRefusals();
        tearDownPageAndProject();
    }

    void shareInExportStays_data();
    void shareInExportStays();
    void exportOnAShareThatNeverAnswers();

private:
    static void endRefusals()
    {
        HolliskTest::refuseOpenat2As(0);
        HolliskTest::refuseStatx(false);
        HolliskTest::withholdMountTable(false);
    }
};

void HungShareTest::shareInExportStays_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("refusal");
    QTest::addColumn<bool>("statxRefused");
    QTest::addColumn<bool>("tableWithheld");
    for (const char* where : {"reports/share", "reports/x/y/share"}) {
        for (int refusal : {0, 1, 2}) {
            QTest::addRow("at %s%s", where, HolliskTest::kOpenat2Refusals[refusal].rowSuffix)
                << where << refusal << false << false;
        }
        QTest::addRow("at %s, openat2 and statx refused", where) << where << 1 << true << false;
        QTest::addRow("at %s, openat2 refused, no mount table", where) << where << 1 << false << true;
    }
}

void HungShareTest::shareInExportStays()
{
    QFETCH(QString, where);
    QFETCH(int, refusal);
    QFETCH(bool, statxRefused);
    QFETCH(bool, tableWithheld);
    HOLLISK_ROW_IN_PRIVATE_MOUNTS();
    const QString exportPath = m_fixture->projectFile(QStringLiteral("Export"));
    const QString share = exportPath + QLatin1Char('/') + where;
    QVERIFY(QDir().mkpath(share));
    QVERIFY(HolliskTest::makeWideFolder(exportPath + QStringLiteral("/reports/x"), 3, 20));
    QVERIFY(touch(exportPath + QStringLiteral("/old.log")));
    QVERIFY(touch(exportPath + QStringLiteral("/reports/a.html")));
    HolliskTest::HungShare hung;
    QString whyNot;
    if (!hung.mount(share, &whyNot))
        QSKIP(qPrintable(whyNot));
    QTemporaryDir noEngine;
    m_fixture->useEngineFrom(noEngine.path());
    QVERIFY(m_fixture->walkTo(BasePage::SummaryPageId));

    HolliskTest::refuseOpenat2As(refusal);
    HolliskTest::refuseStatx(statxRefused);
    HolliskTest::withholdMountTable(tableWithheld);
    HolliskTest::LoopStallMeter meter;
    meter.start();
    m_fixture->window->next();
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateNotStarted, kRunTimeoutMs);
    const double stallMs = meter.stop();
    endRefusals();
    QVERIFY2(m_fixture->answers.messages.isEmpty(), qPrintable(m_fixture->answers.messages.value(0).text));
    QVERIFY2(log().contains(QLatin1String("can't be started")), qPrintable(log()));
    // Never waited for: a call that reached the share would never return, so
    // the clean-up would not have ended, and after 2 s it would have said
    // that it waits.
    QVERIFY2(!log().contains(QLatin1String("Waiting for")), qPrintable(log()));
    QVERIFY2(stallMs < kStallBoundMs, qPrintable(QStringLiteral("the window waited %1 ms").arg(stallMs)));
    const QString note = QStringLiteral("\"%1\" is another file system mounted in the output folder; it was left as "
                                        "it is.")
                             .arg(QDir::toNativeSeparators(share));
    QVERIFY2(log().contains(note), qPrintable(log()));
    // The rest is gone, but for the folders the share is in.
    QVERIFY(!QFileInfo::exists(exportPath + QStringLiteral("/old.log")));
    QVERIFY(!QFileInfo::exists(exportPath + QStringLiteral("/reports/a.html")));
    QVERIFY(!QFileInfo::exists(exportPath + QStringLiteral("/reports/x/part0")));
    QVERIFY(QFileInfo::exists(exportPath + QStringLiteral("/reports/x")) ==
            where.startsWith(QLatin1String("reports/x")));
}

// Export/ itself on the share: the clean-up's first call waits for it.
void HungShareTest::exportOnAShareThatNeverAnswers()
{
    HOLLISK_ROW_IN_PRIVATE_MOUNTS();
    constexpr qint64 kToldAfterMs = 2000;
    // Told about 2 s after the wait began; later on a machine that is busy.
    constexpr qint64 kToldByMs = 10000;
    const QString exportPath = m_fixture->projectFile(QStringLiteral("Export"));
    QVERIFY(QDir().mkpath(exportPath));
    QTemporaryDir noEngine;
    m_fixture->useEngineFrom(noEngine.path());
    QVERIFY(m_fixture->walkTo(BasePage::SummaryPageId));
    const int threadsBefore = threadCount();
    auto hung = std::make_unique<HolliskTest::HungShare>();
    QString whyNot;
    if (!hung->mount(exportPath, &whyNot))
        QSKIP(qPrintable(whyNot));
    auto endShare = qScopeGuard([&] { hung->end(); });

    // Each Execute's clean-up waits, and is told, and Terminate answers at
    // once; the later ones wait behind the first one's call.
    for (int execute = 0; execute < 3; ++execute) {
        const QString note = execute == 0 ? ownWaitNote(exportPath) : stoppedWaitNote(exportPath);
        // When the page first showed a note of waiting: a busy machine can
        // only make it later.
        QElapsedTimer clock;
        qint64 toldAtMs = -1;
        QObject telling;
        connect(page()->logWindow, &QTextEdit::textChanged, &telling, [&] {
            if (toldAtMs < 0 && log().contains(QLatin1String("Waiting for")))
                toldAtMs = clock.elapsed();
        });
        clock.start();
        m_fixture->window->next();
        QVERIFY(page()->isCleaning());
        QTRY_VERIFY2_WITH_TIMEOUT(log().contains(note), qPrintable(log()), int(kToldByMs));
        QVERIFY2(toldAtMs >= kToldAfterMs, qPrintable(QString::number(toldAtMs)));
        QVERIFY(page()->isCleaning());
        // No thread more than the one that waits for the share.
        QVERIFY2(threadCount() <= threadsBefore + 1, qPrintable(QString::number(threadCount())));

        HolliskTest::LoopStallMeter meter;
        meter.start();
        QTest::mouseClick(page()->terminateButton, Qt::LeftButton);
        QTest::qWait(100);
        const double stallMs = meter.stop();
        QVERIFY2(stallMs < kStallBoundMs, qPrintable(QStringLiteral("the window waited %1 ms").arg(stallMs)));
        QVERIFY2(log().endsWith(QLatin1String("the assessment was not started.")), qPrintable(log()));
        QVERIFY(!page()->isCleaning());
        QVERIFY(shown(*m_fixture->window, QWizard::BackButton));
        m_fixture->window->back();
    }
    QElapsedTimer clock;
    clock.start();
    m_fixture->window.reset();
    QVERIFY2(clock.elapsed() < kStallBoundMs, qPrintable(QString::number(clock.elapsed())));
    // The share ended, the call that waited fails, and its thread ends.
    endShare.dismiss();
    hung->end();
    QTRY_VERIFY_WITH_TIMEOUT(threadCount() <= threadsBefore, kRunTimeoutMs);
}

QTEST_MAIN(HungShareTest)
#include "hungshare_test.moc"
