#pragma once
// Every modal message box and dialog of the wizard goes through here, so that
// tests can answer them instead of blocking on a nested event loop.

#include <QFileDialog>
#include <QMessageBox>
#include <QString>

class QDialog;
class QWidget;

// What a caller asks of a standard message box.
struct MessageBoxRequest
{
    QWidget* parent = nullptr;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // False for a box that appears by itself, not in answer to the person's
    // last action: it leaves the keyboard focus where it is.
    bool takesFocus = true;
};

// What a caller asks of a standard file or directory chooser.
struct FileDialogRequest
{
    enum class Kind
    {
        ExistingDirectory,
        OpenFile,
        SaveFile
    };
    Kind kind = Kind::OpenFile;
    QWidget* parent = nullptr;
    QString caption;
    QString directory;
    QString filter;
    QFileDialog::Options options;
};

// Answers modal requests. The base class shows the real boxes and dialogs;
// tests install a subclass that answers at once.
class ModalHandler
{
public:
    virtual ~ModalHandler() = default;

    virtual QMessageBox::StandardButton showMessage(const MessageBoxRequest& request);
    // Runs a ready-built dialog (a custom message box included) and returns its result code.
    virtual int execDialog(QDialog& dialog);
    // The chosen path, or empty text when the user cancelled.
    virtual QString chooseFile(const FileDialogRequest& request);
};

namespace ModalDialogs {

// Installs `handler` (not owned; null restores the real dialogs) and returns the previous one.
ModalHandler* setHandler(ModalHandler* handler);
ModalHandler& handler();

QMessageBox::StandardButton critical(QWidget* parent, const QString& title, const QString& text,
                                     QMessageBox::StandardButtons buttons = QMessageBox::Ok);
QMessageBox::StandardButton warning(QWidget* parent, const QString& title, const QString& text,
                                    QMessageBox::StandardButtons buttons = QMessageBox::Ok);
// A warning that appears by itself, once something the wizard waited for has
// happened (the secret store's answer): the person may be typing in another
// program's window meanwhile, which keeps the focus.
QMessageBox::StandardButton notice(QWidget* parent, const QString& title, const QString& text);
QMessageBox::StandardButton information(QWidget* parent, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok);
QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                     QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No);
int exec(QDialog& dialog);

QString existingDirectory(QWidget* parent, const QString& caption, const QString& directory,
                          QFileDialog::Options options = QFileDialog::ShowDirsOnly);
QString openFileName(QWidget* parent, const QString& caption, const QString& directory,
                     const QString& filter = QString());
QString saveFileName(QWidget* parent, const QString& caption, const QString& directory,
                     const QString& filter = QString());

} // namespace ModalDialogs
