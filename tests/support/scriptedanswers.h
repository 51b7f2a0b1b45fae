#pragma once
// Answers the wizard's modal boxes and dialogs at once, as a test scripts
// them, and keeps what was asked.

#include "app/modaldialogs.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

class ScriptedAnswers : public ModalHandler
{
public:
    QList<MessageBoxRequest> messages;
    QList<FileDialogRequest> fileRequests;
    // Runs a dialog instead of exec(); returns its result code. Unset: rejected.
    std::function<int(QDialog&)> onDialog;
    // The path a file or directory chooser returns; empty means cancelled.
    QString chosenPath;
    int dialogs = 0;

    QMessageBox::StandardButton showMessage(const MessageBoxRequest& request) override
    {
        messages.append(request);
        return QMessageBox::Ok;
    }
    int execDialog(QDialog& dialog) override
    {
        ++dialogs;
        return onDialog ? onDialog(dialog) : int(QDialog::Rejected);
    }
    QString chooseFile(const FileDialogRequest& request) override
    {
        fileRequests.append(request);
        return chosenPath;
    }
};
