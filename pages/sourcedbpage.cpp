/*
 * Lets the user pick an ODBC data source and a login, and on Next reads the database's objects
 * through DatabaseInfo. The widgets feed the wizard's fields; validatePage() collects the
 * connection from them, checks it, and either keeps the last complete reading or runs
 * readSource(). The driver's description, or the driver line of a DSN file, decides whether the
 * Advanced button shows. m_sourceRead and m_readSettings stand for the last complete reading, so a
 * setting that changes what is read has to be part of readingSettings().
 */
#include "pages/sourcedbpage.h"

#include "app/accessories.h"
#include "app/artwork.h"
#include "app/helpurls.h"
#include "app/modaldialogs.h"
#include "app/optionmanager.h"
#include "app/wizardhost.h"
#include "dbinfo/databaseinfo.h"
#include "pages/sourceadvanceddialog.h"
#include "pages/sourceoracleadvanceddialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextStream>
#include <QVBoxLayout>

namespace {

// Characters the engine's command line cannot take in a data-source name.
const QList<QChar> kForbiddenDsnCharacters = {QLatin1Char('/')};

// Ignores case, so "DB2" is found in "IBM db2 driver". The words are taken as Latin-1, and an
// empty text matches none of the words used here.
bool containsAnyOf(const QString& text, std::initializer_list<const char*> words)
{
    for (const char* word : words) {
        if (text.contains(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Fills the combo box and gives createNewDSN() its two lists, so a position in such a list can
// serve as a row of the combo box.
QStringList sortedNames(const QMap<QString, QString>& map)
{
    // QMap keys are already in QString's case-sensitive order.
    return map.keys();
}

} // namespace

SourceDbPage::SourceDbPage(int id, QWidget* wizard)
    : BasePage(id, wizard)
{
    setHeaderLabelText(
        tr("<b>Choose a Source Database</b><br>&nbsp;&nbsp;&nbsp;&nbsp;Specify a source database for the assessment "
           "process.<br>&nbsp;&nbsp;&nbsp;&nbsp;You may choose one of the following ODBC data sources."));
    // Has to come before initControls(), which fills the combo box from this map. Without an
    // informer the map stays empty and so does the list.
    if (DatabaseInfo* info = informer())
        dsnDescriptions = info->getDsnDescriptionMap();
    initControls();
    registerFields();
}

SourceDbPage::~SourceDbPage() = default;

// Null when the page has no host. A non-null result therefore also proves that host() is there,
// which readSource() relies on.
DatabaseInfo* SourceDbPage::informer() const
{
    return host() ? host()->getDbInformer() : nullptr;
}

// Null without a host; each caller tests for it and then leaves the options alone or uses an empty
// value.
OptionManager* SourceDbPage::optionManager() const
{
    return host() ? host()->getOptionManager() : nullptr;
}

void SourceDbPage::initControls()
{
    m_groupBox = new QGroupBox;
    bitnessLabel = new QLabel;
    bitnessLabel->setWordWrap(true);

    sysDsnRadio = new QRadioButton;
    sysDsnRadio->setMinimumWidth(120);
    sysDsnRadio->setChecked(true);
    sysDsnComboBox = new QComboBox;
    sysDsnComboBox->setEditable(false);
    sysDsnComboBox->setObjectName(QStringLiteral("src_sys_dsn_dropdown"));
    sysDsnComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    sysDsnComboBox->addItems(sortedNames(dsnDescriptions));

    m_driverLabel = new QLabel;
    m_driverLabel->setMinimumWidth(100);
    driverEdit = new QLineEdit;
    driverEdit->setReadOnly(true);

    fbDialectLabel = new QLabel;
    fbDialectLabel->setFixedWidth(100);
    fbDialectLabel->hide();
    fbDialectEdit = new QLineEdit;
    fbDialectEdit->setFixedWidth(80);
    // Limits typing to whole numbers from 0 to 10; the edit is the validator's parent and deletes
    // it.
    fbDialectEdit->setValidator(new QIntValidator(0, 10, fbDialectEdit));
    fbDialectEdit->hide();

    fileDsnRadio = new QRadioButton;
    fileDsnRadio->setMinimumWidth(120);
    fileDsnRadio->setChecked(false);
    // One character over each limit is kept, so a longer paste is refused
    // with a message on Next instead of being cut without a word.
    fileDsnEdit = new QLineEdit;
    fileDsnEdit->setMaxLength(DatabaseInfo::kMaxDataSourceLength + 1);
    browseDsnFileButton = new QPushButton(Artwork::icon(QStringLiteral("YV_explorer.png")), QString());
    browseDsnFileButton->setMaximumSize(25, 25);
    newDsnButton = new QPushButton(Artwork::icon(QStringLiteral("filenew.png")), QString());
    // No layout takes this button, so no parent widget would delete it; the owner member does.
    m_newDsnButtonOwner.reset(newDsnButton);
    newDsnButton->setMaximumSize(25, 25);

    m_userNameLabel = new QLabel;
    m_userNameLabel->setMinimumWidth(120);
    userNameEdit = new QLineEdit;
    userNameEdit->setObjectName(QStringLiteral("src_usr_name_field"));
    userNameEdit->setMaxLength(DatabaseInfo::kMaxUserNameLength + 1);
    m_passwordLabel = new QLabel;
    m_passwordLabel->setMinimumWidth(120);
    passwordEdit = new QLineEdit;
    passwordEdit->setObjectName(QStringLiteral("src_usr_pass_field"));
    passwordEdit->setEchoMode(QLineEdit::Password);
    passwordEdit->setMaxLength(DatabaseInfo::kMaxPasswordLength + 1);
    savePasswordCheckBox = new QCheckBox;

    advancedButton = new QPushButton;
    advancedButton->setMaximumSize(100, 25);

    sysDsnCheckBox = new QCheckBox;

    // The box is in no layout either and is never shown. It exists to carry the field
    // srcSystemDsnCheck, and needs an owner for the same reason as newDsnButton.
    m_sysDsnCheckBoxOwner.reset(sysDsnCheckBox);
    sysDsnCheckBox->setChecked(true);

    setTexts();

    auto* dsnRow = new QHBoxLayout;
    dsnRow->addWidget(sysDsnRadio);
    dsnRow->addWidget(sysDsnComboBox);
    auto* driverRow = new QHBoxLayout;
    driverRow->addSpacing(20);
    driverRow->addWidget(m_driverLabel);
    driverRow->addWidget(driverEdit);
    auto* dialectRow = new QHBoxLayout;
    dialectRow->addSpacing(20);
    dialectRow->addWidget(fbDialectLabel);
    dialectRow->addWidget(fbDialectEdit);
    dialectRow->addStretch();
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(fileDsnRadio);
    fileRow->addWidget(fileDsnEdit);
    fileRow->addWidget(browseDsnFileButton);
    auto* userRow = new QHBoxLayout;
    userRow->addWidget(m_userNameLabel);
    userRow->addWidget(userNameEdit);
    auto* passwordRow = new QHBoxLayout;
    passwordRow->addWidget(m_passwordLabel);
    passwordRow->addWidget(passwordEdit);
    auto* saveRow = new QHBoxLayout;
    // Moves the box past the label column, which is at least 120 wide, so it stands roughly under
    // the password edit.
    saveRow->addSpacing(126);
    saveRow->addWidget(savePasswordCheckBox);

    auto* groupLayout = new QVBoxLayout;
    groupLayout->addWidget(bitnessLabel);
    groupLayout->addLayout(dsnRow);
    groupLayout->addLayout(driverRow);
    groupLayout->addLayout(dialectRow);
    groupLayout->addLayout(fileRow);
    groupLayout->addWidget(new QLabel(QStringLiteral("<hr>")));
    groupLayout->addLayout(userRow);
    groupLayout->addLayout(passwordRow);
    groupLayout->addLayout(saveRow);
    m_groupBox->setLayout(groupLayout);

    auto* advancedRow = new QHBoxLayout;
    advancedRow->addStretch();
    advancedRow->addWidget(advancedButton);
    auto* content = new QVBoxLayout;
    content->addWidget(m_groupBox);
    content->addSpacing(25);
    content->addLayout(advancedRow);
    content->addStretch();
    contentWidget()->setLayout(content);

    connect(sysDsnComboBox, &QComboBox::currentTextChanged, this, &QWizardPage::completeChanged);
    // Connected after the names were added, so the first name chosen by addItems() was not
    // reported; the direct call of changeDbInfo() below makes up for it.
    connect(sysDsnComboBox, &QComboBox::currentTextChanged, this, &SourceDbPage::changeDbInfo);
    connect(advancedButton, &QPushButton::clicked, this, &SourceDbPage::advancedDialog);
    connect(browseDsnFileButton, &QPushButton::clicked, this, &SourceDbPage::setOpenDsnFile);
    connect(newDsnButton, &QPushButton::clicked, this, &SourceDbPage::createNewDSN);
    connect(fileDsnEdit, &QLineEdit::textChanged, this, &SourceDbPage::dsnFileTextChanged);
    connect(fileDsnEdit, &QLineEdit::textChanged, this, &QWizardPage::completeChanged);
    for (QRadioButton* radio : {sysDsnRadio, fileDsnRadio}) {
        connect(radio, &QRadioButton::toggled, this, &QWizardPage::completeChanged);
        // clicked() and not toggled(): updateControls() itself calls setChecked() on the radio
        // buttons, which emits no clicked(), so it is not entered again from there.
        connect(radio, &QRadioButton::clicked, this, &SourceDbPage::updateControls);
    }

    changeDbInfo(sysDsnComboBox->currentText());

    // The group is what makes the two choices exclude each other: checking one radio button
    // unchecks the other, so one of them is checked at any time.
    auto* radios = new QButtonGroup(this);
    radios->setExclusive(true);
    radios->addButton(sysDsnRadio);
    radios->addButton(fileDsnRadio);

    // Brings the enabled states in line with the radio button checked at the start: the combo box
    // is usable, the file edit and its browse button are not.
    updateControls();
}

// Used at the start and again on a change of language. It sets titles, labels and tool tips only,
// so what the user has typed or chosen stays. The widgets must exist before the call.
void SourceDbPage::setTexts()
{
    m_groupBox->setTitle(tr("Select or create an ODBC data source:"));
    bitnessLabel->setText(tr("This is a %1-bit version of %2 working only with %1-bit ODBC drivers. Please use a "
                             "%3-bit version of %2 to work with %3-bit ODBC drivers.")
                              .arg(QStringLiteral("64"), QStringLiteral("Dunmere"), QStringLiteral("32")));
    sysDsnRadio->setText(tr("User/System DSN:"));
    sysDsnRadio->setToolTip(tr("user/system DSN"));
    sysDsnComboBox->setToolTip(tr("source DSN or ODBC name"));
    m_driverLabel->setText(tr("ODBC driver:"));
    fbDialectLabel->setText(tr("Firebird dialect:"));
    fileDsnRadio->setText(tr("File DSN:"));
    fileDsnRadio->setToolTip(tr("file DSN"));
    fileDsnEdit->setToolTip(tr("source file DSN"));
    browseDsnFileButton->setToolTip(tr("choose source file DSN"));
    m_userNameLabel->setText(tr("User name:"));
    userNameEdit->setToolTip(tr("source user name"));
    m_passwordLabel->setText(tr("User password:"));
    passwordEdit->setToolTip(tr("source user password"));
    savePasswordCheckBox->setText(tr("Save password"));
    advancedButton->setText(tr("Advanced..."));
}

void SourceDbPage::retranslateUiImp()
{
    setHeaderLabelText(
        tr("<b>Choose a Source Database</b><br>&nbsp;&nbsp;&nbsp;&nbsp;Specify a source database for the assessment "
           "process.<br>&nbsp;&nbsp;&nbsp;&nbsp;You may choose one of the following ODBC data sources."));
    setTexts();
}

void SourceDbPage::registerFields()
{
    // The fields are read by name later, in getConnectionOptions() among others. The password gets
    // no field, so its text is taken from the edit directly.
    registerField(QStringLiteral("srcSystemDsnCheck"), sysDsnCheckBox, "checked", SIGNAL(toggled(bool)));
    // The property is named because QWizard would otherwise take the current index of a combo box,
    // and the field would give a row number instead of the data source's name.
    registerField(QStringLiteral("SOURCEDATABASE_DSN"), sysDsnComboBox, "currentText",
                  SIGNAL(editTextChanged(QString)));
    registerField(QStringLiteral("SOURCEDATABASE_DSN_FILE"), fileDsnEdit);
    registerField(QStringLiteral("SOURCEDATABASE_USERNAME"), userNameEdit);
    registerField(QStringLiteral("SOURCEDATABASE_SAVE_USERPASSWORD"), savePasswordCheckBox);
    registerField(QStringLiteral("FB_DIALECT"), fbDialectEdit);
}

QUrl SourceDbPage::helpUrl() const
{
    return QUrl(QString::fromUtf8(kUrlHelpSource), QUrl::TolerantMode);
}

// Runs after a click, when the radio buttons already have their new state. It enables the widgets
// of the chosen kind, disables those of the other, and finds the driver's text where that kind
// keeps it: in driverEdit, or in the DSN file. When the file cannot be read the text is empty and
// the Advanced button is hidden.
void SourceDbPage::updateControls()
{
    QString driver;
    if (sysDsnRadio->isChecked()) {
        disableDsn(false);
        disableFileDsn(true);
        driver = driverEdit->text();
    } else if (fileDsnRadio->isChecked()) {
        disableDsn(true);
        disableFileDsn(false);
        driver = getDriverFromDsnFile(fileDsnEdit->text());
    }
    if (sysDsnRadio->isChecked() || fileDsnRadio->isChecked())
        disableScript(true);
    setAdvDialogButtonVisibility(driver);
}

// True switches the system DSN off. The hidden sysDsnCheckBox follows the radio button here, so
// that the field srcSystemDsnCheck names the same kind of source.
void SourceDbPage::disableDsn(bool f)
{
    sysDsnRadio->setChecked(!f);
    sysDsnCheckBox->setChecked(!f);
    // The casts give the list one element type; the widgets' own pointer types differ, and the
    // loop could not deduce a common one.
    for (QWidget* widget : {static_cast<QWidget*>(sysDsnComboBox), static_cast<QWidget*>(driverEdit),
                            static_cast<QWidget*>(newDsnButton), static_cast<QWidget*>(fbDialectEdit)})
        widget->setEnabled(!f);
}

void SourceDbPage::disableFileDsn(bool f)
{
    fileDsnRadio->setChecked(!f);
    browseDsnFileButton->setEnabled(!f);
    fileDsnEdit->setEnabled(!f);
}

// The flag goes to setEnabled() as it is, not negated as in disableDsn() and disableFileDsn().
// updateControls() passes true for both kinds of source, so the login stays editable with either.
void SourceDbPage::disableScript(bool f)
{
    userNameEdit->setEnabled(f);
    passwordEdit->setEnabled(f);
}

// A name that is not in the map gives an empty description, which empties the driver edit and
// hides both the dialect and the Advanced button. The dialect shows only for a description
// containing "Firebird" in any case.
void SourceDbPage::changeDbInfo(QString currentDSN)
{
    const QString description = dsnDescriptions.value(currentDSN);
    driverEdit->setText(description);
    const bool firebird = description.contains(QLatin1String("FIREBIRD"), Qt::CaseInsensitive);
    fbDialectLabel->setVisible(firebird);
    fbDialectEdit->setVisible(firebird);
    setAdvDialogButtonVisibility(description);
}

void SourceDbPage::setAdvDialogButtonVisibility(const QString& driver)
{
    advancedButton->setVisible(containsAnyOf(driver, {"DB2", "iSeries", "Oracle"}));
}

// Returns the matched text with the "DRIVER=" in front, not the bare name: from "DRIVER=IBM DB2
// ODBC DRIVER" it takes "DRIVER=IBM DB2 ODBC", the first word and up to two more. That is enough
// for the callers, which only search the result for a driver's name. Empty when the path is empty,
// the file is missing or cannot be opened, or no such entry is found.
QString SourceDbPage::getDriverFromDsnFile(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    const QString text = QTextStream(&file).readAll();
    static const QRegularExpression driverLine(QStringLiteral("DRIVER\\s*=\\s*([^\\s]+)(\\s*[^\\s]*)(\\s*[^\\s]*)"),
                                               QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = driverLine.match(text);
    return match.hasMatch() ? match.captured(0) : QString();
}

// Runs on every change of the path, so the file is looked for at each key typed. Until the path
// names a readable file the driver is empty and the button stays hidden.
void SourceDbPage::dsnFileTextChanged(const QString& text)
{
    setAdvDialogButtonVisibility(getDriverFromDsnFile(text));
}

void SourceDbPage::setOpenDsnFile()
{
    // A path put into fileDsnEdit reaches the Advanced button and the Next button through
    // textChanged(), so nothing more is called here.
    setExistingFile(this, fileDsnEdit, tr("get DSN file"), tr("DSN file (*.dsn);;All Files (*)"));
}

void SourceDbPage::createNewDSN()
{
    DatabaseInfo* info = informer();
    if (!info)
        return;
    const QStringList before = sortedNames(dsnDescriptions);
    info->createNewDSN();
    info->getDsnDescription();
    // The map has to be renewed before the combo box changes: selecting the new row runs
    // changeDbInfo(), which looks the driver up in it.
    dsnDescriptions = info->getDsnDescriptionMap();
    const QStringList after = sortedNames(dsnDescriptions);
    // Nothing was added, for instance because the user gave up. Going on only with a longer list
    // also keeps after.at(position) valid, since position ends at before.size() at the latest.
    if (after.size() <= before.size())
        return;
    // Only the first new name is inserted, where the two lists part.
    qsizetype position = 0;
    // With A, C before and A, B, C after, the loop stops at 1, where C and B differ, and B becomes
    // row 1. When all old names match, the new one goes to the end.
    while (position < before.size() && before.at(position) == after.at(position))
        ++position;
    sysDsnComboBox->insertItem(int(position), after.at(position));
    sysDsnComboBox->setCurrentIndex(int(position));
}

void SourceDbPage::advancedDialog()
{
    if (fileDsnRadio->isChecked()) {
        if (getDriverFromDsnFile(fileDsnEdit->text()).contains(QLatin1String("Oracle"), Qt::CaseInsensitive))
            runOracleDialog();
        return;
    }
    const QString driver = driverEdit->text();
    if (containsAnyOf(driver, {"DB2", "iSeries"})) {
        SourceAdvancedDialog dialog(this);
        dialog.setLogicalFilesPath(m_logicalFilesPath);
        dialog.setFixedSize(500, 80);
        // Cancel keeps the earlier path, while an emptied edit confirmed with Ok clears it. The
        // options get the path later, in validatePage().
        if (ModalDialogs::exec(dialog) == QDialog::Accepted)
            m_logicalFilesPath = dialog.logicalFilesPath();
    } else if (driver.contains(QLatin1String("Oracle"), Qt::CaseInsensitive)) {
        runOracleDialog();
    }
}

// The choice goes into the options at once. As readingSettings() contains it, a changed view makes
// the next validatePage() read the source again. Without an option manager the dialog still opens,
// but its choice is not kept.
void SourceDbPage::runOracleDialog()
{
    OptionManager* options = optionManager();
    SourceOracleAdvancedDialog dialog(this);
    dialog.setFixedSize(300, 110);
    if (options)
        dialog.setOracleSourceView(options->getOptionValue(QStringLiteral("ORACLE_SYSTEM_VIEW")));
    if (ModalDialogs::exec(dialog) == QDialog::Accepted && options)
        options->setOptionValue(QStringLiteral("ORACLE_SYSTEM_VIEW"), dialog.getOracleSourceView());
}

// Besides returning the name or path it sets the hidden sysDsnCheckBox to the kind chosen,
// although it is const. isComplete() calls it, so the field srcSystemDsnCheck is brought up to
// date whenever the wizard asks whether Next may be enabled.
QString SourceDbPage::getDsn() const
{
    if (fileDsnRadio->isChecked()) {
        sysDsnCheckBox->setChecked(false);
        return fileDsnEdit->text();
    }
    sysDsnCheckBox->setChecked(true);
    return sysDsnComboBox->currentText();
}

bool SourceDbPage::isComplete() const
{
    return !getDsn().isEmpty();
}

// Trusts srcSystemDsnCheck, not the radio buttons, for the kind of source, so it depends on
// getDsn() and disableDsn() keeping that box in step. It also stores the kind in the options: "0"
// for a system DSN, "1" for a file DSN.
void SourceDbPage::getConnectionOptions(QString& dsn, QString& user, QString& password)
{
    const bool systemDsn = field(QStringLiteral("srcSystemDsnCheck")).toBool();
    dsn =
        field(systemDsn ? QStringLiteral("SOURCEDATABASE_DSN") : QStringLiteral("SOURCEDATABASE_DSN_FILE")).toString();
    if (OptionManager* options = optionManager())
        options->setOptionValue(QStringLiteral("SOURCEDATABASE_DSN_TYPE"),
                                systemDsn ? QStringLiteral("0") : QStringLiteral("1"));
    user = field(QStringLiteral("SOURCEDATABASE_USERNAME")).toString();
    password = passwordEdit->text();
}

void SourceDbPage::saveSettings()
{
    // With the box unticked an empty string is stored on purpose: it replaces a password kept from
    // an earlier time.
    if (OptionManager* options = optionManager())
        options->setOptionValue(QStringLiteral("SOURCEDATABASE_USERPASSWORD"),
                                savePasswordCheckBox->isChecked() ? passwordEdit->text() : QString());
}

// Each way out passes setValidationResult() the same value it returns, and a new way out has to do
// so too. The cheap checks come first; the project directory and the database are touched only
// when a new reading is needed.
bool SourceDbPage::validatePage()
{
    QString dsn;
    QString user;
    QString password;
    getConnectionOptions(dsn, user, password);

    // Only the name of a system DSN is checked. A file DSN is a path, in which "/" is normal.
    if (sysDsnRadio->isChecked()) {
        for (const QChar forbidden : kForbiddenDsnCharacters) {
            if (!dsn.contains(forbidden))
                continue;
            ModalDialogs::warning(this, tr("DSN Notice"),
                                  tr("Specified ODBC name contain forbidden character - \"%1\" \nPlease remove \"%1\" "
                                     "character from ODBC name")
                                      .arg(forbidden));
            setValidationResult(false);
            return false;
        }
    }

    const QString projectDir = field(QStringLiteral("projectDir")).toString();
    OptionManager* options = optionManager();
    if (options)
        options->setOptionValue(QStringLiteral("LOGICAL_FILES_PATH"), m_logicalFilesPath);

    DatabaseInfo* info = informer();
    // From here on info is not null, and so neither is host(), which readSource() uses without a
    // check.
    if (!info || dsn.isEmpty()) {
        setValidationResult(false);
        return false;
    }

    // The same source, login and settings as the last complete reading: the
    // trees and dbinfo.log of that reading stay.
    if (m_sourceRead && info->getConnectionDSN() == dsn && info->getConnectionUsername() == user &&
        info->getConnectionPassword() == password && m_readSettings == readingSettings(projectDir)) {
        setValidationResult(true);
        return true;
    }

    // A reading writes dbinfo.log into the project directory.
    QString refusal;
    if (host() && !host()->keepProjectDirectory(&refusal)) {
        ModalDialogs::critical(this, QStringLiteral("Yvoran Hollisk"), refusal);
        setValidationResult(false);
        return false;
    }
    const bool result = readSource(dsn, user, password, projectDir);
    setValidationResult(result);
    return result;
}

// Connects, reads the object lists, builds the trees and disconnects again, telling each step in a
// progress dialog. Expects an informer and a host. Every way out leaves the database disconnected,
// and only true means that the trees belong to this source.
bool SourceDbPage::readSource(const QString& dsn, const QString& user, const QString& password,
                              const QString& projectDir)
{
    DatabaseInfo* info = informer();
    OptionManager* options = optionManager();
    // Cleared before anything is touched, so after a reading that fails half way the next
    // validatePage() cannot take the old one as still valid, even with the same login.
    m_sourceRead = false;

    QProgressDialog progress(this);
    progress.setStyleSheet(QStringLiteral("QProgressBar {border: 1px solid black; border-radius: 3px; text-align: "
                                          "center;} QProgressBar::chunk { background-color: #809FFE }"));
    progress.setWindowTitle(tr("Connection Dialog"));
    // Without a button the user is offered no way to break off, and no step below asks whether the
    // dialog was cancelled.
    progress.setCancelButton(nullptr);
    progress.setRange(0, 8);
    progress.setMinimumDuration(0);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumWidth(320);
    // The label is set first because setValue() of a modal progress dialog processes events; the
    // other way round the old label would be painted beside the new value.
    const auto step = [&progress](int value, const QString& label) {
        progress.setLabelText(label);
        progress.setValue(value);
    };

    step(0, tr("Retrieving connection options..."));
    progress.show();
    step(1, tr("Checking previous connection..."));
    // A new reading gets a new log; a kept reading keeps its log.
    info->startLog(projectDir);

    step(2, tr("Connecting..."));
    const bool connected = info->connect(dsn, user, password);
    step(3, tr("Getting database info..."));
    if (!connected) {
        progress.setLabelText(tr("Disconnecting..."));
        info->disconnect();
        // 8 is the top of the range, at which QProgressDialog resets and hides itself.
        progress.setValue(8);
        return false;
    }
    info->getDbInfo();

    step(4, tr("Getting database objects..."));
    // A broken project file is moved aside (the user is told) before the
    // reading goes on without it.
    QPair<bool, QString> systemSchemas;
    host()->readProjectFileForUpdate(projectDir + QStringLiteral("/dunmere.xml"), systemSchemas);
    // The schemas, the Oracle view and the Firebird dialect are all handed over before
    // fillObjectLists(), so they are in place when the lists are read.
    info->SetSystemSchemas(systemSchemas.first, systemSchemas.second);
    if (options)
        info->setOracleSystemView(options->getOptionValue(QStringLiteral("ORACLE_SYSTEM_VIEW")));
    info->setFirebirdDialect(field(QStringLiteral("FB_DIALECT")).toString());
    if (!info->fillObjectLists()) {
        // Nothing is kept open while the user is back on the page.
        info->disconnect();
        return false;
    }

    step(5, tr("Building object trees..."));
    // The trees are built while the connection is still open; it is closed only after that.
    host()->buildTrees();
    step(7, tr("Disconnecting..."));
    info->disconnect();
    progress.setValue(8);

    // Reached only when every step has succeeded. The settings are recorded together with the
    // flag, since validatePage() compares them before it skips a reading.
    m_sourceRead = true;
    m_readSettings = readingSettings(projectDir);
    return true;
}

QString SourceDbPage::readingSettings(const QString& projectDir) const
{
    const OptionManager* options = optionManager();
    const QString view = options ? options->getOptionValue(QStringLiteral("ORACLE_SYSTEM_VIEW")) : QString();
    // The zero character keeps the parts apart: project "p1" with view "2" and project "p" with
    // view "12" would both give "p12" if simply joined. A change in any of the three parts gives
    // another string and so a new reading.
    return QStringList{projectDir, view, field(QStringLiteral("FB_DIALECT")).toString()}.join(QChar(0));
}

// Puts stored values into the same widgets the user would fill, so the fields and validatePage()
// see them as if typed. The logical files path has no widget on this page and goes into its
// member.
void SourceDbPage::applySettings(const SourcePageSettings& settings)
{
    // A click, so the page's own reactions run.
    (settings.systemDsn ? sysDsnRadio : fileDsnRadio)->click();
    // A stored data source that is no longer configured leaves the list as it is.
    selectExact(sysDsnComboBox, settings.dsn);
    fileDsnEdit->setText(settings.dsnFile);
    userNameEdit->setText(settings.user);
    fbDialectEdit->setText(settings.fbDialect);
    m_logicalFilesPath = settings.logicalFilesPath;
    savePasswordCheckBox->setChecked(settings.savePassword);
    passwordEdit->setText(settings.password);
}

// Gives the text of the edit even when the password is not to be saved; saveSettings() is where
// that choice counts.
QString SourceDbPage::password() const
{
    return passwordEdit->text();
}

QString SourceDbPage::logicalFilesPath() const
{
    return m_logicalFilesPath;
}

// Takes an empty path too, which clears the old one, unlike the setter of the same name in
// SourceAdvancedDialog. The options learn of it in validatePage().
void SourceDbPage::setLogicalFilesPath(const QString& path)
{
    m_logicalFilesPath = path;
}
