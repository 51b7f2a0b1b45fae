// The engine's output on the execution page: the view with its cut lines,
// notes and bound, and Export/engine_output.log beside it.

#include "dbinfo/systemreason.h"
#include "dbinfo/utf8environment.h"
#include "execution/executionwatcherqobject.h"
#include "execution/progressbaranimated.h"
#include "executionpagetestbase.h"
#include "failingfilesystem.h"
#include "largefolders.h"
#include "pages/outputlinelimiter.h"
#include "tests/execution/heldeventports.h"
#include "tests/execution/runtestsupport.h"
#include "tests/execution/standin.h"
#include "tests/support/loopstallmeter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

class ExecutionOutputTest : public ExecutionPageTestBase
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private Q_SLOTS:
    void init() { setUpPage(); }
    void cleanup() { tearDownPage(); }

    void invalidUtf8();
    void longLinesAreCutInTheView_data();
    void longLinesAreCutInTheView();
    void longLineOfTheEngine();
    void terminateDuringAnEndlessLine();
    void manyLinesShownWholeAndInOrder_data();
    void manyLinesShownWholeAndInOrder();
    void linesAroundNotesAndLeftOut_data();
    void linesAroundNotesAndLeftOut();
    void manyLinesKeepTheViewBounded();
    void theViewKeepsItsBound_data();
    void theViewKeepsItsBound();
    void terminateDuringEndlessOutput();
    void terminateDuringAPartialLine();
    void linesAfterTerminateAreCounted_data();
    void linesAfterTerminateAreCounted();
    void standardErrorInTheFile();
    void outputLogFailuresAreTold_data();
    void outputLogFailuresAreTold();
};

void ExecutionOutputTest::invalidUtf8()
{
    StandinModeGuard mode("invalid-utf8");
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateFinished, kRunTimeoutMs);
    // Complete once the file has all of the output.
    QTRY_VERIFY_WITH_TIMEOUT(page()->isComplete(), kRunTimeoutMs);
    QVERIFY(log().contains(QChar::ReplacementCharacter));
    QVERIFY(log().contains(QLatin1String(" end\n")));
    // The file keeps the bytes as the engine wrote them.
    QFile output(outputLogPath());
    QVERIFY(output.open(QIODevice::ReadOnly));
    QVERIFY(output.readAll().startsWith("bad bytes: \x80 \xE2\x82 \xC0\xAF end\n"));
    QCOMPARE(page()->getTotalSummary(), QStringLiteral("2 table(s), 1 view(s)"));
}

// The wizard holds its event socket, files and more while the engine runs;
// the engine starts with its standard streams only.

void ExecutionOutputTest::longLinesAreCutInTheView_data()
{
    const qsizetype max = OutputLineLimiter::kMaxShownLength;
    const QString a = QString(max, QLatin1Char('a'));
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QStringList>("view");
    QTest::addColumn<QString>("summary");
    QTest::newRow("line of the limit is whole") << QStringList{a + "\nnext\n"} << QStringList{a + "\nnext\n"} << "";
    QTest::newRow("one more is cut") << QStringList{a + "b\nnext"} << QStringList{a, "#1", "\nnext"} << "";
    QTest::newRow("cut line goes on over pieces")
        << QStringList{a.left(3000), a, a + "\nafter"} << QStringList{a, "#7000", "\nafter"} << "";
    QTest::newRow("still open at the end of the output") << QStringList{a, "bbbbb"} << QStringList{a, "#5"} << "";
    QTest::newRow("two cut lines in one piece")
        << QStringList{a + "bb\n" + a + "ccc\nshort"} << QStringList{a, "#2", "\n" + a, "#3", "\nshort"} << "";
    QTest::newRow("a return ends a line too")
        << QStringList{a + "bb\r" + a + "\r\n"} << QStringList{a, "#2", "\n" + a + "\n"} << "";
    QTest::newRow("a CRLF parted between pieces ends one line")
        << QStringList{"one\r", "\ntwo\r", "\n", "\r\rthree"} << QStringList{"one\ntwo\n\n\nthree"} << "";
    QTest::newRow("no character parted at the cut") << QStringList{a.left(max - 1) + QStringLiteral("\U0001F600b\n")}
                                                    << QStringList{a.left(max - 1), "#2", "\n"} << "";
    QTest::newRow("totals inside and after a cut line")
        << QStringList{a + "Total: 3 table(s), and on", "Total: 2 vi", "ew(s),\nTotal: 1 index(s),\n"}
        << QStringList{a, "#42", "\nTotal: 1 index(s),\n"} << "3 table(s), 2 view(s), 1 index(s)";
}

