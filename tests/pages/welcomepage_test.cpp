// The welcome page: the project directory's default, the write check on
// awkward directories, the message on refusal and the directory chooser.

#include "pages/welcomepage.h"
#include "wizardfixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <unistd.h>

namespace {

QStringList entriesOf(const QString& path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class WelcomePageTest : public QObject, protected WizardFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void builtControls();
    void writeCheck_data();
    void writeCheck();
    void staleTestFileDoesNotBlock();
    void readOnlyDirectory();
    void emptyPathIsWorkingDirectory();
    void refusalMessage();
    void chooserSetsField();
    void pictureFollowsContentArea();

private:
    QTemporaryDir m_root;
};

void WelcomePageTest::initTestCase()
{
    // The window reads its settings from the home directory: start from none.
    QVERIFY(useEmptyHome(Secrets::Desktop));
}

void WelcomePageTest::init()
{
    openWizard();
}

void WelcomePageTest::cleanup()
{
    closeWizard();
}

void WelcomePageTest::builtControls()
{
    WelcomePage* page = m_wizard->getWelcomePage();
    QLineEdit* edit = page->findChild<QLineEdit*>(QStringLiteral("main_proj_dir_field"));
    QCOMPARE(edit, page->projectDirEdit());
    QVERIFY(!edit->isReadOnly());
    const QString expected = QDir::toNativeSeparators(QDir::homePath() + "/Documents/Yvoran/Yvoran Hollisk 10");
    QCOMPARE(edit->text(), expected);
    QCOMPARE(m_wizard->field(QStringLiteral("projectDir")).toString(), expected);

    auto* browse = page->findChild<QPushButton*>(QStringLiteral("main_proj_dir_button"));
    QVERIFY(browse);
    QVERIFY(browse->text().isEmpty());
    QVERIFY(!browse->icon().isNull());
    QCOMPARE(browse->maximumSize(), QSize(25, 25));
    QVERIFY(page->welcomePicture()->renderer()->isValid());
    QVERIFY(page->isComplete());
    QVERIFY(page->headerLabel()->text().startsWith(QStringLiteral("<b>Start Assessment</b>")));
}

void WelcomePageTest::writeCheck_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<bool>("writable");
    QTest::newRow("existing") << "" << true;
    QTest::newRow("missing with parents") << "a/b/c" << true;
    QTest::newRow("spaces and non-ascii") << "Мой проект/with spaces  and ü" << true;
    QTest::newRow("a file in the way") << "plainfile" << false;
    QTest::newRow("below a file") << "plainfile/sub" << false;
}

