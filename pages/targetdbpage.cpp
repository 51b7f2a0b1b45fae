/*
 * Turns the catalogue of target directions into choices on a wizard page and, once a choice passes
 * the check, into engine options. Construction builds the controls, fills the direction combos
 * from the catalogue and registers the fields by name. After that the technology combo's text is
 * the key: currentDirection looks it up, and setTargetFields refills products, versions and
 * control states from the match. validatePage goes the other way, mapping the shown names to
 * engine values and storing them in the option manager. Changing a combo in code does not trigger
 * the dependent updates, so each method that does so runs them itself.
 */
#include "pages/targetdbpage.h"

#include "app/accessories.h"
#include "app/artwork.h"
#include "app/helpurls.h"
#include "app/modaldialogs.h"
#include "app/optionmanager.h"
#include "app/wizardhost.h"
#include "app/wizardsettings.h"
#include "app/xmltargetreader.h"
#include "pages/sortablecombobox.h"
#include "pages/targetproxymodel.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// These are compared with combo texts and product keys as they stand, so they must match the
// catalogue's spelling, including case.
const QString kJava = QStringLiteral("Java");
const QString kEnterpriseDb = QStringLiteral("EnterpriseDB");
const QString kEnterpriseDbProduct = QStringLiteral("PPAS");

// Directions that offer one fixed product, so the product list means nothing.
const char* const kSingleProductTechnologies[] = {
    "Amazon Aurora",
    "MariaDB",
    "Google Cloud SQL for PostgreSQL",
    "Google Cloud SQL for MySQL",
    "Google Cloud SQL for SQL Server",
};

// The label has no parent yet; it gets one when its layout is set on a widget. The shared minimum
// width lines up the captions of the rows, and callers pass false where a caption stands outside
// that column.
QLabel* makeLabel(const QString& text, bool minimumWidth = true)
{
    auto* label = new QLabel(text);
    if (minimumWidth)
        label->setMinimumWidth(90);
    return label;
}

// The returned layout has no parent; the caller must add it to another layout, which then owns it.
QHBoxLayout* row(QWidget* first, QWidget* second)
{
    auto* layout = new QHBoxLayout;
    layout->addWidget(first);
    layout->addWidget(second);
    return layout;
}

} // namespace

TargetDbPage::TargetDbPage(int id, QWidget* wizard)
    : BasePage(id, wizard)
{
    // The controls must exist first, because registerFields hands their pointers over.
    initControls();
    registerFields();
}

// Defined here because the header only forward-declares QGroupBox and QCheckBox, and the
// unique_ptr members need the complete types to delete them.
TargetDbPage::~TargetDbPage() = default;

// The pinned item is recognised by this text, both when sorting and when validating, so code that
// adds or compares it must take the text from here. The translation context is "QObject", not this
// class, so tr() would look it up elsewhere.
QString TargetDbPage::pleaseSelectText()
{
    return QCoreApplication::translate("QObject", "Please select");
}