void ExecutionOutputTest::longLinesAreCutInTheView()
{
    QFETCH(QStringList, pieces);
    QFETCH(QStringList, view);
    QFETCH(QString, summary);
    QTemporaryDir noEngine;
    m_fixture->useEngineFrom(noEngine.path());
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    const QString before = log();
    for (const QString& piece : pieces)
        feed(piece);

    // The output starts on a line of its own after the page's notes.
    QString expected = QStringLiteral("\n");
    for (const QString& part : view)
        expected += part.startsWith(QLatin1Char('#')) ? cutNote(part.mid(1).toLongLong()) : part;
    const QString shown = log().mid(before.size());
    QVERIFY2(shown == expected, qPrintable(shown.right(200)));
    QCOMPARE(page()->getTotalSummary(), summary);
    // The run's output file holds every piece, uncut, once written off the
    // window's thread.
    QTRY_VERIFY_WITH_TIMEOUT(!page()->outputLogIsBehind(), kRunTimeoutMs);
    QVERIFY(readAll(outputLogPath()).endsWith(pieces.join(QString())));
}

// One line of 6 MB from the engine: the view stays short, the file keeps the
// line, and the summary and progress after it still arrive.

void ExecutionOutputTest::longLineOfTheEngine()
{
    constexpr qsizetype kDigits = 6000000;
    StandinModeGuard mode("long-line:" + QByteArray::number(kDigits));
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateFinished, kRunTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(page()->isComplete(), kRunTimeoutMs);

    const QString line = QStringLiteral("long line: ") + digits(kDigits);
    const qsizetype shownLength = OutputLineLimiter::kMaxShownLength;
    QVERIFY2(log().contains(line.left(shownLength) + cutNote(line.size() - shownLength) + QLatin1Char('\n')),
             qPrintable(log().left(300)));
    QVERIFY2(log().size() < 3 * shownLength, qPrintable(QString::number(log().size())));
    QVERIFY(log().contains(QLatin1String("Assessment finished.")));
    QVERIFY(readAll(outputLogPath()).contains(line + QLatin1Char('\n')));
    QCOMPARE(page()->getTotalSummary(), QStringLiteral("2 table(s), 1 view(s)"));
    QProgressBar* bar = page()->progressBar->progressBar;
    QTRY_COMPARE(bar->value(), bar->maximum());
}

// Terminate, pressed through the event loop while the engine writes a line
// without end, stops the run; the line flowed on until then. The window was
// busy just before, so the pipe is full: the run is complete once all of it
// is in the file, and the view says that the rest of the line is only there.

void ExecutionOutputTest::terminateDuringAnEndlessLine()
{
    StandinModeGuard mode("long-line:endless");
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    const QFileInfo output(outputLogPath());
    constexpr qint64 kFlowed = 16 * 1024 * 1024;
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(outputLogPath()).size() > kFlowed, kRunTimeoutMs);
    QCOMPARE(page()->getStateStr(), ExecutionPage::kStateStarted);
    QVERIFY2(log().size() < 3 * OutputLineLimiter::kMaxShownLength, qPrintable(QString::number(log().size())));

    // The file as it is when the page tells that it is complete.
    qint64 whenComplete = -1;
    connect(page(), &QWizardPage::completeChanged, this, [&] {
        if (whenComplete < 0 && page()->isComplete())
            whenComplete = QFileInfo(outputLogPath()).size();
    });
    QTimer::singleShot(0, page()->terminateButton, [this] {
        ::usleep(300 * 1000);
        QTest::mouseClick(page()->terminateButton, Qt::LeftButton);
    });
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateTerminated, kRunTimeoutMs);
    QCOMPARE(m_fixture->window->getTaskStatusList().first().state, YvQtTasks::TaskState::Terminated);
    QTRY_VERIFY_WITH_TIMEOUT(whenComplete >= 0, kRunTimeoutMs);
    QTest::qWait(300);
    QCOMPARE(QFileInfo(outputLogPath()).size(), whenComplete);
    QTRY_VERIFY_WITH_TIMEOUT(!page()->viewIsBehind(), kRunTimeoutMs);
    QVERIFY2(log().endsWith(QStringLiteral("Process terminated by user.\n") + afterEndNote(1)),
             qPrintable(log().right(300)));
}

// Far more lines than the view lays out in one turn of the event loop, given
// as one piece: the window answers meanwhile, and the view ends up holding
// all the output as it came (the run's file keeps it), the engine's later
// output after it, and the note of the end last. Output after Terminate is
// kept in the file only.

