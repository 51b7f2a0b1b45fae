#pragma once
// Page 2: the target technology, DBMS, product and version.
// Only the page frame and title stand so far; the controls come with the page's own work.

#include "app/basepage.h"

class TargetDbPage : public BasePage
{
    Q_OBJECT

public:
    TargetDbPage(int id, QWidget* wizard);

    QUrl helpUrl() const override;
    void retranslateUiImp() override;
};
