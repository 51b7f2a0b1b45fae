// Runs the real program on an X server (the test runs under
// tests/support/with-xvfb): the window appears at its size, is photographed for
// review, and a SIGTERM ends the program cleanly.

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Output of a short helper program, or empty text when it fails.
QString runTool(const QProcessEnvironment& env, const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.setProcessEnvironment(env);
    tool.start(program, arguments);
    if (!tool.waitForFinished(10000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

int infoValue(const QString& info, const QString& label)
{
    const QRegularExpression pattern(QStringLiteral("%1:\\s+(-?\\d+)").arg(QRegularExpression::escape(label)));
    const QRegularExpressionMatch match = pattern.match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// A painted wizard (banner, step panel, picture, buttons) has many colours; a
// blank one has one.
qsizetype colourCount(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

} // namespace

class E2eStartupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void welcomePageAppearsAndClosesCleanly();
};

void E2eStartupTest::welcomePageAppearsAndClosesCleanly()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X server; the test is registered to run under tests/support/with-xvfb");

    // Nothing of the user's: the program, and the helpers too, get a home,
    // settings, data and caches of their own, and an empty data-source file;
    // without one the ODBC driver manager makes .odbc.ini in the account's
    // home (not $HOME) when the program lists the data sources.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString odbcIni = home.filePath(QStringLiteral("odbc.ini"));
    QFile emptyIni(odbcIni);
    QVERIFY2(emptyIni.open(QIODevice::WriteOnly), qPrintable(emptyIni.errorString()));
    emptyIni.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    env.insert(QStringLiteral("ODBCINI"), odbcIni);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));

    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(HOLLISK_BINARY), {});
    QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));

    // Wait for the window to be mapped.
    QString info;
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        info = runTool(env, QStringLiteral("xwininfo"), {QStringLiteral("-name"), QStringLiteral("Yvoran Hollisk")});
        if (info.contains(QStringLiteral("IsViewable")))
            break;
        QVERIFY2(program.state() == QProcess::Running, program.readAllStandardError().constData());
        QTest::qWait(100);
    }
    QVERIFY2(info.contains(QStringLiteral("IsViewable")), qPrintable(info));
    QCOMPARE(infoValue(info, QStringLiteral("Width")), 995);
    QCOMPARE(infoValue(info, QStringLiteral("Height")), 678);
    const QRect window(infoValue(info, QStringLiteral("Absolute upper-left X")),
                       infoValue(info, QStringLiteral("Absolute upper-left Y")), 995, 678);

    // A mapped window can still be blank for a while on a busy machine:
    // photograph the screen until the wizard shows, and keep the last picture
    // of the screen and of the window in the build tree.
    const QDir screenshots(QStringLiteral(HOLLISK_SCREENSHOT_DIR));
    const QString screenPath = screenshots.filePath(QStringLiteral("e2e_welcome_screen.png"));
    QImage shot;
    qsizetype colours = 0;
    deadline.setRemainingTime(30000);
    while (colours <= 100 && !deadline.hasExpired()) {
        QTest::qWait(200);
        QVERIFY2(program.state() == QProcess::Running, program.readAllStandardError().constData());
        QFile::remove(screenPath);
        QProcess grab;
        grab.setProcessEnvironment(env);
        grab.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), screenPath});
        QVERIFY(grab.waitForFinished(20000));
        QCOMPARE(grab.exitCode(), 0);
        const QImage screen(screenPath);
        QVERIFY2(!screen.isNull(), qPrintable(screenPath));
        shot = screen.copy(window);
        colours = colourCount(shot);
    }
    QVERIFY(shot.save(screenshots.filePath(QStringLiteral("e2e_welcome_window.png"))));
    QVERIFY2(colours > 100, qPrintable(QString::number(colours)));

    program.terminate(); // SIGTERM
    // Generous: in the sanitizer build the leak check runs at the end.
    QVERIFY(program.waitForFinished(60000));
    // Its standard error tells why it did not end cleanly (in the sanitizer
    // build, for example, the report of a leak).
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(program.exitStatus() == QProcess::NormalExit, qPrintable(errors));
    QVERIFY2(program.exitCode() == 0, qPrintable(errors));

    // Broken resources or style sheets show up as Qt warnings.
    for (const char* sign : {"Could not parse", "Cannot open", "QSvg", "Unknown property", "QPixmap", "QIcon"})
        QVERIFY2(!errors.contains(QLatin1String(sign)), qPrintable(errors));
}

QTEST_GUILESS_MAIN(E2eStartupTest)
#include "e2e_startup_test.moc"
