/*
 * Sends message boxes, file choosers and other dialogs through one replaceable ModalHandler, so
 * that a substitute can answer in place of real windows. The functions in ModalDialogs build a
 * request through ask() or choose() and hand it to the current handler, while exec() hands over
 * the caller's own dialog. ModalHandler's own methods open Qt's dialogs and return once the person
 * has answered. The current handler is one pointer shared by the whole process.
 */
#include "app/modaldialogs.h"

#include "app/accessories.h"

#include <QDialog>
#include <QTextDocument>

namespace {

ModalHandler g_realDialogs;
// Never null: setHandler() turns a null argument into the built-in handler, so the calls here
// dereference it unchecked. A substitute is not owned and must stay alive while it is installed.
ModalHandler* g_handler = &g_realDialogs;

QMessageBox::StandardButton ask(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                                QMessageBox::StandardButtons buttons, bool takesFocus = true)
{
    MessageBoxRequest request;
    request.parent = parent;
    request.icon = icon;
    request.title = title;
    request.text = text;
    request.buttons = buttons;
    request.takesFocus = takesFocus;
    return g_handler->showMessage(request);
}

QString choose(FileDialogRequest::Kind kind, QWidget* parent, const QString& caption, const QString& directory,
               const QString& filter, QFileDialog::Options options)
{
    FileDialogRequest request;
    request.kind = kind;
    request.parent = parent;
    request.caption = caption;
    request.directory = directory;
    request.filter = filter;
    request.options = options;
    return g_handler->chooseFile(request);
}

} // namespace

QMessageBox::StandardButton ModalHandler::showMessage(const MessageBoxRequest& request)
{
    // A box grows only so wide; a path longer than that must wrap, not be cut.
    const QString shown = Qt::mightBeRichText(request.text) ? request.text : breakableText(request.text);
    QMessageBox box(request.icon, request.title, shown, request.buttons, request.parent);
    // NoButton means the request names no default, and the choice stays with QMessageBox.
    if (request.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(request.defaultButton);
    if (!request.takesFocus) {
        // On X11 a dialog shown without activating takes the focus all the
        // same; one that accepts no focus leaves it where it is. Keys typed
        // in the window below still reach the box.
        box.setAttribute(Qt::WA_ShowWithoutActivating);
        // Window flags have to be set before exec() shows the box, since changing them on a
        // visible widget hides it.
        box.setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    }
    // The box has standard buttons only, so exec() returns the value of one of them and the cast
    // is exact.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

int ModalHandler::execDialog(QDialog& dialog)
{
    return dialog.exec();
}

QString ModalHandler::chooseFile(const FileDialogRequest& request)
{
    switch (request.kind) {
    case FileDialogRequest::Kind::ExistingDirectory:
        // A directory chooser has no use for a name filter, so request.filter is ignored for this
        // kind.
        return QFileDialog::getExistingDirectory(request.parent, request.caption, request.directory, request.options);
    case FileDialogRequest::Kind::OpenFile:
        return QFileDialog::getOpenFileName(request.parent, request.caption, request.directory, request.filter, nullptr,
                                            request.options);
    case FileDialogRequest::Kind::SaveFile:
        return QFileDialog::getSaveFileName(request.parent, request.caption, request.directory, request.filter, nullptr,
                                            request.options);
    }
    // Reached only by a kind that matches no case. The empty string reads like a cancelled
    // chooser, which Qt reports the same way.
    return QString();
}

namespace ModalDialogs {

ModalHandler* setHandler(ModalHandler* handler)
{
    // The built-in handler is reported as null, so the result can be passed back later to restore
    // the earlier state. Starting from the built-in one, setHandler(&a) returns null,
    // setHandler(&b) then returns &a, and setHandler(nullptr) returns &b and brings the real
    // dialogs back.
    ModalHandler* previous = g_handler == &g_realDialogs ? nullptr : g_handler;
    g_handler = handler ? handler : &g_realDialogs;
    return previous;
}

ModalHandler& handler()
{
    return *g_handler;
}

QMessageBox::StandardButton critical(QWidget* parent, const QString& title, const QString& text,
                                     QMessageBox::StandardButtons buttons)
{
    return ask(parent, QMessageBox::Critical, title, text, buttons);
}

QMessageBox::StandardButton warning(QWidget* parent, const QString& title, const QString& text,
                                    QMessageBox::StandardButtons buttons)
{
    return ask(parent, QMessageBox::Warning, title, text, buttons);
}

QMessageBox::StandardButton notice(QWidget* parent, const QString& title, const QString& text)
{
    // Differs from warning() in its fixed Ok button and in the final false, which clears
    // takesFocus so that the box leaves the focus where it is.
    return ask(parent, QMessageBox::Warning, title, text, QMessageBox::Ok, false);
}

QMessageBox::StandardButton information(QWidget* parent, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons)
{
    return ask(parent, QMessageBox::Information, title, text, buttons);
}

QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                     QMessageBox::StandardButtons buttons)
{
    return ask(parent, QMessageBox::Question, title, text, buttons);
}

int exec(QDialog& dialog)
{
    // The dialog stays the caller's, so its state can be read afterwards, as Hollisk::reject()
    // does with clickedButton() and the check box.
    return g_handler->execDialog(dialog);
}

QString existingDirectory(QWidget* parent, const QString& caption, const QString& directory,
                          QFileDialog::Options options)
{
    return choose(FileDialogRequest::Kind::ExistingDirectory, parent, caption, directory, QString(), options);
}

QString openFileName(QWidget* parent, const QString& caption, const QString& directory, const QString& filter)
{
    return choose(FileDialogRequest::Kind::OpenFile, parent, caption, directory, filter, {});
}

QString saveFileName(QWidget* parent, const QString& caption, const QString& directory, const QString& filter)
{
    return choose(FileDialogRequest::Kind::SaveFile, parent, caption, directory, filter, {});
}

} // namespace ModalDialogs
