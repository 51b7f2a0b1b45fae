#pragma once
// Page 5: the review of every choice and the engine command line.
// Only the page frame and title stand so far; the controls come with the page's own work.

#include "app/basepage.h"

class SummaryPage : public BasePage
{
    Q_OBJECT

public:
    SummaryPage(int id, QWidget* wizard);

    QUrl helpUrl() const override;
    void retranslateUiImp() override;
};