void TargetDbPage::initControls()
{
    setHeaderLabelText(tr("<b>Choose a Target Database</b><br>&nbsp;&nbsp;&nbsp;&nbsp;Specify a target database for "
                          "the assessment process.<br>"));

    connectionGroup = new QGroupBox;

    m_connectionGroupOwner.reset(connectionGroup);

    technologyComboBox = new SortableComboBox;
    technologyComboBox->addPinnedItem(pleaseSelectText());
    technologyComboBox->setEditable(false);
    technologyComboBox->setToolTip(tr("target technologies"));
    technologyComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // QComboBox sends activated only when the user picks an item. Code that changes the index,
    // such as restoreSettings, therefore has to call updateDbms or setTargetFields afterwards.
    connect(technologyComboBox, qOverload<int>(&QComboBox::activated), this, &TargetDbPage::updateDbms);

    dbmsComboBox = new SortableComboBox;
    dbmsComboBox->addPinnedItem(pleaseSelectText());
    dbmsComboBox->setEditable(false);
    dbmsComboBox->setToolTip(tr("target DBMS"));
    dbmsComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    // The catalogue is read once; the DBMS list is every direction but the applications.
    const QStringList technologies = XmlTargetReader::readTargetDirections(m_directions);
    QStringList dbmsNames;
    for (const TargetDirection& direction : std::as_const(m_directions)) {
        if (!direction.application)
            dbmsNames.append(direction.dbmsName);
    }
    dbmsComboBox->addItems(dbmsNames);
    technologyComboBox->addItems(technologies);

    dbmsComboBox->setObjectName(QStringLiteral("trg_main_dropdown"));
    connect(dbmsComboBox, qOverload<int>(&QComboBox::activated), this, &TargetDbPage::setTargetFields);

    QLabel* technologyLabel = makeLabel(tr("Target:"));
    dbmsLabel = makeLabel(tr("Target DBMS:"));

    productComboBox = new QComboBox;
    productComboBox->setEditable(false);
    productComboBox->setToolTip(tr("target DBMS subtype"));
    productComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(productComboBox, qOverload<int>(&QComboBox::activated), this, &TargetDbPage::setProductFields);
    QLabel* productLabel = makeLabel(tr("Product:"));

    versionComboBox = new QComboBox;
    versionComboBox->setEditable(true);
    versionComboBox->setToolTip(tr("DBMS version"));
    versionComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QLabel* versionLabel = makeLabel(tr("Version:"));

    serverEdit = new QLineEdit;
    serverEdit->setToolTip(tr("server name"));
    QLabel* serverLabel = makeLabel(tr("Server:"));
    hostEdit = new QLineEdit;
    hostEdit->setToolTip(tr("host name"));
    QLabel* hostLabel = makeLabel(tr("Host:"));
    portEdit = new QLineEdit;
    portEdit->setToolTip(tr("port number"));
    QLabel* portLabel = makeLabel(tr("Port:"), false);
    databaseEdit = new QLineEdit;
    databaseEdit->setToolTip(tr("database name"));
    databaseLabel = makeLabel(tr("Database:"));
    serviceEdit = new QLineEdit;
    serviceEdit->setToolTip(tr("service name"));
    QLabel* serviceLabel = makeLabel(tr("Service:"));
    QLabel* separator = makeLabel(QStringLiteral("<hr>"), false);
    userEdit = new QLineEdit;
    userEdit->setToolTip(tr("target user name"));
    QLabel* userLabel = makeLabel(tr("User name:"));
    passwordEdit = new QLineEdit;
    passwordEdit->setToolTip(tr("target password"));
    passwordEdit->setEchoMode(QLineEdit::Password);
    QLabel* passwordLabel = makeLabel(tr("Password:"));

    trustedConnectionCheckBox = new QCheckBox(tr("Trusted Connection"));
    // A trusted connection needs no credentials, so checking the box disables both edits; their
    // text is kept.
    connect(trustedConnectionCheckBox, &QCheckBox::toggled, userEdit, &QWidget::setDisabled);
    connect(trustedConnectionCheckBox, &QCheckBox::toggled, passwordEdit, &QWidget::setDisabled);
    trustedConnectionCheckBox->setChecked(false);
    trustedConnectionCheckBox->setEnabled(true);

    importScriptsCheckBox = new QCheckBox(tr("Generate import scripts"));

    m_importScriptsCheckBoxOwner.reset(importScriptsCheckBox);
    importScriptsCheckBox->setEnabled(true);
    importScriptsCheckBox->setTristate(false);
    connect(importScriptsCheckBox, &QCheckBox::toggled, connectionGroup, &QWidget::setEnabled);
    connect(importScriptsCheckBox, &QCheckBox::toggled, this, &TargetDbPage::enableTargetOptions);
    // A new check box is unchecked, so this call emits toggled(true) and reaches the slots
    // connected just above. Placed before the connects, it would not.
    importScriptsCheckBox->setChecked(true);

    savePasswordButton = new QPushButton;
    savePasswordButton->setIcon(Artwork::icon(QStringLiteral("save.png")));
    savePasswordButton->setText(QString());
    savePasswordButton->setMaximumSize(25, 25);
    savePasswordButton->setCheckable(true);
    connect(savePasswordButton, &QPushButton::clicked, this, &TargetDbPage::savePassword);

    advancedButton = new QPushButton(tr("Advanced..."));
    advancedButton->setCheckable(false);
    connect(advancedButton, &QPushButton::clicked, this, &TargetDbPage::showAdvancedDialog);

    // Index 0 is the pinned item, so the updateDbms call at the end starts without a chosen
    // direction.
    technologyComboBox->setCurrentIndex(0);
    dbmsComboBox->setCurrentIndex(0);

    m_directionRows = new QVBoxLayout;
    m_directionRows->addLayout(row(technologyLabel, technologyComboBox));
    m_directionRows->addLayout(row(dbmsLabel, dbmsComboBox));
    m_directionRows->addLayout(row(productLabel, productComboBox));
    m_directionRows->addLayout(row(versionLabel, versionComboBox));

    auto* groupLayout = new QVBoxLayout;
    groupLayout->addLayout(row(serverLabel, serverEdit));
    QHBoxLayout* hostRow = row(hostLabel, hostEdit);
    hostRow->addLayout(row(portLabel, portEdit));
    groupLayout->addLayout(hostRow);
    groupLayout->addLayout(row(databaseLabel, databaseEdit));
    groupLayout->addLayout(row(serviceLabel, serviceEdit));
    groupLayout->addWidget(separator);
    groupLayout->addLayout(row(userLabel, userEdit));
    auto* passwordRow = new QHBoxLayout;
    passwordRow->addWidget(passwordLabel);
    auto* passwordPair = new QHBoxLayout;
    passwordPair->addWidget(passwordEdit);
    passwordPair->addWidget(savePasswordButton);
    passwordRow->addLayout(passwordPair);
    groupLayout->addLayout(passwordRow);
    auto* lastRow = new QHBoxLayout;
    lastRow->addSpacing(66);
    lastRow->addWidget(trustedConnectionCheckBox, 3);
    lastRow->addWidget(advancedButton, 1);
    groupLayout->addLayout(lastRow);
    // Setting the layout makes the group the parent of the widgets in it, so they are deleted with
    // the group although they never reach the page.
    connectionGroup->setLayout(groupLayout);

    auto* pageLayout = new QVBoxLayout;
    pageLayout->addLayout(m_directionRows);
    pageLayout->addStretch();
    contentWidget()->setLayout(pageLayout);

    // After the layout, so hiding the DBMS row sticks once the page is shown.
    updateDbms();
}

