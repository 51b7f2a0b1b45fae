#include "wizardfixture.h"

#include "app/modaldialogs.h"
#include "app/secretstore.h"
#include "pages/welcomepage.h"

#include <QFile>
#include <QLineEdit>

bool WizardFixture::useEmptyHome(Secrets secrets)
{
    if (!m_home.isValid())
        return false;
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + QStringLiteral("/.config")));
    if (secrets == Secrets::InMemory)
        SecretStore::setCurrent(&m_store);
    return true;
}

void WizardFixture::openWizard()
{
    m_answers = ScriptedAnswers();
    ModalDialogs::setHandler(&m_answers);
    m_wizard = std::make_unique<Hollisk>();
}

void WizardFixture::openWizardInNewProject()
{
    m_answers = ScriptedAnswers();
    ModalDialogs::setHandler(&m_answers);
    m_project = std::make_unique<QTemporaryDir>();
    m_wizard = std::make_unique<Hollisk>();
    m_wizard->getWelcomePage()->projectDirEdit()->setText(m_project->path());
}

void WizardFixture::closeWizard()
{
    m_wizard.reset();
    ModalDialogs::setHandler(nullptr);
}
