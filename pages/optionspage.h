#pragma once
// Page 4: options of the assessment run (data size given or collected, trace
// mode, object names in the report), published as wizard fields.

#include "app/basepage.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

class OptionsPage : public BasePage
{
    Q_OBJECT

public:
    OptionsPage(int id, QWidget* wizard);

    bool validatePage() override;
    QUrl helpUrl() const override;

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
