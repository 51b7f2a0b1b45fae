#pragma once
// Page 6: the engine run with its log and progress.
// Only the page frame and title stand so far; the controls come with the page's own work.

#include "app/basepage.h"

class ExecutionPage : public BasePage
{
    Q_OBJECT

public:
    ExecutionPage(int id, QWidget* wizard);

    QUrl helpUrl() const override;
    void retranslateUiImp() override;
};
