#pragma once
// What the source-page tests put in front of the page: a user who answers
// every modal box and dialog at once, a watcher of the progress dialog's
// steps, and a catcher of the program's debug output.

#include "app/modaldialogs.h"
#include "pages/sourceadvanceddialog.h"
#include "pages/sourceoracleadvanceddialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QStringList>

namespace SourceTest {

// One box or dialog as the user saw it.
struct Shown
{
    QString kind; // "message" (standard box), "box" (custom box), "oracle", "db2", "chooser"
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

class ScriptedUser : public ModalHandler
{
public:
    QList<Shown> shown;
    // Custom boxes: the text of the button to press; empty presses the first.
    QString boxAnswer;
    // Advanced dialogs: accept with these values, or reject.
    bool acceptDialogs = true;
    QString oracleView = QStringLiteral("DBA");
    QString db2Path;
    // What a file or directory chooser returns (empty: cancelled).
    QString chosenPath;
    QList<FileDialogRequest> choosers;

    QMessageBox::StandardButton showMessage(const MessageBoxRequest& request) override
    {
        shown.append({QStringLiteral("message"), request.title, request.text, request.icon});
        return QMessageBox::Ok;
    }

    int execDialog(QDialog& dialog) override
    {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            shown.append({QStringLiteral("box"), box->windowTitle(), box->text(), box->icon()});
            const QList<QAbstractButton*> buttons = box->buttons();
            QAbstractButton* press = buttons.isEmpty() ? nullptr : buttons.first();
            for (QAbstractButton* button : buttons) {
                if (!boxAnswer.isEmpty() && button->text() == boxAnswer)
                    press = button;
            }
            if (press)
                press->click();
            return box->result();
        }
        if (auto* oracle = qobject_cast<SourceOracleAdvancedDialog*>(&dialog)) {
            shown.append({QStringLiteral("oracle"), oracle->windowTitle(), oracle->getOracleSourceView()});
            if (!acceptDialogs)
                return QDialog::Rejected;
            oracle->setOracleSourceView(oracleView);
            return QDialog::Accepted;
        }
        if (auto* db2 = qobject_cast<SourceAdvancedDialog*>(&dialog)) {
            shown.append({QStringLiteral("db2"), db2->windowTitle(), db2->logicalFilesPath()});
            if (!acceptDialogs)
                return QDialog::Rejected;
            db2->pathEdit()->setText(db2Path);
            return QDialog::Accepted;
        }
        shown.append({QStringLiteral("unknown"), dialog.windowTitle(), QString()});
        return QDialog::Rejected;
    }

    QString chooseFile(const FileDialogRequest& request) override
    {
        choosers.append(request);
        shown.append({QStringLiteral("chooser"), request.caption, request.directory});
        return chosenPath;
    }

    QStringList titles() const
    {
        QStringList list;
        for (const Shown& s : shown)
            list << s.title;
        return list;
    }
    QString allText() const
    {
        QString all;
        for (const Shown& s : shown)
            all += s.kind + QLatin1Char('|') + s.title + QLatin1Char('|') + s.text + QLatin1Char('\n');
        return all;
    }
};

// Installs the user for the lifetime of the object.
class ScriptedUserScope
{
public:
    explicit ScriptedUserScope(ScriptedUser& user) { ModalDialogs::setHandler(&user); }
    ~ScriptedUserScope() { ModalDialogs::setHandler(nullptr); }
};

// Records each step of every progress dialog shown while it lives: the value
// and the label text at the moment the value was set.
class ProgressWatcher : public QObject
{
public:
    using Step = QPair<int, QString>;
    QList<Step> steps;
    int dialogsShown = 0;
    bool wasWindowModal = false;
    QString windowTitle;
    int minimumWidth = 0;
    int maximum = 0;
    bool hasCancelButton = false;
    QWidget* parent = nullptr;

    ProgressWatcher() { qApp->installEventFilter(this); }
    ~ProgressWatcher() override { qApp->removeEventFilter(this); }

    QList<int> values() const
    {
        QList<int> list;
        for (const Step& step : steps)
            list << step.first;
        return list;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QProgressDialog*>(watched);
        if (dialog && event->type() == QEvent::Show && !m_watched.contains(dialog)) {
            m_watched.append(dialog);
            ++dialogsShown;
            wasWindowModal = dialog->windowModality() == Qt::WindowModal;
            windowTitle = dialog->windowTitle();
            minimumWidth = dialog->minimumWidth();
            maximum = dialog->maximum();
            hasCancelButton = dialog->findChild<QPushButton*>() != nullptr;
            parent = dialog->parentWidget();
            QLabel* label = dialog->findChild<QLabel*>();
            steps.append({dialog->value(), label ? label->text() : QString()});
            if (auto* bar = dialog->findChild<QProgressBar*>()) {
                QObject::connect(bar, &QProgressBar::valueChanged, this, [this, label](int value) {
                    if (value >= 0)
                        steps.append({value, label ? label->text() : QString()});
                });
            }
        }
        return false;
    }

private:
    QList<QPointer<QProgressDialog>> m_watched;
};

// Everything written to Qt's debug, warning and critical output.
class DebugCapture
{
public:
    // Every trace of the program is switched on while capturing, so what
    // a trace could leak is seen.
    DebugCapture()
    {
        s_lines.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("hollisk.*.debug=true"));
        m_previous = qInstallMessageHandler(&DebugCapture::handle);
    }
    ~DebugCapture()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
    }
    QString all() const { return s_lines.join(QLatin1Char('\n')); }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message) { s_lines.append(message); }
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

} // namespace SourceTest
