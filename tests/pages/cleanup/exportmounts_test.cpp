// Emptying Export/ before a run while other file systems are mounted in it: a
// tmpfs, or a folder or a file of the same file system bound there, at
// Export/reports or deeper, also one folder at two places. What is mounted
// stays whole and is counted and named on the page, the rest goes, and the
// engine is started; also where openat2 is refused, and where what tells a
// mount then (the mount table, statx's mount ids, file handles) is missing,
// and with mount points the table writes with escapes, listed there out of
// name order; all below a project path with a blank. Each row runs in a
// mount namespace of its own (privatemounts.h) and skips with the reason
// where there is none.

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
// a folder or a file outside the project on the project's own file system
// bound there, or the folder bound at an earlier row's place bound again.
struct Mount
{
    enum Kind
    {
        Tmpfs,
        BoundFolder,
        BoundFile,
        FolderBoundBefore,
    };
    QString where;
    Kind kind;
};

// What is withheld of what tells a mount where openat2 is refused.
enum Withheld
{
    NothingWithheld = 0,
    MountIds = 1,
    FileHandles = 2,
    MountTable = 4,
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
        HolliskTest::refuseOpenat2As(0);
        withhold(NothingWithheld);
        tearDownPageAndProject();
    }

    void mountedFoldersStayWhole_data();
    void mountedFoldersStayWhole();

private:
    static void withhold(int what)
    {
        HolliskTest::withholdStatxMountIds((what & MountIds) != 0);
        HolliskTest::withholdFileHandles((what & FileHandles) != 0);
        HolliskTest::withholdMountTable((what & MountTable) != 0);
    }
};

void ExportMountsTest::mountedFoldersStayWhole_data()
{
    QTest::addColumn<QList<Mount>>("mounts");
    QTest::addColumn<int>("refusal");
    QTest::addColumn<int>("withheld");
    const QString mnt = QStringLiteral("Export/reports/mnt");
    const QString deep = QStringLiteral("Export/reports/x/y/mnt");
    for (int refusal : {0, 1, 2}) {
        const char* how = HolliskTest::kOpenat2Refusals[refusal].rowSuffix;
        QTest::addRow("tmpfs at reports/mnt%s", how) << QList<Mount>{{mnt, Mount::Tmpfs}} << refusal << 0;
        QTest::addRow("folder of the same file system bound at reports/mnt%s", how)
            << QList<Mount>{{mnt, Mount::BoundFolder}} << refusal << 0;
        QTest::addRow("tmpfs at reports/mnt and a bound folder at reports/x/y/mnt%s", how)
            << QList<Mount>{{mnt, Mount::Tmpfs}, {deep, Mount::BoundFolder}} << refusal << 0;
        QTest::addRow("tmpfs on reports itself%s", how)
            << QList<Mount>{{QStringLiteral("Export/reports"), Mount::Tmpfs}} << refusal << 0;
        // Export itself may be a file system of its own: that one is emptied as always.
        QTest::addRow("tmpfs on Export, another at reports/x/y/mnt%s", how)
            << QList<Mount>{{QStringLiteral("Export"), Mount::Tmpfs}, {deep, Mount::Tmpfs}} << refusal << 0;
        QTest::addRow("tmpfs on Export%s", how)
            << QList<Mount>{{QStringLiteral("Export"), Mount::Tmpfs}} << refusal << 0;
        // Files with an extension, which would go.
        QTest::addRow("files bound at Export/bound.log and reports/x/bound.html%s", how)
            << QList<Mount>{{QStringLiteral("Export/bound.log"), Mount::BoundFile},
                            {QStringLiteral("Export/reports/x/bound.html"), Mount::BoundFile}}
            << refusal << 0;
        // Of the same device and root: each place is a mount of its own.
        QTest::addRow("one folder bound at reports/mnt and at reports/mnt2%s", how)
            << QList<Mount>{{mnt, Mount::BoundFolder},
                            {QStringLiteral("Export/reports/mnt2"), Mount::FolderBoundBefore}}
            << refusal << 0;
    }
    // Where openat2 is refused, the mount table tells every mount; without
    // it, statx's mount ids or else file handles tell a bound folder, and
    // another file system's device tells it whatever else is missing.
    const QList<Mount> both{{mnt, Mount::Tmpfs}, {deep, Mount::BoundFolder}};
    QTest::addRow("both, openat2 refused, no mount id from statx") << both << 1 << int(MountIds);
    QTest::addRow("both, openat2 refused, no mount id, no file handle") << both << 1 << int(MountIds | FileHandles);
    QTest::addRow("both, openat2 refused, no mount table") << both << 1 << int(MountTable);
    QTest::addRow("both, openat2 refused, no mount table, no mount id from statx")
        << both << 1 << int(MountTable | MountIds);
    QTest::addRow("tmpfs at reports/mnt, openat2 refused, nothing else tells a mount")
        << QList<Mount>{{mnt, Mount::Tmpfs}} << 1 << int(MountTable | MountIds | FileHandles);

    // Mount points whose names the table writes with escapes (\040, \011,
    // \012, \134), as it writes the project path's blank; mounted against
    // the names' order ("\\" is 0x5c, " ", "\n", "\t" 0x09), as the table
    // then lists them. Where nothing but the table tells a bound folder, a
    // name read wrong there loses what is mounted at it.
    const QList<std::pair<const char*, QString>> escaped{
        {"a backslash", QStringLiteral("Export/reports/a\\backslash")},
        {"a blank", QStringLiteral("Export/reports/a blank")},
        {"a line end", QStringLiteral("Export/reports/a\nline end")},
        {"a tab", QStringLiteral("Export/reports/a\ttab")},
    };
    QList<Mount> tmpfsAgainstOrder;
    QList<Mount> boundAgainstOrder;
    for (const auto& [what, where] : escaped) {
        QTest::addRow("tmpfs at a name with %s, openat2 refused", what)
            << QList<Mount>{{where, Mount::Tmpfs}} << 1 << 0;
        tmpfsAgainstOrder.append({where, Mount::Tmpfs});
        boundAgainstOrder.append({where, Mount::BoundFolder});
    }
    QTest::newRow("tmpfs at names with a blank, a tab, a line end and a backslash, mounted against their order, "
                  "openat2 refused")
        << tmpfsAgainstOrder << 1 << 0;
    QTest::newRow("folders bound at names with a blank, a tab, a line end and a backslash, mounted against their "
                  "order, openat2 refused, no mount id, no file handle")
        << boundAgainstOrder << 1 << int(MountIds | FileHandles);
}

