#include "pages/executionpage.h"
#include "dbinfo/systemreason.h"

#include "app/helpurls.h"
#include "app/modaldialogs.h"
#include "app/optionmanager.h"
#include "app/wizardhost.h"
#include "execution/dunmereassessmentmode.h"
#include "execution/executionwatcherqobject.h"
#include "execution/iyvwizard.h"
#include "execution/progressbaranimated.h"
#include "pages/exportfoldercleaner.h"
#include "pages/outputlinelimiter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWizard>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
constexpr int kSliceLines = 200;
constexpr qsizetype kSliceCharacters = 16 * 1024;
constexpr qint64 kTurnMs = 15;
// Shown output dropped from the queue's front at once, not at every slice.
constexpr qsizetype kShownKeptAtMost = 256 * 1024;

// The file beside the engine's results that keeps its whole output; the view
// shortens long lines.
const char kOutputLogName[] = "engine_output.log";

// The output folder of `projectDir`, opened without following a link in its
// place and made first when `create` is set; -1 with `*error` on failure.
int openExportFolder(const QString& projectDir, bool create, int* error)
{
    const int project = ::open(QFile::encodeName(projectDir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (project < 0) {
        *error = errno;
        return -1;
    }
    if (create && ::mkdirat(project, "Export", 0777) != 0 && errno != EEXIST) {
        *error = errno;
        ::close(project);
        return -1;
    }
    const int folder = ::openat(project, "Export", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    *error = errno;
    ::close(project);
    return folder;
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

ExecutionPage::~ExecutionPage() = default;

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

    backButton = new QPushButton(tr("< Back"), this);
    backButton->setEnabled(false);
    // The window is the page's parent while it builds its pages.
    auto* window = qobject_cast<QWizard*>(parentWidget());
    if (host() && window) {
        connect(backButton, &QPushButton::clicked, window, &QWizard::back);
        // A window closed during a clean-up leaves the rest as it is.
        connect(window, &QDialog::finished, m_cleaner, &ExportFolderCleaner::cancel);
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
    m_reportBefore = QDateTime();
    m_toShow.clear();
    m_shownOfFirst = 0;
    m_showTimer->stop();
    logWindow->clear();
    m_outputView->endLine();
    m_outputLog.close();
    watcher->setText(tr("Assessment process"));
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
        refuseRun(tr("The output folder of an earlier run could not be emptied: \"%1\" could not be removed (%2).\n"
                     "The assessment was not started, so that an earlier report is not taken for this run's.")
                      .arg(QDir::toNativeSeparators(m_cleaner->failedPath()), m_cleaner->reason()));
        return;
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

void ExecutionPage::startRun()
{
    m_runReportPath = reportFilePath(field(QStringLiteral("projectDir")).toString());
    const QFileInfo before(m_runReportPath);
    if (before.exists())
        m_reportBefore = before.lastModified();

    if (!host()->choices().writeIniFile()) {
        QString reason = tr("The engine INI file could not be written in the project directory %1.")
                             .arg(QDir::toNativeSeparators(field(QStringLiteral("projectDir")).toString()));
        const QString cause = host()->getOptionManager() ? host()->getOptionManager()->errorReason() : QString();
        if (!cause.isEmpty())
            reason += QLatin1Char('\n') + cause;
        refuseRun(reason);
        return;
    }

    openOutputLog();

    appendParagraph(QStringLiteral("<b>%1</b>").arg(tr("Command line:")));
    appendPlainParagraph(host()->getAssessmentCommandLineString());

    YvQtInterlayers::ToolExecution::DunmereAssessmentMode* runner = host()->getAssessmentRunner();
    runner->run(watcher);

    const auto statuses = host()->getTaskStatusList();
    const bool notStarted = statuses.isEmpty() || statuses.first().state == YvQtTasks::TaskState::Terminated ||
                            statuses.first().state == YvQtTasks::TaskState::FailedToStart;
    if (notStarted) {
        // The engine the runner really tried, not a name it might have had.
        const QString program = QDir::toNativeSeparators(runner->getEngineProgram());
        appendParagraph(tr("<br>Process <b>%1</b> can't be started.").arg(program.toHtmlEscaped()));
        m_stateStr = kStateNotStarted;
    } else {
        appendParagraph(tr("<br><b>Process started.</b><br>"));
        m_stateStr = kStateStarted;
    }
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

void ExecutionPage::openOutputLog()
{
    m_outputLog.close();
    m_outputView->setFullOutputFile(QString());
    const QString projectDir = field(QStringLiteral("projectDir")).toString();
    if (projectDir.isEmpty())
        return;
    int error = 0;
    const int exportFolder = openExportFolder(projectDir, true, &error);
    if (exportFolder < 0)
        return;
    const int file =
        ::openat(exportFolder, kOutputLogName, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    ::close(exportFolder);
    // Unbuffered, so a write that fails is known at once.
    if (file < 0 || !m_outputLog.open(file, QIODevice::WriteOnly | QIODevice::Unbuffered, QFile::AutoCloseHandle)) {
        if (file >= 0)
            ::close(file);
        return;
    }
    m_outputLogPath = QDir::toNativeSeparators(projectDir + QStringLiteral("/Export/") + QLatin1String(kOutputLogName));
    m_outputView->setFullOutputFile(m_outputLogPath);
}

void ExecutionPage::logOutput(const QString& text)
{
    if (!m_outputLog.isOpen())
        return;
    const QByteArray bytes = text.toUtf8();
    if (m_outputLog.write(bytes) == bytes.size())
        return;
    const QString reason = m_outputLog.errorString();
    m_outputLog.close();
    m_outputView->setFullOutputFile(QString());
    appendPlainParagraph(tr("The engine's output could not be written to %1 (%2); from here on long lines are "
                            "kept only as shown.")
                             .arg(m_outputLogPath, reason));
}

QString ExecutionPage::reportFilePath(const QString& projectDir)
{
    return projectDir + QStringLiteral("/Export/reports/MigrationAssessment_Report.html");
}

namespace {

// A report cut short by a full disk or a crash still opens in a browser, as
// a page that ends half way: whole is a file whose HTML reaches its closing
// tag. Only its end is read, the report can be large.
ExecutionPage::RunReport reportCompleteness(const QString& path, QString* reason)
{
    static const QByteArray closingTag("</html>");
    constexpr off_t kTailBytes = 4096;
    const auto unreadable = [reason](int error) {
        if (reason)
            *reason = systemReason(error);
        return ExecutionPage::RunReport::Unreadable;
    };
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return unreadable(errno);
    struct stat info
    {
    };
    QByteArray tail;
    int error = 0;
    if (::fstat(fd, &info) != 0) {
        error = errno;
    } else {
        const off_t from = std::max<off_t>(0, info.st_size - kTailBytes);
        tail.resize(qsizetype(info.st_size - from));
        const ssize_t got = ::pread(fd, tail.data(), size_t(tail.size()), from);
        if (got < 0)
            error = errno;
        else
            tail.truncate(qsizetype(got));
    }
    ::close(fd);
    if (error != 0)
        return unreadable(error);
    const QByteArray end = tail.trimmed();
    // Blanks alone are no report; past the tail read they are the end of one cut short.
    if (end.isEmpty())
        return info.st_size <= kTailBytes ? ExecutionPage::RunReport::Empty : ExecutionPage::RunReport::Cut;
    return end.right(closingTag.size()).toLower() == closingTag ? ExecutionPage::RunReport::Whole
                                                                : ExecutionPage::RunReport::Cut;
}

} // namespace

ExecutionPage::RunReport ExecutionPage::runReport(const QString& path, QString* reason) const
{
    if (m_stateStr != kStateFinished || m_runReportPath.isEmpty() || !host() ||
        QDir::cleanPath(QDir::fromNativeSeparators(path)) != QDir::cleanPath(m_runReportPath))
        return RunReport::NotThisRun;
    const auto statuses = host()->getTaskStatusList();
    if (statuses.isEmpty() || !statuses.first().succeeded())
        return RunReport::NotThisRun;
    const QFileInfo report(m_runReportPath);
    if (!report.isFile())
        return RunReport::Missing;
    if (m_reportBefore.isValid() && report.lastModified() == m_reportBefore)
        return RunReport::Unchanged;
    return reportCompleteness(m_runReportPath, reason);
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
    if (!m_showTimer->isActive())
        showSlices();
}

void ExecutionPage::showSlices()
{
    // The paragraphs at the front, which cost little.
    const auto showParagraphs = [this] {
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
                cursor.insertText(paragraph.text, QTextCharFormat());
            }
            m_outputView->endLine();
        }
    };
    QElapsedTimer turn;
    turn.start();
    do {
        showParagraphs();
        if (m_toShow.empty())
            break;
        QString& output = m_toShow.front().text;
        const QStringView rest = QStringView(output).mid(m_shownOfFirst);
        const qsizetype slice = m_outputView->fitting(rest, kSliceLines, kSliceCharacters);
        m_outputView->append(rest.left(slice).toString());
        m_shownOfFirst += slice;
        if (m_shownOfFirst == output.size()) {
            m_toShow.pop_front();
            m_shownOfFirst = 0;
            showParagraphs();
        }
    } while (!m_toShow.empty() && turn.elapsed() < kTurnMs);
    if (m_shownOfFirst > kShownKeptAtMost) {
        m_toShow.front().text.remove(0, m_shownOfFirst);
        m_shownOfFirst = 0;
    }
    scrollLogToBottom();
    if (m_toShow.empty())
        m_showTimer->stop();
    else if (!m_showTimer->isActive())
        m_showTimer->start();
}

void ExecutionPage::onStdoutFeeded(const QString& log)
{
    logOutput(log);
    collectTotals(log);
    // What the killed engine had written before its end still arrives; the
    // view ends with the note of the termination, the file keeps it all.
    if (m_stateStr == kStateTerminated)
        return;
    queueForView(ShowKind::Output, log);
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
    if (m_cleaner->isRunning() && host()) {
        m_cleaner->cancel();
        m_runRefused = true;
        m_stateStr = kStateNotStarted;
        appendParagraph(
            tr("<br><b>Removing the earlier output was stopped by the user; the assessment was not started.</b>"));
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
    appendParagraph(tr("<br><b>Process terminated by user.</b>"));
    host()->setWizardButtonLayout(WizardHost::DefaultLayout);
    host()->setWizardCustomButtonHiddenStatus(true, false, false);
}

bool ExecutionPage::isComplete() const
{
    if (!host())
        return false;
    if (m_cleaner->isRunning()) {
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
    const bool complete = statuses.first().exitStatus != YvQtTasks::TaskExitStatus::Running;
    backButton->setEnabled(complete);
    return complete;
}

bool ExecutionPage::isCleaning() const
{
    return m_cleaner->isRunning();
}
