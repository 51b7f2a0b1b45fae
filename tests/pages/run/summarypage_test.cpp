// The summary page in the real window: the review fields, object counts, the
// prepared command line, copying and saving the summary, and a preparation
// whose files cannot be written.

#include "app/language.h"
#include "dbinfo/utf8environment.h"
#include "failingfilesystem.h"
#include "pages/executionpage.h"
#include "pages/summarypage.h"
#include "pagetestsupport.h"
#include "tests/execution/runtestsupport.h"
#include "tests/support/shorttemporarydir.h"

#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>

#include <cerrno>
#include <clocale>
#include <cstring>

class SummaryPageTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private Q_SLOTS:
    void init();
    void cleanup();

    void windowRunner();
    void reviewAndCommandLine();
    void objectCounts();
    void noObjects();
    void dataSize_data();
    void dataSize();
    void versionRowFollowsChoice();
    void copyToClipboard();
    void commandLineInView_data();
    void commandLineInView();
    void savedSummaryMasksPasswords();
    void savedSummaryTrustedConnection();
    void saveCancelledOrRefused();
    void saveUnderTheLongestName();
    void saveFailureGivesTheSystemsReason_data();
    void saveFailureGivesTheSystemsReason();
    void preparationFailureIsToldAndRetried_data();
    void preparationFailureIsToldAndRetried();
    void brokenProjectFileIsSetAsideBeforeARun_data();
    void brokenProjectFileIsSetAsideBeforeARun();

private:
    SummaryPage* page() const { return m_fixture->window->getSummaryPage(); }
    QString saveAndRead();

    std::unique_ptr<PageFixture> m_fixture;
};

void SummaryPageTest::init()
{
    m_fixture = std::make_unique<PageFixture>();
}

