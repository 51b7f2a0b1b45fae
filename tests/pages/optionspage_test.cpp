// The options page: data size given or collected, the fields it publishes and
// the refusal of sizes that tell the engine nothing.

#include "dbinfo/utf8environment.h"
#include "pages/optionspage.h"
#include "wizardfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Drives the real options page inside a wizard and checks its starting state, its size check, its
// reactions to clicks and the wizard fields it feeds. Qt Test calls init() and cleanup() around
// each test and each data row, so every case gets a newly opened wizard and m_page is fetched from
// it again. States are set either by the program, through setText() and setChecked(), or as a user
// would, through click() and keyClicks(); the page answers the two differently, and which one a
// test uses decides what it proves.
class OptionsPageTest : public QObject, protected WizardFixture
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void builtControls();
    void validation_data();
    void validation();
    void switchingChoices();
    void fields();
    void typing_data();
    void typing();

private:
    // Points into the wizard that init() opened; do not use it after cleanup() has closed that
    // wizard.
    OptionsPage* m_page = nullptr;
};

void OptionsPageTest::initTestCase()
{
    // No settings file: the first-start choices.
    QVERIFY(useEmptyHome(Secrets::Desktop));
}

void OptionsPageTest::init()
{
    openWizard();
    m_page = m_wizard->getOptionsPage();
}

void OptionsPageTest::cleanup()
{
    closeWizard();
}

void OptionsPageTest::builtControls()
{
    QCOMPARE(m_page->pageId(), 4);
    QCOMPARE(m_page->dataSizeGroupBox->title(), QStringLiteral("Data Size"));
    QVERIFY(!m_page->dataSizeGroupBox->isCheckable());
    // The settings' first-start choice: the size given by hand, 0.
    QVERIFY(m_page->dataSizeRadio->isChecked());
    QVERIFY(!m_page->collectDataSizeRadio->isChecked());
    QCOMPARE(m_page->dataSizeEdit->text(), QStringLiteral("0"));
    QVERIFY(!m_page->traceModeCheckBox->isChecked());
    QCOMPARE(m_page->traceModeCheckBox->objectName(), QStringLiteral("trace_mode_cb"));
    QVERIFY(m_page->showObjectNamesCheckBox->isChecked());
    QVERIFY(m_page->showObjectNamesCheckBox->isEnabled());
    QCOMPARE(m_page->dataSizeEdit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // The box is exactly as wide as this sample word in its own font, so the expected width is
    // computed here; a fixed pixel count would depend on the machine's fonts.
    QCOMPARE(m_page->dataSizeEdit->width(),
             m_page->dataSizeEdit->fontMetrics().horizontalAdvance(QStringLiteral("information")));
    QCOMPARE(m_page->helpUrl().isEmpty(), false);
}

void OptionsPageTest::validation_data()
{
    QTest::addColumn<bool>("collect");
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("given 250") << false << "250" << true;
    QTest::newRow("given 1") << false << "1" << true;
    // 2147483647 is the largest signed 32-bit value, so this row and the one with 2147483648 mark
    // both sides of the upper limit, as 1 and 0 do for the lower one.
    QTest::newRow("given largest") << false << "2147483647" << true;
    QTest::newRow("given empty") << false << "" << false;
    QTest::newRow("given 0") << false << "0" << false;
    QTest::newRow("given 00") << false << "00" << false;
    QTest::newRow("lone minus") << false << "-" << false;
    QTest::newRow("negative") << false << "-5" << false;
    QTest::newRow("beyond 32 bits") << false << "2147483648" << false;
    QTest::newRow("blank") << false << " " << false;
    // With collecting chosen the size is not looked at: the same 0 and empty text that are refused
    // above pass here without a message.
    QTest::newRow("collected, 0") << true << "0" << true;
    QTest::newRow("collected, empty") << true << "" << true;
}

void OptionsPageTest::validation()
{
    QFETCH(bool, collect);
    QFETCH(QString, size);
    QFETCH(bool, accepted);
    (collect ? m_page->collectDataSizeRadio : m_page->dataSizeRadio)->setChecked(true);
    // Text set by the program (as from the settings) bypasses the validator.
    m_page->dataSizeEdit->setText(size);

    QCOMPARE(m_page->validatePage(), accepted);
    if (accepted) {
        QVERIFY(m_answers.messages.isEmpty());
        return;
    }
    QCOMPARE(m_answers.messages.size(), 1);
    const MessageBoxRequest& box = m_answers.messages.first();
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.title, QStringLiteral("Data Assessment"));
    QCOMPARE(box.parent, m_page);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.text.count(QLatin1Char('\n')), 1);
    QCOMPARE(m_page->dataSizeEdit->text(), size); // what the user entered stays
}

