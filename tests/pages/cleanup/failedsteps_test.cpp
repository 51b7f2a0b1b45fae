// A clean-up of Export/ that cannot go on refuses the run and tells which
// step failed, of which entry, with the system's reason: `Export/` itself or
// a folder below it that could not be looked at, opened or read, and "could
// not be removed" only for a removal refused. File modes bind a user without
// root's privileges (a row run as root runs again as one); a share whose
// server has gone needs a mount namespace of its own (privatemounts.h); a
// listing that fails is made so in this program (failingreads.h).

#include "dbinfo/utf8environment.h"
#include "executionpagetestbase.h"
#include "failingfilesystem.h"
#include "failingreads.h"
#include "hungshare.h"
#include "openat2refusal.h"
#include "privatemounts.h"
#include "removalwatch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <atomic>
#include <cerrno>

#include <sys/stat.h>

namespace {

// What makes the clean-up fail.
enum class Fault
{
    // Export/ on a FUSE share whose server has gone, the mount still there.
    ExportServerGone,
    // Export/ of mode 0.
    ExportClosed,
    // The project directory of mode 0 after the clean-up's first removal.
    ProjectClosedMeanwhile,
    ExportListingFails,
    // Export/reports/x of mode 0400, holding the folder y.
    FolderNotSearchable,
    // Export/reports/x of mode 0.
    FolderClosed,
    FolderListingFails,
    // Export/reports of mode 0555, holding the empty Export/reports/x.
    FolderInAFolderThatMayNotChange,
    // Export/reports of mode 0300 after the first removal in Export/reports/x.
    FolderAboveClosedMeanwhile,
};

bool needsModes(Fault fault)
{
    return fault != Fault::ExportServerGone && fault != Fault::ExportListingFails && fault != Fault::FolderListingFails;
}

QString refusalText(const QString& path, const QString& step, int error)
{
    return QStringLiteral("The output folder of an earlier run could not be emptied: \"%1\" could not be %2 (%3).\n"
                          "The assessment was not started, so that an earlier report is not taken for this run's.")
        .arg(QDir::toNativeSeparators(path), step, HolliskTest::systemReason(error));
}

} // namespace

Q_DECLARE_METATYPE(Fault)

class FailedStepsTest : public ExecutionPageTestBase
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private Q_SLOTS:
    void init() { setUpPage(); }
    void cleanup()
    {
        HolliskTest::watchRemovals({});
        HolliskTest::failReadsOf({}, 0);
        HolliskTest::refuseOpenat2As(0);
        tearDownPageAndProject();
    }

    void refusalNamesTheStepThatFailed_data();
    void refusalNamesTheStepThatFailed();
};

void FailedStepsTest::refusalNamesTheStepThatFailed_data()
{
    QTest::addColumn<Fault>("fault");
    // The entry told, below Export/ (empty: Export/ itself), the step and the error.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("refusal");
    for (int refusal : {0, 1, 3}) {
        const char* how = HolliskTest::kOpenat2Refusals[refusal].rowSuffix;
        QTest::addRow("Export on a share whose server has gone%s", how)
            << Fault::ExportServerGone << QString() << "opened" << ENOTCONN << refusal;
        QTest::addRow("Export that may not be opened%s", how)
            << Fault::ExportClosed << QString() << "opened" << EACCES << refusal;
        QTest::addRow("Export whose place may no longer be looked up%s", how)
            << Fault::ProjectClosedMeanwhile << QString() << "looked at" << EACCES << refusal;
        QTest::addRow("Export whose listing fails%s", how)
            << Fault::ExportListingFails << QString() << "read" << EIO << refusal;
        QTest::addRow("a folder below in one that may not be searched%s", how)
            << Fault::FolderNotSearchable << "reports/x/y"
            << "looked at" << EACCES << refusal;
        QTest::addRow("a folder below that may not be opened%s", how) << Fault::FolderClosed << "reports/x"
                                                                      << "opened" << EACCES << refusal;
        QTest::addRow("a folder below whose listing fails%s", how) << Fault::FolderListingFails << "reports/x"
                                                                   << "read" << EIO << refusal;
        QTest::addRow("a folder below in one that may not change%s", how)
            << Fault::FolderInAFolderThatMayNotChange << "reports/x"
            << "removed" << EACCES << refusal;
        QTest::addRow("a folder above the one emptied that may no longer be opened%s", how)
            << Fault::FolderAboveClosedMeanwhile << "reports"
            << "opened" << EACCES << refusal;
    }
}