void ExecutionOutputTest::manyLinesShownWholeAndInOrder_data()
{
    QTest::addColumn<bool>("terminate");
    QTest::newRow("the run ends") << false;
    QTest::newRow("Terminate") << true;
}

void ExecutionOutputTest::manyLinesShownWholeAndInOrder()
{
    QFETCH(bool, terminate);
    StandinModeGuard mode(terminate ? "hang" : "");
    QString lines;
    for (int i = 1; i <= 30000; ++i)
        lines += QStringLiteral("Assessing object %1 of 30000: Ok.\n").arg(i);
    const QString afterTheEnd = QStringLiteral("written before the engine was killed\n");

    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    if (terminate)
        QTRY_VERIFY_WITH_TIMEOUT(readAll(outputLogPath()).contains(QLatin1String("waiting until killed")),
                                 kRunTimeoutMs);
    feed(lines);
    bool behindAtTheClick = false;
    if (terminate) {
        QTimer::singleShot(0, page()->terminateButton, [&] {
            behindAtTheClick = page()->viewIsBehind();
            QTest::mouseClick(page()->terminateButton, Qt::LeftButton);
            feed(afterTheEnd);
        });
        QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateTerminated, kRunTimeoutMs);
        QVERIFY2(behindAtTheClick, "the click came after the view had caught up");
        QTRY_VERIFY_WITH_TIMEOUT(page()->isComplete(), kRunTimeoutMs);
    }
    QTRY_VERIFY_WITH_TIMEOUT(page()->getStateStr() != ExecutionPage::kStateStarted, kRunTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(page()->isComplete(), kRunTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!page()->viewIsBehind(), kRunTimeoutMs);

    QString output = readAll(outputLogPath());
    QVERIFY(output.contains(lines));
    // With no event port free (another run holds them all) the progress
    // comes as markers in the output, which the view leaves out.
    static const QRegularExpression marker(QStringLiteral("\\[Conversion progress:.+?\\]"));
    if (!log().contains(QLatin1String("[Conversion progress:")))
        output.remove(marker);
    if (terminate) {
        QVERIFY(output.endsWith(afterTheEnd));
        output.chop(afterTheEnd.size());
    } else {
        // The engine's own output came while the lines were still being shown.
        QVERIFY2(output.indexOf(lines) < output.indexOf(QLatin1String("Assessment finished.")),
                 qPrintable(output.left(300)));
    }
    // Without an event port (another program holds them all) the progress
    // markers stay in the file and leave the view.
    output.remove(QRegularExpression(QStringLiteral("\\[Conversion progress: [0-9.]+\\]")));
    const qsizetype outputAt = log().indexOf(output);
    QVERIFY2(outputAt > log().indexOf(QLatin1String("Process started.")), qPrintable(log().right(300)));
    const QString note = terminate ? QStringLiteral("Process terminated by user.\n") + afterEndNote(1)
                                   : QStringLiteral("Process finished.");
    QCOMPARE(log().mid(outputAt + output.size()).trimmed(), note);
    QScrollBar* bar = page()->logWindow->verticalScrollBar();
    QCOMPARE(bar->value(), bar->maximum());
}

// The document as the page's writer of output leaves it, for steps of output
// ("out:"), the page's own notes ("note:"), output that came too fast to be
// shown ("drop:") and the open line taken out as the program stops ("stop:1"
// when it was shown, "stop:0" when none was open or the note on lines left
// out counts it). In the expected text "#N" is the note on a line cut by N
// characters, "@N" the note on N lines left out.

