#include "pages/executionpage.h"
#include "dbinfo/counttext.h"
#include "dbinfo/systemreason.h"

#include "app/helpurls.h"
#include "app/modaldialogs.h"
#include "app/optionmanager.h"
#include "app/wizardhost.h"
#include "execution/dunmereassessmentmode.h"
#include "execution/executionwatcherqobject.h"
#include "execution/iyvwizard.h"
#include "execution/progressbaranimated.h"
#include "pages/cleanup/exportfoldercleaner.h"
#include "pages/outputlinelimiter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWizard>

#include <algorithm>
#include <cerrno>

const QString ExecutionPage::kStateStarted = QStringLiteral("started");
const QString ExecutionPage::kStateFinished = QStringLiteral("finished");
const QString ExecutionPage::kStateTerminated = QStringLiteral("terminated");
const QString ExecutionPage::kStateNotStarted = QStringLiteral("can't be started");

namespace {

// Longer than any "Total:" item the engine prints; older unmatched output is dropped.
constexpr qsizetype kMaxPendingOutput = 1024;

// The view takes output in slices that lay out within a few milliseconds,
// as many in one turn of the event loop as fit in its time, so that the
// window answers at once and each turn's cost of painting is paid rarely.
// The engine's output is read between turns only: a short turn keeps the
// engine from waiting on a full pipe.
constexpr int kSliceLines = 200;
constexpr qsizetype kSliceCharacters = 16 * 1024;
constexpr qint64 kTurnMs = 5;
// Shown output dropped from the queue's front at once, not at every slice.
constexpr qsizetype kShownKeptAtMost = 256 * 1024;
// Whatever the engine prints, the view holds at most this much of it, and at
// most as much waits to be shown: output that comes faster than the view
// takes it is left out, the oldest first, down to three quarters.
constexpr qsizetype kViewLinesAtMost = 32000;
constexpr qsizetype kViewCharactersAtMost = 4 * 1024 * 1024;
// Taking lines out of the view costs time in all it holds, so they go a
// few thousand at a time, or a sixteenth of the characters.
constexpr qsizetype kTrimmedAtLeast = 2000;

// Line ends, a "\r\n" counting once.
qsizetype lineEnds(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\n' || c == QChar::ParagraphSeparator ||
            (c == u'\r' && !(i + 1 < text.size() && text.at(i + 1) == u'\n')))
            ++count;
    }
    return count;
}

bool isLineEnd(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator;
}

} // namespace

ExecutionPage::ExecutionPage(int id, QWidget* wizard)
    : BasePage(id, wizard)
{
    setHeaderLabelText(
        tr("<b>Execution Status</b><br>&nbsp;&nbsp;&nbsp;&nbsp;Here you can see execution status of tasks you "
           "selected.<br>&nbsp;&nbsp;&nbsp;&nbsp;You can also manage the assessment process."));
    initControls();
}

ExecutionPage::~ExecutionPage()
{
    closeOutputLog();
}

