/*
 * Shows the wizard's choices for a last look, writes what the run needs and offers the command
 * line for copying or saving. Each time the page is initialised, it is filled from the wizard's
 * fields and the host's choices, and then prepareRun asks the host to write the files. The outcome
 * goes through showPreparation, which keeps it in m_prepared; header, error label and validatePage
 * all depend on that flag. Pressing Execute either checks a prepared run again or repeats the
 * preparation. The saved summary is built afresh from the same sources, except for the command
 * line, which comes from the text box.
 */
#include "pages/summarypage.h"

#include "app/accessories.h"
#include "app/flowlayout.h"
#include "app/helpurls.h"
#include "app/modaldialogs.h"
#include "app/optionmanager.h"
#include "app/wizardhost.h"
#include "dbinfo/checkedfilewriter.h"
#include "execution/dunmereassessmentmode.h"
#include "execution/iyvwizard.h"
#include "pages/treemodel.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QDateTime>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

// The value lands inside markup, so a caption containing < or & would be read as HTML.
const QString SummaryPage::kLabelFormat = QStringLiteral("<b>%1</b>");
// Fixed before any translation is loaded, so it is never translated.
const QString SummaryPage::kTotalLabelFormat = QStringLiteral("Total %1 object(s)");
// The names must equal the keys of the map TreeModel::getObjectsWithSizes returns, as they are
// looked up by text. The position of a name is also the index of its edit in objectFields, so
// "Views" at index 1 is shown by objectFields.at(1).
const QStringList SummaryPage::kObjectFieldTypes{
    QStringLiteral("Tables"),    QStringLiteral("Views"),         QStringLiteral("Stored Procedures"),
    QStringLiteral("Functions"), QStringLiteral("Triggers"),      QStringLiteral("Packages"),
    QStringLiteral("Synonyms"),  QStringLiteral("User Accounts"), QStringLiteral("User Defined Types"),
    QStringLiteral("Sequences"), QStringLiteral("Java"),          QStringLiteral("Queries"),
};

namespace {

// The saved summary never carries a password, nor its length.
const QString kMaskedPassword = QStringLiteral("***");

// A plain widget one pixel high; the object name lets the style sheet give it its look.
QWidget* makeSeparator(QWidget* parent)
{
    auto* line = new QWidget(parent);
    line->setFixedHeight(1);
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    line->setObjectName(QStringLiteral("summary_separator"));
    return line;
}

// Every member gets the width and height of the widest text, with some air.
void equaliseSizes(const QList<QLineEdit*>& group)
{
    // first() below needs at least one element, and the group of shown object fields is empty when
    // nothing was selected.
    if (group.isEmpty())
        return;
    QLineEdit* widest = group.first();
    int widestAdvance = widest->fontMetrics().horizontalAdvance(widest->text());
    for (QLineEdit* edit : group) {
        const int advance = edit->fontMetrics().horizontalAdvance(edit->text());
        if (advance > widestAdvance) {
            widest = edit;
            widestAdvance = advance;
        }
    }
    // The factors leave room for frame and margins, and the results are cut to whole pixels: a
    // text 200 wide gives 220, a font height of 16 gives 22 (from 22.4). These are computed from
    // the text anew, so repeated calls do not add up.
    const int width = int(widestAdvance * 1.1);
    const int height = int(widest->fontMetrics().height() * 1.4);
    for (QLineEdit* edit : group)
        edit->setMinimumSize(width, height);
}

} // namespace

SummaryPage::SummaryPage(int id, QWidget* wizard)
    : BasePage(id, wizard)
{
    // The widgets must exist first: setTexts writes to them and registerFields binds the
    // command-line box.
    initControls();
    setHeaderText();
    setTexts();
    registerFields();
}