void ExportMountsTest::mountedFoldersStayWhole()
{
    QFETCH(QList<Mount>, mounts);
    QFETCH(int, refusal);
    QFETCH(int, withheld);
    HOLLISK_ROW_IN_PRIVATE_MOUNTS();

    // A project path with a blank, which the mount table writes as "\040".
    const QString project = m_fixture->projectFile(QStringLiteral("Project folder"));
    QVERIFY(QDir().mkpath(project));
    m_fixture->window->getWelcomePage()->projectDirEdit()->setText(project);
    const auto inProject = [&project](const QString& relative) { return project + QLatin1Char('/') + relative; };

    QTemporaryDir outside(m_fixture->projectFile(QStringLiteral("../outside-XXXXXX")));
    QVERIFY(outside.isValid());
    const auto removeOutside = qScopeGuard([&] { HolliskTest::removeTree(outside.path()); });
    QStringList mounted;
    const auto unmount = qScopeGuard([&] {
        for (auto at = mounted.crbegin(); at != mounted.crend(); ++at)
            ::umount2(QFile::encodeName(*at).constData(), MNT_DETACH);
    });
    // Mounted and filled from the top down.
    const QString exportPath = inProject(QStringLiteral("Export"));
    QStringList keptMounts;
    QString lastSource;
    for (qsizetype i = 0; i < mounts.size(); ++i) {
        const QString where = inProject(mounts.at(i).where);
        const Mount::Kind kind = mounts.at(i).kind;
        if (kind == Mount::BoundFile) {
            QVERIFY(QDir().mkpath(QFileInfo(where).path()));
            QVERIFY(touch(where));
        } else {
            QVERIFY(QDir().mkpath(where));
        }
        const QByteArray target = QFile::encodeName(where);
        if (kind == Mount::BoundFile) {
            const QString source = outside.filePath(QStringLiteral("bound%1.txt").arg(i));
            QVERIFY(touch(source));
            QVERIFY2(::mount(QFile::encodeName(source).constData(), target.constData(), nullptr, MS_BIND, nullptr) == 0,
                     std::strerror(errno));
            mounted << where;
            keptMounts << where;
            continue;
        }
        if (kind == Mount::FolderBoundBefore) {
            QVERIFY2(
                ::mount(QFile::encodeName(lastSource).constData(), target.constData(), nullptr, MS_BIND, nullptr) == 0,
                std::strerror(errno));
            mounted << where;
            keptMounts << where;
            continue;
        }
        if (kind == Mount::BoundFolder) {
            const QString source = outside.filePath(QStringLiteral("bound%1").arg(i));
            lastSource = source;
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
    // What the mounted file systems hold: a file bound there is one, a
    // folder bound twice is counted once.
    const auto keptFilesNow = [&] {
        int files = 0;
        for (qsizetype i = 0; i < mounts.size(); ++i) {
            const QString where = inProject(mounts.at(i).where);
            if (mounts.at(i).kind == Mount::BoundFile)
                files += QFileInfo(where).isFile() ? 1 : 0;
            else if (mounts.at(i).kind != Mount::FolderBoundBefore && keptMounts.contains(where))
                files += HolliskTest::filesBelow(where);
        }
        return files;
    };
    const int keptFiles = keptFilesNow();
    QVERIFY(keptFiles >= keptMounts.size());

    HolliskTest::refuseOpenat2As(refusal);
    withhold(withheld);
    QTemporaryDir noEngine;
    m_fixture->useEngineFrom(noEngine.path());
    QVERIFY(m_fixture->walkTo(BasePage::SummaryPageId));
    m_fixture->window->next();
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateNotStarted, 4 * kRunTimeoutMs);
    HolliskTest::refuseOpenat2As(0);
    withhold(NothingWithheld);

    // Nothing failed: the engine was started.
    QVERIFY2(m_fixture->answers.messages.isEmpty(), qPrintable(m_fixture->answers.messages.value(0).text));
    QVERIFY2(log().contains(QLatin1String("can't be started")), qPrintable(log()));
    // Every file of each mounted file system below Export/ is kept; the rest
    // is gone, but for the folders the mounts are in.
    for (const QString& mount : mounted) {
        if (!keptMounts.contains(mount))
            QVERIFY(!QFileInfo::exists(mount + chainIn(true)));
    }
    QCOMPARE(keptFilesNow(), keptFiles);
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
