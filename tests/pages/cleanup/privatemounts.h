#pragma once
// A mount a test makes would be everyone's: such a row runs again in a copy
// of this program with a mount namespace of its own (as root, or as root of
// a user namespace of its own), where its mounts end with it.

#include "failingfilesystem.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <cerrno>

#include <unistd.h>

namespace HolliskTest {

// Set for the copy of this program that runs one row in a mount namespace of its own.
constexpr char kPrivateMountsVariable[] = "HOLLISK_TEST_PRIVATE_MOUNTS";

inline bool hasPrivateMounts()
{
    return qEnvironmentVariableIsSet(kPrivateMountsVariable);
}

// Runs `function`:`dataTag` in that copy, ended after `timeoutMs`; whyNot
// names what is missing where there is no such namespace or the row
// skipped there.
inline ChildRun rerunWithPrivateMounts(const QString& function, const QString& dataTag, int timeoutMs = 120000)
{
    QStringList arguments = {QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private")};
    if (::geteuid() != 0)
        arguments = QStringList{QStringLiteral("--user"), QStringLiteral("--map-root-user")} + arguments;
    arguments << QCoreApplication::applicationFilePath() << QStringLiteral("%1:%2").arg(function, dataTag)
              << QStringLiteral("-platform") << QGuiApplication::platformName();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kPrivateMountsVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("unshare"), arguments);
    ChildRun run;
    if (!child.waitForStarted()) {
        run.whyNot = QStringLiteral("no private mount namespace: ") + child.errorString();
        return run;
    }
    if (!child.waitForFinished(timeoutMs)) {
        child.kill();
        child.waitForFinished();
    }
    run.output = QString::fromLocal8Bit(child.readAll());
    if (child.exitStatus() == QProcess::NormalExit)
        run.exitCode = child.exitCode();
    // unshare(1) tells why before it runs the copy, by the error: no
    // namespace may be made (EPERM: root without the right to mount, or no
    // user namespaces), or its mounts cannot be made private (EINVAL: in a
    // chroot, where "/" is no mount point). Any other failure fails the row.
    const QString told = run.output.trimmed();
    if (run.exitCode == 1 && told == QStringLiteral("unshare: unshare failed: ") + systemReason(EPERM))
        run.whyNot = QStringLiteral("no private mount namespace: %1 may not make one here (%2)")
                         .arg(::geteuid() == 0 ? QStringLiteral("root, without the right to mount (CAP_SYS_ADMIN),")
                                               : QStringLiteral("this user"),
                              told);
    else if (run.exitCode == 1 &&
             told == QStringLiteral("unshare: cannot change root filesystem propagation: ") + systemReason(EINVAL))
        run.whyNot = QStringLiteral("no private mount namespace: its mounts cannot be made private here, as \"/\" "
                                    "is no mount point (a chroot; %1)")
                         .arg(told);
    else if (run.exitCode == 0 && run.output.contains(QLatin1String("SKIP   :")))
        run.whyNot = QStringLiteral("skipped in a private mount namespace: ") + run.output.trimmed();
    return run;
}

} // namespace HolliskTest

// At the top of a test function whose row mounts: runs the row in the copy
// with a mount namespace of its own and returns, unless this is that copy;
// skips with the reason where there is none.
#define HOLLISK_ROW_IN_PRIVATE_MOUNTS()                                                                                \
    do {                                                                                                               \
        if (!HolliskTest::hasPrivateMounts()) {                                                                        \
            const HolliskTest::ChildRun privateRun = HolliskTest::rerunWithPrivateMounts(                              \
                QString::fromLatin1(QTest::currentTestFunction()), QString::fromUtf8(QTest::currentDataTag()));        \
            if (!privateRun.whyNot.isEmpty())                                                                          \
                QSKIP(qPrintable(privateRun.whyNot));                                                                  \
            QVERIFY2(privateRun.exitCode == 0, qPrintable(privateRun.output));                                         \
            return;                                                                                                    \
        }                                                                                                              \
    } while (false)
