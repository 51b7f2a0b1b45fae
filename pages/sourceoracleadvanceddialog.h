#pragma once
// Advanced source options of Oracle sources: which family of dictionary views
// ("ALL" or "DBA") the catalogue queries read. Holds the value only.

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

class SourceOracleAdvancedDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SourceOracleAdvancedDialog(QWidget* parent = nullptr);
    ~SourceOracleAdvancedDialog() override;

    QString getOracleSourceView() const;
    // Selects the item of exactly that text; any other value changes nothing.
    void setOracleSourceView(const QString& view);
    void retranslateUi();

    QComboBox* viewComboBox() const { return m_viewComboBox; }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

private:
    void initControls();

    QLabel* m_label = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QComboBox* m_viewComboBox = nullptr;
};
