// Emptying Export/ before a run while other file systems are mounted in it: a
// tmpfs, or a folder of the same file system bound there, at Export/reports
// or deeper. What is mounted stays whole and is named on the page, the rest
// goes, and the engine is started. Each row runs in a mount namespace of its
// own (privatemounts.h) and skips with the reason where there is none.

#include "dbinfo/utf8environment.h"
#include "executionpagetestbase.h"
#include "largefolders.h"
#include "mountidwithholding.h"
#include "openat2refusal.h"
#include "privatemounts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>
#include <sys/stat.h>

namespace {

// A file system mounted at `where` (below the project directory): a tmpfs,
// or else a folder outside the project on the project's own file system.
struct Mount
{
    QString where;
    bool boundFolder;
};

QString chainIn(bool onExport)
{
    return onExport ? QStringLiteral("/reports/kept") : QStringLiteral("/kept");
}

} // namespace

Q_DECLARE_METATYPE(QList<Mount>)

class ExportMountsTest : public ExecutionPageTestBase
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
        HolliskTest::refuseOpenat2(false);
        HolliskTest::withholdStatxMountIds(false);
        if (m_fixture) {
            const QString project = m_fixture->project.path();
            tearDownPage();
            QVERIFY(HolliskTest::removeTree(project));
        }
    }

    void mountedFoldersStayWhole_data();
    void mountedFoldersStayWhole();
};

void ExportMountsTest::mountedFoldersStayWhole_data()
{
    QTest::addColumn<QList<Mount>>("mounts");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("noStatxMountIds");
    for (bool refused : {false, true}) {
        const char* how = refused ? ", openat2 refused" : "";
        QTest::addRow("tmpfs at reports/mnt%s", how)
            << QList<Mount>{{QStringLiteral("Export/reports/mnt"), false}} << refused << false;
        QTest::addRow("folder of the same file system bound at reports/mnt%s", how)
            << QList<Mount>{{QStringLiteral("Export/reports/mnt"), true}} << refused << false;
        QTest::addRow("tmpfs at reports/mnt and a bound folder at reports/x/y/mnt%s", how)
            << QList<Mount>{{QStringLiteral("Export/reports/mnt"), false},
                            {QStringLiteral("Export/reports/x/y/mnt"), true}}
            << refused << false;
        QTest::addRow("tmpfs on reports itself%s", how)
            << QList<Mount>{{QStringLiteral("Export/reports"), false}} << refused << false;
        // Export itself may be a file system of its own: that one is emptied as always.
        QTest::addRow("tmpfs on Export, another at reports/x/y/mnt%s", how)
            << QList<Mount>{{QStringLiteral("Export"), false}, {QStringLiteral("Export/reports/x/y/mnt"), false}}
            << refused << false;
        QTest::addRow("tmpfs on Export%s", how) << QList<Mount>{{QStringLiteral("Export"), false}} << refused << false;
    }
    // Where neither openat2 nor statx tells a mount, a bound folder of the
    // same file system is told by its file handle.
    QTest::addRow("folder of the same file system bound at reports/mnt, openat2 refused, no mount id from statx")
        << QList<Mount>{{QStringLiteral("Export/reports/mnt"), true}} << true << true;
    QTest::addRow("tmpfs at reports/mnt and a bound folder at reports/x/y/mnt, openat2 refused, no mount id from statx")
        << QList<Mount>{{QStringLiteral("Export/reports/mnt"), false}, {QStringLiteral("Export/reports/x/y/mnt"), true}}
        << true << true;
}

