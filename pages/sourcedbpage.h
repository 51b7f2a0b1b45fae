#pragma once
// Page 1: the source database and its login.
// Only the page frame and title stand so far; the controls come with the page's own work.

#include "app/basepage.h"

class SourceDbPage : public BasePage
{
    Q_OBJECT

public:
    SourceDbPage(int id, QWidget* wizard);

    QUrl helpUrl() const override;
    void retranslateUiImp() override;
};
