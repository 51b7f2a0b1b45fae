#pragma once
// Page 0: the welcome picture and the project directory, which must be writable.

#include "app/basepage.h"
#include "app/projectdirectorylock.h"

class QLineEdit;
class QSvgWidget;

class WelcomePage : public BasePage
{
    Q_OBJECT

public:
    WelcomePage(int id, QWidget* wizard);

    void initControls();

    bool validatePage() override;
    QUrl helpUrl() const override;
    void retranslateUiImp() override;

    // The project directory as shown (the field "projectDir").
    QString projectDirectory() const;
    void setProjectDirectory(const QString& path);
    // The home directory followed by "/Documents/Yvoran/Yvoran Hollisk 10".
    static QString defaultProjectDirectory();

    // Holds the existing directory `directory` for this wizard until it ends
    // or holds another; when another wizard holds it, the person is told and
    // the result is false.
    bool holdProjectDirectory(const QString& directory);
    const ProjectDirectoryLock& projectDirectoryLock() const { return m_lock; }
    ProjectDirectoryLock& projectDirectoryLock() { return m_lock; }

    // Controls, for tests.
    QLineEdit* projectDirEdit() const { return m_projectDirEdit; }
    QSvgWidget* welcomePicture() const { return m_welcomePicture; }

public Q_SLOTS:
    void setProjectDir();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* m_projectDirEdit = nullptr;
    QSvgWidget* m_welcomePicture = nullptr;
    ProjectDirectoryLock m_lock;
};