void FailedStepsTest::refusalNamesTheStepThatFailed()
{
    QFETCH(Fault, fault);
    QFETCH(QString, entry);
    QFETCH(QString, step);
    QFETCH(int, error);
    QFETCH(int, refusal);
    if (fault == Fault::ExportServerGone)
        HOLLISK_ROW_IN_PRIVATE_MOUNTS();
    // Root ignores file modes: such a row runs again as a user they bind.
    if (needsModes(fault) && HolliskTest::needsUnprivilegedRerun()) {
        const HolliskTest::ChildRun run = HolliskTest::rerunUnprivileged(
            QString::fromLatin1(QTest::currentTestFunction()), QString::fromUtf8(QTest::currentDataTag()));
        if (!run.whyNot.isEmpty())
            QSKIP(qPrintable(run.whyNot));
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        return;
    }
    const QString project = m_fixture->project.path();
    const QString exportPath = m_fixture->projectFile(QStringLiteral("Export"));
    const QString reports = exportPath + QStringLiteral("/reports");
    const QString folder = reports + QStringLiteral("/x");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(touch(exportPath + QStringLiteral("/a.log")));
    QVERIFY(touch(exportPath + QStringLiteral("/b.log")));
    if (fault == Fault::FolderNotSearchable)
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/y")));
    else if (fault != Fault::FolderInAFolderThatMayNotChange)
        QVERIFY(touch(folder + QStringLiteral("/f.html")));
    QTemporaryDir noEngine;
    m_fixture->useEngineFrom(noEngine.path());
    QVERIFY(m_fixture->walkTo(BasePage::SummaryPageId));

    // Every mode as it was, so that the project directory can go.
    const auto openUp = qScopeGuard([&] {
        for (const QString& path : {project, exportPath, reports, folder})
            ::chmod(QFile::encodeName(path).constData(), 0700);
    });
    const auto closeAt = [](const QString& path, mode_t mode) {
        return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
    };
    HolliskTest::HungShare share;
    std::atomic<bool> closedMeanwhile{false};
    switch (fault) {
    case Fault::ExportServerGone: {
        QString whyNot;
        if (!share.mount(exportPath, &whyNot))
            QSKIP(qPrintable(whyNot));
        share.serverGone();
        break;
    }
    case Fault::ExportClosed:
        QVERIFY(closeAt(exportPath, 0));
        break;
    case Fault::ProjectClosedMeanwhile:
    case Fault::FolderAboveClosedMeanwhile: {
        // After the first removal's check: that one goes, the next one's check fails.
        const bool projectClosed = fault == Fault::ProjectClosedMeanwhile;
        HolliskTest::watchRemovals([&, projectClosed](bool) {
            if (!closedMeanwhile.exchange(true))
                closeAt(projectClosed ? project : reports, projectClosed ? 0 : 0300);
        });
        break;
    }
    case Fault::ExportListingFails:
        HolliskTest::failReadsOf(QFile::encodeName(QFileInfo(exportPath).canonicalFilePath()), EIO);
        break;
    case Fault::FolderNotSearchable:
        QVERIFY(closeAt(folder, 0400));
        break;
    case Fault::FolderClosed:
        QVERIFY(closeAt(folder, 0));
        break;
    case Fault::FolderListingFails:
        HolliskTest::failReadsOf(QFile::encodeName(QFileInfo(folder).canonicalFilePath()), EIO);
        break;
    case Fault::FolderInAFolderThatMayNotChange:
        QVERIFY(closeAt(reports, 0555));
        break;
    }

    HolliskTest::refuseOpenat2As(refusal);
    m_fixture->window->next();
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateNotStarted, kRunTimeoutMs);
    HolliskTest::refuseOpenat2As(0);
    HolliskTest::watchRemovals({});
    HolliskTest::failReadsOf({}, 0);
    QCOMPARE(m_fixture->answers.messages.size(), 1);
    const QString expected =
        refusalText(entry.isEmpty() ? exportPath : exportPath + QLatin1Char('/') + entry, step, error);
    QCOMPARE(m_fixture->answers.messages.first().text, expected);
    QVERIFY2(!log().contains(QLatin1String("Process started.")), qPrintable(log()));
    QVERIFY(m_fixture->window->getTaskStatusList().isEmpty());
    QVERIFY(shown(*m_fixture->window, QWizard::BackButton));
}

QTEST_MAIN(FailedStepsTest)
#include "failedsteps_test.moc"
