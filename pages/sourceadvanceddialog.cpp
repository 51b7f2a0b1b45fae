/*
 * Builds a small dialog around one path edit and hands its text back to the caller. Browse and
 * setLogicalFilesPath() both write into that edit, and logicalFilesPath() reads it whatever way
 * the dialog was closed, so the caller has to look at the result of the dialog first.
 */
#include "pages/sourceadvanceddialog.h"

#include "app/modaldialogs.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

SourceAdvancedDialog::SourceAdvancedDialog(QWidget* parent)
    : QDialog(parent)
{
    initControls();
}

SourceAdvancedDialog::~SourceAdvancedDialog() = default;

void SourceAdvancedDialog::initControls()
{
    // The widgets start without a parent; setLayout() at the end makes the dialog their parent,
    // which then deletes them.
    m_label = new QLabel;
    m_pathEdit = new QLineEdit;
    m_browseButton = new QPushButton(QStringLiteral("..."));
    m_okButton = new QPushButton;
    m_cancelButton = new QPushButton;

    m_browseButton->setMaximumSize(25, 25);
    m_okButton->setMaximumSize(100, 25);
    m_cancelButton->setMaximumSize(100, 25);

    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_browseButton, &QPushButton::clicked, this, &SourceAdvancedDialog::advancedAction);

    // Needs the label and both buttons to exist already, as it sets their texts without a check.
    retranslateUi();

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_label);
    pathRow->addWidget(m_pathEdit);
    pathRow->addWidget(m_browseButton);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(m_okButton);
    buttonRow->addWidget(m_cancelButton);
    auto* layout = new QVBoxLayout;
    layout->addLayout(pathRow);
    layout->addLayout(buttonRow);
    setLayout(layout);
}

void SourceAdvancedDialog::retranslateUi()
{
    setWindowTitle(tr("Browse Logical Files Path"));
    m_label->setText(tr("Directory:"));
    m_okButton->setText(tr("Ok"));
    m_cancelButton->setText(tr("Cancel"));
}

QString SourceAdvancedDialog::logicalFilesPath() const
{
    return m_pathEdit->text();
}

void SourceAdvancedDialog::setLogicalFilesPath(const QString& path)
{
    if (!path.isEmpty())
        m_pathEdit->setText(path);
}

void SourceAdvancedDialog::advancedAction()
{
    const QString chosen =
        ModalDialogs::existingDirectory(this, tr("Select a directory"), QDir::homePath(), QFileDialog::ShowDirsOnly);
    // A cancelled choice comes back as an empty string and leaves the typed path alone.
    if (!chosen.isEmpty())
        m_pathEdit->setText(chosen);
}
