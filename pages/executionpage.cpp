#include "pages/executionpage.h"

#include "app/helpurls.h"
#include "app/modaldialogs.h"
#include "app/optionmanager.h"
#include "app/wizardhost.h"
#include "execution/dunmereassessmentmode.h"
#include "execution/executionwatcherqobject.h"
#include "execution/iyvwizard.h"
#include "execution/progressbaranimated.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWizard>

const QString ExecutionPage::kStateStarted = QStringLiteral("started");
const QString ExecutionPage::kStateFinished = QStringLiteral("finished");
const QString ExecutionPage::kStateTerminated = QStringLiteral("terminated");
const QString ExecutionPage::kStateNotStarted = QStringLiteral("can't be started");

namespace {

// Longer than any "Total:" item the engine prints; older unmatched output is dropped.
constexpr qsizetype kMaxPendingOutput = 1024;

// True when `path` exists and, links resolved, lies inside `directory`.
bool liesInside(const QString& path, const QString& directory)
{
    const QString resolved = QFileInfo(path).canonicalFilePath();
    const QString root = QFileInfo(directory).canonicalFilePath();
    if (resolved.isEmpty() || root.isEmpty())
        return false;
    return resolved.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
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

void ExecutionPage::initControls()
{
    logWindow = new QTextEdit(this);
    logWindow->setReadOnly(true);
    logWindow->setObjectName(QStringLiteral("exec_log_wnd"));

    backButton = new QPushButton(tr("< Back"), this);
    backButton->setEnabled(false);
    // The window is the page's parent while it builds its pages.
    auto* window = qobject_cast<QWizard*>(parentWidget());
    if (host() && window)
        connect(backButton, &QPushButton::clicked, window, &QWizard::back);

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
    cleanResultDirectory();
    m_totalSummary.clear();
    m_pendingOutput.clear();
    m_runRefused = false;
    logWindow->clear();
    watcher->setText(tr("Assessment process"));
    if (!host())
        return;

    if (!host()->choices().writeIniFile()) {
        QString reason = tr("The engine INI file could not be written in the project directory %1.")
                             .arg(QDir::toNativeSeparators(field(QStringLiteral("projectDir")).toString()));
        const QString cause = host()->getOptionManager() ? host()->getOptionManager()->errorReason() : QString();
        if (!cause.isEmpty())
            reason += QLatin1Char('\n') + cause;
        refuseRun(reason);
        return;
    }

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

void ExecutionPage::cleanResultDirectory()
{
    const QString projectDir = field(QStringLiteral("projectDir")).toString();
    // Without a project directory the folder would be "/Export".
    if (projectDir.isEmpty())
        return;
    const QString exportPath = projectDir + QStringLiteral("/Export");
    // Nothing is removed through a link that leads out of the project directory.
    if (!liesInside(exportPath, projectDir))
        return;

    QDir exportDir(exportPath);
    const QFileInfoList files = exportDir.entryInfoList({QStringLiteral("*.*")}, QDir::Files | QDir::System);
    for (const QFileInfo& file : files)
        QFile::remove(file.filePath());

    const QFileInfo reports(exportDir.filePath(QStringLiteral("reports")));
    if (reports.isSymLink())
        QFile::remove(reports.filePath()); // the link only, never what it points to
    else if (reports.isDir())
        QDir(reports.filePath()).removeRecursively(); // does not descend into linked folders
}

void ExecutionPage::appendParagraph(const QString& html)
{
    logWindow->append(html);
}

void ExecutionPage::appendPlainParagraph(const QString& text)
{
    // Outside text never passes for markup, and takes none of the bold before it.
    QTextCursor cursor(logWindow->document());
    cursor.movePosition(QTextCursor::End);
    if (!logWindow->document()->isEmpty())
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertText(text, QTextCharFormat());
}

void ExecutionPage::scrollLogToBottom()
{
    QScrollBar* bar = logWindow->verticalScrollBar();
    bar->setValue(bar->maximum());
}

void ExecutionPage::onStdoutFeeded(const QString& log)
{
    QTextCursor cursor(logWindow->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(log, QTextCharFormat());
    scrollLogToBottom();
    collectTotals(log);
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
    if (m_stateStr != kStateStarted || !host())
        return;
    // Set before the runner reports the end, so the run is never taken for
    // one that finished by itself.
    m_stateStr = kStateTerminated;
    host()->getAssessmentRunner()->terminate();
    appendParagraph(tr("<br><b>Process terminated by user.</b>"));
    scrollLogToBottom();
    host()->setWizardButtonLayout(WizardHost::DefaultLayout);
    host()->setWizardCustomButtonHiddenStatus(true, false, false);
}

bool ExecutionPage::isComplete() const
{
    if (!host())
        return false;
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
