// The rules by which a test that needs the right to mount skips: it skips
// only where this machine cannot give it what it needs (no right to mount,
// a chroot), and fails with its reason for anything else. A skip counts as
// a pass, so a rule that took any failure for "no right to mount" would
// hide faults. Fed here: a row whose copy in a private mount namespace
// fails for a reason of its own, unshare(1) refusing for other reasons, a
// way for "nobody" whose namespace or tmpfs cover fails, and a tmpfs that
// cannot be mounted.

#include "failingfilesystem.h"
#include "mountrefusal.h"
#include "tests/pages/cleanup/privatemounts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whether unshare(1) makes a private mount namespace here, asked without
// the rule under test.
bool privateMountsHere()
{
    QStringList arguments = {QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"),
                             QStringLiteral("true")};
    if (::geteuid() != 0)
        arguments = QStringList{QStringLiteral("--user"), QStringLiteral("--map-root-user")} + arguments;
    QProcess unshare;
    unshare.start(QStringLiteral("unshare"), arguments);
    return unshare.waitForFinished(30000) && unshare.exitStatus() == QProcess::NormalExit && unshare.exitCode() == 0;
}

QString reason(int error)
{
    return HolliskTest::systemReason(error);
}

} // namespace

class SkipRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        HolliskTest::refuseMountNamespaces(0);
        HolliskTest::refusePrivateMounts(0);
        HolliskTest::refuseTmpfsMounts(0);
    }

    void rowInPrivateMounts_data();
    void rowInPrivateMounts();
    void unshareRefusing_data();
    void unshareRefusing();
    void wayForNobodyFailing_data();
    void wayForNobodyFailing();
    void tmpfsNotMounted_data();
    void tmpfsNotMounted();
};

// A row rerun in a private mount namespace, as HOLLISK_ROW_IN_PRIVATE_MOUNTS
// does, that fails there for a reason of its own (Qt Test's exit 1), skips
// there, or passes: only the skip in the copy is a skip.

void SkipRulesTest::rowInPrivateMounts_data()
{
    QTest::addColumn<QString>("inTheCopy");
    QTest::newRow("failing for a reason of its own") << "fails";
    QTest::newRow("skipping in the copy") << "skips";
    QTest::newRow("passing") << "passes";
}

void SkipRulesTest::rowInPrivateMounts()
{
    QFETCH(QString, inTheCopy);
    if (HolliskTest::hasPrivateMounts()) {
        if (inTheCopy == QLatin1String("fails"))
            QFAIL("a reason of the row's own");
        if (inTheCopy == QLatin1String("skips"))
            QSKIP("a want of the row's own");
        return;
    }
    if (!privateMountsHere())
        QSKIP("unshare(1) makes no private mount namespace here");
    const HolliskTest::ChildRun run = HolliskTest::rerunWithPrivateMounts(
        QString::fromLatin1(QTest::currentTestFunction()), QString::fromUtf8(QTest::currentDataTag()));
    if (inTheCopy == QLatin1String("skips")) {
        QVERIFY2(run.whyNot.startsWith(QLatin1String("skipped in a private mount namespace: ")),
                 qPrintable(run.whyNot + run.output));
        QVERIFY2(run.whyNot.contains(QLatin1String("a want of the row's own")), qPrintable(run.whyNot));
        return;
    }
    QVERIFY2(run.whyNot.isEmpty(), qPrintable(run.whyNot));
    QCOMPARE(run.exitCode, inTheCopy == QLatin1String("fails") ? 1 : 0);
    QCOMPARE(run.output.contains(QLatin1String("a reason of the row's own")), inTheCopy == QLatin1String("fails"));
}

// unshare(1) itself, put first on the way to programs, telling `told` on
// its error stream and ending with `exitCode`: the row skips only for the
// one line of a namespace refused with EPERM or a propagation refused with
// EINVAL (a chroot), each with exit code 1.