void ExecutionOutputTest::linesAroundNotesAndLeftOut_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("output after a note starts its line")
        << QStringList{"note:Process started.", "out:engine\n"} << QStringList{"Process started.\nengine\n"};
    QTest::newRow("a note after an unfinished line, then its rest")
        << QStringList{"out:abc", "note:Note", "out:def\n"} << QStringList{"abc\nNote\ndef\n"};
    QTest::newRow("a CRLF parted between pieces")
        << QStringList{"out:one\r", "out:\ntwo\r", "out:\n", "out:\r\rthree"} << QStringList{"one\ntwo\n\n\nthree"};
    QTest::newRow("a CRLF parted by a note")
        << QStringList{"out:abc\r", "note:Note", "out:\ndef"} << QStringList{"abc\n\nNote\ndef"};
    QTest::newRow("whole lines left out")
        << QStringList{"out:first\n", "drop:x\ny\r\nz\n", "out:last\n"} << QStringList{"first\n", "@3", "\nlast\n"};
    QTest::newRow("left out twice, counted once")
        << QStringList{"out:first\n", "drop:x\n", "drop:y\nz\n", "out:last"} << QStringList{"first\n", "@3", "\nlast"};
    QTest::newRow("the rest of a shown line left out")
        << QStringList{"out:abc", "drop:def\nghi\n", "out:jkl"} << QStringList{"abc", "#3", "\n", "@1", "\njkl"};
    QTest::newRow("left out up to half a line, its rest too")
        << QStringList{"out:a\n", "drop:b\nc", "out:c2\nd"} << QStringList{"a\n", "@2", "\nd"};
    QTest::newRow("left out within a long line")
        << QStringList{"out:abc", "drop:defg", "out:hi\nnext"} << QStringList{"abc", "#6", "\nnext"};
    QTest::newRow("an open line after a line end")
        << QStringList{"out:a\nbc", "stop:1", "note:Note"} << QStringList{"a\n\nNote"};
    QTest::newRow("an open line after a note")
        << QStringList{"note:Note", "out:abc", "stop:1", "note:After"} << QStringList{"Note\nAfter"};
    QTest::newRow("the first line open") << QStringList{"out:abc", "stop:1", "out:x\n"} << QStringList{"x\n"};
    QTest::newRow("an open line cut") << QStringList{"out:a\n" + QString(OutputLineLimiter::kMaxShownLength + 2,
                                                                         QLatin1Char('b')),
                                                     "stop:1", "note:Note"}
                                      << QStringList{"a\n\nNote"};
    QTest::newRow("an open line after lines left out")
        << QStringList{"out:a\n", "drop:b\n", "out:c", "stop:1", "note:Note"} << QStringList{"a\n", "@1", "\nNote"};
    QTest::newRow("an open line left out from its start")
        << QStringList{"out:a\n", "drop:b\nc", "stop:0", "note:Note"} << QStringList{"a\n", "@2", "\nNote"};
    QTest::newRow("no open line") << QStringList{"out:a\n", "stop:0", "note:Note"} << QStringList{"a\n\nNote"};
}

void ExecutionOutputTest::linesAroundNotesAndLeftOut()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    const QString file = QStringLiteral("/logs/out.log");
    QTextDocument document;
    OutputLineLimiter limiter(&document);
    limiter.setFullOutputFile(file);
    for (const QString& step : steps) {
        const QString text = step.mid(step.indexOf(QLatin1Char(':')) + 1);
        if (step.startsWith(QLatin1String("out:"))) {
            limiter.append(text);
        } else if (step.startsWith(QLatin1String("drop:"))) {
            limiter.leaveOut(text);
        } else if (step.startsWith(QLatin1String("stop:"))) {
            QCOMPARE(limiter.dropOpenLine(), text == QLatin1String("1"));
        } else {
            QTextCursor cursor(&document);
            cursor.movePosition(QTextCursor::End);
            if (!document.isEmpty())
                cursor.insertBlock();
            cursor.insertText(text);
            limiter.endLine();
        }
    }
    QString view;
    for (const QString& part : expected) {
        const bool one = part.mid(1) == QLatin1String("1");
        if (part.startsWith(QLatin1Char('#')))
            view += (one ? QStringLiteral("… (1 more character in %2)")
                         : QStringLiteral("… (%1 more characters in %2)").arg(part.mid(1)))
                        .arg(file);
        else if (part.startsWith(QLatin1Char('@')))
            view += (one ? QStringLiteral("… 1 line left out here, as it came faster than it can be shown; the "
                                          "engine's whole output is in %2.")
                         : QStringLiteral("… %1 lines left out here, as they came faster than they can be shown; "
                                          "the engine's whole output is in %2.")
                               .arg(part.mid(1)))
                        .arg(file);
        else
            view += part;
    }
    QCOMPARE(document.toPlainText(), view);
}

// Many more lines than the view keeps, from the engine as fast as it can:
// the view holds a bounded part, the last lines and a note that names the
// file with all of them; the file has every line.

