#pragma once
// Page 7: the last page, leading to the report the engine wrote.
// Only the page frame and title stand so far; the controls come with the page's own work.

#include "app/basepage.h"

class ReportPage : public BasePage
{
    Q_OBJECT

public:
    ReportPage(int id, QWidget* wizard);

    QUrl helpUrl() const override;
    void setWizardButtonLayoutForPage() override;
    void retranslateUiImp() override;
};