void SkipRulesTest::unshareRefusing_data()
{
    QTest::addColumn<QString>("told");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("skips");
    const QString refused = QStringLiteral("unshare: unshare failed: ");
    const QString propagation = QStringLiteral("unshare: cannot change root filesystem propagation: ");
    QTest::newRow("no right to mount") << refused + reason(EPERM) << 1 << true;
    QTest::newRow("a chroot") << propagation + reason(EINVAL) << 1 << true;
    QTest::newRow("namespaces used up") << refused + reason(ENOSPC) << 1 << false;
    QTest::newRow("no memory") << refused + reason(ENOMEM) << 1 << false;
    QTest::newRow("the propagation refused otherwise") << propagation + reason(EPERM) << 1 << false;
    QTest::newRow("the refusal and another line")
        << refused + reason(EPERM) + QStringLiteral("\nFAIL!  : a row of its own") << 1 << false;
    QTest::newRow("the refusal with another exit code") << refused + reason(EPERM) << 2 << false;
    QTest::newRow("a row's own failure, exit 1") << QStringLiteral("FAIL!  : a row of its own") << 1 << false;
}

void SkipRulesTest::unshareRefusing()
{
    QFETCH(QString, told);
    QFETCH(int, exitCode);
    QFETCH(bool, skips);
    QTemporaryDir programs;
    QVERIFY(programs.isValid());
    QFile unshare(programs.filePath(QStringLiteral("unshare")));
    QVERIFY(unshare.open(QIODevice::WriteOnly));
    unshare.write("#!/bin/sh\ncat >&2 <<'TOLD'\n" + told.toUtf8() + "\nTOLD\nexit " + QByteArray::number(exitCode) +
                  "\n");
    unshare.close();
    QVERIFY(unshare.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(programs.path()) + ':' + path);
    const auto restore = qScopeGuard([&path] { qputenv("PATH", path); });

    const HolliskTest::ChildRun run =
        HolliskTest::rerunWithPrivateMounts(QStringLiteral("rowInPrivateMounts"), QStringLiteral("passing"));
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.output.contains(told), qPrintable(run.output));
    if (skips) {
        QVERIFY2(run.whyNot.startsWith(QLatin1String("no private mount namespace: ")), qPrintable(run.whyNot));
        QVERIFY2(run.whyNot.contains(told), qPrintable(run.whyNot));
    } else {
        QVERIFY2(run.whyNot.isEmpty(), qPrintable(run.whyNot));
    }
}

// A check rerun as "nobody" below a folder only root may pass: the child
// makes a mount namespace, makes its mounts private and covers the folder
// with a tmpfs (passablepaths.h). It skips only where no such namespace can
// be made at all: unshare refused with EPERM (no right to mount), or its
// mounts not to be made private with EINVAL (a chroot). Any other failure,
// a cover's above all, fails the check with its reason.

void SkipRulesTest::wayForNobodyFailing_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("told");
    QTest::addColumn<bool>("skips");
    QTest::newRow("no right to mount") << "namespace" << EPERM << "without the right to mount" << true;
    QTest::newRow("namespaces used up") << "namespace" << ENOSPC
                                        << "no mount namespace could be made (unshare: " + reason(ENOSPC) + ")"
                                        << false;
    QTest::newRow("a chroot") << "private" << EINVAL << "as \"/\" is no mount point" << true;
    QTest::newRow("mounts not made private otherwise")
        << "private" << EACCES << "could not be made private (" + reason(EACCES) + ")" << false;
    QTest::newRow("a cover refused") << "cover" << EPERM << "(" + reason(EPERM) + ")" << false;
    QTest::newRow("no tmpfs for a cover") << "cover" << ENODEV << "(" + reason(ENODEV) + ")" << false;
}

