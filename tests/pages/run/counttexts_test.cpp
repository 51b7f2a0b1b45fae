// The counts the execution page shows, in English and in Russian, each in
// its language's plural forms: the note on file systems mounted in Export/,
// on the lines that came after Terminate, on a line cut short, and on lines
// left out of the view. Rows that mount run in a mount namespace of their
// own (privatemounts.h) and skip with the reason where there is none.

#include "dbinfo/utf8environment.h"
#include "executionpagetestbase.h"
#include "largefolders.h"
#include "pages/outputlinelimiter.h"
#include "tests/execution/runtestsupport.h"
#include "tests/pages/cleanup/privatemounts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QTranslator>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>

class CountTextsTest : public ExecutionPageTestBase
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private Q_SLOTS:
    void init() { setUpPage(); }
    void cleanup() { tearDownPageAndProject(); }

    void countsInTheirPluralForms_data();
    void countsInTheirPluralForms();

private:
    // Each shows its note, or none for `expected` empty; %1 in `expected`
    // stands for the file of the whole output, or the first folder mounted.
    void mountNote(int mounts, const QString& expected);
    void afterEndNote(int lines, const QString& expected);
    void cutLineNote(int hidden, const QString& expected);
    void leftOutNote(int lines, const QString& expected);
};

void CountTextsTest::countsInTheirPluralForms_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char* language, const char* note, int count, const char* expected) {
        QTest::addRow("%s, %s, %d", language, note, count)
            << QString::fromLatin1(language) << QString::fromLatin1(note) << count << QString::fromUtf8(expected);
    };
    // The count of folders mounted besides the one named.
    row("en", "mounts", 0, "\"%1\" is another file system mounted in the output folder; it was left as it is.");
    row("en", "mounts", 1,
        "\"%1\" and 1 more folder are other file systems mounted in the output folder; they were left as they are.");
    row("en", "mounts", 2,
        "\"%1\" and 2 more folders are other file systems mounted in the output folder; they were left as they are.");
    row("en", "mounts", 5,
        "\"%1\" and 5 more folders are other file systems mounted in the output folder; they were left as they are.");
    row("en", "mounts", 21,
        "\"%1\" and 21 more folders are other file systems mounted in the output folder; they were left as they are.");
    row("ru", "mounts", 0,
        "\"%1\" — другая файловая система, смонтированная в папке результатов; она оставлена как есть.");
    row("ru", "mounts", 1,
        "\"%1\" и ещё 1 папка — другие файловые системы, смонтированные в папке результатов; они оставлены как есть.");
    row("ru", "mounts", 2,
        "\"%1\" и ещё 2 папки — другие файловые системы, смонтированные в папке результатов; они оставлены как есть.");
    row("ru", "mounts", 5,
        "\"%1\" и ещё 5 папок — другие файловые системы, смонтированные в папке результатов; они оставлены как есть.");
    row("ru", "mounts", 21,
        "\"%1\" и ещё 21 папка — другие файловые системы, смонтированные в папке результатов; они оставлены как есть.");

    for (const char* language : {"en", "ru"})
        row(language, "after the end", 0, "");
    row("en", "after the end", 1,
        "… 1 line that the engine wrote before it ended is not shown; the engine's whole output is in %1.");
    row("en", "after the end", 2,
        "… 2 lines that the engine wrote before it ended are not shown; the engine's whole output is in %1.");
    row("en", "after the end", 5,
        "… 5 lines that the engine wrote before it ended are not shown; the engine's whole output is in %1.");
    row("en", "after the end", 21,
        "… 21 lines that the engine wrote before it ended are not shown; the engine's whole output is in %1.");
    row("ru", "after the end", 1,
        "… 1 строка, выведенная ядром до его завершения, не показана; весь вывод ядра — в %1.");
    row("ru", "after the end", 2,
        "… 2 строки, выведенные ядром до его завершения, не показаны; весь вывод ядра — в %1.");
    row("ru", "after the end", 5,
        "… 5 строк, выведенных ядром до его завершения, не показано; весь вывод ядра — в %1.");
    row("ru", "after the end", 21,
        "… 21 строка, выведенная ядром до его завершения, не показана; весь вывод ядра — в %1.");

    for (const char* language : {"en", "ru"})
        row(language, "cut line", 0, "");
    row("en", "cut line", 1, "… (1 more character in %1)");
    row("en", "cut line", 2, "… (2 more characters in %1)");
    row("en", "cut line", 5, "… (5 more characters in %1)");
    row("en", "cut line", 21, "… (21 more characters in %1)");
    row("ru", "cut line", 1, "… (ещё 1 символ в %1)");
    row("ru", "cut line", 2, "… (ещё 2 символа в %1)");
    row("ru", "cut line", 5, "… (ещё 5 символов в %1)");
    row("ru", "cut line", 21, "… (ещё 21 символ в %1)");

    for (const char* language : {"en", "ru"})
        row(language, "left out", 0, "");
    row("en", "left out", 1,
        "… 1 line left out here, as it came faster than it can be shown; the engine's whole output is in %1.");
    row("en", "left out", 2,
        "… 2 lines left out here, as they came faster than they can be shown; the engine's whole output is in %1.");
    row("en", "left out", 5,
        "… 5 lines left out here, as they came faster than they can be shown; the engine's whole output is in %1.");
    row("en", "left out", 21,
        "… 21 lines left out here, as they came faster than they can be shown; the engine's whole output is in %1.");
    row("ru", "left out", 1,
        "… здесь пропущена 1 строка: строки приходили быстрее, чем их можно показать; весь вывод ядра — в %1.");
    row("ru", "left out", 2,
        "… здесь пропущены 2 строки: строки приходили быстрее, чем их можно показать; весь вывод ядра — в %1.");
    row("ru", "left out", 5,
        "… здесь пропущено 5 строк: строки приходили быстрее, чем их можно показать; весь вывод ядра — в %1.");
    row("ru", "left out", 21,
        "… здесь пропущена 21 строка: строки приходили быстрее, чем их можно показать; весь вывод ядра — в %1.");
}

