// The shell's small helpers: flag texts, the edition text, the file and
// directory choosers and the operating-system description.

#include "app/accessories.h"
#include "app/modaldialogs.h"
#include "app/osdescription.h"
#include "tests/support/scriptedanswers.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The shared scripted answers: every box Ok, every dialog rejected, every
// chooser `chosenPath`; what was asked is kept.
using RecordingChooser = ScriptedAnswers;

} // namespace

// A slot with a partner named _data runs once for each row that partner adds; the others run once.
// Several slots bear the name of the free function they test, which is why the calls inside them
// are written with a leading "::".
class AccessoriesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textToYN_data();
    void textToYN();
    void textToBool_data();
    void textToBool();
    void editionText();
    void chooserFillsEditOrLeavesIt_data();
    void chooserFillsEditOrLeavesIt();
    void osPrettyName_data();
    void osPrettyName();
    void osPrettyNameOfMissingFile();
    void breakableText_data();
    void breakableText();
    void messageBoxWrapsLongPath();

    // Qt Test runs this after every test function and every data row, also when a check failed and
    // returned early. The chooser test installs a handler that lives on its own stack, so the
    // pointer must be dropped here before another test opens a dialog.
    void cleanup() { ModalDialogs::setHandler(nullptr); }
};

// Only the word "true", in any mix of case tried here, gives "Yes". The text is not trimmed, and
// "yes" itself gives "No", unlike in textToBool.
void AccessoriesTest::textToYN_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("lower") << "true"
                           << "Yes";
    QTest::newRow("capitalised") << "True"
                                 << "Yes";
    QTest::newRow("upper") << "TRUE"
                           << "Yes";
    QTest::newRow("yes is not true") << "yes"
                                     << "No";
    QTest::newRow("one") << "1"
                         << "No";
    QTest::newRow("empty") << ""
                           << "No";
    QTest::newRow("leading blank") << " TRUE"
                                   << "No";
    QTest::newRow("false") << "false"
                           << "No";
}

void AccessoriesTest::textToYN()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(::textToYN(text), expected);
}

// Both "yes" and "true" count here, whatever their case, but not the short forms "Y" and "1". A
// blank at the end is enough to make the result false.
void AccessoriesTest::textToBool_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    QTest::newRow("Yes") << "Yes" << true;
    QTest::newRow("yes") << "yes" << true;
    QTest::newRow("TRUE") << "TRUE" << true;
    QTest::newRow("true") << "true" << true;
    QTest::newRow("Y") << "Y" << false;
    QTest::newRow("1") << "1" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("trailing blank") << "TRUE " << false;
    QTest::newRow("no") << "no" << false;
}

void AccessoriesTest::textToBool()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(::textToBool(text), expected);
}

void AccessoriesTest::editionText()
{
    const QString edition = getEditionStr();
    QVERIFY2(edition.startsWith(QStringLiteral("Yvoran Hollisk") + QChar(0x2122) + QLatin1Char(' ')),
             qPrintable(edition));
    QVERIFY2(edition.endsWith(QStringLiteral(" (x64)")), qPrintable(edition));
    // The trademark sign follows "Hollisk" without a blank, so split at blanks the parts are 0
    // "Yvoran", 1 "Hollisk" with the sign, and 2 the version.
    const QString version = edition.section(QLatin1Char(' '), 2, 2);
    const QStringList numbers = version.split(QLatin1Char('.'));
    QCOMPARE(numbers.size(), 4);
    // The split keeps empty parts, and toUInt fails on an empty one, so a text such as "1..2.3"
    // has four parts but is still refused.
    for (const QString& number : numbers) {
        bool ok = false;
        number.toUInt(&ok);
        QVERIFY2(ok, qPrintable(version));
    }
    QVERIFY(version.startsWith(QStringLiteral(HOLLISK_VERSION)));
}