void SkipRulesTest::wayForNobodyFailing()
{
    QFETCH(QString, step);
    QFETCH(int, error);
    QFETCH(QString, told);
    QFETCH(bool, skips);
    // The copy, had its way been opened.
    if (HolliskTest::isChildRun())
        return;
    if (!HolliskTest::needsUnprivilegedRerun())
        QSKIP("only root reruns a check as \"nobody\"");
    // A folder of root's, mode 0700, on the way to a scratch folder.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString closed = QFileInfo(root.filePath(QStringLiteral("closed"))).absoluteFilePath();
    const QString scratch = closed + QStringLiteral("/way/scratch");
    QVERIFY(QDir().mkpath(scratch));
    QVERIFY(::chmod(QFile::encodeName(closed).constData(), 0700) == 0);
    QVERIFY(::chmod(QFile::encodeName(root.path()).constData(), 0755) == 0);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOLLISK_TEST_SKIP_RULES_SCRATCH"), scratch);

    if (step == QLatin1String("namespace"))
        HolliskTest::refuseMountNamespaces(error);
    else if (step == QLatin1String("private"))
        HolliskTest::refusePrivateMounts(error);
    else
        HolliskTest::refuseTmpfsMounts(error);
    const HolliskTest::ChildRun run = HolliskTest::rerunUnprivileged(
        QString::fromLatin1(QTest::currentTestFunction()), QString::fromUtf8(QTest::currentDataTag()), environment);
    cleanup();
    // The first folder closed on the way is named: this one, or one above
    // it where the checkout lies below a closed folder too.
    const QString way = QStringLiteral("the user \"nobody\" cannot pass /");
    if (skips) {
        QVERIFY2(run.whyNot.startsWith(way), qPrintable(run.whyNot + run.output));
        QVERIFY2(run.whyNot.contains(told), qPrintable(run.whyNot));
        return;
    }
    QVERIFY2(run.whyNot.isEmpty(), qPrintable(run.whyNot));
    QVERIFY(run.exitCode != 0);
    QVERIFY2(run.output.startsWith(way), qPrintable(run.output));
    QVERIFY2(run.output.contains(told), qPrintable(run.output));
    if (step == QLatin1String("cover"))
        QVERIFY2(run.output.contains(QLatin1String("no tmpfs could cover /")), qPrintable(run.output));
}

// A full tmpfs that cannot be mounted: refused with EPERM it gives a reason
// to skip (whyNot); any other failure is a fault (errorString).

void SkipRulesTest::tmpfsNotMounted_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("noFolder");
    QTest::newRow("no right to mount") << EPERM << false;
    QTest::newRow("no tmpfs") << ENODEV << false;
    QTest::newRow("no memory") << ENOMEM << false;
    QTest::newRow("no folder for it") << 0 << true;
}

void SkipRulesTest::tmpfsNotMounted()
{
    QFETCH(int, error);
    QFETCH(bool, noFolder);
    QTemporaryDir parent;
    QVERIFY(parent.isValid());
    HolliskTest::refuseTmpfsMounts(error);
    const HolliskTest::FullTmpfs tmpfs(noFolder ? parent.filePath(QStringLiteral("missing")) : parent.path());
    HolliskTest::refuseTmpfsMounts(0);
    QVERIFY(!tmpfs.isMounted());
    if (error == EPERM) {
        QCOMPARE(tmpfs.whyNot(), QStringLiteral("mounting a tmpfs is not permitted here: ") + reason(EPERM));
        QCOMPARE(tmpfs.errorString(), QString());
        return;
    }
    QCOMPARE(tmpfs.whyNot(), QString());
    if (noFolder) {
        QCOMPARE(tmpfs.errorString(), QStringLiteral("no folder for the tmpfs: ") + reason(ENOENT));
    } else {
        QVERIFY2(tmpfs.errorString().startsWith(QStringLiteral("no tmpfs could be mounted on ") + parent.path()),
                 qPrintable(tmpfs.errorString()));
        QVERIFY2(tmpfs.errorString().endsWith(QStringLiteral(": ") + reason(error)), qPrintable(tmpfs.errorString()));
    }
    // Nothing of it is left.
    QCOMPARE(QDir(parent.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

QTEST_MAIN(SkipRulesTest)
#include "skiprules_test.moc"