// The names are a contract: the options map of a direction refers to fields by these names, and
// validatePage reads them through fieldText. Renaming one here without the catalogue would leave
// its engine option without a value. Most names are also the keys that restoreSettings reads.
void TargetDbPage::registerFields()
{
    registerField(QStringLiteral("TARGETDATABASE_TYPE"), technologyComboBox, "currentText",
                  SIGNAL(editTextChanged(QString)));
    registerField(QStringLiteral("TARGETDATABASE_SUB_TYPE"), productComboBox, "currentText",
                  SIGNAL(editTextChanged(QString)));
    registerField(QStringLiteral("TARGETDATABASE_SAVE_USERPASSWORD"), savePasswordButton);
    registerField(QStringLiteral("GENERATEIMPORTSCRIPTS"), importScriptsCheckBox, "checked", SIGNAL(toggled(bool)));
    registerField(QStringLiteral("TARGET_VERSION"), versionComboBox, "currentText", SIGNAL(editTextChanged(QString)));
    registerField(QStringLiteral("SERVICE_NAME"), serviceEdit);
    registerField(QStringLiteral("SERVER_NAME"), serverEdit);
    registerField(QStringLiteral("DATABASE"), databaseEdit);
    registerField(QStringLiteral("HOST"), hostEdit);
    registerField(QStringLiteral("PORT"), portEdit);
    registerField(QStringLiteral("USER"), userEdit);
    registerField(QStringLiteral("PWD"), passwordEdit);
    registerField(QStringLiteral("TRUSTED_CONNECTION"), trustedConnectionCheckBox, "checked", SIGNAL(toggled(bool)));
}