void SummaryPageTest::cleanup()
{
    m_fixture.reset();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

QString SummaryPageTest::saveAndRead()
{
    m_fixture->answers.chosenPath = m_fixture->projectFile(QStringLiteral("summary.txt"));
    QTest::mouseClick(page()->saveButton, Qt::LeftButton);
    return readAll(m_fixture->answers.chosenPath);
}

void SummaryPageTest::windowRunner()
{
    TestHollisk& window = *m_fixture->window;
    YvQtInterlayers::ToolExecution::DunmereAssessmentMode* runner = window.getAssessmentRunner();
    QVERIFY(runner);
    QCOMPARE(runner->parent(), &window);
    QCOMPARE(runner->getWorkingDirectory(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    // Nothing prepared yet.
    QVERIFY(window.getAssessmentCommandLineString().isEmpty());
    QVERIFY(window.getTaskStatusList().isEmpty());

    QVERIFY(window.initAssessmentExecution());
    QCOMPARE(window.getAssessmentCommandLineString(), runner->getTasksExecutionCommands().value(0));
    QVERIFY(window.getAssessmentCommandLineString().startsWith(
        QStringLiteral("\"%1/Dunmere\" ").arg(QCoreApplication::applicationDirPath())));
}

void SummaryPageTest::reviewAndCommandLine()
{
    QVERIFY(m_fixture->walkTo(BasePage::SummaryPageId));
    QCOMPARE(page()->sourceField->text(), QStringLiteral("demo"));
    QCOMPARE(page()->userField->text(), QStringLiteral("ann"));
    QCOMPARE(page()->targetField->text(), QStringLiteral("PostgreSQL"));
    QCOMPARE(m_fixture->window->button(QWizard::NextButton)->text(), QStringLiteral("Execute"));
    QVERIFY(page()->isComplete());

    // Preparing the run wrote both files and built the command line.
    QVERIFY(QFile::exists(m_fixture->projectFile(QStringLiteral("dunmere.xml"))));
    QVERIFY(QFile::exists(m_fixture->projectFile(QStringLiteral("dunmere_wzd.ini"))));
    const QString command = page()->commandLineBox->toPlainText();
    QCOMPARE(command, m_fixture->window->getAssessmentCommandLineString());
    QCOMPARE(page()->commandLineBox->objectName(), QStringLiteral("sp_fld_cmd"));
    QVERIFY(command.startsWith(QLatin1Char('"')));
    QVERIFY(command.contains(QLatin1String("/P=***")));
    QVERIFY(!command.contains(m_fixture->window->password));
    QCOMPARE(m_fixture->window->field(QStringLiteral("cmdLine")).toString(), command);
    QVERIFY(m_fixture->window->field(QStringLiteral("cmdArgsList")).toStringList().isEmpty());
    QVERIFY(m_fixture->answers.messages.isEmpty());
}

void SummaryPageTest::objectCounts()
{
    auto& objects = m_fixture->window->objects;
    objects[QStringLiteral("Macros")].second.insert(QString(), QStringLiteral("m1"));
    objects[QStringLiteral("Sequences")];
    QVERIFY(m_fixture->walkTo(BasePage::SummaryPageId));

    QCOMPARE(page()->totalCaption->text(), QStringLiteral("<b>Total 4 object(s)</b>"));
    const int tables = int(SummaryPage::kObjectFieldTypes.indexOf(QStringLiteral("Tables")));
    const int views = int(SummaryPage::kObjectFieldTypes.indexOf(QStringLiteral("Views")));
    for (int i = 0; i < page()->objectFields.size(); ++i)
        QCOMPARE(page()->objectFields.at(i)->isVisible(), i == tables || i == views);
    QCOMPARE(page()->objectFields.at(tables)->text(), QStringLiteral("Tables: 2"));
    QCOMPARE(page()->objectFields.at(views)->text(), QStringLiteral("Views: 1"));
    // Shown fields share one minimum width.
    QCOMPARE(page()->objectFields.at(tables)->minimumWidth(), page()->objectFields.at(views)->minimumWidth());

    const QString saved = saveAndRead();
    QVERIFY2(saved.contains(QLatin1String("Selected objects info:\nTotal 4 object(s)\n\n"
                                          "Macros : 1\nSequences : 0\nTables : 2\nViews : 1\n\nExport directory: ")),
             qPrintable(saved));
}

void SummaryPageTest::noObjects()
{
    m_fixture->window->objects.clear();
    QVERIFY(m_fixture->walkTo(BasePage::SummaryPageId));
    QCOMPARE(page()->totalCaption->text(), QStringLiteral("<b>Total 0 object(s)</b>"));
    for (QLineEdit* edit : std::as_const(page()->objectFields))
        QVERIFY(!edit->isVisible());
    QVERIFY(saveAndRead().contains(QLatin1String("Selected objects info:\n\nExport directory: ")));
}

void SummaryPageTest::dataSize_data()
{
    QTest::addColumn<bool>("collect");
    QTest::addColumn<QString>("shown");
    QTest::newRow("collected") << true << "Collect automatically";
    QTest::newRow("given") << false << "20 GB";
}

void SummaryPageTest::dataSize()
{
    QFETCH(bool, collect);
    QFETCH(QString, shown);
    if (collect)
        m_fixture->window->getOptionsPage()->collectDataSizeRadio->setChecked(true);
    QVERIFY(m_fixture->walkTo(BasePage::SummaryPageId));
    QCOMPARE(page()->dataSizeField->text(), shown);
}

void SummaryPageTest::versionRowFollowsChoice()
{
    // The page fills its version list on entry, so the choice is made there.
    QVERIFY(m_fixture->walkTo(BasePage::TargetPageId));
    m_fixture->chooseTarget(QStringLiteral("Microsoft SQL Server"), QStringLiteral("2016"));
    QVERIFY(m_fixture->walkTo(BasePage::SummaryPageId));
    QVERIFY(page()->versionField->isVisible());
    QVERIFY(page()->versionCaption->isVisible());
    QCOMPARE(page()->versionField->text(), QStringLiteral("2016"));

    // Back to the target page: a direction without versions hides the row.
    while (m_fixture->window->currentId() > BasePage::TargetPageId)
        m_fixture->window->back();
    m_fixture->chooseTarget(QStringLiteral("PostgreSQL"));
    QVERIFY(m_fixture->walkTo(BasePage::SummaryPageId));
    QVERIFY(!page()->versionField->isVisible());
    QVERIFY(!page()->versionCaption->isVisible());
}

void SummaryPageTest::copyToClipboard()
{
    QVERIFY(m_fixture->walkTo(BasePage::SummaryPageId));
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(page()->copyButton, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), page()->commandLineBox->toPlainText());
}

void SummaryPageTest::commandLineInView_data()
{
    QTest::addColumn<QString>("subfolders");
    QTest::addColumn<bool>("scrolls");
    // Empty: a short folder outside the build tree, whatever the checkout's path.
    QTest::newRow("short project directory") << QString() << false;
    // About 600 characters in all, with every kind of letter a user's folders have.
    QTest::newRow("project directory of 600 characters")
        << QStringLiteral("Évaluations de migration, second trimestre/Базы данных клиентов – бухгалтерия и зарплата/"
                          "a folder with spaces in its name (and more punctuation; too)/"
                          "Production copy taken on the first Monday of the month, before the nightly jobs/"
                          "and one level deeper still, because real projects nest/"
                          "Übersicht der Läufe und Berichte, Jahr 2026 (Kopie)/"
                          "Отчёты о переносе схем, таблиц, представлений и хранимых процедур/"
                          "the copy that the auditors asked for, kept apart from everything else [do not touch]")
        << true;
}

// The box takes what room the page has left and scrolls past it: it stays
// inside the page, the other widgets keep their own room, and every line of
// the command can be scrolled into view, copied and saved.
void SummaryPageTest::commandLineInView()
{
    QFETCH(QString, subfolders);
    QFETCH(bool, scrolls);
    TestHollisk& window = *m_fixture->window;
    window.resize(995, 678); // as the program opens it
    const HolliskTest::ShortTemporaryDir shortDir;
    QVERIFY2(shortDir.isValid(), shortDir.errorString().c_str());
    const QString projectDir =
        subfolders.isEmpty() ? QFile::decodeName(shortDir.path().c_str()) : m_fixture->project.filePath(subfolders);
    QVERIFY(QDir().mkpath(projectDir));
    window.getWelcomePage()->projectDirEdit()->setText(projectDir);
    QVERIFY(m_fixture->walkTo(BasePage::SummaryPageId));
    QCoreApplication::processEvents();

    SummaryPage* summary = page();
    QTextEdit* box = summary->commandLineBox;
    const QString command = box->toPlainText();
    QVERIFY2(command.contains(projectDir), qPrintable(command));
    const auto inPage = [summary](const QWidget* widget) {
        return QRect(widget->mapTo(summary, QPoint(0, 0)), widget->size());
    };
    const QRect boxArea = inPage(box);
    QVERIFY2(summary->rect().contains(boxArea), qPrintable(QStringLiteral("box %1,%2 %3x%4 in page %5x%6")
                                                               .arg(boxArea.x())
                                                               .arg(boxArea.y())
                                                               .arg(boxArea.width())
                                                               .arg(boxArea.height())
                                                               .arg(summary->width())
                                                               .arg(summary->height())));
    const QList<QPair<const char*, QWidget*>> others{
        {"caption", summary->commandLineCaption}, {"copy button", summary->copyButton},
        {"save button", summary->saveButton},     {"data size", summary->dataSizeField},
        {"source", summary->sourceField},         {"target", summary->targetField}};
    for (const auto& [name, other] : others) {
        QVERIFY2(summary->rect().contains(inPage(other)), name);
        QVERIFY2(other->height() >= other->minimumSizeHint().height(), name);
        QVERIFY2(!inPage(other).intersects(boxArea), name);
    }

    QScrollBar* bar = box->verticalScrollBar();
    QCOMPARE(bar->isVisible(), scrolls);
    const qreal textHeight = box->document()->size().height();
    if (!scrolls) {
        // As high as its text, no higher.
        QVERIFY(textHeight <= box->viewport()->height());
        QVERIFY(box->viewport()->height() - textHeight <= box->fontMetrics().height());
    } else {
        QVERIFY(textHeight > box->viewport()->height());
        // Several lines stay in view.
        QVERIFY(box->viewport()->height() >= 3 * box->fontMetrics().lineSpacing());
    }
    // The first and the last line can each be brought into view.
    for (const QTextCursor::MoveOperation end : {QTextCursor::Start, QTextCursor::End}) {
        bar->setValue(end == QTextCursor::Start ? bar->minimum() : bar->maximum());
        QTextCursor cursor(box->document());
        cursor.movePosition(end);
        const QRect line = box->cursorRect(cursor);
        QVERIFY2(box->viewport()->rect().contains(line), qPrintable(QStringLiteral("line at %1-%2 in a view %3 high")
                                                                        .arg(line.top())
                                                                        .arg(line.bottom())
                                                                        .arg(box->viewport()->height())));
    }

    // Copied and saved whole.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(summary->copyButton, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), command);
    QVERIFY(saveAndRead().endsWith(QStringLiteral("Export command: ") + command));
}

void SummaryPageTest::savedSummaryMasksPasswords()
{
    m_fixture->window->setField(QStringLiteral("HOST"), QStringLiteral("db.example"));
    m_fixture->window->setField(QStringLiteral("USER"), QStringLiteral("target-user"));
    m_fixture->window->setField(QStringLiteral("PWD"), QStringLiteral("tgt-Secret-9"));
    QVERIFY(m_fixture->walkTo(BasePage::SummaryPageId));
    const QString saved = saveAndRead();

    // The proposal: a time-stamped name in the project directory.
    QCOMPARE(m_fixture->answers.fileRequests.size(), 1);
    const FileDialogRequest& request = m_fixture->answers.fileRequests.first();
    QCOMPARE(request.kind, FileDialogRequest::Kind::SaveFile);
    QCOMPARE(request.caption, QStringLiteral("Save File"));
    QCOMPARE(request.filter, QStringLiteral("Text files (*.txt);;All files (*.*)"));
    const QRegularExpression proposed(
        QStringLiteral("^%1/command_line \\d{4}-\\d{2}-\\d{2} \\d{2}-\\d{2}-\\d{2}\\.txt$")
            .arg(QRegularExpression::escape(m_fixture->project.path())));
    QVERIFY2(proposed.match(request.directory).hasMatch(), qPrintable(request.directory));

    QVERIFY(saved.startsWith(QLatin1String("Source database: demo\nUser name: ann\n\nTarget database type: PostgreSQL\n"
                                           "Host: db.example\n")));
    // A fixed mask: neither the password nor its length shows.
    QVERIFY(saved.contains(QLatin1String("\nUser name: target-user\nPassword: ***\n")));
    QVERIFY(!saved.contains(QLatin1String("tgt-Secret-9")));
    QVERIFY(!saved.contains(QLatin1String("************")));
    QVERIFY(!saved.contains(m_fixture->window->password));
    QVERIFY(saved.contains(QStringLiteral("\nExport directory: %1/Export\nLog file: dunmere.log\n"
                                          "Report file: reports\n\nRun Import locally\n\n\nExport command: ")
                               .arg(m_fixture->project.path())));
    QVERIFY(saved.endsWith(QStringLiteral("Export command: ") + page()->commandLineBox->toPlainText()));
    QVERIFY(m_fixture->answers.messages.isEmpty());

    // An empty password leaves the line empty.
    m_fixture->window->setField(QStringLiteral("PWD"), QString());
    QVERIFY(saveAndRead().contains(QLatin1String("\nPassword: \n")));
}

void SummaryPageTest::savedSummaryTrustedConnection()
{
    m_fixture->window->setField(QStringLiteral("TRUSTED_CONNECTION"), QStringLiteral("true"));
    m_fixture->window->setField(QStringLiteral("USER"), QStringLiteral("target-user"));
    m_fixture->window->setField(QStringLiteral("PWD"), QStringLiteral("tgt-Secret-9"));
    QVERIFY(m_fixture->walkTo(BasePage::SummaryPageId));
    const QString saved = saveAndRead();
    QVERIFY(saved.contains(QLatin1String("\nDatabase: \nUse trusted connection\n\nSelected objects info:")));
    QVERIFY(!saved.contains(QLatin1String("Password:")));
    QVERIFY(!saved.contains(QLatin1String("target-user")));
}

// A name of 255 bytes, the most a folder entry holds, is saved and saved
// over: the file written beside it first needs no longer name.
void SummaryPageTest::saveUnderTheLongestName()
{
    QVERIFY(m_fixture->walkTo(BasePage::SummaryPageId));
    const QString chosen = m_fixture->projectFile(QString(251, QLatin1Char('s')) + QStringLiteral(".txt"));
    const QStringList before = QDir(m_fixture->project.path()).entryList(QDir::AllEntries | QDir::Hidden);
    m_fixture->answers.chosenPath = chosen;
    for (int time = 0; time < 2; ++time) {
        page()->browseSaveSummary();
        QVERIFY2(m_fixture->answers.messages.isEmpty(), qPrintable(m_fixture->answers.messages.value(0).text));
        QVERIFY(readAll(chosen).startsWith(QLatin1String("Source database: demo\n")));
    }
    QCOMPARE(QDir(m_fixture->project.path()).entryList(QDir::AllEntries | QDir::Hidden),
             QStringList(before) << QFileInfo(chosen).fileName());
}

void SummaryPageTest::saveCancelledOrRefused()
{
    QVERIFY(m_fixture->walkTo(BasePage::SummaryPageId));
    const QStringList before = QDir(m_fixture->project.path()).entryList(QDir::Files);

    m_fixture->answers.chosenPath.clear();
    page()->browseSaveSummary();
    QVERIFY(m_fixture->answers.messages.isEmpty());
    QCOMPARE(QDir(m_fixture->project.path()).entryList(QDir::Files), before);

    // A name in a folder that does not exist.
    m_fixture->answers.chosenPath = m_fixture->projectFile(QStringLiteral("missing/summary.txt"));
    page()->browseSaveSummary();
    QCOMPARE(m_fixture->answers.messages.size(), 1);
    QCOMPARE(m_fixture->answers.messages.first().icon, QMessageBox::Critical);
    // Named, with the system's reason, which the user can act on.
    QCOMPARE(m_fixture->answers.messages.first().text,
             QStringLiteral("Could not open the file %1 for writing: %2")
                 .arg(m_fixture->answers.chosenPath, HolliskTest::systemReason(ENOENT)));
    QVERIFY(!QFile::exists(m_fixture->answers.chosenPath));
    QCOMPARE(QDir(m_fixture->project.path()).entryList(QDir::Files), before);
}

void SummaryPageTest::saveFailureGivesTheSystemsReason_data()
{
    // Each case again with the window and the C library in Russian
    // (LANGUAGE, which glibc honours beside LC_ALL=en_US.UTF-8): the reason
    // is the system's text for the error, never Qt's English one.
    QTest::addColumn<QString>("inTheWay");
    QTest::addColumn<int>("errorNumber");
    QTest::addColumn<QString>("language");
    for (const QString& language : {QString(), QStringLiteral("ru")}) {
        const QString in = language.isEmpty() ? QString() : QStringLiteral(", in ") + language;
        QTest::addRow("a folder that does not exist%s", qPrintable(in)) << "missing folder" << ENOENT << language;
        QTest::addRow("a folder the user cannot write%s", qPrintable(in)) << "closed folder" << EACCES << language;
        QTest::addRow("a file the user cannot write%s", qPrintable(in)) << "closed file" << EACCES << language;
        QTest::addRow("a folder of the chosen name%s", qPrintable(in)) << "folder" << EISDIR << language;
    }
}

void SummaryPageTest::saveFailureGivesTheSystemsReason()
{
    QFETCH(QString, inTheWay);
    QFETCH(int, errorNumber);
    QFETCH(QString, language);
    // The C library takes its language from the environment it starts with,
    // and root ignores file modes: such a row runs again in a child process.
    const bool otherLanguage = !language.isEmpty() && !HolliskTest::isChildRun();
    const bool modesIgnored = inTheWay.startsWith(QLatin1String("closed")) && HolliskTest::needsUnprivilegedRerun();
    if (otherLanguage || modesIgnored) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!language.isEmpty())
            environment.insert(QStringLiteral("LANGUAGE"), language);
        const QString function = QString::fromLatin1(QTest::currentTestFunction());
        const QString dataTag = QString::fromLatin1(QTest::currentDataTag());
        const HolliskTest::ChildRun run = modesIgnored ? HolliskTest::rerunUnprivileged(function, dataTag, environment)
                                                       : HolliskTest::rerunInChild(function, dataTag, environment);
        if (!run.whyNot.isEmpty())
            QSKIP(qPrintable(run.whyNot));
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        return;
    }
    const QString reason = HolliskTest::systemReason(errorNumber);
    if (!language.isEmpty()) {
        // Else the row could not tell the system's text from Qt's English one.
        const locale_t c = ::newlocale(LC_ALL_MASK, "C", locale_t(0));
        const QString english = QString::fromLatin1(::strerror_l(errorNumber, c));
        ::freelocale(c);
        QVERIFY2(reason != english,
                 qPrintable(QStringLiteral("the C library has no messages in %1 here (libc-l10n)").arg(language)));
        setLanguage(*qApp, language.toStdString());
    }

    QVERIFY(m_fixture->walkTo(BasePage::SummaryPageId));
    const QString dir = m_fixture->project.path();
    QString chosen = m_fixture->projectFile(QStringLiteral("summary.txt"));
    if (inTheWay == QLatin1String("missing folder")) {
        chosen = m_fixture->projectFile(QStringLiteral("missing/summary.txt"));
    } else if (inTheWay == QLatin1String("closed folder")) {
        QVERIFY(QDir().mkdir(m_fixture->projectFile(QStringLiteral("closed"))));
        chosen = m_fixture->projectFile(QStringLiteral("closed/summary.txt"));
        QVERIFY(
            QFile::setPermissions(QFileInfo(chosen).absolutePath(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    } else if (inTheWay == QLatin1String("closed file")) {
        QFile earlier(chosen);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier summary\n");
        earlier.close();
        QVERIFY(QFile::setPermissions(chosen, QFileDevice::ReadOwner));
    } else {
        QVERIFY(QDir().mkdir(chosen));
    }
    const auto reopen = qScopeGuard([&] {
        QFile::setPermissions(m_fixture->projectFile(QStringLiteral("closed")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    const QStringList before = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    m_fixture->answers.chosenPath = chosen;
    page()->browseSaveSummary();
    QCOMPARE(m_fixture->answers.messages.size(), 1);
    QCOMPARE(m_fixture->answers.messages.first().icon, QMessageBox::Critical);
    QCOMPARE(
        m_fixture->answers.messages.first().text,
        QCoreApplication::translate("SummaryPage", "Could not open the file %1 for writing: %2").arg(chosen, reason));
    if (!language.isEmpty())
        QVERIFY2(!m_fixture->answers.messages.first().text.contains(QLatin1String("Could not")),
                 qPrintable(m_fixture->answers.messages.first().text));
    // Nothing written, nothing left beside it, an earlier file as it was.
    QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    if (inTheWay == QLatin1String("closed file"))
        QCOMPARE(readAll(chosen), QStringLiteral("an earlier summary\n"));
}

void SummaryPageTest::preparationFailureIsToldAndRetried_data()
{
    QTest::addColumn<bool>("directoryIsAFile"); // else a folder in the INI file's place
    QTest::newRow("the project directory a plain file") << true;
    QTest::newRow("a folder in the INI file's place") << false;
}

// A run whose files cannot be written is not offered as ready: the header
// says so instead of the success text, the page and a box say why, and
// Execute writes the files again, so that once the cause is gone the run
// starts without going Back and Next.
void SummaryPageTest::preparationFailureIsToldAndRetried()
{
    QFETCH(bool, directoryIsAFile);
    QVERIFY(m_fixture->walkTo(BasePage::OptionsPageId));
    const QString path = m_fixture->project.path();
    const QString ini = m_fixture->projectFile(QStringLiteral("dunmere_wzd.ini"));
    if (directoryIsAFile) {
        QVERIFY(QDir(path).removeRecursively());
        QFile blocker(path);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
    } else {
        QVERIFY(!QFile::exists(ini) || QFile::remove(ini));
        QVERIFY(QDir().mkpath(ini + QStringLiteral("/kept")));
    }
    const auto fixCause = [&] {
        if (directoryIsAFile)
            return QFile::remove(path) && QDir().mkpath(path);
        return QDir(ini).removeRecursively();
    };

    TestHollisk& window = *m_fixture->window;
    QList<MessageBoxRequest>& messages = m_fixture->answers.messages;
    window.next();
    QCOMPARE(window.currentId(), int(BasePage::SummaryPageId));
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().icon, QMessageBox::Critical);
    const QString told = messages.first().text;
    QVERIFY2(told.contains(directoryIsAFile ? QLatin1String("project file") : QLatin1String("INI file")),
             qPrintable(told));
    QVERIFY2(told.contains(HolliskTest::systemReason(directoryIsAFile ? ENOTDIR : EISDIR)), qPrintable(told));
    // The page says what the box said, instead of the success text.
    const QString header = page()->headerLabel()->text();
    QVERIFY2(!header.contains(QLatin1String("successfully")), qPrintable(header));
    QVERIFY2(header.contains(QLatin1String("could not be written")), qPrintable(header));
    QVERIFY(page()->preparationErrorLabel->isVisible());
    QCOMPARE(page()->preparationErrorLabel->text().remove(QChar(0x200B)), told);
    QAbstractButton* execute = window.button(QWizard::NextButton);
    QCOMPARE(execute->text(), QStringLiteral("Execute"));
    QVERIFY(execute->isEnabled());

    // Execute with the cause still there: told again, and no run.
    QTest::mouseClick(execute, Qt::LeftButton);
    QCOMPARE(window.currentId(), int(BasePage::SummaryPageId));
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages.last().text, told);
    QVERIFY(window.getTaskStatusList().isEmpty());

    // Execute with the cause gone: the files are written and the run starts.
    QVERIFY(fixCause());
    QTest::mouseClick(execute, Qt::LeftButton);
    QVERIFY(m_fixture->waitWhileCleaning());
    QCOMPARE(window.currentId(), int(BasePage::ExecutionPageId));
    QCOMPARE(messages.size(), 2);
    QVERIFY(QFileInfo(ini).isFile());
    QVERIFY(QFileInfo(m_fixture->projectFile(QStringLiteral("dunmere.xml"))).isFile());
    QTRY_VERIFY_WITH_TIMEOUT(window.getExecutionPage()->getStateStr() != ExecutionPage::kStateStarted, 30000);
    QCOMPARE(window.getExecutionPage()->getStateStr(), ExecutionPage::kStateFinished);

    // Back on the summary, the page tells of a run that is ready.
    window.back();
    QCOMPARE(window.currentId(), int(BasePage::SummaryPageId));
    QVERIFY2(page()->headerLabel()->text().contains(QLatin1String("successfully")),
             qPrintable(page()->headerLabel()->text()));
    QVERIFY(!page()->preparationErrorLabel->isVisible());
    QCOMPARE(messages.size(), 2);
}

void SummaryPageTest::brokenProjectFileIsSetAsideBeforeARun_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    // A list the user edited between runs, with a typo that breaks the file.
    QTest::newRow("edited list, broken XML")
        << QByteArray("<?xml version=\"1.0\" ?>\n<DatabaseInfo>\n    <SystemSchemas>HR_ARCHIVE; AUDIT</SystemSchema>\n"
                      "</DatabaseInfo>\n")
        << "not well-formed XML";
    QTest::newRow("another root") << QByteArray("<Project><SystemSchemas>A</SystemSchemas></Project>")
                                  << "root element is \"Project\"";
}

// Going Back and Next to the summary page prepares the run again, which
// rewrites the project file: a file broken in between is set aside and the
// user told, as on the source and objects pages, and the run is prepared
// with the default list.
void SummaryPageTest::brokenProjectFileIsSetAsideBeforeARun()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QVERIFY(m_fixture->walkTo(BasePage::OptionsPageId));
    const QString path = m_fixture->projectFile(QStringLiteral("dunmere.xml"));
    QVERIFY(QFile::exists(path));
    QVERIFY(m_fixture->answers.messages.isEmpty());
    QFile broken(path);
    QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write(content);
    broken.close();

    m_fixture->window->next();
    QCOMPARE(m_fixture->window->currentId(), int(BasePage::SummaryPageId));
    QCOMPARE(m_fixture->answers.messages.size(), 1);
    const MessageBoxRequest& told = m_fixture->answers.messages.first();
    QCOMPARE(told.icon, QMessageBox::Warning);
    QVERIFY2(told.text.contains(reason), qPrintable(told.text));
    QVERIFY2(told.text.contains(QStringLiteral("dunmere.xml.broken")), qPrintable(told.text));
    QCOMPARE(readAll(path + QStringLiteral(".broken")).toUtf8(), content);

    // Prepared, with a good new file holding the default list.
    QVERIFY(page()->isComplete());
    QVERIFY(!page()->commandLineBox->toPlainText().isEmpty());
    const QPair<bool, QString> rewritten = m_fixture->window->readSystemSchemasFromProjectFile(path);
    QVERIFY(rewritten.first);
    QCOMPARE(rewritten.second,
             m_fixture->window->getSystemSchemas(m_fixture->projectFile(QStringLiteral("missing.xml"))));

    // Back and Next again: the good file is read and kept, nobody is told.
    m_fixture->window->back();
    m_fixture->window->next();
    QCOMPARE(m_fixture->answers.messages.size(), 1);
    QVERIFY(!QFile::exists(path + QStringLiteral(".broken-2")));
}

QTEST_MAIN(SummaryPageTest)
#include "summarypage_test.moc"
