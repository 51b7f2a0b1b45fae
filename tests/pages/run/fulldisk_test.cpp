// The wizard with its project directory on a file system where writes fail:
// a tmpfs filled to the last page (where mounting is permitted, as for root
// in CI) and a lowered file-size limit in a child process. Whatever the
// wizard tries to write there, the files of the earlier run stay byte for
// byte, no temporary file is left, and the user is told with the system's
// reason: the project file on the objects page, the project and INI files
// when a run is prepared, the saved summary, the INI file when closing, and
// dbinfo.log once however many lines fail.

#include "app/projectdirectorylock.h"
#include "dbinfo/utf8environment.h"
#include "execution/qclickablelabel.h"
#include "failingfilesystem.h"
#include "pages/executionpage.h"
#include "pages/reportpage.h"
#include "pages/summarypage.h"
#include "pagetestsupport.h"
#include "tests/execution/runtestsupport.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>

#include <cerrno>
#include <optional>
#include <utility>

namespace {

// Far below any file the wizard writes, above nothing.
constexpr qint64 kFileSizeLimit = 16;

QMap<QString, QByteArray> filesIn(const QString& dir)
{
    QMap<QString, QByteArray> files;
    const QStringList names = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        QFile file(QDir(dir).filePath(name));
        files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return files;
}

QStringList textsContaining(const QList<MessageBoxRequest>& messages, const QString& part)
{
    QStringList found;
    for (const MessageBoxRequest& message : messages) {
        if (message.text.contains(part))
            found << message.text;
    }
    return found;
}

// Boxes built by the wizard itself (the closing question, the source
// reader's boxes) come as dialogs: their texts join `messages`, and the
// closing question is answered Yes.
std::function<int(QDialog&)> recordAndAnswerYes(QList<MessageBoxRequest>* messages)
{
    return [messages](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        if (!box)
            return int(QDialog::Rejected);
        if (box->checkBox())
            box->checkBox()->setChecked(false);
        else
            messages->append({nullptr, box->icon(), box->windowTitle(), box->text()});
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == QLatin1String("Yes"))
                button->click();
        }
        return box->result();
    };
}

} // namespace

class FullDiskTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private Q_SLOTS:
    void cleanup();
    void earlierFilesStayAndFailuresAreTold_data();
    void earlierFilesStayAndFailuresAreTold();
    void reportOfARunThatFilledTheDisk();
};

void FullDiskTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void FullDiskTest::earlierFilesStayAndFailuresAreTold_data()
{
    QTest::addColumn<bool>("onTmpfs"); // else under the file-size limit
    QTest::newRow("full tmpfs") << true;
    QTest::newRow("file-size limit") << false;
}

