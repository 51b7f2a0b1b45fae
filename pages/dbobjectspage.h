#pragma once
// Page 3: the objects to assess, chosen between the source and target trees.
// The target tree's objects are the selection the rest of the wizard reads.

#include "app/basepage.h"
#include "dbinfo/objectkinds.h"

#include <QMap>

class DbObjectsWidget;

class DbObjectsPage : public BasePage
{
    Q_OBJECT

public:
    DbObjectsPage(int id, QWidget* wizard);

    // Fills both trees from the wizard's source reader.
    void setupModel();
    const YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap& getObjectsMap() const;
    QMap<QString, int> getObjectsWithSizes() const;
    DbObjectsWidget* objectsWidget() const { return m_widget; }

    bool isComplete() const override;
    bool validatePage() override;
    QUrl helpUrl() const override;

private:
    DbObjectsWidget* m_widget = nullptr;
};