void ExecutionOutputTest::manyLinesKeepTheViewBounded()
{
    constexpr int kLines = 300000;
    StandinModeGuard mode("many-lines:" + QByteArray::number(kLines));
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateFinished, kRunTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(page()->isComplete(), kRunTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!page()->viewIsBehind(), kRunTimeoutMs);

    QVERIFY2(page()->logWindow->document()->blockCount() < 40000,
             qPrintable(QString::number(page()->logWindow->document()->blockCount())));
    const QString view = log();
    // The head stays above all output, whatever was taken out.
    const qsizetype headAt = view.indexOf(viewHead());
    QVERIFY2(headAt >= 0 && !view.left(headAt).contains(QLatin1String("trace line")), qPrintable(view.left(2000)));
    QVERIFY(view.contains(QStringLiteral("trace line %1\n").arg(kLines)));
    QVERIFY2(view.contains(QDir::toNativeSeparators(outputLogPath()) + QLatin1Char('.')), qPrintable(view.left(2000)));
    QVERIFY(view.contains(QLatin1String("Assessment finished.")));
    QVERIFY(view.endsWith(QLatin1String("Process finished.")));
    QCOMPARE(page()->getTotalSummary(), QStringLiteral("2 table(s), 1 view(s)"));
    const QString output = readAll(outputLogPath());
    QVERIFY(output.startsWith(QLatin1String("trace line 1\ntrace line 2\n")));
    QCOMPARE(output.count(QLatin1String("trace line ")), kLines);
}

// Lines fed slower than the view takes them, so that none is left out while
// waiting: past its bound the view takes out its oldest lines. It never
// holds more than its bound, keeps the command line and "Process started."
// at its top and under them a note with the count of lines no longer shown,
// and then the last lines, whole and in order.

void ExecutionOutputTest::theViewKeepsItsBound_data()
{
    QTest::addColumn<int>("lineLength");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("linesPerPiece");
    QTest::newRow("32,000 lines") << 10 << 40000 << 1000;
    QTest::newRow("4 Mi characters") << 4000 << 1500 << 50;
}

void ExecutionOutputTest::theViewKeepsItsBound()
{
    constexpr qsizetype kLinesAtMost = 32000;
    constexpr qsizetype kCharactersAtMost = 4 * 1024 * 1024;
    QFETCH(int, lineLength);
    QFETCH(int, lines);
    QFETCH(int, linesPerPiece);
    StandinModeGuard mode("hang");
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    // The note's paragraph ends in a line break.
    const QString started = QStringLiteral("Process started.\n\n");
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QLatin1String("waiting until killed")), kRunTimeoutMs);
    const QString top = log().left(log().indexOf(started) + started.size());
    QVERIFY2(top.endsWith(viewHead()), qPrintable(top));
    const QTextDocument* document = page()->logWindow->document();
    // The blocks of the page's notes, above the engine's output.
    int blocksAbove = 0;
    while (!document->findBlockByNumber(blocksAbove++).text().contains(QLatin1String("Process started.")))
        QVERIFY(blocksAbove < document->blockCount());
    const auto line = [lineLength](int number) {
        const QString head = QStringLiteral("line %1 ").arg(number);
        return head + QString(lineLength - head.size(), QLatin1Char('x')) + QLatin1Char('\n');
    };

    // Looked at every turn of the event loop: the note at the top is no line of output.
    qsizetype mostLines = 0;
    qsizetype mostCharacters = 0;
    QTimer watch;
    watch.setInterval(0);
    connect(&watch, &QTimer::timeout, this, [&] {
        const int first = blocksAbove + (log().contains(QLatin1String("no longer shown")) ? 1 : 0);
        mostLines = std::max<qsizetype>(mostLines, document->blockCount() - first);
        mostCharacters = std::max<qsizetype>(mostCharacters, document->characterCount() -
                                                                 document->findBlockByNumber(first).position());
    });
    watch.start();
    for (int from = 1; from <= lines; from += linesPerPiece) {
        QString piece;
        for (int number = from; number < from + linesPerPiece; ++number)
            piece += line(number);
        feed(piece);
        QTRY_VERIFY_WITH_TIMEOUT(!page()->viewIsBehind(), kRunTimeoutMs);
    }
    watch.stop();
    QVERIFY2(mostLines <= kLinesAtMost, qPrintable(QString::number(mostLines)));
    QVERIFY2(mostCharacters <= kCharactersAtMost, qPrintable(QString::number(mostCharacters)));

    const QString view = log();
    QVERIFY2(view.startsWith(top), qPrintable(view.left(500)));
    const qsizetype noteEnd = view.indexOf(QLatin1Char('\n'), top.size());
    const QString note = view.mid(top.size(), noteEnd - top.size());
    static const QRegularExpression count(QStringLiteral("^… ([^ ]+) earlier"));
    const QRegularExpressionMatch match = count.match(note);
    QVERIFY2(match.hasMatch(), qPrintable(note));
    const qsizetype gone = QLocale().toLongLong(match.captured(1));
    QCOMPARE(note, trimmedNote(gone));
    // The engine's first line and the lines fed before the first kept one.
    QVERIFY2(gone > 1 && gone - 1 < lines, qPrintable(note));
    QString kept;
    for (int number = int(gone); number <= lines; ++number)
        kept += line(number);
    QVERIFY2(view.mid(noteEnd + 1) == kept, qPrintable(view.mid(noteEnd + 1, 300)));
    // Lines go a few thousand at a time, not all.
    QVERIFY2(lines - gone + 1 > (lineLength < 100 ? kLinesAtMost * 9 / 10 : kCharactersAtMost / lineLength * 9 / 10),
             qPrintable(note));
}