void SummaryPage::setHeaderText()
{
    // The wording follows m_prepared, so whoever changes the flag has to call this again, as
    // showPreparation does.
    if (m_prepared) {
        setHeaderLabelText(tr("<b>Review the Selections</b><br>&nbsp;&nbsp;&nbsp;&nbsp;You've successfully specified "
                              "options required to start assessment.<br>&nbsp;&nbsp;&nbsp;&nbsp;Please review your "
                              "selections and correct them if it's needed."));
    } else {
        setHeaderLabelText(tr("<b>Review the Selections</b><br>&nbsp;&nbsp;&nbsp;&nbsp;The files the assessment needs "
                              "could not be written.<br>&nbsp;&nbsp;&nbsp;&nbsp;Please correct the cause shown below, "
                              "then press Execute to write them again."));
    }
}

void SummaryPage::retranslateUiImp()
{
    // Calling setTexts here as well would put the object total back to 0 until the page is next
    // initialised.
    setHeaderText();
}

void SummaryPage::initControls()
{
    headerCaption = new QLabel(this);
    preparationErrorLabel = new QLabel(this);
    preparationErrorLabel->setObjectName(QStringLiteral("summary_preparation_error"));
    // A reason holds paths, which are plain text and can be longer than a line.
    preparationErrorLabel->setTextFormat(Qt::PlainText);
    preparationErrorLabel->setWordWrap(true);
    // Stays hidden until showPreparation reports a failure.
    preparationErrorLabel->hide();
    sourceCaption = new QLabel(this);
    sourceField = new QLineEdit(this);
    userCaption = new QLabel(this);
    userField = new QLineEdit(this);
    targetCaption = new QLabel(this);
    targetField = new QLineEdit(this);
    versionCaption = new QLabel(this);
    versionField = new QLineEdit(this);
    objectsCaption = new QLabel(this);
    totalCaption = new QLabel(this);
    dataSizeCaption = new QLabel(this);
    dataSizeField = new QLineEdit(this);
    // One edit for each entry of kObjectFieldTypes, in the same order; onInitializePage relies on
    // this when it turns a type's index into its edit.
    for (qsizetype i = 0; i < kObjectFieldTypes.size(); ++i)
        objectFields.append(new QLineEdit(this));
    // Groups whose members get a common size from equaliseSizes, so that each column of fields
    // lines up.
    sourceFields = {sourceField, userField};
    targetFields = {targetField, versionField};

    const QList<QLineEdit*> bordered =
        QList<QLineEdit*>{sourceField, userField, targetField, versionField} + objectFields;
    // The look of the fields, buttons and separators comes from the wizard's
    // style sheet (app/wizardstyle.cpp), by object name.
    for (QLineEdit* edit : bordered) {
        edit->setObjectName(QStringLiteral("summary_field"));
        edit->setReadOnly(true);
        edit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    for (QLineEdit* edit : std::as_const(objectFields))
        edit->setAlignment(Qt::AlignLeft);
    // Not among the bordered fields above: its own object name lets the style sheet treat it
    // differently.
    dataSizeField->setObjectName(QStringLiteral("summary_plain_field"));
    dataSizeField->setReadOnly(true);
    dataSizeField->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    copyButton = new QPushButton(this);
    copyButton->setObjectName(QStringLiteral("summary_copy"));
    saveButton = new QPushButton(this);
    saveButton->setObjectName(QStringLiteral("summary_save"));

    commandLineCaption = new QLabel(this);
    commandLineBox = new QTextEdit(this);
    commandLineBox->setObjectName(QStringLiteral("sp_fld_cmd"));
    commandLineBox->setReadOnly(true);
    commandLineBox->setLineWrapMode(QTextEdit::WidgetWidth);
    // Takes the room the page has left below the other widgets, up to the
    // height of its text (fitCommandLineBox), and scrolls past it.
    commandLineBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    connect(copyButton, &QPushButton::clicked, this, &SummaryPage::copyCmdArgsToBuffer);
    connect(saveButton, &QPushButton::clicked, this, &SummaryPage::browseSaveSummary);
    connect(commandLineBox, &QTextEdit::textChanged, this, &SummaryPage::fitCommandLineBox);
    // The text is set before the page is laid out, when the box is still narrow
    // and the text many lines high; refit whenever the wrapped text changes size.
    connect(commandLineBox->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &SummaryPage::fitCommandLineBox);

    auto* body = new QVBoxLayout;
    body->addWidget(headerCaption);
    body->addWidget(preparationErrorLabel);
    body->addSpacing(20);

    const Qt::Alignment captionAlignment = Qt::AlignRight | Qt::AlignTop;
    auto* sourceGrid = new QGridLayout;
    sourceGrid->addWidget(sourceCaption, 0, 0, captionAlignment);
    sourceGrid->addWidget(sourceField, 0, 1, Qt::AlignTop);
    sourceGrid->addWidget(userCaption, 1, 0, captionAlignment);
    sourceGrid->addWidget(userField, 1, 1, Qt::AlignTop);
    auto* targetGrid = new QGridLayout;
    targetGrid->addWidget(targetCaption, 0, 0, captionAlignment);
    targetGrid->addWidget(targetField, 0, 1, Qt::AlignTop);
    targetGrid->addWidget(versionCaption, 1, 0, captionAlignment);
    targetGrid->addWidget(versionField, 1, 1, Qt::AlignTop);
    // Caption and field appear together once onInitializePage finds a target version.
    versionCaption->hide();
    versionField->hide();
    auto* gridsRow = new QHBoxLayout;
    gridsRow->addLayout(sourceGrid);
    gridsRow->addLayout(targetGrid);
    gridsRow->addStretch();
    body->addLayout(gridsRow);
    body->addWidget(makeSeparator(this));

    auto* objectsGrid = new QGridLayout;
    auto* objectCaptions = new QVBoxLayout;
    objectCaptions->addWidget(objectsCaption, 0, captionAlignment);
    objectCaptions->addWidget(totalCaption, 0, captionAlignment);
    objectCaptions->addStretch();
    objectsGrid->addLayout(objectCaptions, 0, 1);
    auto* flow = new FlowLayout(6);
    for (QLineEdit* edit : std::as_const(objectFields))
        flow->addWidget(edit);
    // The flow layout gets a widget of its own, so that a minimum size and a size policy can be
    // set for the whole block of type fields within one grid cell.
    auto* holder = new QWidget(this);
    holder->setLayout(flow);
    holder->setMinimumSize(flow->minimumSize());
    holder->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    objectsGrid->addWidget(holder, 0, 2);
    // Placed by the number of types: with 12 edits the data size goes into row 12, below the
    // holder in row 0. The rows between stay empty.
    objectsGrid->addWidget(dataSizeCaption, int(objectFields.size()), 1, Qt::AlignRight);
    objectsGrid->addWidget(dataSizeField, int(objectFields.size()), 2);
    body->addLayout(objectsGrid);
    body->setAlignment(objectsGrid, Qt::AlignLeft | Qt::AlignTop);
    body->addWidget(makeSeparator(this));

    auto* commandRow = new QHBoxLayout;
    auto* commandLeft = new QVBoxLayout;
    commandLeft->addWidget(commandLineCaption, 0, Qt::AlignLeft | Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copyButton);
    buttons->addWidget(saveButton);
    commandLeft->addLayout(buttons);
    commandLeft->addStretch();
    auto* commandRight = new QVBoxLayout;
    // The box has the stretch factor, so it takes free height first; once it reaches the maximum
    // set by fitCommandLineBox, the spacer below takes the rest.
    commandRight->addWidget(commandLineBox, 1);
    commandRight->addStretch();
    commandRow->addLayout(commandLeft);
    commandRow->addLayout(commandRight, 1);
    body->addLayout(commandRow);

    // Installing the layout makes the content widget the parent of the widgets placed in it,
    // although they were created with the page as parent.
    contentWidget()->setLayout(body);
}

void SummaryPage::setTexts()
{
    headerCaption->setText(tr("<b>Summary</b>"));
    sourceCaption->setText(kLabelFormat.arg(tr("Source database:")));
    userCaption->setText(kLabelFormat.arg(tr("User name:")));
    targetCaption->setText(kLabelFormat.arg(tr("Target database type:")));
    versionCaption->setText(kLabelFormat.arg(tr("Version:")));
    objectsCaption->setText(kLabelFormat.arg(tr("Selected objects info:")));
    dataSizeCaption->setText(kLabelFormat.arg(tr("Data size:")));
    commandLineCaption->setText(kLabelFormat.arg(tr("Command Line:")));
    // A placeholder until onInitializePage has counted the selected objects.
    totalCaption->setText(kLabelFormat.arg(kTotalLabelFormat.arg(0)));
    copyButton->setToolTip(tr("Copy command line to clipboard"));
    saveButton->setToolTip(tr("Save summary info to file..."));
}

void SummaryPage::registerFields()
{
    // In a QWizard field name the trailing asterisk marks a mandatory field and is not part of the
    // name: it is read as "cmdLine".
    registerField(QStringLiteral("cmdLine*"), commandLineBox, "plainText", SIGNAL(textChanged()));
    // Binds the field to the page's own argsList property, with argsListChanged as the signal that
    // tells the wizard of a new value.
    registerField(QStringLiteral("cmdArgsList"), this, "argsList", SIGNAL(argsListChanged(QStringList)));
}

QUrl SummaryPage::helpUrl() const
{
    return QUrl(QString::fromUtf8(kUrlHelpSummary), QUrl::TolerantMode);
}

// A field that is unset gives an empty string, because an invalid QVariant converts to one;
// callers need no separate check.
QString SummaryPage::fieldText(const char* name) const
{
    return field(QString::fromLatin1(name)).toString();
}

QString SummaryPage::sourceDsn() const
{
    if (!host())
        return QString();
    const YvQtApp::IYvWizard& choices = host()->choices();
    // The host's choices decide between the two kinds of source: the name of an ODBC data source
    // or the path of a DSN file.
    return choices.isOdbcDsnSelected() ? choices.getOdbcDsn() : choices.getFileDsn();
}

QString SummaryPage::targetName() const
{
    const WizardHost* window = host();
    return window && window->getOptionManager() ? window->getOptionManager()->m_targetName : QString();
}

// Fills all fields from the current choices before preparing the run, so that a failure message
// comes up when the selections are already on the page.
void SummaryPage::onInitializePage()
{
    targetField->setText(targetName());
    sourceField->setText(sourceDsn());
    userField->setText(fieldText("SOURCEDATABASE_USERNAME"));

    // With automatic collection a stored size is not shown; otherwise a DATA_SIZE of "50" reads
    // "50 GB".
    const bool collect = field(QStringLiteral("COLLECT_DATA_SIZE")).toBool();
    dataSizeField->setText(collect ? QStringLiteral("Collect automatically")
                                   : fieldText("DATA_SIZE") + QStringLiteral(" GB"));

    const QString version = fieldText("TARGET_VERSION");
    versionCaption->setVisible(!version.isEmpty());
    versionField->setVisible(!version.isEmpty());
    if (!version.isEmpty())
        versionField->setText(version);

    const QMap<QString, int> counts =
        host() ? TreeModel::getObjectsWithSizes(host()->choices().getDbObjectTypeNameToObjectsMap())
               : QMap<QString, int>();
    // Counts every type in the map, also those without an edit here. With 3 tables and 2 objects
    // of a type missing from kObjectFieldTypes, the total is 5 while the one field shown says
    // "Tables: 3".
    int total = 0;
    for (int count : counts)
        total += count;
    totalCaption->setText(kLabelFormat.arg(kTotalLabelFormat.arg(total)));

    QList<QLineEdit*> shown;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() == 0)
            continue;
        const qsizetype index = kObjectFieldTypes.indexOf(it.key());
        if (index < 0)
            continue;
        QLineEdit* edit = objectFields.at(index);
        edit->setText(QStringLiteral("%1: %2").arg(it.key()).arg(it.value()));
        shown.append(edit);
    }
    // Hides all edits first, since an earlier visit may have shown a type that is no longer
    // selected.
    for (QLineEdit* edit : std::as_const(objectFields))
        edit->hide();
    for (QLineEdit* edit : std::as_const(shown))
        edit->show();

    // Only the shown edits are measured; a hidden one may still hold a longer text from an earlier
    // visit.
    equaliseSizes(shown);
    equaliseSizes(sourceFields);
    equaliseSizes(targetFields);

    // The Next button reads Execute on this page, and pressing it leads to validatePage.
    setButtonText(QWizard::NextButton, tr("Execute"));

    if (host())
        prepareRun();
}