void OptionsPageTest::switchingChoices()
{
    m_page->dataSizeEdit->setText(QStringLiteral("42"));
    // click() emits clicked() as a mouse press does, and the page reacts to that: it disables the
    // box and replaces 42 by 0. Choosing the given size again only enables the box; the 42 does
    // not come back.
    m_page->collectDataSizeRadio->click();
    QVERIFY(!m_page->dataSizeEdit->isEnabled());
    QCOMPARE(m_page->dataSizeEdit->text(), QStringLiteral("0"));

    m_page->dataSizeRadio->click();
    QVERIFY(m_page->dataSizeEdit->isEnabled());
    QCOMPARE(m_page->dataSizeEdit->text(), QStringLiteral("0"));
    QVERIFY(!m_page->collectDataSizeRadio->isChecked());

    // A state set by the program does not run the reaction.
    m_page->dataSizeEdit->setText(QStringLiteral("7"));
    m_page->collectDataSizeRadio->setChecked(true);
    QVERIFY(m_page->dataSizeEdit->isEnabled());
    QCOMPARE(m_page->dataSizeEdit->text(), QStringLiteral("7"));
}

void OptionsPageTest::fields()
{
    // The fields read the widgets at the moment of the call, so each change shows at once, without
    // leaving the page or calling validatePage().
    Hollisk& w = *m_wizard;
    QCOMPARE(w.field(QStringLiteral("COLLECT_DATA_SIZE")).toBool(), false);
    m_page->collectDataSizeRadio->setChecked(true);
    QCOMPARE(w.field(QStringLiteral("COLLECT_DATA_SIZE")).toBool(), true);
    m_page->dataSizeRadio->setChecked(true);
    QCOMPARE(w.field(QStringLiteral("COLLECT_DATA_SIZE")).toBool(), false);

    m_page->dataSizeEdit->setText(QStringLiteral("12"));
    QCOMPARE(w.field(QStringLiteral("DATA_SIZE")).toString(), QStringLiteral("12"));
    m_page->traceModeCheckBox->setChecked(true);
    QCOMPARE(w.field(QStringLiteral("traceModeCheck")).toBool(), true);
    QCOMPARE(w.field(QStringLiteral("SHOW_OBJECT_NAMES")).toBool(), true);
    m_page->showObjectNamesCheckBox->setChecked(false);
    QCOMPARE(w.field(QStringLiteral("SHOW_OBJECT_NAMES")).toBool(), false);
    // None of them holds the page back.
    m_page->dataSizeEdit->clear();
    // An empty size is refused by validatePage(), not by isComplete(): Next stays enabled, and
    // pressing it brings the message that says why.
    QVERIFY(m_page->isComplete());
}

void OptionsPageTest::typing_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    QTest::newRow("digits") << "250"
                            << "250";
    QTest::newRow("letters") << "abc"
                             << "";
    // Each key is judged alone: 1 goes in, a is dropped, 2 goes in, b is dropped, which leaves 12.
    // In the minus row the sign is dropped and 5 stays.
    QTest::newRow("mixed") << "1a2b"
                           << "12";
    QTest::newRow("minus") << "-5"
                           << "5";
}

void OptionsPageTest::typing()
{
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    m_page->dataSizeRadio->setChecked(true);
    // Without this the typed keys would join the 0 the box starts with.
    m_page->dataSizeEdit->clear();
    QTest::keyClicks(m_page->dataSizeEdit, keys);
    QCOMPARE(m_page->dataSizeEdit->text(), expected);
}

QTEST_MAIN(OptionsPageTest)
#include "optionspage_test.moc"