// Sorts a combo and keeps its selection. Each item except the pinned one gets the weight first,
// because the proxy compares weights before texts. The proxy does not sort by itself, so the
// explicit sort call is what applies the order.
void TargetDbPage::resortCombo(SortableComboBox* box)
{
    const QString pinned = pleaseSelectText();
    for (int index = 0; index < box->count(); ++index) {
        if (box->itemText(index) != pinned)
            box->setItemData(index, kItemWeight, TargetProxyModel::kWeightRole);
    }
    // Sorting moves rows, so the selection is remembered by its text, not by its index.
    const QString current = box->currentText();
    box->proxy()->sort(0, Qt::AscendingOrder);
    const int found = box->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // An item counts as a real choice only if it carries the weight of 33. A text that is gone, or
    // the pinned text, falls back to index 0.
    if (found < 0 || box->itemData(found, TargetProxyModel::kWeightRole).toInt() != kItemWeight)
        box->setCurrentIndex(0);
    else
        box->setCurrentIndex(found);
}

void TargetDbPage::initializePage()
{
    // Replaces the base page's entry: the validation result and the button row stay as they are.
    resortCombo(technologyComboBox);
    resortCombo(dbmsComboBox);
    // Runs after the sorting, since resortCombo may have reset the technology to the pinned item
    // and the dependent controls must follow.
    updateDbms();
}

// Nothing on the page holds back the wizard's button; a missing choice is reported by
// validatePage, which can tell the user what to do.
bool TargetDbPage::isComplete() const
{
    return true;
}

QUrl TargetDbPage::helpUrl() const
{
    return QUrl(QString::fromUtf8(kUrlHelpTarget), QUrl::TolerantMode);
}

void TargetDbPage::showAdvancedDialog() { }

void TargetDbPage::savePassword() { }

void TargetDbPage::enableTargetOptions(bool) { }

// The DBMS row matters only for Java, so it is hidden otherwise, and the controls that depend on
// the technology are then refilled.
void TargetDbPage::updateDbms()
{
    const bool java = technologyComboBox->currentText() == kJava;
    dbmsLabel->setVisible(java);
    dbmsComboBox->setVisible(java);
    setTargetFields();
}

// Only the technology combo decides, even for Java, where the DBMS combo plays no part in the
// lookup. The result points into m_directions, so it stays valid only while that list is
// unchanged; it is filled once, in initControls.
const TargetDirection* TargetDbPage::currentDirection() const
{
    const QString technology = technologyComboBox->currentText();
    for (const TargetDirection& direction : m_directions) {
        if (direction.dbmsName == technology)
            return &direction;
    }
    return nullptr;
}

void TargetDbPage::setTargetFields()
{
    // Stands in when the pinned item is selected: its empty lists clear both combos, so nothing
    // from the previous direction remains.
    static const TargetDirection kNoDirection;
    const TargetDirection* found = currentDirection();
    const TargetDirection& direction = found ? *found : kNoDirection;

    setControls(direction.controls);
    setComboItems(productComboBox, direction.products, direction.defaultProduct);
    productComboBox->setEnabled(!direction.products.isEmpty());
    setComboItems(versionComboBox, direction.versions, direction.defaultVersion);

    const QString technology = technologyComboBox->currentText();
    // Must follow the refill above, which would otherwise put the products back. The names are
    // searched for within the text, so "Amazon Aurora" also covers a longer text that contains it.
    // With the combo left empty, validatePage falls back to the direction's default product.
    for (const char* name : kSingleProductTechnologies) {
        if (technology.contains(QLatin1String(name), Qt::CaseSensitive)) {
            productComboBox->clear();
            productComboBox->setEnabled(false);
            break;
        }
    }
}