void ExportMountsTest::mountedFoldersStayWhole()
{
    QFETCH(QList<Mount>, mounts);
    QFETCH(bool, refused);
    QFETCH(bool, noStatxMountIds);
    if (!HolliskTest::hasPrivateMounts()) {
        const HolliskTest::ChildRun run = HolliskTest::rerunWithPrivateMounts(
            QString::fromLatin1(QTest::currentTestFunction()), QString::fromUtf8(QTest::currentDataTag()));
        if (!run.whyNot.isEmpty())
            QSKIP(qPrintable(run.whyNot));
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        return;
    }

    QTemporaryDir outside(m_fixture->projectFile(QStringLiteral("../outside-XXXXXX")));
    QVERIFY(outside.isValid());
    const auto removeOutside = qScopeGuard([&] { HolliskTest::removeTree(outside.path()); });
    QStringList mounted;
    const auto unmount = qScopeGuard([&] {
        for (auto at = mounted.crbegin(); at != mounted.crend(); ++at)
            ::umount2(QFile::encodeName(*at).constData(), MNT_DETACH);
    });
    // Mounted and filled from the top down.
    const QString exportPath = m_fixture->projectFile(QStringLiteral("Export"));
    QStringList keptMounts;
    for (qsizetype i = 0; i < mounts.size(); ++i) {
        const QString where = m_fixture->projectFile(mounts.at(i).where);
        QVERIFY(QDir().mkpath(where));
        const QByteArray target = QFile::encodeName(where);
        if (mounts.at(i).boundFolder) {
            const QString source = outside.filePath(QStringLiteral("bound%1").arg(i));
            QVERIFY(QDir().mkpath(source));
            struct stat sourceInfo
            {
            };
            struct stat targetInfo
            {
            };
            // The same device on both sides: only the mount tells them apart.
            QCOMPARE(::stat(QFile::encodeName(source).constData(), &sourceInfo), 0);
            QCOMPARE(::stat(target.constData(), &targetInfo), 0);
            QCOMPARE(sourceInfo.st_dev, targetInfo.st_dev);
            QVERIFY2(::mount(QFile::encodeName(source).constData(), target.constData(), nullptr, MS_BIND, nullptr) == 0,
                     std::strerror(errno));
        } else {
            QVERIFY2(::mount("tmpfs", target.constData(), "tmpfs", 0, "size=4m,mode=0755") == 0, std::strerror(errno));
        }
        mounted << where;
        // 30 files in three levels, and one more at the bottom; on Export,
        // in its reports folder.
        QVERIFY(HolliskTest::makeFolderChain(where + chainIn(where == exportPath), 3, 10));
        if (where != exportPath)
            keptMounts << where;
    }
    // In a mounted file system, or a folder one is mounted in: it stays.
    const auto stays = [&](const QString& path) {
        for (const QString& mount : keptMounts) {
            if (path == mount || path.startsWith(mount + QLatin1Char('/')) || mount.startsWith(path + QLatin1Char('/')))
                return true;
        }
        return false;
    };
    // What an earlier run left around them.
    const QStringList files{
        QStringLiteral("old.log"),          QStringLiteral("reports/a.html"),     QStringLiteral("reports/sub/b.html"),
        QStringLiteral("reports/x/c.html"), QStringLiteral("reports/x/y/d.html"), QStringLiteral("reports/zz/e.html")};
    for (const QString& file : files) {
        QVERIFY(QDir().mkpath(QFileInfo(exportPath + QLatin1Char('/') + file).path()));
        QVERIFY(touch(exportPath + QLatin1Char('/') + file));
    }
    int keptFiles = 0;
    for (const QString& mount : keptMounts)
        keptFiles += HolliskTest::filesBelow(mount);
    QVERIFY(keptFiles >= 31 * keptMounts.size());

    HolliskTest::refuseOpenat2(refused);
    HolliskTest::withholdStatxMountIds(noStatxMountIds);
    QTemporaryDir noEngine;
    m_fixture->useEngineFrom(noEngine.path());
    QVERIFY(m_fixture->walkTo(BasePage::SummaryPageId));
    m_fixture->window->next();
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateNotStarted, 4 * kRunTimeoutMs);
    HolliskTest::refuseOpenat2(false);
    HolliskTest::withholdStatxMountIds(false);

    // Nothing failed: the engine was started.
    QVERIFY2(m_fixture->answers.messages.isEmpty(), qPrintable(m_fixture->answers.messages.value(0).text));
    QVERIFY2(log().contains(QLatin1String("can't be started")), qPrintable(log()));
    // Every file of each mounted file system below Export/ is kept; the rest
    // is gone, but for the folders the mounts are in.
    for (const QString& mount : mounted) {
        if (!keptMounts.contains(mount))
            QVERIFY(!QFileInfo::exists(mount + chainIn(true)));
    }
    // Export/ itself has the run's own output now.
    QCOMPARE(HolliskTest::filesBelow(exportPath + QStringLiteral("/reports")), keptFiles);
    for (const QString& file : files) {
        const QString path = exportPath + QLatin1Char('/') + file;
        QVERIFY2(QFileInfo::exists(path) == stays(path), qPrintable(file));
    }
    for (const QString& folder : {QStringLiteral("reports"), QStringLiteral("reports/sub"), QStringLiteral("reports/x"),
                                  QStringLiteral("reports/x/y"), QStringLiteral("reports/zz")}) {
        const QString path = exportPath + QLatin1Char('/') + folder;
        QVERIFY2(QFileInfo::exists(path) == stays(path), qPrintable(folder));
    }
    // Named with the reason: the one, or the first found and how many more.
    const auto native = [](const QString& path) { return QDir::toNativeSeparators(path); };
    if (keptMounts.isEmpty()) {
        QVERIFY2(!log().contains(QLatin1String("mounted in the output folder")), qPrintable(log()));
    } else if (keptMounts.size() == 1) {
        const QString note = QStringLiteral("\"%1\" is another file system mounted in the output folder; it was left "
                                            "as it is.")
                                 .arg(native(keptMounts.first()));
        QVERIFY2(log().contains(note), qPrintable(log()));
    } else {
        bool named = false;
        for (const QString& first : keptMounts) {
            const QString more = keptMounts.size() == 2 ? QStringLiteral("1 more folder")
                                                        : QStringLiteral("%1 more folders").arg(keptMounts.size() - 1);
            named = named || log().contains(QStringLiteral("\"%1\" and %2 are other file systems mounted in the "
                                                           "output folder; they were left as they are.")
                                                .arg(native(first), more));
        }
        QVERIFY2(named, qPrintable(log()));
    }
}

QTEST_MAIN(ExportMountsTest)
#include "exportmounts_test.moc"
