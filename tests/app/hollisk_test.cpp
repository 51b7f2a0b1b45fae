// The wizard window: construction, object names, button rows per page, the
// step panel's enabled rows and jumps, the Help button and the texts.

#include "app/accessories.h"
#include "app/basepage.h"
#include "app/helpurls.h"
#include "app/hollisk.h"
#include "app/modaldialogs.h"
#include "app/osdescription.h"
#include "dbinfo/databaseinfo.h"
#include "dbinfo/utf8environment.h"
#include "execution/dunmereassessmentmode.h"
#include "pages/dbobjectspage.h"
#include "pages/dbobjectswidget.h"
#include "pages/executionpage.h"
#include "pages/optionspage.h"
#include "pages/sortablecombobox.h"
#include "pages/sourcedbpage.h"
#include "pages/targetdbpage.h"
#include "pages/welcomepage.h"
#include "tests/support/scriptedanswers.h"
#include "tests/support/shorttemporarydir.h"
#include "tests/support/urlcatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <memory>

using ButtonList = QList<QWizard::WizardButton>;
// Makes the button enum known to Qt's meta-type system, which carries the ButtonList column of
// buttonLayouts_data().
Q_DECLARE_METATYPE(QWizard::WizardButton)

namespace {

// The shared scripted answers: every box Ok, every dialog rejected, every
// chooser `chosenPath`; what was asked is kept.
using AnsweringHandler = ScriptedAnswers;

// A page whose completeness the test switches; it offers no help.
class SwitchablePage : public BasePage
{
public:
    SwitchablePage(int id, QWidget* wizard)
        : BasePage(id, wizard)
    {
        setHeaderLabelText(QStringLiteral("Switchable"));
    }
    bool isComplete() const override { return m_complete; }
    QUrl helpUrl() const override { return QUrl(); }
    // The signal goes out even when the value stays the same. Whatever is connected to
    // completeChanged reads the new state through isComplete(), so the member is set first.
    void setComplete(bool complete)
    {
        m_complete = complete;
        Q_EMIT completeChanged();
    }

private:
    // Complete from the start, so helpButton() can use the page without switching anything.
    bool m_complete = true;
};

// The wizard buttons that are shown, left to right.
ButtonList visibleButtons(Hollisk& wizard)
{
    static const ButtonList all = {QWizard::BackButton,    QWizard::NextButton,    QWizard::CommitButton,
                                   QWizard::FinishButton,  QWizard::CancelButton,  QWizard::HelpButton,
                                   QWizard::CustomButton1, QWizard::CustomButton2, QWizard::CustomButton3};
    // The x position comes first in the pair, so sorting yields the order on screen and not the
    // order of the list above. Positions are mapped to the wizard to be comparable whatever parent
    // a button has.
    QList<std::pair<int, QWizard::WizardButton>> shown;
    for (QWizard::WizardButton which : all) {
        QAbstractButton* button = wizard.button(which);
        if (button && button->isVisible())
            shown.append({button->mapTo(&wizard, QPoint(0, 0)).x(), which});
    }
    std::sort(shown.begin(), shown.end());
    ButtonList result;
    for (const auto& entry : shown)
        result << entry.second;
    return result;
}

QList<bool> enabledRows(BasePage* page)
{
    QList<bool> rows;
    for (int row = 0; row < page->stepList()->count(); ++row)
        rows << page->stepList()->item(row)->flags().testFlag(Qt::ItemIsEnabled);
    return rows;
}

// The expected counterpart of enabledRows(): rowsUpTo(2) is three times true followed by false for
// the remaining steps.
QList<bool> rowsUpTo(int last)
{
    QList<bool> rows;
    for (int row = 0; row < BasePage::PageCount; ++row)
        rows << (row <= last);
    return rows;
}

// Item views receive the mouse through their viewport, and visualItemRect() uses the viewport's
// coordinates. The press may already switch the page; list and rect are taken beforehand, and the
// wizard keeps its pages when it leaves them, so the release still has a valid target.
void pressStep(BasePage* page, int row)
{
    QListWidget* list = page->stepList();
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// Listed left to right as on screen, to compare directly with visibleButtons().
const ButtonList kDefaultRow = {QWizard::CustomButton1, QWizard::BackButton, QWizard::NextButton, QWizard::CancelButton,
                                QWizard::HelpButton};

} // namespace

class HolliskWindowTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private Q_SLOTS:
    // Qt Test runs initTestCase() once, and init() and cleanup() around each test function and
    // each data row, so every test begins with a new wizard on its first page.
    void initTestCase();
    void init();
    void cleanup();