void ExecutionPage::initControls()
{
    logWindow = new QTextEdit(this);
    logWindow->setReadOnly(true);
    logWindow->setObjectName(QStringLiteral("exec_log_wnd"));
    // Nothing to undo in a read-only view; each change would be kept twice.
    logWindow->setUndoRedoEnabled(false);
    m_outputView = std::make_unique<OutputLineLimiter>(logWindow->document());
    m_showTimer = new QTimer(this);
    m_showTimer->setInterval(0);
    connect(m_showTimer, &QTimer::timeout, this, &ExecutionPage::showSlices);
    m_cleaner = new ExportFolderCleaner(this);
    connect(m_cleaner, &ExportFolderCleaner::finished, this, &ExecutionPage::afterCleaning);
    connect(m_cleaner, &ExportFolderCleaner::waiting, this, &ExecutionPage::onCleanupWaiting);
    m_runFiles = new RunFiles(this);
    connect(m_runFiles, &RunFiles::runPrepared, this, &ExecutionPage::onRunPrepared);
    connect(m_runFiles, &RunFiles::waiting, this, &ExecutionPage::onRunFilesWaiting);
    connect(m_runFiles, &RunFiles::writesDone, this, &ExecutionPage::onWritesDone);
    connect(m_runFiles, &RunFiles::outputLogFailed, this, [this](int error) {
        if (m_outputLogKept)
            giveUpOutputLog(systemReason(error));
    });

    backButton = new QPushButton(tr("< Back"), this);
    backButton->setEnabled(false);
    // The window is the page's parent while it builds its pages.
    auto* window = qobject_cast<QWizard*>(parentWidget());
    if (host() && window) {
        connect(backButton, &QPushButton::clicked, window, &QWizard::back);
        // A window closed during a clean-up leaves the rest as it is.
        connect(window, &QDialog::finished, m_cleaner, &ExportFolderCleaner::cancel);
        // Nor is the engine started after it.
        connect(window, &QDialog::finished, this, [this] {
            m_runFiles->cancel(m_preparing);
            m_preparing = 0;
        });
    }

    terminateButton = new QPushButton(tr("Terminate"), this);
    terminateButton->setObjectName(QStringLiteral("main_term"));
    connect(terminateButton, &QPushButton::clicked, this, &ExecutionPage::terminateAssesmentTool);

    progressBar = new YvQtWidgets::ProgressBarAnimated(this);

    auto* layout = new QVBoxLayout;
    layout->addWidget(logWindow);
    layout->addWidget(progressBar);
    contentWidget()->setLayout(layout);

    watcher = new YvQtWidgets::ExecutionWatcherQObject(progressBar, this);
    watcher->setText(tr("Assessment process"));

    connect(watcher, &YvQtWidgets::ExecutionWatcherQObject::executionFinished, this,
            &ExecutionPage::onExecutionFinished);
    connect(watcher, &YvQtWidgets::ExecutionWatcherQObject::stdoutFeeded, this, &ExecutionPage::onStdoutFeeded);
}

QUrl ExecutionPage::helpUrl() const
{
    return QUrl(QString::fromUtf8(kUrlHelpExecution), QUrl::TolerantMode);
}

void ExecutionPage::retranslateUiImp()
{
    setHeaderLabelText(
        tr("<b>Execution Status</b><br>&nbsp;&nbsp;&nbsp;&nbsp;Here you can see execution status of tasks you "
           "selected.<br>&nbsp;&nbsp;&nbsp;&nbsp;You can also manage the assessment process."));
}

void ExecutionPage::setWizardButtonLayoutForPage()
{
    if (!host())
        return;
    host()->setWizardCustomButtons(nullptr, backButton, terminateButton);
    host()->setWizardCustomButtonHiddenStatus(false, false, false);
    host()->setWizardButtonLayout(WizardHost::ExecutionLayout);
}

void ExecutionPage::onInitializePage()
{
    m_totalSummary.clear();
    m_pendingOutput.clear();
    m_runRefused = false;
    m_runReportPath.clear();
    m_reportBeforeExists = false;
    m_reportBeforeNs = 0;
    m_toShow.clear();
    m_shownOfFirst = 0;
    m_queuedCharacters = 0;
    m_queuedLines = 0;
    m_blocksBeforeOutput = -1;
    m_viewTrimmed = false;
    m_linesTrimmed = 0;
    m_engineOutputOpen = false;
    m_linesAfterEnd = 0;
    m_lineOpen = false;
    m_openLineCounted = false;
    m_afterReturn = false;
    m_showTimer->stop();
    logWindow->clear();
    m_outputView->restart();
    m_runFiles->cancel(m_preparing);
    m_preparing = 0;
    m_runFiles->cancel(m_finishingWrites);
    m_finishingWrites = 0;
    closeOutputLog();
    watcher->setText(tr("Assessment process"));
    // An earlier run's figure is not this run's, also while Export/ is emptied.
    watcher->resetProgressBarWidget();
    if (!host())
        return;

    // The clean-up, the INI file and the run go into the project directory:
    // never into one another wizard holds.
    QString refusal;
    if (!host()->keepProjectDirectory(&refusal)) {
        refuseRun(refusal);
        return;
    }
    m_cleaner->cancel();
    // A run that cannot clear an earlier report cannot show its own.
    const QString projectDir = field(QStringLiteral("projectDir")).toString();
    // Without a project directory the folder would be "/Export".
    if (projectDir.isEmpty() || m_cleaner->start(projectDir)) {
        afterCleaning();
        return;
    }
    appendParagraph(tr("Removing the output of an earlier run from %1 ...")
                        .arg(QDir::toNativeSeparators(projectDir + QStringLiteral("/Export")).toHtmlEscaped()));
}

