/*
 * Draws the wizard's closing page, a summary table with links and buttons that lead to the report,
 * and decides whether the report may be offered. Entering the page queues a look at the file with
 * RunFiles, whose answer comes back by signal in the window's thread. The job number, the answer
 * and the "looked" flag are the shared state: the labels are redrawn from them at each change, and
 * a click is checked against them before a path goes to the desktop. Paths are worked out from the
 * project directory at each use, while the answer describes the path as it was when the page was
 * entered.
 */
#include "pages/reportpage.h"

#include "app/accessories.h"
#include "app/artwork.h"
#include "app/helpurls.h"
#include "app/modaldialogs.h"
#include "app/optionmanager.h"
#include "app/supportcontact.h"
#include "app/wizardhost.h"
#include "dbinfo/databaseinfo.h"
#include "dbinfo/systemreason.h"
#include "execution/qclickablelabel.h"
#include "pages/executionpage.h"

#include <QDesktopServices>
#include <QDir>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cerrno>

namespace {

// Must equal the number of titles in initControls(), which reads one title for each row.
// onInitializePage() fills rows 0 to 3 by number.
constexpr int kSummaryRows = 5;
// The last row. Its second cell holds a link widget instead of an item, so onInitializePage()
// leaves it out.
constexpr int kReportRow = 4;

// Clears only the editable flag, so the cell can still be selected. The table owns the item once
// setItem() takes it, and deletes the one it replaces.
QTableWidgetItem* fixedItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

ReportPage::ReportPage(int id, QWidget* wizard)
    : BasePage(id, wizard)
{
    setHeaderLabelText(tr("<b>Completing Page</b><br>&nbsp;&nbsp;&nbsp;&nbsp;Here you can access the generated "
                          "migration assessment report files.<br>&nbsp;&nbsp;&nbsp;&nbsp;They contain general report "
                          "and info about statements and data types."));
    initControls();
}

// Builds the widgets once. Texts that depend on the run stay empty here until onInitializePage()
// and showReport() set them.
void ReportPage::initControls()
{
    openReportButton =
        new QPushButton(Artwork::icon(QStringLiteral("statistics.png")), tr("Open report file..."), this);
    openReportButton->setObjectName(QStringLiteral("fin_open_rep_button"));
    openReportButton->setMinimumWidth(135);
    showFolderButton = new QPushButton(Artwork::icon(QStringLiteral("open_folder.png")), tr("Show in folder..."), this);
    showFolderButton->setObjectName(QStringLiteral("fin_show_fold_button"));
    showFolderButton->setMinimumWidth(135);

    introLabel = new QLabel(this);
    // The text can hold the report's path, which is longer than the page is wide.
    introLabel->setWordWrap(true);
    headerReportLink = new QClickableLabel(this);
    headerReportLink->setObjectName(QStringLiteral("fin_header_rep_link"));
    headerReportLink->setWordWrap(true);
    headerReportLink->setOpenExternalLinks(true);
    headerReportLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    linkTailLabel = new QLabel(this);

    summaryTable = new QTableWidget(kSummaryRows, 2, this);
    summaryTable->setObjectName(QStringLiteral("fin_table"));
    summaryTable->setShowGrid(false);
    summaryTable->horizontalHeader()->hide();
    summaryTable->verticalHeader()->hide();
    summaryTable->setColumnWidth(0, 130);
    summaryTable->setColumnWidth(1, 400);
    // Fixed stops the user from dragging the columns; setColumnWidth() still works, and the
    // widening below relies on that.
    summaryTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    summaryTable->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    summaryTable->verticalHeader()->setMinimumSectionSize(30);
    // Otherwise the last row would grow to fill the spare height of the table.
    summaryTable->verticalHeader()->setStretchLastSection(false);
    summaryTable->setFrameShape(QFrame::NoFrame);
    // Row titles stay in English in every translation.
    const QStringList titles{QStringLiteral("Source Database:"), QStringLiteral("DSN name:"),
                             QStringLiteral("Target Database:"), QStringLiteral("Selected Objects:"),
                             QStringLiteral("Assessment Report:")};
    // Measured in the bold font the titles are drawn in, as the table's own font would give too
    // small a width. With a frame margin of 3, a widest title of 150 pixels gives 150 + 6 + 8 =
    // 164, while one of 100 gives 114 and the column stays at 130.
    int widestTitle = 0;
    for (int row = 0; row < kSummaryRows; ++row) {
        QTableWidgetItem* title = fixedItem(titles.at(row));
        QFont bold = summaryTable->font();
        bold.setWeight(QFont::Bold);
        title->setFont(bold);
        summaryTable->setItem(row, 0, title);
        widestTitle = std::max(widestTitle, QFontMetrics(bold).horizontalAdvance(titles.at(row)));
    }
    // 130 pixels are too narrow for "Assessment Report:" in bold with common
    // fonts, which then wraps onto two lines: widen the column to the title.
    summaryTable->setColumnWidth(
        0, std::max(130, widestTitle + 2 * summaryTable->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8));
    tableReportLink = new QClickableLabel(summaryTable);
    tableReportLink->setObjectName(QStringLiteral("fin_table_rep_link"));
    tableReportLink->setFixedWidth(210);
    tableReportLink->setOpenExternalLinks(true);
    summaryTable->setCellWidget(kReportRow, 1, tableReportLink);

    // Paths are computed when the signal arrives, from the current project directory.
    connect(showFolderButton, &QPushButton::clicked, this, [this] { openWithDesktop(reportFolderPath(), true); });
    connect(openReportButton, &QPushButton::clicked, this, [this] { openWithDesktop(reportPath(), false); });
    connect(headerReportLink, &QClickableLabel::clicked, this, [this] { openWithDesktop(reportPath(), false); });
    connect(tableReportLink, &QClickableLabel::clicked, this, [this] { openWithDesktop(reportPath(), false); });

    // Made without a parent: setLayout() at the end hands it to the content widget, along with the
    // widgets placed in it.
    auto* layout = new QVBoxLayout;
    layout->setSpacing(0);
    layout->addWidget(introLabel, 0, Qt::AlignTop);
    auto* linkRow = new QHBoxLayout;
    linkRow->addWidget(headerReportLink, 0, Qt::AlignLeft);
    // The stretch of 1 gives this label the rest of the row, so its text follows the link
    // directly.
    linkRow->addWidget(linkTailLabel, 1, Qt::AlignLeft);
    layout->addLayout(linkRow);
    layout->addSpacing(5);
    layout->addWidget(summaryTable, 0, Qt::AlignTop);
    layout->addStretch();
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(showFolderButton, 0, Qt::AlignRight);
    buttonRow->addSpacing(5);
    buttonRow->addWidget(openReportButton, 0, Qt::AlignRight);
    layout->addLayout(buttonRow);
    layout->setAlignment(buttonRow, Qt::AlignRight | Qt::AlignBottom);
    contentWidget()->setLayout(layout);
}

QUrl ReportPage::helpUrl() const
{
    return QUrl(QString::fromUtf8(kUrlHelpReport), QUrl::TolerantMode);
}

void ReportPage::setWizardButtonLayoutForPage()
{
    // The last page offers Finish in place of Cancel.
    if (host())
        host()->setWizardButtonLayout(WizardHost::FinishLayout);
}

// The source text is the constructor's, word for word, so one translation serves both; change them
// together.
void ReportPage::retranslateUiImp()
{
    setHeaderLabelText(tr("<b>Completing Page</b><br>&nbsp;&nbsp;&nbsp;&nbsp;Here you can access the generated "
                          "migration assessment report files.<br>&nbsp;&nbsp;&nbsp;&nbsp;They contain general report "
                          "and info about statements and data types."));
}

QString ReportPage::reportPath() const
{
    return QDir::toNativeSeparators(ExecutionPage::reportFilePath(field(QStringLiteral("projectDir")).toString()));
}

// False as long as the look is under way, because m_look then holds only its defaults and says
// nothing about the file.
bool ReportPage::reportOfThisRun() const
{
    const ExecutionPage* execution = host() ? host()->getExecutionPage() : nullptr;
    return execution && m_looked && execution->runReport(reportPath(), m_look) == ExecutionPage::RunReport::Whole;
}

// RunFiles tests the parent folder of reportPath() for folderIsFolder, so the path built here has
// to name that same folder.
QString ReportPage::reportFolderPath() const
{
    return QDir::toNativeSeparators(
        QStringLiteral("%1/Export/reports").arg(field(QStringLiteral("projectDir")).toString()));
}

QString ReportPage::reportLinkText() const
{
    const QString href = QUrl::fromLocalFile(reportPath()).toString(QUrl::FullyEncoded);
    return QStringLiteral("<a href=\"%1\">MigrationAssessment_Report.html</a>").arg(href.toHtmlEscaped());
}

void ReportPage::onInitializePage()
{
    // The report is looked at anew each time: a share below Export/ that
    // stopped answering holds that look, never the window.
    ExecutionPage* execution = host() ? host()->getExecutionPage() : nullptr;
    RunFiles* files = execution ? execution->runFiles() : nullptr;
    // Nothing found on an earlier visit may show through while the new look is under way.
    m_look = RunFiles::ReportLook();
    m_lookWaitsFor.clear();
    // Without RunFiles no answer would ever come, so the page counts as looked at instead of
    // announcing a look for good.
    m_looked = !files;
    if (files) {
        // The page can be entered many times; a plain connect would add one more call of the slot
        // at each visit.
        connect(files, &RunFiles::reportLooked, this, &ReportPage::onReportLooked, Qt::UniqueConnection);
        connect(files, &RunFiles::waiting, this, &ReportPage::onRunFilesWaiting, Qt::UniqueConnection);
        // Drops a look still waiting from the last visit, so that its answer is not emitted. A job
        // number of 0, or one already answered, is ignored.
        files->cancel(m_lookJob);
        // The number has to be stored before answerAtOnce(), which can emit reportLooked() from
        // inside the call; onReportLooked() would otherwise take the answer for another job's.
        m_lookJob = files->lookAtReport(reportPath());
        // Waits 10 ms at most. A file system that answers in that time spares the page the "being
        // looked at" text; a slower one answers later by signal.
        files->answerAtOnce(m_lookJob);
    }
    // Needed even after an answer at once might have drawn the page: with no answer yet, this call
    // puts up the waiting text.
    showReport();

    // Whatever the host cannot supply stays empty, and the empty cell then replaces the value of
    // an earlier visit.
    QString source;
    QString dsn;
    QString target;
    QString totals;
    if (WizardHost* window = host()) {
        if (const DatabaseInfo* informer = window->getDbInformer()) {
            source = informer->getDbmsName() + QLatin1Char(' ') + informer->getDbmsVersion();
            dsn = informer->getConnectionDSN();
        }
        if (const OptionManager* options = window->getOptionManager())
            target = options->m_targetName;
        if (const ExecutionPage* execution = window->getExecutionPage())
            totals = execution->getTotalSummary();
    }
    summaryTable->setItem(0, 1, fixedItem(source));
    summaryTable->setItem(1, 1, fixedItem(dsn));
    summaryTable->setItem(2, 1, fixedItem(target));
    summaryTable->setItem(3, 1, fixedItem(totals));
}

void ReportPage::onReportLooked(quint64 job, const RunFiles::ReportLook& look)
{
    // RunFiles emits this signal for every look it is given, so the number picks out this page's
    // own. Job numbers start at 1, so 0 matches none.
    if (job != m_lookJob)
        return;
    // With the number cleared, a waiting() signal that still arrives for this job changes nothing.
    // m_lookWaitsFor may keep its path, as it is read only while m_looked is false.
    m_lookJob = 0;
    m_look = look;
    m_looked = true;
    showReport();
}

// RunFiles tells this once for a job. The look goes on, and an answer that comes later still
// replaces the text set here. The path can be that of an earlier job's call.
void ReportPage::onRunFilesWaiting(quint64 job, const QString& path)
{
    if (job != m_lookJob)
        return;
    m_lookWaitsFor = path;
    showReport();
}

// Both branches set all four labels, so it can be called after any change of state and leaves
// nothing of the previous one behind.
void ReportPage::showReport()
{
    // A report left by an earlier run would pass for this one's, and one cut
    // short opens as a page that ends half way: only the whole report this
    // run wrote is offered.
    const QString whyNot = whyReportNotOffered();
    if (whyNot.isEmpty()) {
        // Takes back the plain text format that the other branch sets on the same label.
        introLabel->setTextFormat(Qt::AutoText);
        introLabel->setText(tr("Here is the migration assessment summary information. Please follow the link"));
        headerReportLink->setText(reportLinkText());
        linkTailLabel->setText(tr(" to see the contents of report files. "));
        tableReportLink->setText(reportLinkText());
        return;
    }
    // No dead link to a file that is not there: say why instead. Plain
    // text across the page, wrapped at blanks and after slashes, and
    // inside a folder name too long for a line.
    introLabel->setTextFormat(Qt::PlainText);
    introLabel->setText(breakableText(whyNot));
    headerReportLink->clear();
    linkTailLabel->clear();
    tableReportLink->setText(m_looked ? tr("Not generated") : tr("Not looked at yet"));
}

// Tries three sources in turn: the path told by waiting(), the call running now, and the report's
// own path, since RunFiles has no path to give between two calls.
QString ReportPage::lookHeldBy() const
{
    // The report's own call, or one before it that the look waits behind.
    QString path = m_lookWaitsFor;
    if (path.isEmpty()) {
        const ExecutionPage* execution = host() ? host()->getExecutionPage() : nullptr;
        path = execution ? execution->runFiles()->callUnderWay().path : QString();
    }
    return QDir::toNativeSeparators(path.isEmpty() ? reportPath() : path);
}

QString ReportPage::notLookedAtText(const QString& path) const
{
    // Both arguments go into one arg() call: chained calls would take a "%2" inside the first path
    // for a place marker.
    return tr("%1 could not be looked at: the file system of \"%2\" has not answered.")
        .arg(QDir::toNativeSeparators(path), lookHeldBy());
}

// Works in three steps: a run that ended but whose report is not looked at yet, then the verdict
// of runReport(), then a run that did not complete. An empty result is the one sign that the
// report may be offered.
QString ReportPage::whyReportNotOffered() const
{
    const ExecutionPage* execution = host() ? host()->getExecutionPage() : nullptr;
    const QString nativePath = QDir::toNativeSeparators(reportPath());
    QString reason;
    const ExecutionPage::RunReport report =
        execution ? execution->runReport(reportPath(), m_look, &reason) : ExecutionPage::RunReport::NotThisRun;
    // Not yet looked at; after about 2 s told as a look that could not be made.
    const bool waited = !m_lookWaitsFor.isEmpty();
    // A verdict such as Missing or Empty must not be told from the defaults m_look holds before
    // the answer. NotThisRun goes on to the end, which has its own words for the wait.
    if (!m_looked && report != ExecutionPage::RunReport::NotThisRun) {
        return waited ? tr("The assessment process ended, but its report %1 could not be looked at: the file system "
                           "of \"%2\" has not answered.")
                            .arg(nativePath, lookHeldBy())
                      : tr("The assessment process ended; its report %1 is being looked at ...").arg(nativePath);
    }
    // Each case but NotThisRun returns, so the code after the switch deals with that one alone.
    // Having no default lets the compiler warn when a value is added to the enumeration.
    switch (report) {
    case ExecutionPage::RunReport::Whole:
        return QString();
    case ExecutionPage::RunReport::NotThisRun:
        break;
    case ExecutionPage::RunReport::Missing:
        return tr("The assessment process ended without writing its report: %1 does not exist.").arg(nativePath);
    case ExecutionPage::RunReport::Unchanged:
        return tr("The assessment process ended without writing its report: %1 is an earlier run's, which this run "
                  "left unchanged.")
            .arg(nativePath);
    case ExecutionPage::RunReport::Empty:
        return tr("The assessment process ended, but its report %1 is empty.").arg(nativePath);
    case ExecutionPage::RunReport::Cut:
        return tr("The assessment process ended, but its report %1 is incomplete: it stops before the closing "
                  "</html> tag.")
            .arg(nativePath);
    case ExecutionPage::RunReport::Unreadable:
        return tr("The assessment process ended, but its report %1 could not be read: %2").arg(nativePath, reason);
    }
    // Without an execution page the run counts as not completed, never as terminated.
    const bool terminated = execution && execution->getStateStr() == ExecutionPage::kStateTerminated;
    QString found;
    // The waiting case comes first because m_look.error means nothing before the answer. After it,
    // 0 says that something lies at the path, and ENOTDIR that a part of the path is no folder:
    // with a plain file in place of "Export", the report is told as not existing.
    if (!m_looked)
        found = waited ? notLookedAtText(nativePath) : tr("%1 is being looked at ...").arg(nativePath);
    else if (m_look.error == 0)
        found = tr("%1 is not shown: it is not the report of a run that completed.").arg(nativePath);
    else if (m_look.error == ENOENT || m_look.error == ENOTDIR)
        found = tr("No report file was written (%1 does not exist).").arg(nativePath);
    else
        found = tr("%1 could not be looked at: %2").arg(nativePath, systemReason(m_look.error));
    // The line feed suits the plain text label of the page; openWithDesktop() turns it into a
    // break tag for its box.
    return (terminated ? tr("The assessment process was terminated by the user.")
                       : tr("The assessment process did not complete.")) +
           QLatin1Char('\n') + found;
}

// The results differ in format: the terminated one is plain text with a line feed, the other has
// tags and a mail link. An empty state, passed when there is no execution page, gets the second.
QString ReportPage::notGeneratedText(const QString& executionState)
{
    if (executionState == ExecutionPage::kStateTerminated) {
        return tr("A report was not generated as process was terminated by the user.") + QLatin1Char('\n') +
               tr("Please re-run the assessment process and wait for it to complete.");
    }
    // Built from its parts so that QUrl encodes the contact for the link; the visible text is only
    // escaped for HTML.
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    mail.setPath(QString::fromUtf8(kSupportContact));
    return tr("A report was not generated due to some reasons.<br>Please re-run the assessment process and wait for it "
              "to complete.<br>If the issue appears please contact ") +
           QStringLiteral("<a href=\"%1\">%2</a>")
               .arg(mail.toString(QUrl::FullyEncoded).toHtmlEscaped(),
                    QString::fromUtf8(kSupportContact).toHtmlEscaped());
}

// Each test that fails shows one box and returns, so the desktop is called last and only with a
// path that passed. The tests use the stored look and make no file system call of their own in the
// window's thread.
void ReportPage::openWithDesktop(const QString& path, bool folder)
{
    if (!m_looked) {
        ModalDialogs::information(this, tr("Warning"), notLookedAtText(path));
        return;
    }
    // Has to come before the next test, which a folder in the report's place would fail too, with
    // a less exact message.
    if (!folder && m_look.isFolder) {
        // A browser handed a folder shows a file listing, or nothing.
        ModalDialogs::information(this, tr("Warning"),
                                  tr("\"%1\" is a folder, not a report file.\nThe run wrote no report there.")
                                      .arg(QDir::toNativeSeparators(path)));
        return;
    }
    // The folder only has to exist, so it opens even after a run that was terminated; the report
    // has to be this run's and whole.
    if (folder ? !m_look.folderIsFolder : !reportOfThisRun()) {
        // Nothing to open, or a report that is not this run's or not whole:
        // the desktop would fail without a word, or show the wrong report.
        const ExecutionPage* execution = host() ? host()->getExecutionPage() : nullptr;
        const ExecutionPage::RunReport report =
            execution ? execution->runReport(reportPath(), m_look) : ExecutionPage::RunReport::NotThisRun;
        // After a terminated run, an older file at the path (error 0) gets the page's reason,
        // while no file (ENOENT) gets notGeneratedText(). A missing folder gets the latter too, as
        // the page's reason is about the report. The text is escaped before the line feeds become
        // break tags, or the tags would be escaped with it.
        if (!folder && (report != ExecutionPage::RunReport::NotThisRun || m_look.error == 0)) {
            // The run ended well, or a file lies there that is not this run's
            // whole report: the page's reason is the true one.
            ModalDialogs::information(
                this, tr("Warning"),
                QStringLiteral("<p>%1</p>")
                    .arg(whyReportNotOffered().toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"))));
            return;
        }
        ModalDialogs::information(this, tr("Warning"),
                                  notGeneratedText(execution ? execution->getStateStr() : QString()));
        return;
    }
    // fromLocalFile() keeps a "#" or "%" in a folder name part of the path, where a URL parsed
    // from text would give it a meaning. A false result means that no program could be started.
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return;
    ModalDialogs::information(this, tr("Warning"),
                              tr("No application to show \"%1\" could be started on this desktop.\n"
                                 "Please open it with a web browser or a file manager.")
                                  .arg(QDir::toNativeSeparators(path)));
}