void WelcomePageTest::writeCheck()
{
    QFETCH(QString, relativePath);
    QFETCH(bool, writable);
    QTemporaryDir root;
    QFile plain(root.filePath(QStringLiteral("plainfile")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();

    const QString path = relativePath.isEmpty() ? root.path() : root.filePath(relativePath);
    QCOMPARE(WelcomePage::checkWritePermissions(path), writable);
    if (writable) {
        QVERIFY(QFileInfo(path).isDir());
        const QStringList left = entriesOf(path).filter(QStringLiteral("touch"));
        QVERIFY2(left.isEmpty(), qPrintable(left.join(',')));
    }
    QCOMPARE(QFileInfo(root.filePath(QStringLiteral("plainfile"))).isFile(), true);
}

void WelcomePageTest::staleTestFileDoesNotBlock()
{
    QTemporaryDir root;
    QFile stale(root.filePath(QStringLiteral("touch.tmp")));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("left over");
    stale.close();

    QVERIFY(WelcomePage::checkWritePermissions(root.path()));
    QCOMPARE(entriesOf(root.path()), QStringList{QStringLiteral("touch.tmp")});
    QVERIFY(stale.open(QIODevice::ReadOnly));
    QCOMPARE(stale.readAll(), QByteArray("left over"));
}

void WelcomePageTest::readOnlyDirectory()
{
    // /proc refuses new files even to root.
    QVERIFY(!WelcomePage::checkWritePermissions(QStringLiteral("/proc")));
    QVERIFY(!WelcomePage::checkWritePermissions(QStringLiteral("/proc/hollisk/new")));

    if (::geteuid() == 0)
        QSKIP("file modes do not bind root");
    QTemporaryDir root;
    QVERIFY(QFile::setPermissions(root.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QVERIFY(!WelcomePage::checkWritePermissions(root.path()));
    QVERIFY(!WelcomePage::checkWritePermissions(root.filePath(QStringLiteral("child"))));
    QFile::setPermissions(root.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void WelcomePageTest::emptyPathIsWorkingDirectory()
{
    QTemporaryDir root;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(root.path()));
    const bool result = WelcomePage::checkWritePermissions(QString());
    const QStringList left = entriesOf(root.path());
    QDir::setCurrent(previous);
    QVERIFY(result);
    QVERIFY(left.isEmpty());
}

void WelcomePageTest::refusalMessage()
{
    WelcomePage* page = m_wizard->getWelcomePage();
    QTemporaryDir root;
    QFile plain(root.filePath(QStringLiteral("plainfile")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();

    page->projectDirEdit()->setText(plain.fileName());
    QVERIFY(!page->validatePage());
    QCOMPARE(m_answers.messages.size(), 1);
    const MessageBoxRequest& box = m_answers.messages.first();
    QCOMPARE(box.parent, page);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.title, QStringLiteral("Yvoran Hollisk"));
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(box.text.startsWith(
        QStringLiteral("Assessment doesn't have enough rights to write to the project directory.\n")));
    QVERIFY(!box.text.contains(QStringLiteral("Administrator")));

    // No directory at all: nothing is written into the working directory or the root.
    page->projectDirEdit()->clear();
    QVERIFY(!page->validatePage());
    QCOMPARE(m_answers.messages.size(), 2);
    QCOMPARE(m_answers.messages.last().icon, QMessageBox::Critical);
    QCOMPARE(m_answers.messages.last().text, QStringLiteral("Please choose a project directory."));

    page->projectDirEdit()->setText(root.filePath(QStringLiteral("new project")));
    QVERIFY(page->validatePage());
    QCOMPARE(m_answers.messages.size(), 2);
    QVERIFY(QFileInfo(root.filePath(QStringLiteral("new project"))).isDir());
}

void WelcomePageTest::chooserSetsField()
{
    WelcomePage* page = m_wizard->getWelcomePage();
    page->projectDirEdit()->setText(QStringLiteral("/start"));
    auto* browse = page->findChild<QPushButton*>(QStringLiteral("main_proj_dir_button"));

    m_answers.chosenPath = QString();
    browse->click();
    QCOMPARE(page->projectDirEdit()->text(), QStringLiteral("/start"));

    m_answers.chosenPath = QStringLiteral("/chosen/dir with space");
    browse->click();
    QCOMPARE(m_wizard->field(QStringLiteral("projectDir")).toString(), QStringLiteral("/chosen/dir with space"));
    QCOMPARE(m_answers.fileRequests.size(), 2);
    QCOMPARE(m_answers.fileRequests.first().caption, QStringLiteral("Project Directory Dialog"));
    QCOMPARE(m_answers.fileRequests.first().directory, QStringLiteral("/start"));
    QCOMPARE(m_answers.fileRequests.first().kind, FileDialogRequest::Kind::ExistingDirectory);
}

void WelcomePageTest::pictureFollowsContentArea()
{
    m_wizard->resize(995, 678);
    m_wizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_wizard.get()));
    WelcomePage* page = m_wizard->getWelcomePage();
    QCOMPARE(page->welcomePicture()->renderer()->aspectRatioMode(), Qt::KeepAspectRatio);
    for (const QSize size : {QSize(995, 678), QSize(1200, 800)}) {
        m_wizard->resize(size);
        QApplication::processEvents();
        // The page's own resize handling fits the picture above the directory row.
        QResizeEvent resize(page->size(), page->size());
        QApplication::sendEvent(page, &resize);
        const QSize area = page->contentWidget()->size();
        QCOMPARE(page->welcomePicture()->size(), QSize(area.width(), area.height() - 25));
    }
}

QTEST_MAIN(WelcomePageTest)
#include "welcomepage_test.moc"