void ExecutionPage::afterCleaning()
{
    if (!m_cleaner->failedPath().isEmpty()) {
        // Told by the step that failed: an entry that could not be looked
        // at, opened or read was never asked to go.
        QString refusal;
        switch (m_cleaner->failedStep()) {
        case CleanupStep::LookedAt:
            refusal = tr("The output folder of an earlier run could not be emptied: \"%1\" could not be looked at "
                         "(%2).\n"
                         "The assessment was not started, so that an earlier report is not taken for this run's.");
            break;
        case CleanupStep::Opened:
            refusal = tr("The output folder of an earlier run could not be emptied: \"%1\" could not be opened (%2).\n"
                         "The assessment was not started, so that an earlier report is not taken for this run's.");
            break;
        case CleanupStep::Read:
            refusal = tr("The output folder of an earlier run could not be emptied: \"%1\" could not be read (%2).\n"
                         "The assessment was not started, so that an earlier report is not taken for this run's.");
            break;
        case CleanupStep::Removed:
            refusal = tr("The output folder of an earlier run could not be emptied: \"%1\" could not be removed (%2).\n"
                         "The assessment was not started, so that an earlier report is not taken for this run's.");
            break;
        }
        refuseRun(refusal.arg(QDir::toNativeSeparators(m_cleaner->failedPath()), m_cleaner->reason()));
        return;
    }
    // What is mounted there is not an earlier run's to remove: the rest went.
    const qsizetype mounts = m_cleaner->mountCount();
    if (mounts > 0) {
        const QString first = QDir::toNativeSeparators(m_cleaner->firstMountPath());
        appendPlainParagraph(
            mounts == 1
                ? tr("\"%1\" is another file system mounted in the output folder; it was left as it is.").arg(first)
                : countText(&tr, mounts - 1,
                            QT_TR_NOOP("\"%1\" and 1 more folder are other file systems mounted in the "
                                       "output folder; they were left as they are."),
                            QT_TR_N_NOOP("\"%1\" and %Ln more folders are other file systems mounted in the "
                                         "output folder; they were left as they are."))
                      .arg(first));
    }
    // A long clean-up gives another wizard time to take the folder: asked
    // again before the INI file and the run.
    QString refusal;
    if (host() && !host()->keepProjectDirectory(&refusal)) {
        refuseRun(refusal);
        return;
    }
    startRun();
}

void ExecutionPage::onCleanupWaiting(const QString& path, bool forStoppedOne)
{
    const QString shown = QDir::toNativeSeparators(path);
    appendPlainParagraph(forStoppedOne ? tr("Waiting for the clean-up stopped before to finish its last step, at "
                                            "\"%1\", before this one begins. Terminate stops the wait.")
                                             .arg(shown)
                                       : tr("Waiting for the file system of \"%1\", which has not answered for 2 "
                                            "seconds. Terminate stops the clean-up.")
                                             .arg(shown));
}

void ExecutionPage::startRun()
{
    const QString projectDir = field(QStringLiteral("projectDir")).toString();
    m_runReportPath = reportFilePath(projectDir);
    if (!host()->choices().writeIniFile()) {
        QString reason = tr("The engine INI file could not be written in the project directory %1.")
                             .arg(QDir::toNativeSeparators(projectDir));
        const QString cause = host()->getOptionManager() ? host()->getOptionManager()->errorReason() : QString();
        if (!cause.isEmpty())
            reason += QLatin1Char('\n') + cause;
        refuseRun(reason);
        return;
    }
    // A report an earlier run left is never taken for this run's: the engine
    // starts once it has been looked at.
    m_preparing = m_runFiles->prepareRun(m_runReportPath, projectDir);
    m_runFiles->answerAtOnce(m_preparing);
}

void ExecutionPage::onRunPrepared(quint64 job, const RunFiles::ReportLook& before, int outputLogError)
{
    if (job != m_preparing || !host())
        return;
    m_preparing = 0;
    m_reportBeforeExists = before.error == 0;
    m_reportBeforeNs = before.modifiedNs;
    const QString projectDir = field(QStringLiteral("projectDir")).toString();
    const QString path = QDir::toNativeSeparators(projectDir + QStringLiteral("/Export/engine_output.log"));
    // Without a project directory no file was opened.
    if (!projectDir.isEmpty() && outputLogError != 0) {
        appendPlainParagraph(tr("The file %1 for the engine's whole output could not be opened (%2); long lines "
                                "are shown cut and are not kept whole.")
                                 .arg(path, systemReason(outputLogError)));
    } else if (!projectDir.isEmpty()) {
        m_outputLogKept = true;
        m_outputLogPath = path;
        m_outputView->setFullOutputFile(m_outputLogPath);
    }
    startEngine();
}