// An empty answer stands for a cancelled dialog: the edit must then keep the "/start/here" it
// began with.
void AccessoriesTest::chooserFillsEditOrLeavesIt_data()
{
    QTest::addColumn<bool>("directory");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("expected");
    QTest::newRow("directory chosen") << true << "/tmp/a b/проект"
                                      << "/tmp/a b/проект";
    QTest::newRow("directory cancelled") << true << ""
                                         << "/start/here";
    QTest::newRow("file chosen") << false << "/data/source.dsn"
                                 << "/data/source.dsn";
    QTest::newRow("file cancelled") << false << ""
                                    << "/start/here";
}

void AccessoriesTest::chooserFillsEditOrLeavesIt()
{
    QFETCH(bool, directory);
    QFETCH(QString, answer);
    QFETCH(QString, expected);
    RecordingChooser chooser;
    chooser.chosenPath = answer;
    ModalDialogs::setHandler(&chooser);

    QLineEdit edit(QStringLiteral("/start/here"));
    if (directory)
        setExistingDir(&edit, &edit, QStringLiteral("Pick"));
    else
        setExistingFile(&edit, &edit, QStringLiteral("Pick"), QStringLiteral("DSN files (*.dsn)"));

    QCOMPARE(edit.text(), QDir::toNativeSeparators(expected));
    // This check must come before first(), which needs a non-empty list; a failing QCOMPARE leaves
    // the function.
    QCOMPARE(chooser.fileRequests.size(), 1);
    const FileDialogRequest& request = chooser.fileRequests.first();
    QCOMPARE(request.parent, &edit);
    QCOMPARE(request.caption, QStringLiteral("Pick"));
    // The dialog is asked to start from the path the edit held before the call.
    QCOMPARE(request.directory, QStringLiteral("/start/here"));
    if (directory) {
        QCOMPARE(request.kind, FileDialogRequest::Kind::ExistingDirectory);
        QCOMPARE(request.options, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    } else {
        QCOMPARE(request.kind, FileDialogRequest::Kind::OpenFile);
        QCOMPARE(request.filter, QStringLiteral("DSN files (*.dsn)"));
        QCOMPARE(request.options, QFileDialog::Options());
    }
}

// A name is found only where the line starts with PRETTY_NAME= and the value is in quotes; the
// line may stand anywhere in the file and may lack a line end. Everything else gives an empty
// text.
void AccessoriesTest::osPrettyName_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");
    QTest::newRow("debian") << QByteArray("PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\n")
                            << "Debian GNU/Linux 12 (bookworm)";
    QTest::newRow("not first line") << QByteArray("NAME=x\nID=y\nPRETTY_NAME=\"Some OS 1.0\"\n") << "Some OS 1.0";
    QTest::newRow("no line end") << QByteArray("PRETTY_NAME=\"Tail\"") << "Tail";
    QTest::newRow("utf-8") << QByteArray("PRETTY_NAME=\"Ubuntu \xc3\xa9t\xc3\xa9\"\n")
                           << QString::fromUtf8("Ubuntu été");
    QTest::newRow("unquoted") << QByteArray("PRETTY_NAME=Arch\n") << "";
    QTest::newRow("indented") << QByteArray(" PRETTY_NAME=\"x\"\n") << "";
    QTest::newRow("missing") << QByteArray("NAME=\"Only name\"\n") << "";
    QTest::newRow("empty file") << QByteArray() << "";
    QTest::newRow("empty value") << QByteArray("PRETTY_NAME=\"\"\n") << "";
}

void AccessoriesTest::osPrettyName()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("os-release")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing writes out the buffered bytes, so that the reader, which opens the file by its name,
    // finds them.
    file.close();
    QCOMPARE(readOsPrettyName(file.fileName()), expected);
}

// A null QString compares equal to an empty one, so this asks for no text without telling the two
// apart.
void AccessoriesTest::osPrettyNameOfMissingFile()
{
    QTemporaryDir dir;
    QCOMPARE(readOsPrettyName(dir.filePath(QStringLiteral("nothing-here"))), QString());
    QCOMPARE(readOsPrettyName(dir.path()), QString()); // a directory, not a file
}