// Uses host() without a test, so callers must have made sure there is one. Returns whether the run
// is ready, after the outcome has been shown on the page.
bool SummaryPage::prepareRun()
{
    QString refusal;
    // The project directory comes first: if the host cannot keep it, nothing is prepared and the
    // command line shown stays as it was.
    if (!host()->keepProjectDirectory(&refusal))
        return showPreparation(false, refusal);
    // The result is held back until the command line has been put into the box, so the box is
    // updated after a failed preparation too.
    const bool prepared = host()->initAssessmentExecution();
    commandLineBox->setPlainText(host()->getAssessmentCommandLineString());
    QString error;
    if (!prepared) {
        error = host()->getAssessmentRunner()->errorString();
        // The runner knows only that the INI file failed; the manager knows why.
        const QString iniCause = host()->getOptionManager() ? host()->getOptionManager()->errorString() : QString();
        // The general message and its cause go on separate lines; without a cause the runner's
        // message stands alone.
        if (!iniCause.isEmpty())
            error += QLatin1Char('\n') + iniCause;
    }
    return showPreparation(prepared, error);
}

// The one place that changes the preparation state and everything showing it. It returns the flag
// it was given, so callers can report a failure and return false in one expression.
bool SummaryPage::showPreparation(bool prepared, const QString& error)
{
    m_preparationError = error;
    m_prepared = prepared;
    // Must follow the assignment of m_prepared, which selects the header text.
    setHeaderText();
    preparationErrorLabel->setText(breakableText(m_preparationError));
    preparationErrorLabel->setVisible(!prepared);
    // The modal message comes last, when header and label already show the failure, and the cause
    // stays on the page after it is closed.
    if (!prepared)
        ModalDialogs::critical(this, QStringLiteral("Yvoran Hollisk"), m_preparationError);
    return prepared;
}

