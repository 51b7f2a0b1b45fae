#pragma once
// Advanced source options of DB2 and iSeries sources: the directory of the
// logical files. Holds the value only; the source page keeps it.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class SourceAdvancedDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SourceAdvancedDialog(QWidget* parent = nullptr);
    ~SourceAdvancedDialog() override;

    QString logicalFilesPath() const;
    // An empty path keeps the current text.
    void setLogicalFilesPath(const QString& path);

    QLineEdit* pathEdit() const { return m_pathEdit; }
    QPushButton* browseButton() const { return m_browseButton; }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

public Q_SLOTS:
    // Lets the user pick the directory, starting at the home directory.
    void advancedAction();
    void retranslateUi();

private:
    void initControls();

    QLabel* m_label = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QLineEdit* m_pathEdit = nullptr;
    QPushButton* m_browseButton = nullptr;
};
