#pragma once
// Page 6: runs the assessment, shows the engine's output and progress, and
// lets the user stop it. Keeps the run's state text and "Total:" summary for
// the report page.

#include "app/basepage.h"
#include "pages/runfiles.h"

#include <QString>

#include <deque>
#include <memory>

class ExportFolderCleaner;
class OutputLineLimiter;
class QPushButton;
class QTextEdit;
class QTimer;

namespace YvQtWidgets {
class ExecutionWatcherQObject;
class ProgressBarAnimated;
} // namespace YvQtWidgets

class ExecutionPage : public BasePage
{
    Q_OBJECT

public:
    ExecutionPage(int id, QWidget* wizard);
    ~ExecutionPage() override;

    bool isComplete() const override;
    QUrl helpUrl() const override;
    void setWizardButtonLayoutForPage() override;
    void onInitializePage() override;
    void retranslateUiImp() override;

    // "started", "finished", "terminated", "can't be started", or empty
    // before the first run.
    QString getStateStr() const { return m_stateStr; }
    // The engine's "Total:" items of the run, joined by ", ".
    QString getTotalSummary() const { return m_totalSummary; }

    // The report file a run in `projectDir` leaves.
    static QString reportFilePath(const QString& projectDir);
    // What the last run left at `path`, the report file it was to write, as
    // `look` found it after the run.
    enum class RunReport
    {
        // The run did not end well, or `path` is not its report file.
        NotThisRun,
        Missing,
        // As it was before the run: an earlier run's.
        Unchanged,
        Empty,
        // Its HTML stops before the closing </html> tag.
        Cut,
        Unreadable,
        Whole,
    };
    // `reason` gets the system's reason for Unreadable. Whole: the last run
    // ended well and `path` is the report it wrote, whole: the run's report
    // file, absent before the run or changed since.
    RunReport runReport(const QString& path, const RunFiles::ReportLook& look, QString* reason = nullptr) const;
    // Where the pages' calls of the file system below Export/ run.
    RunFiles* runFiles() const { return m_runFiles; }

    // Whether the output folder of an earlier run is still being emptied;
    // the engine starts after that.
    bool isCleaning() const;
    // Whether the run is still being prepared: Export/ emptied, the earlier
    // report looked at and the file for the output opened. The engine
    // starts after that.
    bool isPreparingRun() const;
    // Whether output received is still to be written to the file that keeps it.
    bool outputLogIsBehind() const { return m_runFiles->writesPending(); }

    // Whether output or notes received are still to be shown: the view takes
    // them in slices, a few per turn of the event loop.
    bool viewIsBehind() const { return !m_toShow.empty(); }

    static const QString kStateStarted;
    static const QString kStateFinished;
    static const QString kStateTerminated;
    static const QString kStateNotStarted;

    QTextEdit* logWindow = nullptr;
    QPushButton* backButton = nullptr;
    QPushButton* terminateButton = nullptr;
    YvQtWidgets::ProgressBarAnimated* progressBar = nullptr;
    YvQtWidgets::ExecutionWatcherQObject* watcher = nullptr;

public Q_SLOTS:
    void onStdoutFeeded(const QString& log);
    // The engine's output as it wrote it, for the file that keeps it whole.
    void onEngineOutputRead(const QByteArray& bytes);
    // The engine is gone and all its output read and written to the file.
    void onEngineOutputEnded();
    void onExecutionFinished();
    void terminateAssesmentTool();

private:
    enum class ShowKind
    {
        Output,
        Html,
        Plain,
        // A plain paragraph in the italics of the view's notes.
        Note
    };