// Terminate during short lines without end: the engine goes at once, and
// the view has caught up soon after. The lines the view shows, the counts of
// its notes on lines left out and taken out, and the count of lines that
// came after Terminate add up to the lines of the file.

void ExecutionOutputTest::terminateDuringEndlessOutput()
{
    constexpr int kGoneWithinMs = 5000;
    // At most 32,000 lines wait for the view: it lays them out in about
    // 0.6 s here, up to 1.2 s beside a busy loop on every core (the
    // sanitizers take about three times as long). A view that laid out all
    // that came before Terminate took 47 s.
    constexpr int kCaughtUpWithinMs = 15000;
    StandinModeGuard mode("many-lines:endless");
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(outputLogPath()).size() > 32 * 1024 * 1024, kRunTimeoutMs);
    const qint64 engine = runningStandin();
    QVERIFY(engine != 0);

    QElapsedTimer sinceClick;
    QTimer::singleShot(0, page()->terminateButton, [&] {
        sinceClick.start();
        QTest::mouseClick(page()->terminateButton, Qt::LeftButton);
    });
    QTRY_VERIFY_WITH_TIMEOUT(sinceClick.isValid(), kRunTimeoutMs);
    QVERIFY(waitUntilEnded(engine, kRunTimeoutMs));
    QVERIFY2(sinceClick.elapsed() < kGoneWithinMs, qPrintable(QString::number(sinceClick.elapsed())));
    QCOMPARE(page()->getStateStr(), ExecutionPage::kStateTerminated);
    QTRY_VERIFY_WITH_TIMEOUT(page()->isComplete(), kRunTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!page()->viewIsBehind(), kRunTimeoutMs);
    QVERIFY2(sinceClick.elapsed() < kCaughtUpWithinMs, qPrintable(QString::number(sinceClick.elapsed())));

    static const QRegularExpression counted(
        QStringLiteral("^… ([^ ]+) (?:earlier lines? (?:is|are) no longer shown|lines? left out here|lines? that "
                       "the engine wrote before it ended)"));
    const auto countOf = [](const QRegularExpressionMatch& match) { return QLocale().toLongLong(match.captured(1)); };
    QTextBlock block = page()->logWindow->document()->begin();
    while (block.isValid() && !block.text().contains(QLatin1String("Process started.")))
        block = block.next();
    qsizetype accounted = 0;
    QString lastShown;
    for (block = block.next(); block.isValid() && !block.text().contains(QLatin1String("Process terminated by user."));
         block = block.next()) {
        const QRegularExpressionMatch match = counted.match(block.text());
        if (match.hasMatch()) {
            accounted += countOf(match);
        } else if (!block.text().isEmpty()) {
            ++accounted;
            lastShown = block.text();
        }
    }
    QVERIFY(block.isValid());
    block = block.next();
    QVERIFY(block.isValid());
    const QRegularExpressionMatch afterEnd = counted.match(block.text());
    QVERIFY2(afterEnd.hasMatch(), qPrintable(block.text()));
    QCOMPARE(block.text(), afterEndNote(countOf(afterEnd)));
    QVERIFY(!block.next().isValid());

    // Line N of the file is "trace line N"; the last line shown is whole, a
    // line open at Terminate is counted by the note after the end.
    QFile file(outputLogPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray all = file.readAll();
    const qsizetype fileLines = all.count('\n') + (all.endsWith('\n') ? 0 : 1);
    const QString lineThere = QStringLiteral("trace line %1").arg(accounted);
    QCOMPARE(lastShown, lineThere);
    QCOMPARE(accounted + countOf(afterEnd), fileLines);
}

// The engine has written the start of a line, no line end, when Terminate
// comes: the view, which showed it, does not end in it as if it were a whole
// line; the note after the end counts it, and the file has what came of it.

