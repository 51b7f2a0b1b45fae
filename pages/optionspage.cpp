/*
 * Builds the controls for data size, trace mode and object names, and publishes them as wizard
 * fields. The two size radio buttons drive changeControlsState, which locks the size field while
 * collection is chosen, and validatePage checks the size only when it is entered by hand. The
 * field names double as the settings keys that restoreSettings reads, so both places have to
 * change together.
 */
#include "pages/optionspage.h"

#include "app/helpurls.h"
#include "app/modaldialogs.h"
#include "app/wizardsettings.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <limits>

OptionsPage::OptionsPage(int id, QWidget* wizard)
    : BasePage(id, wizard)
{
    setHeaderLabelText(tr("<b>Specify Options</b><br>&nbsp;&nbsp;&nbsp;&nbsp;You can specify options for "
                          "assessment process.<br>"));
    // Has to run before registerFields, which passes on the widget pointers that are null until
    // the controls exist.
    initControls();
    registerFields();
}

void OptionsPage::initControls()
{
    dataSizeGroupBox = new QGroupBox(tr("Data Size"));
    dataSizeGroupBox->setCheckable(false);
    auto* explanation = new QLabel(tr("You can specify approximate size of your data manually or choose an "
                                      "option to collect data size information automatically."));
    explanation->setWordWrap(true);
    explanation->setMinimumWidth(120);

    dataSizeEdit = new QLineEdit;
    // Only sizes that can pass are typed: a size is a count of gigabytes.
    dataSizeEdit->setValidator(new QIntValidator(0, std::numeric_limits<int>::max(), dataSizeEdit));
    dataSizeEdit->setAlignment(Qt::AlignRight);
    // The width is that of a translated word in the current font, so it varies with language and
    // font size.
    dataSizeEdit->setFixedWidth(dataSizeEdit->fontMetrics().horizontalAdvance(tr("information")));
    dataSizeRadio = new QRadioButton(tr("Data size (GB):"));
    collectDataSizeRadio =
        new QRadioButton(tr("Collect data size information automatically (Note: Time-consuming operation)"));
    collectDataSizeRadio->setMinimumWidth(120);

    traceModeCheckBox = new QCheckBox(tr("Run in trace mode"));
    traceModeCheckBox->setObjectName(QStringLiteral("trace_mode_cb"));
    traceModeCheckBox->setChecked(false);
    showObjectNamesCheckBox = new QCheckBox(tr("Show object names in report"));
    // Matches the default that restoreSettings uses when the key is absent.
    showObjectNamesCheckBox->setChecked(true);
    showObjectNamesCheckBox->setEnabled(true);

    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(dataSizeRadio);
    sizeRow->addWidget(dataSizeEdit);
    sizeRow->addStretch();

    auto* groupLayout = new QVBoxLayout;
    groupLayout->addWidget(explanation);
    groupLayout->addSpacing(5);
    groupLayout->addLayout(sizeRow);
    groupLayout->addWidget(collectDataSizeRadio);
    // Makes both radio buttons children of the group box. Being siblings is what makes them
    // exclude each other, although one of them sits in a nested row.
    dataSizeGroupBox->setLayout(groupLayout);

    auto* layout = new QVBoxLayout;
    layout->addWidget(dataSizeGroupBox);
    layout->addStretch(1);
    layout->addWidget(traceModeCheckBox);
    layout->addWidget(showObjectNamesCheckBox);
    contentWidget()->setLayout(layout);

    // clicked fires for user action and not for setChecked, so code that sets a radio button has
    // to call changeControlsState itself, as restoreSettings does.
    connect(dataSizeRadio, &QRadioButton::clicked, this, &OptionsPage::changeControlsState);
    connect(collectDataSizeRadio, &QRadioButton::clicked, this, &OptionsPage::changeControlsState);
}

void OptionsPage::registerFields()
{
    // toggled, unlike clicked, also reports changes made by setChecked, so restored values reach
    // the wizard as well.
    registerField(QStringLiteral("COLLECT_DATA_SIZE"), collectDataSizeRadio, "checked", SIGNAL(toggled(bool)));
    registerField(QStringLiteral("DATA_SIZE"), dataSizeEdit);
    registerField(QStringLiteral("traceModeCheck"), traceModeCheckBox, "checked", SIGNAL(toggled(bool)));
    registerField(QStringLiteral("SHOW_OBJECT_NAMES"), showObjectNamesCheckBox, "checked", SIGNAL(toggled(bool)));
}

void OptionsPage::changeControlsState()
{
    if (!collectDataSizeRadio->isChecked()) {
        dataSizeEdit->setEnabled(true);
        return;
    }
    dataSizeEdit->setEnabled(false);
    dataSizeEdit->clear();
    // A size typed earlier is lost here: after switching to collection and back, the field shows 0
    // and has to be filled in again.
    dataSizeEdit->setText(QStringLiteral("0"));
}

bool OptionsPage::validatePage()
{
    // With collection chosen the field normally holds 0, which the check below would reject.
    if (collectDataSizeRadio->isChecked())
        return true;
    bool isNumber = false;
    // A number too large for an int, such as 3000000000, also clears isNumber and ends in the
    // warning.
    const int size = dataSizeEdit->text().toInt(&isNumber, 10);
    // A size below one gigabyte (zero, negative, empty or not a number) tells the engine nothing.
    if (isNumber && size > 0)
        return true;
    ModalDialogs::warning(this, tr("Data Assessment"),
                          tr("Please specify the value for \"Data size\" greater than 0 \n"
                             "or check the option \"Collect Data Size\"!"));
    // Returning false keeps the wizard on this page.
    return false;
}

QUrl OptionsPage::helpUrl() const
{
    return QUrl(QString::fromUtf8(kUrlHelpOptions), QUrl::TolerantMode);
}

void OptionsPage::restoreSettings(const WizardSettings& settings)
{
    if (settings.flag(QStringLiteral("COLLECT_DATA_SIZE"), false))
        collectDataSizeRadio->setChecked(true);
    else
        dataSizeRadio->setChecked(true);
    // Comes before the stored size is written, because it resets the field to "0" when collection
    // is chosen. The stored size is therefore shown in either mode, greyed out during collection.
    changeControlsState();
    // setText bypasses the validator, so an unusable stored text is caught only in validatePage. A
    // missing key gives "0", which the user has to replace unless collection is chosen.
    dataSizeEdit->setText(settings.text(QStringLiteral("DATA_SIZE"), QStringLiteral("0")));
    traceModeCheckBox->setChecked(settings.flag(QStringLiteral("traceModeCheck"), false));
    // The group box is not checkable, so this has no effect; kept for files that hold the key.
    dataSizeGroupBox->setChecked(settings.flag(QStringLiteral("DATA_ASSESSMENT"), false));
    showObjectNamesCheckBox->setChecked(settings.flag(QStringLiteral("SHOW_OBJECT_NAMES"), true));
}