    void initControls();
    // After the output folder of an earlier run was emptied (or failed to
    // be): starts the run, or refuses it naming what stayed.
    void afterCleaning();
    // The clean-up has waited about 2 s for the file system at `path`.
    void onCleanupWaiting(const QString& path, bool forStoppedOne);
    // Writes the INI file, looks at the report an earlier run left and
    // opens the file for the run's output; the engine starts once both have
    // answered.
    void startRun();
    // With the file that keeps the run's whole output, or a note why there
    // is none (the view's notes then say that cut text is not kept).
    void onRunPrepared(quint64 job, const RunFiles::ReportLook& before, int outputLogError);
    void startEngine();
    // The call of the file system that a step of the page waits for has not
    // answered for about 2 s.
    void onRunFilesWaiting(quint64 job, const QString& path);
    void onWritesDone(quint64 job);
    // The file no longer has the whole output; the note says why.
    void giveUpOutputLog(const QString& reason);
    void closeOutputLog();
    void appendParagraph(const QString& html);
    void appendPlainParagraph(const QString& text);
    void scrollLogToBottom();
    // Queues what the view is to show after all queued before it, and shows
    // some at once when nothing was waiting.
    void queueForView(ShowKind kind, const QString& text);
    // Shows what is queued, as much as one turn of the event loop allows.
    void showSlices();
    // The paragraphs at the front of the queue.
    void showParagraphs();
    // Leaves out the oldest output queued while more is queued than the
    // view would keep.
    void boundQueue();
    // Takes the oldest lines of output out of the view, and says how many
    // are gone in the note at its top; false when there was none to take.
    bool trimView();
    // The view holds more output than it keeps, or takes no slice more
    // without it.
    bool viewFull() const;
    // The view's output: the blocks after the lines kept at its top and the
    // note on the lines taken out.
    int firstOutputBlock() const;
    qsizetype outputBlocksShown() const;
    qsizetype outputCharactersShown() const;
    QString trimmedNote() const;
    // Follows the lines of the engine's output, and counts those after
    // Terminate (`afterEnd`), which only the file keeps.
    void followLines(QStringView text, bool afterEnd);
    // At Terminate: the line the engine was writing, not ended, is no whole
    // line; it leaves the view and the queue, and the note after the end
    // counts it.
    void leaveOutOpenLine();
    void markOutputStart();
    void collectTotals(const QString& text);
    void refuseRun(const QString& reason);

    QString m_stateStr;
    QString m_totalSummary;
    // Output after the last "Total:" item found, so an item split between two
    // pieces of output is still recognised.
    QString m_pendingOutput;
    // The page did not start the engine because a file it needs could not be
    // written; the user may still leave the page.
    bool m_runRefused = false;
    // The run's report file, and whether it was there before the run and its
    // time of change then.
    QString m_runReportPath;
    bool m_reportBeforeExists = false;
    qint64 m_reportBeforeNs = 0;
    // The view's writer of the engine's output, and the file of all of it.
    std::unique_ptr<OutputLineLimiter> m_outputView;
    // What the view is still to show, in order: the engine's output (pieces
    // in a row joined) and the page's own paragraphs. Laying out thousands of
    // lines at once would hold the window, so the timer takes what fits in
    // a short time each turn.
    struct ToShow
    {
        ShowKind kind;
        QString text;
    };
    std::deque<ToShow> m_toShow;
    // Characters of the first output already shown.
    qsizetype m_shownOfFirst = 0;
    // Characters and line ends of the output queued and not yet shown.
    qsizetype m_queuedCharacters = 0;
    qsizetype m_queuedLines = 0;
    // The blocks of the view before the engine's output, kept whatever it
    // holds; -1 before the output begins. Whether the note on the lines
    // taken out of the view follows them.
    int m_blocksBeforeOutput = -1;
    bool m_viewTrimmed = false;
    // Lines of output taken out of the view, shown or left out, counted by the
    // note at its top.
    qsizetype m_linesTrimmed = 0;
    // The engine runs, or its output may still come.
    bool m_engineOutputOpen = false;
    // Lines of output after Terminate, in whole or in part; whether the
    // output's last line is open, counted among them, or ended in a "\r".
    qsizetype m_linesAfterEnd = 0;
    bool m_lineOpen = false;
    bool m_openLineCounted = false;
    bool m_afterReturn = false;
    QTimer* m_showTimer = nullptr;
    // The file has all output so far, and is given the rest.
    bool m_outputLogKept = false;
    QString m_outputLogPath;
    // Empties the output folder before each run, the engine waiting for it.
    ExportFolderCleaner* m_cleaner = nullptr;
    RunFiles* m_runFiles = nullptr;
    // The jobs waited for: the preparation of the run, and the writes of its
    // output at its end (0: none).
    quint64 m_preparing = 0;
    quint64 m_finishingWrites = 0;
};