// A product listed in peculiarControls brings its own control set, which replaces the one
// setTargetFields applied for the direction.
void TargetDbPage::setProductFields()
{
    const TargetDirection* direction = currentDirection();
    if (!direction)
        return;
    const auto peculiar = direction->peculiarControls.constFind(productComboBox->currentText());
    if (peculiar != direction->peculiarControls.constEnd())
        setControls(*peculiar);
}

// The combo shows the map's keys, in the sorted order QMap gives them; validatePage later turns
// the chosen key into its engine value. If current is not among them, found is -1 and nothing is
// selected.
void TargetDbPage::setComboItems(QComboBox* box, const QMap<QString, QString>& items, const QString& current)
{
    box->clear();
    box->addItems(items.keys());
    const int found = box->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
    box->setCurrentIndex(found);
    // An editable combo keeps typed text otherwise, which would outlive the direction.
    if (found < 0 && box->isEditable())
        box->clearEditText();
}

void TargetDbPage::setControls(const TargetControlSet& flags)
{
    serviceEdit->setEnabled(flags.service);
    serverEdit->setEnabled(flags.server);
    hostEdit->setEnabled(flags.host);
    portEdit->setEnabled(flags.port);

    // Database name and ODBC alias share one edit, and the label tells which is meant. If both
    // flags are set, the database wins.
    if (flags.database) {
        databaseEdit->setEnabled(true);
        databaseLabel->setEnabled(true);
        databaseLabel->setText(tr("Database:"));
    } else if (flags.odbcAlias) {
        databaseEdit->setEnabled(true);
        databaseLabel->setEnabled(true);
        databaseLabel->setText(tr("ODBC alias:"));
    } else {
        databaseEdit->setEnabled(false);
        databaseLabel->setEnabled(false);
    }

    // One check box serves both kinds of login in the same way; only its caption differs, and
    // trustedConnect takes precedence.
    if (flags.trustedConnect) {
        trustedConnectionCheckBox->setEnabled(true);
        trustedConnectionCheckBox->setText(tr("Trusted Connection"));
    } else if (flags.authentication) {
        trustedConnectionCheckBox->setEnabled(true);
        trustedConnectionCheckBox->setText(tr("Use Windows authentication"));
    } else {
        trustedConnectionCheckBox->setEnabled(false);
    }
}

// Gives a field's value as text for the engine options: check boxes become "true" or "false", and
// a value that cannot be converted becomes an empty string.
QString TargetDbPage::fieldText(const QString& name) const
{
    const QVariant value = field(name);
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return value.toString();
}