bool SummaryPage::validatePage()
{
    // Execute stays enabled after a failed preparation: with the cause
    // gone, it writes the files again, without a way back and forth. A
    // prepared run is checked again: its folder may have gone meanwhile, or
    // be another wizard's now.
    if (host()) {
        QString refusal;
        // If the directory check fails, showPreparation records the refusal and returns false, so
        // ready is false and m_prepared is cleared. The next Execute then takes the other branch
        // and goes through the whole of prepareRun.
        const bool ready =
            m_prepared ? host()->keepProjectDirectory(&refusal) || showPreparation(false, refusal) : prepareRun();
        if (!ready)
            return false;
    }
    return BasePage::validatePage();
}

void SummaryPage::fitCommandLineBox()
{
    const int top = commandLineBox->contentsMargins().top();
    const int documentHeight = qRound(commandLineBox->document()->size().height());
    // A document not laid out yet can report height 0; the box then gets room for about four lines
    // until a size change calls this again.
    const int whole =
        documentHeight > 0 ? documentHeight + 3 * top : 4 * (commandLineBox->fontMetrics().height() + 3 * top);
    // As high as its text where the page has the room; where it has not, no
    // lower than a few lines, so that the text can still be read as it scrolls.
    const int fewLines = 4 * commandLineBox->fontMetrics().lineSpacing() + 3 * top;
    commandLineBox->setMaximumHeight(whole);
    // The smaller of the two keeps the minimum from exceeding the maximum. With a line spacing of
    // 16 and a top margin of 1, fewLines is 67: a document 200 high gives a range of 67 to 203,
    // while one 24 high fixes the box at 27.
    commandLineBox->setMinimumHeight(std::min(whole, fewLines));
}

