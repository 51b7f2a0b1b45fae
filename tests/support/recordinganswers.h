#pragma once
// Answers every standard box with Ok, rejects every other dialog, and keeps
// what was shown, so a whole walk through the wizard never stops at a modal
// box and a failure can say what the user would have seen.

#include "app/modaldialogs.h"

#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class RecordingAnswers : public ModalHandler
{
public:
    // Standard boxes and the other dialogs, in the order shown.
    QList<MessageBoxRequest> messages;
    QList<FileDialogRequest> fileRequests;
    // A file chooser returns the path it proposes, or nothing (cancelled).
    bool cancelChoosers = false;

    QMessageBox::StandardButton showMessage(const MessageBoxRequest& request) override
    {
        messages.append(request);
        return QMessageBox::Ok;
    }
    int execDialog(QDialog& dialog) override
    {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        messages.append(
            {nullptr, box ? box->icon() : QMessageBox::NoIcon, dialog.windowTitle(), box ? box->text() : QString()});
        return QDialog::Rejected;
    }
    QString chooseFile(const FileDialogRequest& request) override
    {
        fileRequests.append(request);
        return cancelChoosers ? QString() : request.directory;
    }
    // One "title: text" line per box or dialog shown.
    QString describe() const
    {
        QStringList texts;
        for (const MessageBoxRequest& message : messages)
            texts << message.title + QStringLiteral(": ") + message.text;
        return texts.join(QLatin1Char('\n'));
    }
};