bool TargetDbPage::validatePage()
{
    const QString pleaseSelect = pleaseSelectText();
    const QString technology = technologyComboBox->currentText();
    const bool java = technology == kJava;
    const TargetDirection* direction = currentDirection();
    // The DBMS combo is tested only for Java, since it is hidden otherwise and may still show the
    // pinned text. No option has been written at this point, so a refusal leaves the option
    // manager as it was.
    if (technology == pleaseSelect || (java && dbmsComboBox->currentText() == pleaseSelect) || !direction) {
        ModalDialogs::critical(this, QStringLiteral("Yvoran Hollisk"), tr("Please specify target direction"));
        setValidationResult(false);
        return false;
    }

    OptionManager* options = host()->getOptionManager();
    // The engine's type is the direction's INI name, while TARGET keeps the name shown in the
    // combo.
    options->m_targetName = direction->iniDbmsName;
    options->setOptionValue(QStringLiteral("TARGETDATABASE_TYPE"), options->m_targetName);
    options->setOptionValue(QStringLiteral("TARGET"), technology);
    if (java)
        options->setOptionValue(QStringLiteral("TARGET_DB"), dbmsComboBox->currentText());

    // EnterpriseDB is the product "PPAS"; the DBMS combo only counts while it is shown (Java).
    const bool enterpriseDb = technology == kEnterpriseDb || (java && dbmsComboBox->currentText() == kEnterpriseDb);
    // The product name is settled in three steps: EnterpriseDB forces "PPAS", otherwise the
    // combo's text counts, and an empty text gives the default. A technology containing "MariaDB",
    // for instance, has its combo cleared and so ends up with defaultProduct.
    QString productName = productComboBox->currentText();
    if (enterpriseDb)
        productName = kEnterpriseDbProduct;
    else if (productName.isEmpty())
        productName = direction->defaultProduct;
    // The name is only the key; the option gets the mapped value, or an empty string if the name
    // is not in the map.
    options->m_targetProduct = direction->products.value(productName);
    options->setOptionValue(QStringLiteral("TARGETDATABASE_SUB_TYPE"), options->m_targetProduct);

    // A direction without a version option must not carry the previous direction's version.
    options->m_targetVersion.clear();
    // Each entry maps an engine option (key) to the wizard field that feeds it (value). The
    // version is translated through the versions map first; other fields are passed on as text.
    for (auto option = direction->options.constBegin(); option != direction->options.constEnd(); ++option) {
        const QString& fieldName = option.value();
        if (fieldName == QLatin1String("TARGET_VERSION")) {
            options->m_targetVersion = direction->versions.value(fieldText(fieldName));
            options->setOptionValue(option.key(), options->m_targetVersion);
        } else if (fieldName == QLatin1String("TARGET_PRODUCT")) {
            // The product was already stored above, and registerFields has no field of this name
            // to read.
            continue;
        } else {
            options->setOptionValue(option.key(), fieldText(fieldName));
        }
    }

    setValidationResult(true);
    return true;
}

// The order matters: choosing the direction rebuilds the product and version lists, so those two
// can be selected only afterwards. The product comes before the version, and its own control set
// is applied once it is selected.
void TargetDbPage::restoreSettings(const WizardSettings& settings)
{
    const QString technology = settings.text(QStringLiteral("TARGETDATABASE_TYPE"));
    if (technologyComboBox->currentText() != QLatin1String("Java")) {
        if (selectExact(technologyComboBox, technology))
            setTargetFields();
    } else if (selectExact(dbmsComboBox, technology)) {
        updateDbms();
    }
    if (selectExact(productComboBox, settings.text(QStringLiteral("TARGETDATABASE_SUB_TYPE"))))
        setProductFields();
    selectExact(versionComboBox, settings.text(QStringLiteral("TARGET_VERSION")));
    const bool importScripts = settings.flag(QStringLiteral("GENERATEIMPORTSCRIPTS"), true);
    importScriptsCheckBox->setChecked(importScripts);
    // setChecked emits toggled only when the state changes, so the group is also set directly to
    // match the stored flag in every case.
    connectionGroup->setEnabled(importScripts);
    serviceEdit->setText(settings.text(QStringLiteral("SERVICE_NAME")));
    serverEdit->setText(settings.text(QStringLiteral("SERVER_NAME")));
    databaseEdit->setText(settings.text(QStringLiteral("DATABASE")));
    hostEdit->setText(settings.text(QStringLiteral("HOST")));
    portEdit->setText(settings.text(QStringLiteral("PORT")));
    userEdit->setText(settings.text(QStringLiteral("USER")));
    trustedConnectionCheckBox->setChecked(settings.flag(QStringLiteral("TRUSTED_CONNECTION"), false));
}