void SummaryPage::copyCmdArgsToBuffer()
{
    // Copies the whole command line, whatever part of it is selected in the box.
    QGuiApplication::clipboard()->setText(commandLineBox->toPlainText(), QClipboard::Clipboard);
}

QString SummaryPage::proposedFileName()
{
    // The time is written with hyphens because Windows file names cannot contain colons. The
    // seconds keep names proposed at different moments apart.
    return QStringLiteral("command_line ") +
           QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")) + QStringLiteral(".txt");
}

void SummaryPage::browseSaveSummary()
{
    const QString proposed = fieldText("projectDir") + QLatin1Char('/') + proposedFileName();
    const QString chosen =
        ModalDialogs::saveFileName(this, tr("Save File"), proposed, tr("Text files (*.txt);;All files (*.*)"));
    // An empty name, as from a cancelled dialog, ends the save without a message.
    if (chosen.isEmpty())
        return;
    // Written beside the target and renamed over it, so a failure leaves no
    // half-written file behind and an older file of that name as it was.
    CheckedFileWriter file(chosen);
    if (!file.open()) {
        // Path and reason are escaped so that characters such as & or < show as they are if the
        // message is taken as rich text. Passing both to one arg call keeps a "%2" inside the path
        // from being replaced.
        ModalDialogs::critical(this, QString(),
                               tr("Could not open the file %1 for writing: %2")
                                   .arg(chosen.toHtmlEscaped(), file.errorString().toHtmlEscaped()));
        return;
    }
    // The short-circuit matters: commit runs only after a successful write, so incomplete content
    // does not replace the chosen file. Either failure ends in the same message.
    if (!file.write(getSummaryInfo().toUtf8()) || !file.commit()) {
        ModalDialogs::critical(
            this, QString(),
            tr("Could not write the file %1: %2").arg(chosen.toHtmlEscaped(), file.errorString().toHtmlEscaped()));
    }
}