void CountTextsTest::countsInTheirPluralForms()
{
    QFETCH(QString, language);
    QFETCH(QString, note);
    QFETCH(int, count);
    QFETCH(QString, expected);
    const bool mounts = note == QLatin1String("mounts");
    if (mounts)
        HOLLISK_ROW_IN_PRIVATE_MOUNTS();
    // English is the texts of the sources, with no catalogue.
    QTranslator russian;
    if (language == QLatin1String("ru")) {
        QVERIFY(russian.load(QStringLiteral("dunmerehollisk_ru"), QStringLiteral(":/translations")));
        QVERIFY(QCoreApplication::installTranslator(&russian));
    }
    const auto english = qScopeGuard([&russian] { QCoreApplication::removeTranslator(&russian); });

    if (mounts)
        mountNote(count + 1, expected);
    else if (note == QLatin1String("after the end"))
        afterEndNote(count, expected);
    else if (note == QLatin1String("cut line"))
        cutLineNote(count, expected);
    else
        leftOutNote(count, expected);
}

// As many tmpfs as `mounts` in Export/reports, which the clean-up keeps and
// names before the run.
void CountTextsTest::mountNote(int mounts, const QString& expected)
{
    QStringList mounted;
    const auto unmount = qScopeGuard([&] {
        for (const QString& where : std::as_const(mounted))
            ::umount2(QFile::encodeName(where).constData(), MNT_DETACH);
    });
    for (int i = 1; i <= mounts; ++i) {
        const QString where = m_fixture->projectFile(QStringLiteral("Export/reports/mount%1").arg(i));
        QVERIFY(QDir().mkpath(where));
        QVERIFY2(::mount("tmpfs", QFile::encodeName(where).constData(), "tmpfs", 0, "size=1m,mode=0755") == 0,
                 std::strerror(errno));
        mounted << where;
    }
    QTemporaryDir noEngine;
    m_fixture->useEngineFrom(noEngine.path());
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    QTRY_VERIFY_WITH_TIMEOUT(!page()->viewIsBehind(), kRunTimeoutMs);
    // The first the clean-up came across is named.
    bool told = false;
    for (const QString& where : std::as_const(mounted))
        told = told || log().contains(expected.arg(QDir::toNativeSeparators(where)));
    QVERIFY2(told, qPrintable(log()));
}

// Terminate, and `lines` whole lines from the engine after it, as a killed
// engine leaves them in its pipes.
void CountTextsTest::afterEndNote(int lines, const QString& expected)
{
    StandinModeGuard mode("hang");
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QLatin1String("waiting until killed")), kRunTimeoutMs);
    QTimer::singleShot(0, page()->terminateButton, [&] {
        QTest::mouseClick(page()->terminateButton, Qt::LeftButton);
        for (int i = 1; i <= lines; ++i)
            feed(QStringLiteral("line %1\n").arg(i));
    });
    QTRY_VERIFY_WITH_TIMEOUT(page()->isComplete(), kRunTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!page()->viewIsBehind(), kRunTimeoutMs);
    const QString end = QTextDocumentFragment::fromHtml(
                            QCoreApplication::translate("ExecutionPage", "<br><b>Process terminated by user.</b>"))
                            .toPlainText()
                            .trimmed();
    QVERIFY(!end.isEmpty());
    const QString last =
        expected.isEmpty() ? end : end + QLatin1Char('\n') + expected.arg(QDir::toNativeSeparators(outputLogPath()));
    QVERIFY2(log().endsWith(last), qPrintable(log().right(300)));
}

// A line `hidden` characters longer than the view shows.
void CountTextsTest::cutLineNote(int hidden, const QString& expected)
{
    QTemporaryDir noEngine;
    m_fixture->useEngineFrom(noEngine.path());
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    const QString shown(OutputLineLimiter::kMaxShownLength, QLatin1Char('a'));
    feed(shown + QString(hidden, QLatin1Char('b')) + QLatin1Char('\n'));
    QTRY_VERIFY_WITH_TIMEOUT(!page()->viewIsBehind(), kRunTimeoutMs);
    const QString note = expected.isEmpty() ? QString() : expected.arg(QDir::toNativeSeparators(outputLogPath()));
    QVERIFY2(log().endsWith(QLatin1Char('\n') + shown + note + QLatin1Char('\n')), qPrintable(log().right(300)));
}

// The view's writer of output takes `lines` lines without showing them, as
// when they come faster than the view takes them: a note stands in their
// place. Far more than a few lines go so on the page.
void CountTextsTest::leftOutNote(int lines, const QString& expected)
{
    const QString file = QStringLiteral("/logs/out.log");
    QTextDocument document;
    OutputLineLimiter limiter(&document);
    limiter.setFullOutputFile(file);
    limiter.append(QStringLiteral("first\n"));
    QString leftOut;
    for (int i = 1; i <= lines; ++i)
        leftOut += QStringLiteral("line %1\n").arg(i);
    limiter.leaveOut(leftOut);
    limiter.append(QStringLiteral("last\n"));
    const QString note = expected.isEmpty() ? QString() : expected.arg(file) + QLatin1Char('\n');
    QCOMPARE(document.toPlainText(), QStringLiteral("first\n") + note + QStringLiteral("last\n"));
}

QTEST_MAIN(CountTextsTest)
#include "counttexts_test.moc"