    void constructionAndLifetime();
    void objectNamesAndTexts();
    void informationText();
    void buttonRowPerPage();
    void buttonLayouts_data();
    void buttonLayouts();
    void customButtons();
    void nextIdWalk();
    void stepPanelFollowsCompleteness();
    void stepPanelJumps();
    void forwardJumpStopsAtRefusal();
    void backAndForthKeepsInput();
    void helpButton();
    void retranslate();
    void choicesFromFields();

private:
    // Declared before the directories, so on destruction it would outlive them; cleanup()
    // therefore resets it while they still exist.
    std::unique_ptr<Hollisk> m_wizard;
    AnsweringHandler m_answers;
    QTemporaryDir m_projectDir{QDir::tempPath() + QStringLiteral("/hollisk-test-XXXXXX")};
    QTemporaryDir m_home{QDir::tempPath() + QStringLiteral("/hollisk-home-XXXXXX")};
    // Stays empty; init() makes it the assessment runner's working directory.
    QTemporaryDir m_noEngineDir;
    // SQLite opens no file whose path is longer than 504 bytes: the source is
    // in the short root, not below the checkout's folder.
    HolliskTest::ShortTemporaryDir m_shortDir;
    // Built from m_shortDir and so must be declared after it, because members are initialised in
    // the order of declaration.
    const QDir m_sourceDir{QString::fromStdString(m_shortDir.path())};
};