void AccessoriesTest::breakableText_data()
{
    // "|" marks where a zero-width space is expected.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // A run of up to 40 characters stays whole; from 41 on, a break goes between every two of its
    // characters. So 41 times "x" gets 40 breaks, and none at either end.
    const auto run = [](int length) { return QString(length, QLatin1Char('x')); };
    const auto broken = [](const QStringList& characters) { return characters.join(QLatin1Char('|')); };
    const QStringList x41(41, QStringLiteral("x"));

    QTest::newRow("ordinary path")
        << "/home/ann/Documents/Yvoran Hollisk 10/Export/reports/MigrationAssessment_Report.html"
        << "/home/ann/Documents/Yvoran Hollisk 10/Export/reports/MigrationAssessment_Report.html";
    QTest::newRow("longest whole run") << "/" + run(40) + "/"
                                       << "/" + run(40) + "/";
    QTest::newRow("one character more") << "a " + run(41) + " b"
                                        << "a " + broken(x41) + " b";
    // The bracket does not end a run as a slash or backslash does: it counts as the first of 42
    // characters and so has a break after it.
    QTest::newRow("at the end, bracket and all") << "(" + run(41) << "(|" + broken(x41);
    QTest::newRow("after a backslash") << "C:\\" + run(41) << "C:\\" + broken(x41);
    QTest::newRow("empty") << ""
                           << "";
    // A character beyond the basic plane and a letter with a combining accent stay whole.
    const QString folderSign = QString::fromUtf8("\xF0\x9F\x93\x81");
    // Both samples take two UTF-16 units each: a surrogate pair, and "e" followed by its accent. A
    // break placed by units would split them.
    const QString accented = QString::fromUtf8("e\xCC\x81");
    QTest::newRow("whole characters") << run(40) + folderSign + accented
                                      << broken(QStringList(40, QStringLiteral("x")) << folderSign << accented);
}

void AccessoriesTest::breakableText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const QString result = ::breakableText(text);
    // The replacement works in place, hence the copy; it makes the invisible breaks comparable
    // with the bars in the rows.
    QCOMPARE(QString(result).replace(QChar(0x200B), QLatin1Char('|')), expected);
    // With the breaks taken out, the text must be the one given: nothing else was added, lost or
    // changed.
    QCOMPARE(QString(result).remove(QChar(0x200B)), text);
}

// The real box, as the user sees it: a path far longer than the box is wide
// wraps inside it instead of running off its edge.
void AccessoriesTest::messageBoxWrapsLongPath()
{
    const QString path =
        QStringLiteral("/home/ann/") + QString(137, QLatin1Char('x')) + QStringLiteral("/dunmere_wzd.ini");
    // Starts as a failure, so the test cannot pass unless the timer's code found a box and
    // measured it.
    QString fault = QStringLiteral("no box was shown");
    // Queued before the box opens, because critical() blocks until the box is closed; the timer
    // fires in the box's own event loop. The captured locals outlive it for the same reason.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Settles the layout first, so that the label has its final size when it is measured.
        box->layout()->activate();
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const QRect contents = label->contentsRect();
        // Wrapping happens only where the text allows a break. A piece that cannot be broken makes
        // this rectangle wider than the label.
        const QRect needed =
            label->fontMetrics().boundingRect(contents, int(label->alignment()) | Qt::TextWordWrap, label->text());
        fault = needed.width() <= contents.width() ? QString()
                                                   : QStringLiteral("the text needs %1 pixels, the label has %2")
                                                         .arg(needed.width())
                                                         .arg(contents.width());
        // Closes the box and lets critical() return. The verdict is checked after that, since a
        // QVERIFY in here would leave only the lambda.
        box->accept();
    });
    ModalDialogs::critical(nullptr, QStringLiteral("Yvoran Hollisk"),
                           QStringLiteral("The engine options file \"%1\" could not be written.").arg(path));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QTEST_MAIN(AccessoriesTest)
#include "accessories_test.moc"