void ExecutionPage::startEngine()
{
    appendParagraph(QStringLiteral("<b>%1</b>").arg(tr("Command line:")));
    appendPlainParagraph(host()->getAssessmentCommandLineString());

    YvQtInterlayers::ToolExecution::DunmereAssessmentMode* runner = host()->getAssessmentRunner();
    connect(runner, &YvQtInterlayers::ToolExecution::DunmereExecution::engineOutputRead, this,
            &ExecutionPage::onEngineOutputRead, Qt::UniqueConnection);
    connect(runner, &YvQtInterlayers::ToolExecution::DunmereExecution::engineOutputEnded, this,
            &ExecutionPage::onEngineOutputEnded, Qt::UniqueConnection);
    m_engineOutputOpen = true;
    runner->run(watcher);

    const auto statuses = host()->getTaskStatusList();
    const bool notStarted = statuses.isEmpty() || statuses.first().state == YvQtTasks::TaskState::Terminated ||
                            statuses.first().state == YvQtTasks::TaskState::FailedToStart;
    if (notStarted) {
        // The engine the runner really tried, not a name it might have had.
        const QString program = QDir::toNativeSeparators(runner->getEngineProgram());
        appendParagraph(tr("<br>Process <b>%1</b> can't be started.").arg(program.toHtmlEscaped()));
        m_stateStr = kStateNotStarted;
        m_engineOutputOpen = false;
    } else {
        appendParagraph(tr("<br><b>Process started.</b><br>"));
        m_stateStr = kStateStarted;
    }
    Q_EMIT completeChanged();
}

void ExecutionPage::onRunFilesWaiting(quint64 job, const QString& path)
{
    if (job == m_preparing) {
        appendPlainParagraph(tr("Waiting for the file system of \"%1\", which has not answered for 2 seconds. "
                                "Terminate stops the wait.")
                                 .arg(QDir::toNativeSeparators(path)));
    } else if (job == m_finishingWrites) {
        // The run is over all the same; what is still written goes on by itself.
        m_runFiles->cancel(m_finishingWrites);
        m_finishingWrites = 0;
        giveUpOutputLog(tr("its file system has not answered"));
        Q_EMIT completeChanged();
    }
}

void ExecutionPage::onWritesDone(quint64 job)
{
    if (job != m_finishingWrites)
        return;
    m_finishingWrites = 0;
    Q_EMIT completeChanged();
}

