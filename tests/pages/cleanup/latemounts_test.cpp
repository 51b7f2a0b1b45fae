// A mount made while Export/ is emptied: on an emptied folder just before
// its removal, over the folder being emptied, or over a folder above it on
// the walk's path. The removal the mount refuses (EBUSY), or the check that
// meets it on the way (EXDEV), looks again: the mount is kept whole and
// named like any other, and the engine is started. Also where openat2 is
// refused. Each row runs in a mount namespace of its own (privatemounts.h)
// and skips with the reason where there is none.

#include "dbinfo/utf8environment.h"
#include "executionpagetestbase.h"
#include "largefolders.h"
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
#include <cstring>
#include <iterator>

#include <sys/mount.h>

class LateMountsTest : public ExecutionPageTestBase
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
        HolliskTest::watchRemovals({});
        HolliskTest::refuseOpenat2As(0);
        tearDownPageAndProject();
    }

    void mountMadeDuringTheCleanupStays_data();
    void mountMadeDuringTheCleanupStays();
};

void LateMountsTest::mountMadeDuringTheCleanupStays_data()
{
    // "emptied folder": on reports/late<N> once emptied, just before its
    // removal; "folder being emptied": on reports/d/part0 at its third file;
    // "folder above": on reports/d at the third file of reports/d/e/part0.
    QTest::addColumn<QString>("when");
    QTest::addColumn<int>("refusal");
    for (int refusal = 0; refusal < int(std::size(HolliskTest::kOpenat2Refusals)); ++refusal) {
        const char* how = HolliskTest::kOpenat2Refusals[refusal].rowSuffix;
        QTest::addRow("on an emptied folder before its removal%s", how) << "emptied folder" << refusal;
        QTest::addRow("over the folder being emptied%s", how) << "folder being emptied" << refusal;
        QTest::addRow("over a folder above it%s", how) << "folder above" << refusal;
    }
}

void LateMountsTest::mountMadeDuringTheCleanupStays()
{
    QFETCH(QString, when);
    QFETCH(int, refusal);
    HOLLISK_ROW_IN_PRIVATE_MOUNTS();
    const QString reports = m_fixture->projectFile(QStringLiteral("Export/reports"));
    QVERIFY(HolliskTest::makeWideFolder(reports + QStringLiteral("/d/e"), 1, 10));
    QVERIFY(HolliskTest::makeWideFolder(reports + QStringLiteral("/d"), 1, 10));
    for (int i = 0; i < 10; ++i)
        QVERIFY(HolliskTest::makeWideFolder(reports + QStringLiteral("/late%1").arg(i), 1, 3));
    // What is bound there, from outside the project on its file system.
    QTemporaryDir outside(m_fixture->projectFile(QStringLiteral("../outside-XXXXXX")));
    QVERIFY(outside.isValid());
    const auto removeOutside = qScopeGuard([&] { HolliskTest::removeTree(outside.path()); });
    QVERIFY(touch(outside.filePath(QStringLiteral("keep.txt"))));
    const QByteArray source = QFile::encodeName(outside.path());

    std::atomic<bool> mounted{false};
    QByteArray mountedOn;
    const auto mountOn = [&](const QString& where) {
        mountedOn = QFile::encodeName(where);
        mounted = ::mount(source.constData(), mountedOn.constData(), nullptr, MS_BIND, nullptr) == 0;
    };
    const auto unmount = qScopeGuard([&] {
        if (mounted)
            ::umount2(mountedOn.constData(), MNT_DETACH);
    });
    // The folder the walk is emptying: some of its files are gone already.
    const auto beingEmptied = [](const QString& folder) {
        return QDir(folder).exists() && QDir(folder).entryList(QDir::Files).size() <= 8;
    };
    HolliskTest::watchRemovals([&](bool isFolder) {
        if (mounted)
            return;
        if (!isFolder) {
            if (when == QLatin1String("folder being emptied") && beingEmptied(reports + QStringLiteral("/d/part0")))
                mountOn(reports + QStringLiteral("/d/part0"));
            else if (when == QLatin1String("folder above") && beingEmptied(reports + QStringLiteral("/d/e/part0")))
                mountOn(reports + QStringLiteral("/d"));
            return;
        }
        if (when != QLatin1String("emptied folder"))
            return;
        // The emptied folder about to go: a late<N> folder that is empty.
        for (int i = 0; i < 10; ++i) {
            const QString late = reports + QStringLiteral("/late%1").arg(i);
            if (QDir(late).exists() && QDir(late).isEmpty()) {
                mountOn(late);
                return;
            }
        }
    });
    QTemporaryDir noEngine;
    m_fixture->useEngineFrom(noEngine.path());
    QVERIFY(m_fixture->walkTo(BasePage::SummaryPageId));
    HolliskTest::refuseOpenat2As(refusal);
    m_fixture->window->next();
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateNotStarted, kRunTimeoutMs);
    HolliskTest::watchRemovals({});
    HolliskTest::refuseOpenat2As(0);

    QVERIFY(mounted);
    QVERIFY2(m_fixture->answers.messages.isEmpty(), qPrintable(m_fixture->answers.messages.value(0).text));
    QVERIFY2(log().contains(QLatin1String("can't be started")), qPrintable(log()));
    const QString mount = QFile::decodeName(mountedOn);
    QVERIFY(QFileInfo::exists(mount + QStringLiteral("/keep.txt")));
    QVERIFY(QFileInfo::exists(outside.filePath(QStringLiteral("keep.txt"))));
    const QString note = QStringLiteral("\"%1\" is another file system mounted in the output folder; it was left as "
                                        "it is.")
                             .arg(QDir::toNativeSeparators(mount));
    QVERIFY2(log().contains(note), qPrintable(log()));
    // Around it the rest went.
    for (int i = 0; i < 10; ++i) {
        const QString late = reports + QStringLiteral("/late%1").arg(i);
        QVERIFY2(QFileInfo::exists(late) == (late == mount), qPrintable(late));
    }
}

QTEST_MAIN(LateMountsTest)
#include "latemounts_test.moc"