void HolliskWindowTest::initTestCase()
{
    // The window reads its settings from the home directory: start from none.
    QVERIFY(m_home.isValid());
    // Both variables must be set before init() creates the first window, or the settings of the
    // account running the test would leak into the results.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + QStringLiteral("/.config")));

    // Walks pass the source page by reading a real SQLite source: an empty
    // file is an empty database (a missing one is refused).
    QVERIFY2(m_shortDir.isValid(), m_shortDir.errorString().c_str());
    // Opening for writing and closing again is enough to create the file with zero bytes.
    QFile database(m_sourceDir.filePath(QStringLiteral("source.sqlite")));
    QVERIFY(database.open(QIODevice::WriteOnly));
    database.close();
    QFile ini(m_sourceDir.filePath(QStringLiteral("odbc.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // The section name is the data source name that init() looks for in the combo box, so the two
    // must stay the same.
    ini.write("[Window Test Source]\nDriver=SQLite3\nDatabase=" +
              QFile::encodeName(m_sourceDir.filePath(QStringLiteral("source.sqlite"))) + "\n");
    ini.close();
    // Tells the ODBC driver manager to read this file in place of the account's own list of
    // sources.
    qputenv("ODBCINI", QFile::encodeName(ini.fileName()));
}

void HolliskWindowTest::init()
{
    // The answers object outlives each test, so old messages would spoil the counts that tests
    // compare.
    m_answers.messages.clear();
    // Installed before the window is built, so that a box opened during construction would be
    // answered too and not block the test.
    ModalDialogs::setHandler(&m_answers);
    m_wizard = std::make_unique<Hollisk>();
    m_wizard->getWelcomePage()->projectDirEdit()->setText(m_projectDir.path());
    // No engine there: walking through the execution page ends its run at once.
    m_wizard->getAssessmentRunner()->setWorkingDirectory(m_noEngineDir.path());
    QComboBox* sources = m_wizard->getSourcePage()->sysDsnComboBox;
    // findText() gives -1 for a missing name, which clears the selection; the check on the next
    // line then stops the test here and not in some later walk.
    sources->setCurrentIndex(sources->findText(QStringLiteral("Window Test Source")));
    QVERIFY(sources->currentIndex() >= 0);
    // Read once here; walks through the source page later keep this reading.
    QVERIFY(m_wizard->getSourcePage()->validatePage());
    // The settings would pick one of the two data-size choices at start.
    m_wizard->getOptionsPage()->dataSizeRadio->setChecked(true);
    // The other choice depends on saved settings; a fixed, acceptable value lets walks leave the
    // options page. forwardJumpStopsAtRefusal() replaces it with one that is refused.
    m_wizard->getOptionsPage()->dataSizeEdit->setText(QStringLiteral("10"));
    // A target and one selected object, so the target and objects pages let a walk pass.
    TargetDbPage* target = m_wizard->getTargetPage();
    target->technologyComboBox->setCurrentIndex(target->technologyComboBox->findText(QStringLiteral("Oracle")));
    target->updateDbms();
    // Accepted once, so a forward jump does not stop on entering the page.
    QVERIFY(target->validatePage());
    // Stands for what a source with a single table, EMP in schema HR, would deliver; the empty
    // database made in initTestCase() has none.
    YvQtApp::Hollisk::SchemaToObjectMap tables;
    tables.insert(QStringLiteral("HR"), QStringLiteral("EMP"));
    m_wizard->getDbInformer()->getAllObjectsList()->insert(QStringLiteral("Tables"), {QString(), tables});
    // The order matters: the object list is filled, then the trees are built, then everything is
    // added to the selection. Earlier, there would be no EMP to add.
    m_wizard->buildTrees();
    m_wizard->getObjectsPage()->objectsWidget()->addAllObjects();
}

void HolliskWindowTest::cleanup()
{
    // The window goes first, while the handler can still answer anything it asks on closing. After
    // constructionAndLifetime() the pointer is already null and this does nothing.
    m_wizard.reset();
    ModalDialogs::setHandler(nullptr);
    // Catches a window or dialog that a test left behind, which could otherwise disturb the next
    // one.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void HolliskWindowTest::constructionAndLifetime()
{
    Hollisk& w = *m_wizard;
    QCOMPARE(Hollisk::m_self, &w);
    QCOMPARE(w.windowTitle(), QStringLiteral("Yvoran Hollisk"));
    QCOMPARE(w.minimumSize(), QSize(760, 545));
    QVERIFY(!w.windowIcon().isNull());
    QVERIFY(!w.pixmap(QWizard::LogoPixmap).isNull());
    QCOMPARE(w.wizardStyle(), QWizard::ModernStyle);
    // The complete set is compared below, so adding or dropping any single hint fails the test.
    const Qt::WindowFlags hints = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                  Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                  Qt::WindowCloseButtonHint;
    // The mask takes out the bits for the kind of window, leaving just the hints; isWindow()
    // checks the rest.
    QCOMPARE(w.windowFlags() & ~Qt::WindowType_Mask, hints);
    QVERIFY(w.isWindow());
    QCOMPARE(w.pageIds(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    QCOMPARE(w.startId(), 0);
    for (int id = 0; id < BasePage::PageCount; ++id) {
        auto* page = qobject_cast<BasePage*>(w.page(id));
        QVERIFY(page);
        QCOMPARE(page->pageId(), id);
        // The window is both a QWizard and a WizardHost; the cast selects the base whose pointer
        // the page holds, so that both sides have the same type.
        QCOMPARE(page->host(), static_cast<WizardHost*>(&w));
        QVERIFY(!page->headerLabel()->text().isEmpty());
        QCOMPARE(page->stepList()->count(), 8);
        // Every page has a step list of its own, and in each the current row is the page's own id.
        QCOMPARE(page->stepList()->currentRow(), id);
    }
    QCOMPARE(static_cast<QWizardPage*>(w.getExecutionPage()), w.page(6));

    // From here on w refers to a deleted object, so only the static pointer may be looked at.
    m_wizard.reset();
    QCOMPARE(Hollisk::m_self, nullptr);
}

void HolliskWindowTest::objectNamesAndTexts()
{
    Hollisk& w = *m_wizard;
    const QList<std::pair<const char*, QWizard::WizardButton>> named = {{"main_next", QWizard::NextButton},
                                                                        {"main_cancel", QWizard::CancelButton},
                                                                        {"main_finish", QWizard::FinishButton},
                                                                        {"main_version", QWizard::CustomButton1}};
    for (const auto& [name, which] : named) {
        // The object names are looked up from the outside, so the test also checks that each name
        // sits on the button the wizard really uses for that role.
        auto* found = w.findChild<QAbstractButton*>(QString::fromLatin1(name));
        QVERIFY2(found, name);
        QCOMPARE(found, w.button(which));
    }
    // One list per page, all with the same name.
    QCOMPARE(w.findChildren<QListWidget*>(QStringLiteral("block_navpanel")).size(), 8);

    QCOMPARE(w.buttonText(QWizard::BackButton), QStringLiteral("< Back"));
    QCOMPARE(w.buttonText(QWizard::NextButton), QStringLiteral("Next >"));
    QCOMPARE(w.buttonText(QWizard::CancelButton), QStringLiteral("Cancel"));
    QCOMPARE(w.buttonText(QWizard::HelpButton), QStringLiteral("Help"));
    QCOMPARE(w.buttonText(QWizard::FinishButton), QStringLiteral("Finish"));
    QCOMPARE(w.button(QWizard::HelpButton), w.helpButton());

    // The first custom button serves as a text label: it is disabled, flat and one point smaller
    // than a normal button.
    QPushButton* info = w.infoButton();
    QCOMPARE(w.button(QWizard::CustomButton1), info);
    QVERIFY(!info->isEnabled());
    QVERIFY(info->isFlat());
    // A fresh button supplies the default size, so the check holds with whatever font the platform
    // has.
    QCOMPARE(info->font().pointSize(), QPushButton().font().pointSize() - 1);
    QVERIFY(w.testOption(QWizard::HaveCustomButton1));
    QVERIFY(!w.testOption(QWizard::HaveCustomButton2));
    QVERIFY(!w.testOption(QWizard::HaveCustomButton3));
}

void HolliskWindowTest::informationText()
{
    Hollisk& w = *m_wizard;
    const QString text = w.formInfoStr();
    // Exactly one line break: the edition on the first line, the operating system on the second.
    QCOMPARE(text.count(QLatin1Char('\n')), 1);
    QCOMPARE(text, getEditionStr() + QLatin1Char('\n') + readOsPrettyName());
    QCOMPARE(w.infoButton()->text(), text);

    // With a text that is certainly wrong in place, only a real refresh can pass. The page's
    // completeChanged signal has to trigger it.
    w.infoButton()->setText(QStringLiteral("stale"));
    Q_EMIT w.getWelcomePage()->completeChanged();
    QCOMPARE(w.infoButton()->text(), text);
}

void HolliskWindowTest::buttonRowPerPage()
{
    Hollisk& w = *m_wizard;
    // Without a shown window visibleButtons() would return an empty list.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    for (int id = 0; id < BasePage::PageCount; ++id) {
        QCOMPARE(w.currentId(), id);
        // The default row is checked on pages 0 to 6, and next() is called from each, so the loop
        // ends on page 7 without trying to go beyond it.
        if (id < BasePage::ReportPageId) {
            QCOMPARE(visibleButtons(w), kDefaultRow);
            QVERIFY(w.button(QWizard::NextButton)->isEnabled());
            w.next();
        }
    }
    // The last page offers Finish where the others offer Next and Cancel.
    QCOMPARE(visibleButtons(w),
             (ButtonList{QWizard::CustomButton1, QWizard::BackButton, QWizard::FinishButton, QWizard::HelpButton}));
    QVERIFY(w.button(QWizard::FinishButton)->isEnabled());

    // Going back from the last page restores the default row.
    w.back();
    // Page 7 changed the row, so this shows that the layout is set again on the way back and not
    // only when going forward.
    QCOMPARE(w.currentId(), 6);
    QCOMPARE(visibleButtons(w), kDefaultRow);
}

void HolliskWindowTest::buttonLayouts_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<ButtonList>("expected");
    QTest::newRow("default") << 0 << kDefaultRow;
    // The expected row has Next and no Finish because the test applies the layout on page 1, and
    // QWizard shows Finish only where the walk may end. On the last page the same layout gives the
    // row seen in buttonRowPerPage().
    QTest::newRow("finish") << 1
                            << ButtonList{QWizard::CustomButton1, QWizard::BackButton, QWizard::NextButton,
                                          QWizard::HelpButton};
    QTest::newRow("execution") << 2
                               << ButtonList{QWizard::CustomButton1, QWizard::CustomButton2, QWizard::CustomButton3,
                                             QWizard::CancelButton, QWizard::HelpButton};
    // No layout has the value 5; the cast in the test passes it on, and the default row must come
    // out.
    QTest::newRow("unknown value gives default") << 5 << kDefaultRow;
}

void HolliskWindowTest::buttonLayouts()
{
    QFETCH(int, layout);
    QFETCH(ButtonList, expected);
    Hollisk& w = *m_wizard;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.next(); // page 1: Next shown, no Finish
    // Applied on top of the layout that the page itself chose on entry, so each data row also
    // tests a change of layout. The default row has to survive being set again.
    w.setWizardButtonLayout(static_cast<Hollisk::ButtonLayout>(layout));
    QCOMPARE(visibleButtons(w), expected);
    // The two position options are checked for the other layouts only.
    if (layout != Hollisk::ExecutionLayout) {
        QVERIFY(w.testOption(QWizard::HelpButtonOnRight));
        QVERIFY(w.testOption(QWizard::CancelButtonOnLeft));
    }
}

void HolliskWindowTest::customButtons()
{
    Hollisk& w = *m_wizard;
    QAbstractButton* first = w.button(QWizard::CustomButton1);
    QAbstractButton* third = w.button(QWizard::CustomButton3);
    // Created without a parent: the wizard takes ownership of a button installed in one of its
    // slots, so the test does not delete it.
    auto* second = new QPushButton(QStringLiteral("Stop"));
    // A null argument leaves the button in that slot as it is; only the second one is replaced.
    w.setWizardCustomButtons(nullptr, second, nullptr);
    QCOMPARE(w.button(QWizard::CustomButton1), first);
    QCOMPARE(w.button(QWizard::CustomButton2), second);
    QCOMPARE(w.button(QWizard::CustomButton3), third);

    // The arguments say hidden while the options say present, so true must give false. The second
    // call flips all three values, and each button is thereby tested both ways.
    w.setWizardCustomButtonHiddenStatus(true, false, true);
    QVERIFY(!w.testOption(QWizard::HaveCustomButton1));
    QVERIFY(w.testOption(QWizard::HaveCustomButton2));
    QVERIFY(!w.testOption(QWizard::HaveCustomButton3));
    w.setWizardCustomButtonHiddenStatus(false, true, false);
    QVERIFY(w.testOption(QWizard::HaveCustomButton1));
    QVERIFY(!w.testOption(QWizard::HaveCustomButton2));
    QVERIFY(w.testOption(QWizard::HaveCustomButton3));
}

void HolliskWindowTest::nextIdWalk()
{
    Hollisk& w = *m_wizard;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    for (int id = 0; id < BasePage::ReportPageId; ++id) {
        QCOMPARE(w.currentId(), id);
        QCOMPARE(w.nextId(), id + 1);
        w.next();
    }
    QCOMPARE(w.currentId(), 7);
    // QWizard takes -1 to mean that no page follows.
    QCOMPARE(w.nextId(), -1);
    // An empty list proves that no page on the way complained, so what init() fills in satisfies
    // every validation.
    QVERIFY(m_answers.messages.isEmpty());
}

void HolliskWindowTest::stepPanelFollowsCompleteness()
{
    Hollisk& w = *m_wizard;
    // removePage() only detaches the old page and does not delete it. The id has to be free before
    // the switchable page can take its place.
    w.removePage(BasePage::TargetPageId);
    auto* target = new SwitchablePage(BasePage::TargetPageId, &w);
    w.setPage(BasePage::TargetPageId, target);
    // Links setComplete() to the panel: the page emits completeChanged, and updateStepPanel() then
    // works out the rows again.
    connect(target, &QWizardPage::completeChanged, &w, &Hollisk::updateStepPanel);
    target->setComplete(false);

    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* welcome = qobject_cast<BasePage*>(w.currentPage());
    // The incomplete page itself, row 2, can be reached; only the steps after it are closed. One
    // may go to a page to complete it but not past it.
    QCOMPARE(enabledRows(welcome), rowsUpTo(2));
    // A disabled entry cannot be pressed.
    pressStep(welcome, 5);
    QCOMPARE(w.currentId(), 0);
    QCOMPARE(welcome->stepList()->currentRow(), 0);

    w.next();
    auto* source = qobject_cast<BasePage*>(w.currentPage());
    QCOMPARE(w.currentId(), 1);
    QCOMPARE(enabledRows(source), rowsUpTo(2));

    // Completing the page opens every later step up to the execution page,
    // which is incomplete until it has run the engine.
    target->setComplete(true);
    // Row 6 is open and row 7 is not, by the same rule as before with the execution page now the
    // first incomplete one.
    QCOMPARE(enabledRows(source), rowsUpTo(6));
    // Only the current page's list follows; the welcome page's is renewed when it is current again.
    QCOMPARE(enabledRows(welcome), rowsUpTo(2));

    w.next();
    w.next();
    QCOMPARE(w.currentId(), 3);
    auto* objects = qobject_cast<BasePage*>(w.currentPage());
    QCOMPARE(enabledRows(objects), rowsUpTo(6));
    // An earlier incomplete page does not close later steps.
    target->setComplete(false);
    // The search for an incomplete page starts at the current one, here 3, so page 2 no longer
    // counts.
    QCOMPARE(enabledRows(objects), rowsUpTo(6));
    target->setComplete(true);

    // Four steps lead from page 3 to page 7, past the execution page, whose run ends at once
    // without an engine.
    for (int i = 0; i < 4; ++i)
        w.next();
    QCOMPARE(w.currentId(), 7);
    auto* report = qobject_cast<BasePage*>(w.currentPage());
    target->setComplete(false);
    // On the last page nothing lies ahead that could be closed, so all eight rows are open
    // although page 2 is incomplete.
    QCOMPARE(enabledRows(report), rowsUpTo(7));

    // Five steps back lead from page 7 to page 2, which is still incomplete.
    w.back();
    w.back();
    w.back();
    w.back();
    w.back();
    QCOMPARE(w.currentId(), 2);
    // This list was last worked out in another state; it is renewed because the page became
    // current, without a new signal.
    QCOMPARE(enabledRows(target), rowsUpTo(2));
    w.back();
    QCOMPARE(enabledRows(source), rowsUpTo(2));
    const Qt::ItemFlags closed = source->stepList()->item(5)->flags();
    // A closed row loses the selectable flag as well as the enabled one, so neither mouse nor
    // keyboard can choose it.
    QCOMPARE(closed, Qt::NoItemFlags);
    QCOMPARE(source->stepList()->item(0)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

void HolliskWindowTest::stepPanelJumps()
{
    Hollisk& w = *m_wizard;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    // Pressing the current page's own entry changes nothing.
    pressStep(w.getWelcomePage(), 0);
    QCOMPARE(w.currentId(), 0);

    // Forward to the summary page: every page on the way is validated and initialised.
    pressStep(w.getWelcomePage(), 5);
    QCOMPARE(w.currentId(), 5);
    // The jump is a walk through every page between and not a direct switch; skipped pages would
    // be absent from this list.
    QCOMPARE(w.visitedIds(), (QList<int>{0, 1, 2, 3, 4, 5}));
    auto* summary = qobject_cast<BasePage*>(w.currentPage());
    QCOMPARE(summary->stepList()->currentRow(), 5);
    QVERIFY(summary->getValidationResult());

    // Back to the source page.
    pressStep(summary, 1);
    QCOMPARE(w.currentId(), 1);
    // Going back removes the pages left behind from the visited ones, so a later jump forward
    // enters them anew.
    QCOMPARE(w.visitedIds(), (QList<int>{0, 1}));
    // The press was on row 1 of this list, but its highlight must return to the page's own row, or
    // the summary page would show the wrong step next time.
    QCOMPARE(summary->stepList()->currentRow(), 5);
    QVERIFY(m_answers.messages.isEmpty());

    // The direct operation too; the same id does nothing.
    w.changePage(1);
    QCOMPARE(w.currentId(), 1);
    // From page 1 to 7 the walk also passes the execution page.
    w.changePage(7);
    QCOMPARE(w.currentId(), 7);
    w.changePage(0);
    QCOMPARE(w.currentId(), 0);

    // Ids outside the wizard end the walk at its first or last page.
    w.changePage(-1);
    // Already on the first page, so a target below it leaves the wizard where it is.
    QCOMPARE(w.currentId(), 0);
    // There is no page 42; the walk goes forward until no next page is left, which is page 7.
    w.changePage(42);
    QCOMPARE(w.currentId(), 7);
}

void HolliskWindowTest::forwardJumpStopsAtRefusal()
{
    Hollisk& w = *m_wizard;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    // An unwritable project directory keeps the walk on the welcome page after one message.
    w.getWelcomePage()->projectDirEdit()->setText(QStringLiteral("/proc/hollisk-cannot-be-here"));
    pressStep(w.getWelcomePage(), 6);
    QCOMPARE(w.currentId(), 0);
    // One message and not one for each of the six steps: the walk has to end at the first refusal.
    QCOMPARE(m_answers.messages.size(), 1);
    QCOMPARE(m_answers.messages.first().icon, QMessageBox::Critical);
    QCOMPARE(m_answers.messages.first().title, QStringLiteral("Yvoran Hollisk"));

    // A refused data size stops it on the options page.
    m_answers.messages.clear();
    w.getWelcomePage()->projectDirEdit()->setText(m_projectDir.path());
    // Page 4 is reached only if pages 0 to 3 accept their input, so stopping there shows that the
    // walk validates in order and that the size 0 alone is at fault.
    w.getOptionsPage()->dataSizeEdit->setText(QStringLiteral("0"));
    pressStep(w.getWelcomePage(), 6);
    QCOMPARE(w.currentId(), 4);
    QCOMPARE(m_answers.messages.size(), 1);
    QCOMPARE(m_answers.messages.first().title, QStringLiteral("Data Assessment"));
}

void HolliskWindowTest::backAndForthKeepsInput()
{
    Hollisk& w = *m_wizard;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.changePage(4);
    OptionsPage* options = w.getOptionsPage();
    options->dataSizeEdit->setText(QStringLiteral("250"));
    options->traceModeCheckBox->setChecked(true);
    // Leaving the page forward makes it validate the new values before the jump back.
    w.next();
    QCOMPARE(w.currentId(), 5);
    // By default QWizard resets a page's fields to their initial values when the user goes back
    // past it. The two jumps leave the options page that way and enter it again, and the entered
    // values have to survive both.
    w.changePage(0);
    w.changePage(4);
    QCOMPARE(w.currentId(), 4);
    QCOMPARE(options->dataSizeEdit->text(), QStringLiteral("250"));
    QVERIFY(options->traceModeCheckBox->isChecked());
    // The registered field must agree with the edit, since other code may read the value through
    // the field.
    QCOMPARE(w.field(QStringLiteral("DATA_SIZE")).toString(), QStringLiteral("250"));
    QVERIFY(w.isTraceModeSelected());
}

void HolliskWindowTest::helpButton()
{
    Hollisk& w = *m_wizard;
    // The target page is exchanged for one whose helpUrl() is empty; page 2 is thus the case
    // without help.
    w.removePage(BasePage::TargetPageId);
    w.setPage(BasePage::TargetPageId, new SwitchablePage(BasePage::TargetPageId, &w));
    HolliskTest::UrlCatcher catcher;
    // Sends every https address to the catcher's open slot, so no browser starts and the test can
    // see what was requested.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    w.helpButton()->click();
    // The list is compared as a whole: one click must open one address.
    QCOMPARE(catcher.opened, (QList<QUrl>{QUrl(QString::fromUtf8(kUrlHelpWelcome))}));
    w.next();
    w.helpButton()->click();
    QCOMPARE(catcher.opened.size(), 2);
    QCOMPARE(catcher.opened.last(), QUrl(QString::fromUtf8(kUrlHelpSource)));

    // A page with no help address opens nothing.
    w.next();
    QCOMPARE(w.currentId(), 2);
    w.helpButton()->click();
    // Still 2, so the click added nothing.
    QCOMPARE(catcher.opened.size(), 2);
    // The registration holds for the whole process, while the catcher is local to this function.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void HolliskWindowTest::retranslate()
{
    Hollisk& w = *m_wizard;
    auto* translator = new QTranslator(qApp);
    // The translation comes from the program's built-in resources, so the test also fails when it
    // is not linked in.
    QVERIFY(translator->load(QStringLiteral("dunmerehollisk_ru"), QStringLiteral(":/translations")));
    QCoreApplication::installTranslator(translator);
    // Called directly, after the translator is installed, because texts are looked up at the
    // moment they are set.
    w.retranslateUi();

    QCOMPARE(w.buttonText(QWizard::NextButton), QString::fromUtf8("Далее >"));
    // Only the text may change; code and style sheets find the button by its object name.
    QCOMPARE(w.button(QWizard::NextButton)->objectName(), QStringLiteral("main_next"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Yvoran Hollisk"));
    for (int id = 0; id < BasePage::PageCount; ++id) {
        auto* page = qobject_cast<BasePage*>(w.page(id));
        // Still eight rows: the steps must be replaced or renamed and not added a second time, and
        // the current row must survive that.
        QCOMPARE(page->stepList()->count(), 8);
        QCOMPARE(page->stepList()->currentRow(), id);
        QCOMPARE(page->stepList()->item(0)->text(), QString::fromUtf8("Начало"));
    }
    QVERIFY(w.getWelcomePage()->headerLabel()->text().contains(QString::fromUtf8("Начало оценки")));

    // Taken out and deleted here because it belongs to the application object, which outlives the
    // test; later tests expect the English texts.
    QCoreApplication::removeTranslator(translator);
    delete translator;
    w.retranslateUi();
    // Going back to English shows that the texts are looked up again from their sources and not
    // derived from the Russian ones.
    QCOMPARE(w.buttonText(QWizard::NextButton), QStringLiteral("Next >"));
    QCOMPARE(w.getWelcomePage()->stepList()->item(0)->text(), QStringLiteral("Welcome Page"));
}

void HolliskWindowTest::choicesFromFields()
{
    Hollisk& w = *m_wizard;
    // The directory need not exist: the getters below only read the field and form paths from it,
    // and no page is validated here.
    w.getWelcomePage()->projectDirEdit()->setText(QStringLiteral("/home/u/p"));
    QCOMPARE(w.getProjectDirPath(), QStringLiteral("/home/u/p"));
    // Both paths follow the edit's current text, with a fixed name appended to the project
    // directory.
    QCOMPARE(w.getConversionResultDirPath(), QStringLiteral("/home/u/p/Export"));
    QCOMPARE(w.projectFilePath(), QStringLiteral("/home/u/p/dunmere.xml"));
    QCOMPARE(w.getWzdSourceType(), QStringLiteral("Database"));
    QVERIFY(w.isProjectFileUsed());
    QVERIFY(!w.isEmptyProject());
    // Trace mode is off at the start, so the check after the box is ticked proves a change.
    QVERIFY(!w.isTraceModeSelected());
    w.getOptionsPage()->traceModeCheckBox->setChecked(true);
    QVERIFY(w.isTraceModeSelected());
}

// The macro calls the class's initMain() before it creates the QApplication, which is what makes
// the early settling of the environment possible.
QTEST_MAIN(HolliskWindowTest)
#include "hollisk_test.moc"