void FullDiskTest::earlierFilesStayAndFailuresAreTold()
{
    QFETCH(bool, onTmpfs);
    // The limit cannot always be lifted again, so it is set in a child
    // process, which runs this very row.
    if (!onTmpfs && !HolliskTest::isChildRun()) {
        const HolliskTest::ChildRun run = HolliskTest::rerunInChild(QString::fromLatin1(QTest::currentTestFunction()),
                                                                    QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        return;
    }
    std::optional<HolliskTest::FullTmpfs> tmpfs;
    QTemporaryDir scratch;
    if (onTmpfs) {
        tmpfs.emplace();
        if (!tmpfs->whyNot().isEmpty())
            QSKIP(qPrintable(tmpfs->whyNot()));
        QVERIFY2(tmpfs->isMounted(), qPrintable(tmpfs->errorString()));
    }
    const QString dir = onTmpfs ? tmpfs->path() : scratch.path();
    const QString reason = HolliskTest::systemReason(onTmpfs ? ENOSPC : EFBIG);

    PageFixture fixture;
    QVERIFY(fixture.sourceRead);
    TestHollisk& window = *fixture.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.getWelcomePage()->projectDirEdit()->setText(dir);

    // The files of an earlier run.
    QVERIFY(window.writeProjectFile());
    QVERIFY(window.writeIniFile());
    // Marked as an earlier run's, so that what the wizard writes now differs
    // from them (an unchanged file is never written again).
    const std::pair<const char*, const char*> earlierMarks[] = {{"/dunmere.xml", "<!-- an earlier run -->\n"},
                                                                {"/dunmere_wzd.ini", "; an earlier run\n"}};
    for (const auto& [name, mark] : earlierMarks) {
        QFile earlier(dir + QLatin1String(name));
        QVERIFY(earlier.open(QIODevice::Append));
        QVERIFY(earlier.write(mark) > 0);
    }
    QFile summary(dir + QStringLiteral("/summary.txt"));
    QVERIFY(summary.open(QIODevice::WriteOnly));
    summary.write("the summary of an earlier run\n");
    summary.close();
    const QMap<QString, QByteArray> before = filesIn(dir);
    QCOMPARE(before.keys(), (QStringList{"dunmere.xml", "dunmere_wzd.ini", "summary.txt"}));
    QVERIFY(fixture.answers.messages.isEmpty());

    if (onTmpfs)
        QVERIFY(tmpfs->fill());
    else
        QVERIFY(HolliskTest::limitFileSize(kFileSizeLimit));
    QList<MessageBoxRequest>& messages = fixture.answers.messages;
    fixture.answers.onDialog = recordAndAnswerYes(&messages);

    // The objects page's Next.
    QVERIFY(!window.writeProjectFile());
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.last().icon, QMessageBox::Critical);
    QVERIFY2(messages.last().text.contains(QLatin1String("could not be written")), qPrintable(messages.last().text));
    QVERIFY2(messages.last().text.contains(reason), qPrintable(messages.last().text));

    // The summary page prepares a run: both files fail, one box says why.
    SummaryPage* summaryPage = window.getSummaryPage();
    summaryPage->onInitializePage();
    QVERIFY(!summaryPage->preparationErrorLabel->isHidden());
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages.last().icon, QMessageBox::Critical);
    QVERIFY2(messages.last().text.contains(QLatin1String("project file")), qPrintable(messages.last().text));
    QVERIFY2(messages.last().text.count(reason) == 2, qPrintable(messages.last().text));

    // Saving the summary over the earlier one.
    fixture.answers.chosenPath = dir + QStringLiteral("/summary.txt");
    summaryPage->browseSaveSummary();
    QCOMPARE(messages.size(), 3);
    QVERIFY2(messages.last().text.contains(QLatin1String("Could not write the file")),
             qPrintable(messages.last().text));
    QVERIFY2(messages.last().text.contains(reason), qPrintable(messages.last().text));

    // The source page reads the catalogue again for the new directory and
    // logs every query: the log's failure is told once.
    QVERIFY(window.getSourcePage()->validatePage());
    const QStringList logTold = textsContaining(messages, QStringLiteral("dbinfo.log"));
    QCOMPARE(logTold.size(), 1);
    QVERIFY2(logTold.first().contains(reason), qPrintable(logTold.first()));
    QCOMPARE(messages.size(), 4);

    // Cancel, Yes: the INI file fails, the wizard stays open.
    window.reject();
    QVERIFY(window.isVisible());
    const QStringList iniTold = textsContaining(messages.mid(4), QStringLiteral("dunmere_wzd.ini"));
    QCOMPARE(iniTold.size(), 1);
    QVERIFY2(iniTold.first().contains(reason), qPrintable(iniTold.first()));

    // Every earlier file as it was; no temporary file left; the new log holds
    // at most what fitted.
    QMap<QString, QByteArray> after = filesIn(dir);
    after.remove(QStringLiteral(".filler"));
    // Saving on Cancel held the folder for this window, as Next does.
    QVERIFY(after.contains(ProjectDirectoryLock::kFileName));
    after.remove(ProjectDirectoryLock::kFileName);
    QVERIFY(after.contains(QStringLiteral("dbinfo.log")));
    QVERIFY(after.take(QStringLiteral("dbinfo.log")).size() <= kFileSizeLimit || onTmpfs);
    QCOMPARE(after.keys(), before.keys());
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));

    if (onTmpfs) {
        // With room again, everything is written.
        tmpfs->makeRoom();
        messages.clear();
        QVERIFY(window.writeProjectFile());
        // Execute writes the run's files again, without leaving the page.
        QVERIFY(summaryPage->validatePage());
        QVERIFY(summaryPage->preparationErrorLabel->isHidden());
        QVERIFY(messages.isEmpty());
        QVERIFY(filesIn(dir).value(QStringLiteral("dunmere.xml")).contains("<SelectedObjects>"));
    }
    window.hide();
}

// An engine that does not check its writes ends well on a disk that filled
// during the run, its report empty: the last page offers no report and says why.
void FullDiskTest::reportOfARunThatFilledTheDisk()
{
    HolliskTest::FullTmpfs tmpfs;
    if (!tmpfs.whyNot().isEmpty())
        QSKIP(qPrintable(tmpfs.whyNot()));
    QVERIFY2(tmpfs.isMounted(), qPrintable(tmpfs.errorString()));
    PageFixture fixture;
    TestHollisk& window = *fixture.window;
    window.getWelcomePage()->projectDirEdit()->setText(tmpfs.path());
    QVERIFY(fixture.walkTo(BasePage::SummaryPageId));
    QVERIFY(fixture.answers.messages.isEmpty());

    // The run's files are written; the disk fills before the engine's report.
    QVERIFY(tmpfs.fill());
    StandinModeGuard standin("unchecked-report");
    window.next();
    QVERIFY(fixture.waitWhileCleaning());
    QCOMPARE(window.currentId(), int(BasePage::ExecutionPageId));
    ExecutionPage* execution = window.getExecutionPage();
    QTRY_VERIFY_WITH_TIMEOUT(execution->getStateStr() != ExecutionPage::kStateStarted, 30000);
    QCOMPARE(execution->getStateStr(), ExecutionPage::kStateFinished);
    QVERIFY(window.getTaskStatusList().value(0).succeeded());
    window.next();
    QCOMPARE(window.currentId(), int(BasePage::ReportPageId));
    ReportPage* page = window.getReportPage();
    // Looked at off the window's thread.
    QTRY_VERIFY(page->reportLookedAt());

    const QString report = tmpfs.path() + QStringLiteral("/Export/reports/MigrationAssessment_Report.html");
    QVERIFY(QFileInfo(report).isFile());
    QCOMPARE(QFileInfo(report).size(), 0);
    QCOMPARE(page->introLabel->text(),
             QStringLiteral("The assessment process ended, but its report %1 is empty.").arg(report));
    QVERIFY(!page->headerReportLink->text().contains(QLatin1String("<a ")));
    QCOMPARE(page->tableReportLink->text(), QStringLiteral("Not generated"));
    QVERIFY(fixture.answers.messages.isEmpty());
    tmpfs.makeRoom();
    window.hide();
}

QTEST_MAIN(FullDiskTest)
#include "fulldisk_test.moc"