void ExecutionOutputTest::terminateDuringAPartialLine()
{
    StandinModeGuard mode("partial-line");
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    const QString partial = QStringLiteral("trace line 1");
    QTRY_VERIFY_WITH_TIMEOUT(log().endsWith(partial), kRunTimeoutMs);
    const qint64 engine = runningStandin();
    QVERIFY(engine != 0);
    QTest::mouseClick(page()->terminateButton, Qt::LeftButton);
    QVERIFY(waitUntilEnded(engine, kRunTimeoutMs));
    QTRY_VERIFY_WITH_TIMEOUT(page()->isComplete(), kRunTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!page()->viewIsBehind(), kRunTimeoutMs);
    QCOMPARE(page()->getStateStr(), ExecutionPage::kStateTerminated);
    QVERIFY2(!log().contains(partial), qPrintable(log().right(300)));
    // Nothing between the two paragraphs, each with its line break.
    QVERIFY2(log().endsWith(QStringLiteral("Process started.\n\n\nProcess terminated by user.\n") + afterEndNote(1)),
             qPrintable(log().right(300)));
    QCOMPARE(readAll(outputLogPath()), partial);
}

// Output that comes after Terminate: the note counts the lines it touches,
// and the line that was open at Terminate, which the view leaves out: the
// engine was still writing it. The view shows the lines ended before.

void ExecutionOutputTest::linesAfterTerminateAreCounted_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("behind");
    QString waiting;
    for (int i = 1; i <= 30000; ++i)
        waiting += QStringLiteral("line %1\n").arg(i);
    QTest::newRow("whole lines") << "a\n" << QStringList{"b\nc\n"} << 2 << "a\n" << false;
    QTest::newRow("the rest of the open line") << "a" << QStringList{"bc\nd\n"} << 2 << "" << false;
    QTest::newRow("only the end of the open line") << "abc" << QStringList{"\nd\n"} << 2 << "" << false;
    QTest::newRow("the open line and nothing after") << "x\nabc" << QStringList{} << 1 << "x\n" << false;
    QTest::newRow("a CRLF parted by Terminate") << "abc\r" << QStringList{"\nd"} << 1 << "abc\n" << false;
    QTest::newRow("a line going on over pieces") << "abc" << QStringList{"def", "ghi", "\n", "\n"} << 2 << "" << false;
    QTest::newRow("a cut line open") << QString(OutputLineLimiter::kMaxShownLength + 5, QLatin1Char('a'))
                                     << QStringList{"a\n"} << 1 << "" << false;
    QTest::newRow("the open line still waiting to be shown")
        << waiting + "abc" << QStringList{"def\n"} << 1 << waiting << true;
    QTest::newRow("nothing after") << "abc\n" << QStringList{} << 0 << "abc\n" << false;
    // Progress rewritten in place: a lone "\r" ends a line as well, and the
    // line after the last one is open.
    const QString steps = QStringLiteral("step 1\rstep 2\rpart");
    QTest::newRow("lone CRs before the open line") << steps << QStringList{} << 1 << "step 1\nstep 2\n" << false;
    QTest::newRow("lone CRs before the open line, an LF after")
        << steps << QStringList{"\nstep 3\n"} << 2 << "step 1\nstep 2\n"
        << false;
    QTest::newRow("lone CRs before the open line, a CR after")
        << steps << QStringList{"\rstep 3\r"} << 2 << "step 1\nstep 2\n"
        << false;
    QTest::newRow("lone CRs before the open line still waiting to be shown")
        << waiting + steps << QStringList{"\r"} << 1 << waiting + "step 1\nstep 2\n"
        << true;
    QTest::newRow("a lone CR last before Terminate, its LF after")
        << "step 1\rstep 2\r" << QStringList{"\nstep 3\n"} << 1 << "step 1\nstep 2\n"
        << false;
}

void ExecutionOutputTest::linesAfterTerminateAreCounted()
{
    QFETCH(QString, before);
    QFETCH(QStringList, after);
    QFETCH(int, lines);
    QFETCH(QString, shown);
    QFETCH(bool, behind);
    StandinModeGuard mode("hang");
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    const QString waiting = QStringLiteral("waiting until killed\n");
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(waiting), kRunTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!page()->viewIsBehind(), kRunTimeoutMs);
    // Within one turn, as the output the killed engine left in its pipes;
    // a long output is not all shown yet when Terminate comes.
    bool behindAtTheClick = false;
    QTimer::singleShot(0, page()->terminateButton, [&] {
        feed(before);
        behindAtTheClick = page()->viewIsBehind();
        QTest::mouseClick(page()->terminateButton, Qt::LeftButton);
        for (const QString& piece : std::as_const(after))
            feed(piece);
    });
    QTRY_VERIFY_WITH_TIMEOUT(page()->isComplete(), kRunTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!page()->viewIsBehind(), kRunTimeoutMs);
    QCOMPARE(behindAtTheClick, behind);
    const QString end = QStringLiteral("Process terminated by user.");
    QVERIFY2(log().endsWith(lines > 0 ? end + QLatin1Char('\n') + afterEndNote(lines) : end),
             qPrintable(log().right(300)));
    // The paragraph of the end starts a block with a line break.
    const qsizetype from = log().indexOf(waiting) + waiting.size();
    const QString view = log().mid(from, log().lastIndexOf(end) - from);
    QVERIFY2(view == shown + QStringLiteral("\n\n"), qPrintable(view.right(300)));
    QVERIFY(readAll(outputLogPath()).endsWith(before + after.join(QString())));
}

