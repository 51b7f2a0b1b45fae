// The counts the execution page shows, in English and in Russian, each in
// its language's plural forms: the note on file systems mounted in Export/,
// on the lines that came after Terminate, on a line cut short, on lines
// left out of the view, and on lines taken out at its top (with the output
// log and without it). Rows that mount run in a mount namespace of their
// own (privatemounts.h) and skip with the reason where there is none.

#include "dbinfo/utf8environment.h"
#include "executionpagetestbase.h"
#include "largefolders.h"
#include "pages/cleanup/exportfoldercleaner.h"
#include "pages/outputlinelimiter.h"
#include "tests/execution/runtestsupport.h"
#include "tests/pages/cleanup/privatemounts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextBlock>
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
    void trimmedNote(int lines, const QString& expected, bool withOutputLog);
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

    row("en", "trimmed", 1, "… 1 earlier line is no longer shown; the engine's whole output is in %1.");
    row("en", "trimmed", 2, "… 2 earlier lines are no longer shown; the engine's whole output is in %1.");
    row("en", "trimmed", 5, "… 5 earlier lines are no longer shown; the engine's whole output is in %1.");
    row("en", "trimmed", 21, "… 21 earlier lines are no longer shown; the engine's whole output is in %1.");
    row("ru", "trimmed", 1, "… 1 более ранняя строка больше не показана; весь вывод ядра — в %1.");
    row("ru", "trimmed", 2, "… 2 более ранние строки больше не показаны; весь вывод ядра — в %1.");
    row("ru", "trimmed", 5, "… 5 более ранних строк больше не показано; весь вывод ядра — в %1.");
    row("ru", "trimmed", 21, "… 21 более ранняя строка больше не показана; весь вывод ядра — в %1.");
    row("en", "trimmed, no output log", 1, "… 1 earlier line is no longer shown.");
    row("en", "trimmed, no output log", 2, "… 2 earlier lines are no longer shown.");
    row("en", "trimmed, no output log", 5, "… 5 earlier lines are no longer shown.");
    row("en", "trimmed, no output log", 21, "… 21 earlier lines are no longer shown.");
    row("ru", "trimmed, no output log", 1, "… 1 более ранняя строка больше не показана.");
    row("ru", "trimmed, no output log", 2, "… 2 более ранние строки больше не показаны.");
    row("ru", "trimmed, no output log", 5, "… 5 более ранних строк больше не показано.");
    row("ru", "trimmed, no output log", 21, "… 21 более ранняя строка больше не показана.");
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
    else if (note.startsWith(QLatin1String("trimmed")))
        trimmedNote(count, expected, note == QLatin1String("trimmed"));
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

// The view takes out `lines` lines at its top: the engine's line, not
// ended, and those fed after it, then a page's paragraph of 512 Ki
// characters, no line of output, then 1,000 lines of 4,000 characters.
// Past the view's bound of 4 MiB it keeps the last 3.75 MiB, which end
// before the paragraph: the lines before it go with it, and no more goes
// after. The page's own paragraphs among the output are few and short; the
// clean-up's note on a wait, given a long path, stands in for one. Without
// the output log (a folder has its name) the note names no file.
void CountTextsTest::trimmedNote(int lines, const QString& expected, bool withOutputLog)
{
    constexpr int kParagraphPath = 512 * 1024;
    constexpr int kLongLines = 1000;
    if (!withOutputLog)
        QVERIFY(QDir().mkpath(m_fixture->projectFile(QStringLiteral("Export/engine_output.log"))));
    StandinModeGuard mode("partial-line");
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    QTRY_VERIFY_WITH_TIMEOUT(log().endsWith(QLatin1String("trace line 1")), kRunTimeoutMs);
    // The last of them open too: a line ended before the paragraph would
    // leave its end's empty line above it.
    for (int i = 2; i <= lines; ++i)
        feed(QStringLiteral("\nline %1").arg(i));
    auto* cleaner = page()->findChild<ExportFolderCleaner*>();
    QVERIFY(cleaner);
    Q_EMIT cleaner->waiting(QStringLiteral("/far away").repeated(kParagraphPath / 9), false);
    const QString longLine = QString(OutputLineLimiter::kMaxShownLength, QLatin1Char('x')) + QLatin1Char('\n');
    for (int i = 0; i < kLongLines; i += 50) {
        feed(longLine.repeated(50));
        QTRY_VERIFY_WITH_TIMEOUT(!page()->viewIsBehind(), kRunTimeoutMs);
    }
    const QString started =
        QTextDocumentFragment::fromHtml(QCoreApplication::translate("ExecutionPage", "<br><b>Process started.</b><br>"))
            .toPlainText()
            .trimmed();
    QTextBlock block = page()->logWindow->document()->begin();
    while (block.isValid() && !block.text().contains(started))
        block = block.next();
    QVERIFY(block.isValid() && block.next().isValid());
    const QTextBlock note = block.next();
    QCOMPARE(note.text(), withOutputLog ? expected.arg(QDir::toNativeSeparators(outputLogPath())) : expected);
    // All the long lines are still shown, right after the note.
    const QString view = log();
    QCOMPARE(view.mid(note.position() + note.length()), longLine.repeated(kLongLines));
}

QTEST_MAIN(CountTextsTest)
#include "counttexts_test.moc"