void ExecutionPage::refuseRun(const QString& reason)
{
    m_runRefused = true;
    m_stateStr = kStateNotStarted;
    appendParagraph(
        QStringLiteral("<b>%1</b>").arg(reason.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"))));
    ModalDialogs::critical(this, QStringLiteral("Yvoran Hollisk"), reason);
    host()->setWizardButtonLayout(WizardHost::DefaultLayout);
    host()->setWizardCustomButtonHiddenStatus(true, false, false);
    Q_EMIT completeChanged();
}

void ExecutionPage::closeOutputLog()
{
    m_runFiles->closeOutputLog();
    m_outputLogKept = false;
    m_outputView->setFullOutputFile(QString());
}

void ExecutionPage::giveUpOutputLog(const QString& reason)
{
    closeOutputLog();
    appendPlainParagraph(tr("The engine's output could not be written to %1 (%2); from here on long lines are "
                            "kept only as shown.")
                             .arg(m_outputLogPath, reason));
}

void ExecutionPage::onEngineOutputRead(const QByteArray& bytes)
{
    if (!m_outputLogKept || m_runFiles->writeOutput(bytes))
        return;
    // Not held in memory for a file system that has stopped, or that takes
    // it in more slowly than the engine writes.
    giveUpOutputLog(m_runFiles->callUnderWay().forMs >= RunFiles::kWaitToldAfterMs
                        ? tr("its file system has not answered")
                        : tr("its file system takes it in more slowly than the engine writes it"));
}

void ExecutionPage::onEngineOutputEnded()
{
    if (!m_engineOutputOpen)
        return;
    m_engineOutputOpen = false;
    if (m_stateStr == kStateTerminated && m_linesAfterEnd > 0) {
        queueForView(ShowKind::Note,
                     m_outputLogKept
                         ? countText(&tr, m_linesAfterEnd,
                                     QT_TR_NOOP("… 1 line that the engine wrote before it ended is not shown; the "
                                                "engine's whole output is in %1."),
                                     QT_TR_N_NOOP("… %Ln lines that the engine wrote before it ended are not shown; "
                                                  "the engine's whole output is in %1."))
                               .arg(m_outputLogPath)
                         : countText(&tr, m_linesAfterEnd,
                                     QT_TR_NOOP("… 1 line that the engine wrote before it ended is not shown."),
                                     QT_TR_N_NOOP("… %Ln lines that the engine wrote before it ended are not shown.")));
    }
    // The run is over once the file has all of its output.
    if (m_outputLogKept) {
        m_finishingWrites = m_runFiles->finishWrites();
        m_runFiles->answerAtOnce(m_finishingWrites);
    }
    Q_EMIT completeChanged();
}

QString ExecutionPage::reportFilePath(const QString& projectDir)
{
    return projectDir + QStringLiteral("/Export/reports/MigrationAssessment_Report.html");
}

ExecutionPage::RunReport ExecutionPage::runReport(const QString& path, const RunFiles::ReportLook& look,
                                                  QString* reason) const
{
    if (m_stateStr != kStateFinished || m_runReportPath.isEmpty() || !host() ||
        QDir::cleanPath(QDir::fromNativeSeparators(path)) != QDir::cleanPath(m_runReportPath))
        return RunReport::NotThisRun;
    const auto statuses = host()->getTaskStatusList();
    if (statuses.isEmpty() || !statuses.first().succeeded())
        return RunReport::NotThisRun;
    const auto unreadable = [reason](int error) {
        if (reason)
            *reason = systemReason(error);
        return RunReport::Unreadable;
    };
    if (look.error != 0 && look.error != ENOENT && look.error != ENOTDIR)
        return unreadable(look.error);
    if (!look.isFile)
        return RunReport::Missing;
    if (m_reportBeforeExists && look.modifiedNs == m_reportBeforeNs)
        return RunReport::Unchanged;
    switch (look.content) {
    case RunFiles::ReportLook::Content::Empty:
        return RunReport::Empty;
    case RunFiles::ReportLook::Content::Cut:
        return RunReport::Cut;
    case RunFiles::ReportLook::Content::Whole:
        return RunReport::Whole;
    case RunFiles::ReportLook::Content::NotRead:
    case RunFiles::ReportLook::Content::Unreadable:
        break;
    }
    return unreadable(look.readError);
}

void ExecutionPage::appendParagraph(const QString& html)
{
    queueForView(ShowKind::Html, html);
}

void ExecutionPage::appendPlainParagraph(const QString& text)
{
    queueForView(ShowKind::Plain, text);
}

void ExecutionPage::scrollLogToBottom()
{
    QScrollBar* bar = logWindow->verticalScrollBar();
    bar->setValue(bar->maximum());
}

void ExecutionPage::queueForView(ShowKind kind, const QString& text)
{
    if (kind == ShowKind::Output && text.isEmpty())
        return;
    if (kind == ShowKind::Output && !m_toShow.empty() && m_toShow.back().kind == ShowKind::Output)
        m_toShow.back().text += text;
    else
        m_toShow.push_back({kind, text});
    if (kind == ShowKind::Output) {
        m_queuedCharacters += text.size();
        m_queuedLines += lineEnds(text);
        boundQueue();
    }
    if (!m_showTimer->isActive())
        showSlices();
}

void ExecutionPage::showParagraphs()
{
    while (!m_toShow.empty() && m_toShow.front().kind != ShowKind::Output) {
        const ToShow paragraph = m_toShow.front();
        m_toShow.pop_front();
        if (paragraph.kind == ShowKind::Html) {
            logWindow->append(paragraph.text);
        } else {
            // Outside text never passes for markup, and takes none of the bold before it.
            QTextCursor cursor(logWindow->document());
            cursor.movePosition(QTextCursor::End);
            if (!logWindow->document()->isEmpty())
                cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
            QTextCharFormat format;
            format.setFontItalic(paragraph.kind == ShowKind::Note);
            cursor.insertText(paragraph.text, format);
        }
        OutputLineLimiter::markNotOutput(logWindow->document()->lastBlock());
        m_outputView->endLine();
    }
}

void ExecutionPage::markOutputStart()
{
    if (m_blocksBeforeOutput < 0)
        m_blocksBeforeOutput = logWindow->document()->isEmpty() ? 0 : logWindow->document()->blockCount();
}

void ExecutionPage::boundQueue()
{
    if (m_queuedCharacters <= kViewCharactersAtMost && m_queuedLines <= kViewLinesAtMost)
        return;
    // What comes before the output left out is shown first, so its note
    // stands where the lines were.
    showParagraphs();
    markOutputStart();
    while (!m_toShow.empty() &&
           (m_queuedCharacters > kViewCharactersAtMost * 3 / 4 || m_queuedLines > kViewLinesAtMost * 3 / 4)) {
        const QStringView rest = QStringView(m_toShow.front().text).mid(m_shownOfFirst);
        const qsizetype excessCharacters = m_queuedCharacters - kViewCharactersAtMost * 3 / 4;
        const qsizetype excessLines = m_queuedLines - kViewLinesAtMost * 3 / 4;
        // Up to a line end past the excess, so what stays starts a line.
        qsizetype cut = rest.size();
        qsizetype ends = 0;
        for (qsizetype i = 0; i < rest.size(); ++i) {
            const QChar c = rest.at(i);
            if (c != u'\n' && c != u'\r' && c != QChar::ParagraphSeparator)
                continue;
            if (c == u'\r' && i + 1 < rest.size() && rest.at(i + 1) == u'\n')
                ++i;
            if (++ends >= excessLines && i + 1 >= excessCharacters) {
                cut = i + 1;
                break;
            }
        }
        const QStringView leftOut = rest.left(cut);
        m_outputView->leaveOut(leftOut);
        m_queuedCharacters -= cut;
        m_queuedLines -= lineEnds(leftOut);
        m_shownOfFirst += cut;
        if (m_shownOfFirst == m_toShow.front().text.size()) {
            m_toShow.pop_front();
            m_shownOfFirst = 0;
            showParagraphs();
        }
    }
}

int ExecutionPage::firstOutputBlock() const
{
    return m_blocksBeforeOutput + (m_viewTrimmed ? 1 : 0);
}

qsizetype ExecutionPage::outputBlocksShown() const
{
    return m_blocksBeforeOutput < 0 ? 0 : logWindow->document()->blockCount() - firstOutputBlock();
}

qsizetype ExecutionPage::outputCharactersShown() const
{
    const QTextDocument* document = logWindow->document();
    const QTextBlock first = document->findBlockByNumber(firstOutputBlock());
    return m_blocksBeforeOutput < 0 || !first.isValid() ? 0 : document->characterCount() - first.position();
}

bool ExecutionPage::viewFull() const
{
    if (m_blocksBeforeOutput < 0)
        return false;
    const qsizetype lines = outputBlocksShown();
    const qsizetype characters = outputCharactersShown();
    if (lines > kViewLinesAtMost || characters > kViewCharactersAtMost)
        return true;
    // A slice begins a block and ends up to its count of lines on, and
    // shows up to its count of characters.
    return m_queuedCharacters > 0 &&
           (lines + 2 > kViewLinesAtMost || characters + kSliceCharacters > kViewCharactersAtMost);
}

QString ExecutionPage::trimmedNote() const
{
    if (m_outputLogKept)
        return countText(&tr, m_linesTrimmed,
                         QT_TR_NOOP("… 1 earlier line is no longer shown; the engine's whole output is in %1."),
                         QT_TR_N_NOOP("… %Ln earlier lines are no longer shown; the engine's whole output is in %1."))
            .arg(m_outputLogPath);
    return countText(&tr, m_linesTrimmed, QT_TR_NOOP("… 1 earlier line is no longer shown."),
                     QT_TR_N_NOOP("… %Ln earlier lines are no longer shown."));
}

bool ExecutionPage::trimView()
{
    QTextDocument* document = logWindow->document();
    const int firstTrimmed = firstOutputBlock();
    // The last lines within both bounds, less what goes at least, stay.
    constexpr qsizetype kLinesKept = kViewLinesAtMost - kTrimmedAtLeast;
    constexpr qsizetype kCharactersKept = kViewCharactersAtMost - kViewCharactersAtMost / 16;
    QTextBlock kept = document->lastBlock();
    qsizetype lines = 1;
    qsizetype characters = kept.length();
    while (kept.blockNumber() > firstTrimmed + 1 && lines < kLinesKept &&
           characters + kept.previous().length() <= kCharactersKept) {
        kept = kept.previous();
        ++lines;
        characters += kept.length();
    }
    const QTextBlock first = document->findBlockByNumber(firstTrimmed);
    if (!first.isValid() || kept.position() <= first.position())
        return false;
    for (QTextBlock block = first; block != kept; block = block.next())
        m_linesTrimmed += OutputLineLimiter::outputLinesOf(block);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    cursor.setPosition(first.position());
    cursor.setPosition(kept.position(), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    QTextCharFormat note;
    note.setFontItalic(true);
    if (m_viewTrimmed) {
        // The note stands in the block before.
        const QTextBlock noteBlock = document->findBlockByNumber(m_blocksBeforeOutput);
        cursor.setPosition(noteBlock.position());
        cursor.setPosition(noteBlock.position() + noteBlock.length() - 1, QTextCursor::KeepAnchor);
        cursor.insertText(trimmedNote(), note);
    } else {
        cursor.insertText(trimmedNote(), note);
        OutputLineLimiter::markNotOutput(cursor.block());
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        m_viewTrimmed = true;
    }
    cursor.endEditBlock();
    return true;
}

void ExecutionPage::showSlices()
{
    // Taking lines out of the view has a turn of its own: both in one turn
    // would hold the window twice as long.
    if (!viewFull() || !trimView()) {
        QElapsedTimer turn;
        turn.start();
        do {
            showParagraphs();
            if (m_toShow.empty())
                break;
            markOutputStart();
            QString& output = m_toShow.front().text;
            const QStringView rest = QStringView(output).mid(m_shownOfFirst);
            const int lines = int(std::min<qsizetype>(kSliceLines, kViewLinesAtMost - outputBlocksShown() - 2));
            const qsizetype slice = m_outputView->fitting(rest, std::max(lines, 0), kSliceCharacters);
            const QStringView shown = rest.left(slice);
            m_outputView->append(shown.toString());
            m_queuedCharacters -= slice;
            m_queuedLines -= lineEnds(shown);
            m_shownOfFirst += slice;
            if (m_shownOfFirst == output.size()) {
                m_toShow.pop_front();
                m_shownOfFirst = 0;
                showParagraphs();
            }
        } while (!m_toShow.empty() && turn.elapsed() < kTurnMs && !viewFull());
        if (m_shownOfFirst > kShownKeptAtMost) {
            m_toShow.front().text.remove(0, m_shownOfFirst);
            m_shownOfFirst = 0;
        }
    }
    scrollLogToBottom();
    if (m_toShow.empty() && !viewFull())
        m_showTimer->stop();
    else if (!m_showTimer->isActive())
        m_showTimer->start();
}

void ExecutionPage::onStdoutFeeded(const QString& log)
{
    collectTotals(log);
    // What the killed engine had written before its end still arrives; the
    // view ends with the note of the termination and of what came after it,
    // the file keeps it all.
    followLines(log, m_stateStr == kStateTerminated);
    if (m_stateStr == kStateTerminated)
        return;
    queueForView(ShowKind::Output, log);
}

void ExecutionPage::followLines(QStringView text, bool afterEnd)
{
    // The "\n" of a "\r\n" parted between two pieces ends no other line.
    if (m_afterReturn && text.startsWith(u'\n'))
        text = text.mid(1);
    if (text.isEmpty())
        return;
    const QChar last = text.back();
    const bool endsLine = last == u'\n' || last == u'\r' || last == QChar::ParagraphSeparator;
    if (afterEnd) {
        const QChar first = text.front();
        const bool restOfLineEmpty = first == u'\n' || first == u'\r' || first == QChar::ParagraphSeparator;
        // Every line the text touches, but an open line counted before or
        // of which only the end came.
        qsizetype lines = lineEnds(text) + (endsLine ? 0 : 1);
        if (m_lineOpen && (m_openLineCounted || restOfLineEmpty))
            --lines;
        m_linesAfterEnd += lines;
    }
    m_lineOpen = !endsLine;
    m_openLineCounted = afterEnd && m_lineOpen;
    m_afterReturn = last == u'\r';
}

void ExecutionPage::leaveOutOpenLine()
{
    if (!m_lineOpen)
        return;
    m_openLineCounted = true;
    // From the newest output back to the line end before the open line.
    for (auto entry = m_toShow.end(); entry != m_toShow.begin();) {
        --entry;
        if (entry->kind != ShowKind::Output)
            continue;
        const qsizetype from = entry == m_toShow.begin() ? m_shownOfFirst : 0;
        qsizetype lineStart = entry->text.size();
        while (lineStart > from && !isLineEnd(entry->text.at(lineStart - 1)))
            --lineStart;
        m_queuedCharacters -= entry->text.size() - lineStart;
        if (lineStart > from) {
            entry->text.truncate(lineStart);
            ++m_linesAfterEnd;
            return;
        }
        if (entry == m_toShow.begin())
            m_shownOfFirst = 0;
        entry = m_toShow.erase(entry);
    }
    // The line began in the view.
    if (m_outputView->dropOpenLine())
        ++m_linesAfterEnd;
}

void ExecutionPage::collectTotals(const QString& text)
{
    static const QRegularExpression totalItem(QStringLiteral("Total:\\s*(\\d+\\s*[\\w ]+\\(s\\)),"));
    m_pendingOutput += text;
    qsizetype consumed = 0;
    QRegularExpressionMatchIterator matches = totalItem.globalMatch(m_pendingOutput);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        if (!m_totalSummary.isEmpty())
            m_totalSummary += QStringLiteral(", ");
        m_totalSummary += match.captured(1);
        consumed = match.capturedEnd(0);
    }
    m_pendingOutput.remove(0, consumed);
    if (m_pendingOutput.size() > kMaxPendingOutput)
        m_pendingOutput = m_pendingOutput.right(kMaxPendingOutput);
}

void ExecutionPage::onExecutionFinished()
{
    if (m_stateStr == kStateStarted) {
        m_stateStr = kStateFinished;
        appendParagraph(tr("<b>Process finished.</b>"));
    }
    // Only a run that succeeded looks complete on the bar.
    if (m_stateStr == kStateTerminated) {
        watcher->showUnfinished(tr("Assessment process terminated"));
    } else if (host()) {
        const auto statuses = host()->getTaskStatusList();
        if (statuses.isEmpty() || !statuses.first().succeeded())
            watcher->showUnfinished(tr("Assessment process failed"));
    }
    if (host()) {
        host()->setWizardButtonLayout(WizardHost::DefaultLayout);
        host()->setWizardCustomButtonHiddenStatus(true, false, false);
    }
    Q_EMIT completeChanged();
}

void ExecutionPage::terminateAssesmentTool()
{
    if (isPreparingRun() && host()) {
        const bool cleaning = m_cleaner->isRunning();
        m_cleaner->cancel();
        m_runFiles->cancel(m_preparing);
        m_preparing = 0;
        m_runRefused = true;
        m_stateStr = kStateNotStarted;
        appendParagraph(
            cleaning
                ? tr("<br><b>Removing the earlier output was stopped by the user; the assessment was not started.</b>")
                : tr("<br><b>Waiting for the file system was stopped by the user; the assessment was not "
                     "started.</b>"));
        host()->setWizardButtonLayout(WizardHost::DefaultLayout);
        host()->setWizardCustomButtonHiddenStatus(true, false, false);
        Q_EMIT completeChanged();
        return;
    }
    if (m_stateStr != kStateStarted || !host())
        return;
    // Set before the runner reports the end, so the run is never taken for
    // one that finished by itself.
    m_stateStr = kStateTerminated;
    host()->getAssessmentRunner()->terminate();
    leaveOutOpenLine();
    appendParagraph(tr("<br><b>Process terminated by user.</b>"));
    host()->setWizardButtonLayout(WizardHost::DefaultLayout);
    host()->setWizardCustomButtonHiddenStatus(true, false, false);
}

bool ExecutionPage::isComplete() const
{
    if (!host())
        return false;
    if (isPreparingRun()) {
        backButton->setEnabled(false);
        return false;
    }
    const auto statuses = host()->getTaskStatusList();
    if (statuses.isEmpty()) {
        if (!m_runRefused)
            return false;
        backButton->setEnabled(true);
        return true;
    }
    // A killed engine's output still comes after its end: the run is over
    // once the file has all of it.
    const bool complete = statuses.first().exitStatus != YvQtTasks::TaskExitStatus::Running && !m_engineOutputOpen &&
                          m_finishingWrites == 0;
    backButton->setEnabled(complete);
    return complete;
}

bool ExecutionPage::isCleaning() const
{
    return m_cleaner->isRunning();
}

bool ExecutionPage::isPreparingRun() const
{
    return m_cleaner->isRunning() || m_preparing != 0;
}
