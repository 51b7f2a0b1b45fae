#pragma once
// Page 3: the objects to assess, chosen between two trees.
// Only the page frame and title stand so far; the controls come with the page's own work.

#include "app/basepage.h"

class DbObjectsPage : public BasePage
{
    Q_OBJECT

public:
    DbObjectsPage(int id, QWidget* wizard);

    QUrl helpUrl() const override;
    void retranslateUiImp() override;
};
