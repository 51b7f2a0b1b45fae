#pragma once
// What the tests of the execution page share: the real window walked to the
// page, and the view, log and buttons they look at.

#include "app/hollisk.h"
#include "largefolders.h"
#include "pages/executionpage.h"
#include "pagetestsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QObject>
#include <QTextEdit>

#include <memory>

class ExecutionPageTestBase : public QObject
{
protected:
    static constexpr int kRunTimeoutMs = 30000;

    static bool shown(Hollisk& window, QWizard::WizardButton which)
    {
        QAbstractButton* button = window.button(which);
        return button && button->isVisible();
    }

    static QString digits(qsizetype count)
    {
        QString text(count, QLatin1Char('0'));
        for (qsizetype i = 0; i < count; ++i)
            text[i] = QLatin1Char(char('0' + i % 10));
        return text;
    }

    static bool touch(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
    }

    void setUpPage()
    {
        qunsetenv("DUNMERE_STANDIN_MODE");
        m_fixture = std::make_unique<PageFixture>();
    }
    // Cancel, with "No" to the box that asks whether to go on with the run.
    void cancelTheRun()
    {
        m_fixture->answers.onDialog = [](QDialog& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            for (QAbstractButton* button : box ? box->buttons() : QList<QAbstractButton*>()) {
                if (button->text() == QLatin1String("No"))
                    button->click();
            }
            return dialog.result();
        };
        m_fixture->window->reject();
    }
    void tearDownPage()
    {
        m_fixture.reset();
        qunsetenv("DUNMERE_STANDIN_MODE");
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }
    // Also removes the project directory, which may hold a chain too deep
    // for QDir; nothing where no page was set up (a row run in a copy).
    void tearDownPageAndProject()
    {
        if (!m_fixture)
            return;
        const QString project = m_fixture->project.path();
        tearDownPage();
        QVERIFY(HolliskTest::removeTree(project));
    }

    QString outputLogPath() const { return m_fixture->projectFile(QStringLiteral("Export/engine_output.log")); }
    // The view's note on a line cut short.
    QString cutNote(qsizetype hidden) const
    {
        return (hidden == 1 ? QStringLiteral("… (1 more character in %2)")
                            : QStringLiteral("… (%1 more characters in %2)").arg(QLocale().toString(qlonglong(hidden))))
            .arg(QDir::toNativeSeparators(outputLogPath()));
    }
    // The view's notes on the lines no longer shown at its top, and on those
    // that came after Terminate.
    QString trimmedNote(qsizetype lines) const
    {
        return (lines == 1
                    ? QStringLiteral("… 1 earlier line is no longer shown; the engine's whole output is in %2.")
                    : QStringLiteral("… %1 earlier lines are no longer shown; the engine's whole output is in %2.")
                          .arg(QLocale().toString(qlonglong(lines))))
            .arg(QDir::toNativeSeparators(outputLogPath()));
    }
    QString afterEndNote(qsizetype lines) const
    {
        return (lines == 1 ? QStringLiteral("… 1 line that the engine wrote before it ended is not shown; the engine's "
                                            "whole output is in %2.")
                           : QStringLiteral("… %1 lines that the engine wrote before it ended are not shown; the "
                                            "engine's whole output is in %2.")
                                 .arg(QLocale().toString(qlonglong(lines))))
            .arg(QDir::toNativeSeparators(outputLogPath()));
    }
    // The view's head, which it keeps whatever it takes out: the command line
    // and the start of the engine. Notes on emptying Export/ may stand above
    // it: on a busy machine the clean-up takes more than a moment and says so.
    QString viewHead() const
    {
        return QStringLiteral("Command line:\n") + m_fixture->window->getAssessmentCommandLineString() +
               QStringLiteral("\n\nProcess started.\n\n");
    }
    ExecutionPage* page() const { return m_fixture->window->getExecutionPage(); }
    QString log() const { return page()->logWindow->toPlainText(); }
    // A piece of output as the runner gives it: the bytes for the file, the text for the view.
    void feed(const QString& piece) const
    {
        page()->onEngineOutputRead(piece.toUtf8());
        page()->onStdoutFeeded(piece);
    }

    std::unique_ptr<PageFixture> m_fixture;
};
