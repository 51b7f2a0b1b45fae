#pragma once
// Page 4: options of the assessment run (data size given or collected, trace
// mode, object names in the report), published as wizard fields.

#include "app/basepage.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class WizardSettings;

class OptionsPage : public BasePage
{
    Q_OBJECT

public:
    OptionsPage(int id, QWidget* wizard);

    bool validatePage() override;
    QUrl helpUrl() const override;
    // Puts the stored choices of the settings file into the controls.
    void restoreSettings(const WizardSettings& settings);

    QGroupBox* dataSizeGroupBox = nullptr;
    QLineEdit* dataSizeEdit = nullptr;
    QRadioButton* dataSizeRadio = nullptr;
    QRadioButton* collectDataSizeRadio = nullptr;
    QCheckBox* traceModeCheckBox = nullptr;
    QCheckBox* showObjectNamesCheckBox = nullptr;

public Q_SLOTS:
    void changeControlsState();

private:
    void initControls();
    void registerFields();
};
