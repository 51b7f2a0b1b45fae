/*
 * Lets the user pick the Oracle view family from a fixed list of two and keeps the choice in the
 * combo box itself. A caller presets the value, runs the dialog and reads the value back. OK and
 * Cancel just end it with accept or reject; Cancel does not put the earlier choice back, so the
 * result code decides whether the value counts.
 */
#include "pages/sourceoracleadvanceddialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SourceOracleAdvancedDialog::SourceOracleAdvancedDialog(QWidget* parent)
    : QDialog(parent)
{
    initControls();
}

SourceOracleAdvancedDialog::~SourceOracleAdvancedDialog() = default;

void SourceOracleAdvancedDialog::initControls()
{
    m_label = new QLabel;
    m_viewComboBox = new QComboBox;
    m_viewComboBox->setEditable(false);
    m_viewComboBox->addItems({QStringLiteral("ALL"), QStringLiteral("DBA")});
    m_viewComboBox->setCurrentIndex(0);
    m_okButton = new QPushButton;
    m_cancelButton = new QPushButton(tr("Cancel"));

    m_okButton->setMaximumSize(100, 25);
    m_cancelButton->setMaximumSize(100, 25);

    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // Writes to the label and both buttons, so it has to come after they are created.
    retranslateUi();

    auto* viewRow = new QHBoxLayout;
    viewRow->addWidget(m_label);
    viewRow->addWidget(m_viewComboBox);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(m_okButton);
    buttonRow->addWidget(m_cancelButton);
    auto* layout = new QVBoxLayout;
    layout->addLayout(viewRow);
    layout->addLayout(buttonRow);
    setLayout(layout);
}

void SourceOracleAdvancedDialog::retranslateUi()
{
    setWindowTitle(tr("Source Options"));
    m_label->setText(tr("Oracle System View:"));
    m_okButton->setText(tr("Ok"));
    m_cancelButton->setText(tr("Cancel"));
}

QString SourceOracleAdvancedDialog::getOracleSourceView() const
{
    return m_viewComboBox->currentText();
}

void SourceOracleAdvancedDialog::setOracleSourceView(const QString& view)
{
    // The match is case-sensitive: "DBA" gives index 1, while "dba" gives -1 and leaves the
    // current item selected.
    const int index = m_viewComboBox->findText(view, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        m_viewComboBox->setCurrentIndex(index);
}
