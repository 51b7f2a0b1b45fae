#pragma once
// Page 2: the target technology, for "Java" the target DBMS, and the product
// and version the chosen direction offers. The connection controls of the
// target are built but not shown: they carry wizard fields that the settings
// restore and save and that feed the direction's engine options.

#include "app/basepage.h"
#include "app/targetdirection.h"

#include <QList>
#include <QMap>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class SortableComboBox;
class WizardSettings;

class TargetDbPage : public BasePage
{
    Q_OBJECT

public:
    // Sort weight of every item but the pinned one.
    static constexpr int kItemWeight = 33;

    TargetDbPage(int id, QWidget* wizard);
    ~TargetDbPage() override;

    void initControls();
    // Puts the stored choices of the settings file into the controls; the
    // saved password comes from the secret store (SavedPasswords).
    void restoreSettings(const WizardSettings& settings);
    void registerFields();

    void initializePage() override;
    bool validatePage() override;
    bool isComplete() const override;
    QUrl helpUrl() const override;

    void setControls(const TargetControlSet& flags);
    void setComboItems(QComboBox* box, const QMap<QString, QString>& items, const QString& current);

    // The translated text of the pinned first item of both sortable combos.
    static QString pleaseSelectText();

    const QList<TargetDirection>& directions() const { return m_directions; }

    // Controls, reachable for the window's settings code and for tests.
    QGroupBox* connectionGroup = nullptr;
    SortableComboBox* technologyComboBox = nullptr;
    SortableComboBox* dbmsComboBox = nullptr;
    QComboBox* productComboBox = nullptr;
    QComboBox* versionComboBox = nullptr;
    QLineEdit* serverEdit = nullptr;
    QLineEdit* hostEdit = nullptr;
    QLineEdit* portEdit = nullptr;
    QLineEdit* databaseEdit = nullptr;
    QLineEdit* serviceEdit = nullptr;
    QLineEdit* userEdit = nullptr;
    QLineEdit* passwordEdit = nullptr;
    QCheckBox* trustedConnectionCheckBox = nullptr;
    QCheckBox* importScriptsCheckBox = nullptr;
    QPushButton* savePasswordButton = nullptr;
    QPushButton* advancedButton = nullptr;
    QLabel* dbmsLabel = nullptr;
    QLabel* databaseLabel = nullptr;

public Q_SLOTS:
    void showAdvancedDialog();
    void savePassword();
    void updateDbms();
    void setTargetFields();
    void setProductFields();
    void enableTargetOptions(bool isEnabled);

private:
    // The direction named by the technology combo's text; null for the pinned item.
    const TargetDirection* currentDirection() const;
    void resortCombo(SortableComboBox* box);
    QString fieldText(const QString& name) const;

    QVBoxLayout* m_directionRows = nullptr;
    QList<TargetDirection> m_directions;

    // Built but never placed on the page, so no Qt parent owns them.
    std::unique_ptr<QGroupBox> m_connectionGroupOwner;
    std::unique_ptr<QCheckBox> m_importScriptsCheckBoxOwner;
};