// What the engine writes to its standard error is in the file and the view
// as well.

void ExecutionOutputTest::standardErrorInTheFile()
{
    StandinModeGuard mode("stdio-order");
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    QTRY_COMPARE_WITH_TIMEOUT(page()->getStateStr(), ExecutionPage::kStateFinished, kRunTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(page()->isComplete(), kRunTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!page()->viewIsBehind(), kRunTimeoutMs);
    // The two streams are read as they come; a busy window may take them together.
    const QString output = readAll(outputLogPath());
    QVERIFY2(output.size() == QStringLiteral("stdout 1\nstderr 2\nstdout 3\n").size(), qPrintable(output));
    QVERIFY2(output.contains(QLatin1String("stderr 2\n")), qPrintable(output));
    QVERIFY2(QString(output).remove(QLatin1String("stderr 2\n")) == QLatin1String("stdout 1\nstdout 3\n"),
             qPrintable(output));
    for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        QVERIFY2(log().contains(line + QLatin1Char('\n')), qPrintable(log()));
}

// The file for the whole output cannot be opened (a folder in its place), or
// a write to it fails (past the file-size limit, in a child process): the
// view tells it once, with the system's reason, and goes on.

void ExecutionOutputTest::outputLogFailuresAreTold_data()
{
    QTest::addColumn<bool>("openFails");
    QTest::newRow("open fails") << true;
    QTest::newRow("a write fails") << false;
}

void ExecutionOutputTest::outputLogFailuresAreTold()
{
    QFETCH(bool, openFails);
    if (!openFails && !HolliskTest::isChildRun()) {
        const HolliskTest::ChildRun run = HolliskTest::rerunInChild(QString::fromLatin1(QTest::currentTestFunction()),
                                                                    QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        return;
    }
    if (openFails)
        QVERIFY(QDir().mkpath(outputLogPath()));
    QTemporaryDir noEngine;
    m_fixture->useEngineFrom(noEngine.path());
    QVERIFY(m_fixture->walkTo(BasePage::ExecutionPageId));
    const QString path = QDir::toNativeSeparators(outputLogPath());
    const QString told = openFails ? QStringLiteral("The file %1 for the engine's whole output could not be opened "
                                                    "(%2); long lines are shown cut and are not kept whole.")
                                         .arg(path, HolliskTest::systemReason(EISDIR))
                                   : QStringLiteral("The engine's output could not be written to %1 (%2); from here "
                                                    "on long lines are kept only as shown.")
                                         .arg(path, HolliskTest::systemReason(EFBIG));
    constexpr qint64 kLimit = 4096;
    if (!openFails)
        QVERIFY(HolliskTest::limitFileSize(kLimit));
    const QString line = QString(OutputLineLimiter::kMaxShownLength + 10, QLatin1Char('x')) + QLatin1Char('\n');
    for (int i = 0; i < 3; ++i)
        feed(line);
    // The file is written off the window's thread: a failed write is told
    // once it has been tried, and the line after it is shown as not kept.
    QTRY_VERIFY2_WITH_TIMEOUT(log().contains(told), qPrintable(log().right(500)), kRunTimeoutMs);
    feed(line);
    QVERIFY(!page()->outputLogIsBehind());
    QCOMPARE(log().count(told), 1);
    // The notes no longer name a file that does not have the output.
    QVERIFY2(log().endsWith(QStringLiteral("… (10 more characters not shown)\n")), qPrintable(log().right(300)));
    if (!openFails)
        QCOMPARE(QFileInfo(outputLogPath()).size(), kLimit);
}

// A link in the way of the clean-up is removed itself at most, never
// followed: in place of Export, of Export/reports or of a folder inside it,
// leading out of the project or to another folder inside it.

QTEST_MAIN(ExecutionOutputTest)
#include "executionoutput_test.moc"