// Reads the wizard fields and choices again instead of the edits on the page, whose texts are
// shaped for display.
QString SummaryPage::getSummaryInfo() const
{
    QStringList lines;
    lines << QStringLiteral("Source database: ") + sourceDsn();
    lines << QStringLiteral("User name: ") + fieldText("SOURCEDATABASE_USERNAME");
    lines << QString();
    lines << QStringLiteral("Target database type: ") + targetName();
    lines << QStringLiteral("Host: ") + fieldText("HOST");
    lines << QStringLiteral("Port: ") + fieldText("PORT");
    lines << QStringLiteral("Service: ") + fieldText("SERVICE_NAME");
    lines << QStringLiteral("Server: ") + fieldText("SERVER_NAME");
    lines << QStringLiteral("Database: ") + fieldText("DATABASE");
    // A trusted connection needs no login, so the user and password lines are left out altogether.
    if (textToBool(fieldText("TRUSTED_CONNECTION"))) {
        lines << QStringLiteral("Use trusted connection");
    } else {
        lines << QStringLiteral("User name: ") + fieldText("USER");
        // An empty password leaves the value blank, so the file still tells whether one was
        // entered.
        lines << QStringLiteral("Password: ") + (fieldText("PWD").isEmpty() ? QString() : kMaskedPassword);
    }
    lines << QString();
    lines << QStringLiteral("Selected objects info:");
    const QMap<QString, int> counts =
        host() ? TreeModel::getObjectsWithSizes(host()->choices().getDbObjectTypeNameToObjectsMap())
               : QMap<QString, int>();
    // With no counts, the heading above stands without a total or list below it.
    if (!counts.isEmpty()) {
        int total = 0;
        for (int count : counts)
            total += count;
        lines << QStringLiteral("Total %1 object(s)").arg(total);
        lines << QString();
        // Unlike the page, the file lists every entry of the map, including zero counts and types
        // without an edit, for example "Views : 0". QMap iterates by key, so the types come in
        // sorted order.
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            lines << QStringLiteral("%1 : %2").arg(it.key()).arg(it.value());
    }
    lines << QString();
    lines << QStringLiteral("Export directory: ") + fieldText("projectDir") + QStringLiteral("/Export");
    lines << QStringLiteral("Log file: dunmere.log");
    lines << QStringLiteral("Report file: reports");
    lines << QString();
    lines << tr("Run Import locally");
    lines << QString();
    lines << QString();
    // Taken from the box, so the file holds the same command line the user sees and can copy.
    lines << QStringLiteral("Export command: ") + commandLineBox->toPlainText();
    return lines.join(QLatin1Char('\n'));
}
