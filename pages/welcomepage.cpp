#include "pages/welcomepage.h"

#include "app/accessories.h"
#include "app/artwork.h"
#include "app/helpurls.h"
#include "app/modaldialogs.h"

#include <QBoxLayout>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSvgRenderer>
#include <QSvgWidget>

WelcomePage::WelcomePage(int id, QWidget* wizard)
    : BasePage(id, wizard)
{
    setHeaderLabelText(
        tr("<b>Start Assessment</b><br>&nbsp;&nbsp;&nbsp;&nbsp;Create a new project for an assessment process."));
    initControls();
    registerField(QStringLiteral("projectDir*"), m_projectDirEdit);
    Q_EMIT completeChanged();
}

void WelcomePage::initControls()
{
    m_welcomePicture = new QSvgWidget(QStringLiteral(":/images/yvoran-hollisk-welcome.svg"), this);
    m_welcomePicture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_welcomePicture->renderer()->setAspectRatioMode(Qt::KeepAspectRatio);
    m_welcomePicture->setContentsMargins(0, 0, 0, 0);

    m_projectDirEdit = new QLineEdit;
    m_projectDirEdit->setReadOnly(false);
    m_projectDirEdit->setObjectName(QStringLiteral("main_proj_dir_field"));
    m_projectDirEdit->setText(defaultProjectDirectory());

    auto* browseButton = new QPushButton;
    browseButton->setIcon(Artwork::icon(QStringLiteral("YV_explorer.png")));
    browseButton->setObjectName(QStringLiteral("main_proj_dir_button"));
    browseButton->setMaximumSize(25, 25);
    connect(browseButton, &QPushButton::clicked, this, &WelcomePage::setProjectDir);

    auto* row = new QHBoxLayout;
    row->addWidget(m_projectDirEdit);
    row->addWidget(browseButton);

    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_welcomePicture);
    layout->addStretch();
    layout->addLayout(row);
    contentWidget()->setLayout(layout);
}

QString WelcomePage::projectDirectory() const
{
    return m_projectDirEdit->text();
}

void WelcomePage::setProjectDirectory(const QString& path)
{
    m_projectDirEdit->setText(path);
}

QString WelcomePage::defaultProjectDirectory()
{
    return QDir::toNativeSeparators(QDir::homePath() + QStringLiteral("/Documents/Yvoran/Yvoran Hollisk 10"));
}

bool WelcomePage::holdProjectDirectory(const QString& directory)
{
    if (m_lock.hold(directory))
        return true;
    ModalDialogs::critical(this, QStringLiteral("Yvoran Hollisk"), m_lock.errorString());
    return false;
}

void WelcomePage::setProjectDir()
{
    setExistingDir(this, m_projectDirEdit, tr("Project Directory Dialog"));
}

void WelcomePage::resizeEvent(QResizeEvent* event)
{
    BasePage::resizeEvent(event);
    m_welcomePicture->resize(contentWidget()->width(), contentWidget()->height() - 25);
}

bool WelcomePage::validatePage()
{
    // The field shows what every later step uses: the project file, the INI
    // file, the engine's command line, the report links and the settings.
    const QString projectDir = absoluteProjectDir(field(QStringLiteral("projectDir")).toString());
    // An empty path would pass the check as the working directory, and every
    // project file would then be written into the file-system root.
    if (projectDir.isEmpty()) {
        ModalDialogs::critical(this, QStringLiteral("Yvoran Hollisk"), tr("Please choose a project directory."));
        return false;
    }
    setProjectDirectory(projectDir);
    // The headline speaks of rights whatever the cause; the system's reason
    // below it names the real one (a file in the way, a read-only file system,
    // missing rights), so the user does not hunt for rights that are there.
    QString reason;
    if (makeWritableDirectory(projectDir, &reason))
        return holdProjectDirectory(projectDir);
    QString text = tr("Assessment doesn't have enough rights to write to the project directory.\n"
                      "Please choose a project directory that you can write to.");
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason;
    ModalDialogs::critical(this, QStringLiteral("Yvoran Hollisk"), text);
    return false;
}

QUrl WelcomePage::helpUrl() const
{
    return QUrl(QString::fromUtf8(kUrlHelpWelcome), QUrl::TolerantMode);
}

void WelcomePage::retranslateUiImp()
{
    setHeaderLabelText(
        tr("<b>Start Assessment</b><br>&nbsp;&nbsp;&nbsp;&nbsp;Create a new project for an assessment process."));
}
