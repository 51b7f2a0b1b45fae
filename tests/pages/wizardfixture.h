#pragma once
// What the page tests set up around the window: a home of their own, the
// scripted user, an in-memory secret store, the window itself and, where the
// pages write files, a fresh project directory. A test class derives from it
// beside QObject and calls these from initTestCase(), init() and cleanup().

#include "app/hollisk.h"
#include "tests/support/memorysecretstore.h"
#include "tests/support/scriptedanswers.h"

#include <QTemporaryDir>

#include <memory>

class WizardFixture
{
protected:
    // Where the window's passwords go: the desktop's own store, or m_store.
    enum class Secrets
    {
        Desktop,
        InMemory
    };

    // Points HOME and XDG_CONFIG_HOME at an empty directory, so every window
    // starts from no settings. False when the directory could not be made.
    bool useEmptyHome(Secrets secrets);

    // Fresh answers installed for the modal boxes, then a new window.
    void openWizard();
    // As openWizard, with a new empty project directory on the welcome page.
    void openWizardInNewProject();
    // The window gone, then the answers no longer installed.
    void closeWizard();

    std::unique_ptr<Hollisk> m_wizard;
    std::unique_ptr<QTemporaryDir> m_project;
    ScriptedAnswers m_answers;
    MemorySecretStore m_store;
    QTemporaryDir m_home;
};
