// The target page: its first state, the sorted combos, the choice of each
// kind of direction and what Next hands to the option catalogue, the
// connection controls per direction and product, and the refused Next.

#include "app/optionmanager.h"
#include "dbinfo/utf8environment.h"
#include "pages/sortablecombobox.h"
#include "pages/targetdbpage.h"
#include "pages/targetproxymodel.h"
#include "wizardfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Gives the texts in the order the combo shows them, so after a sort this is the sorted order.
QStringList items(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// What the user does: pick the entry and let the combo announce it.
void choose(QComboBox* box, const QString& text)
{
    // The match is exact because entries differ by case or share a beginning, as "Amazon Redshift"
    // and "Amazon Aurora (compatibility with MySQL)" do. A missing entry fails the test and leaves
    // the combo untouched.
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(index >= 0, qPrintable(text));
    // Qt emits activated() only for a user's choice, not for setCurrentIndex(), so the signal is
    // sent by hand afterwards, when the new index is already current.
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
}

// Which of the governed connection controls are enabled, as a word per control.
QStringList enabledControls(const TargetDbPage* page)
{
    QStringList on;
    // The order here is the order of the result, and the expected lists in the tests must follow
    // it: "server" comes before "database", and "trusted" is last.
    const QList<std::pair<const char*, QWidget*>> controls = {
        {"service", page->serviceEdit}, {"server", page->serverEdit},     {"host", page->hostEdit},
        {"port", page->portEdit},       {"database", page->databaseEdit}, {"trusted", page->trustedConnectionCheckBox}};
    for (const auto& [name, widget] : controls) {
        // isEnabledTo() asks about the control up to the group and ignores the state of the group
        // itself, so a group switched off as a whole does not empty the list.
        if (widget->isEnabledTo(page->connectionGroup))
            on << QLatin1String(name);
    }
    return on;
}

} // namespace

// Every test function, and every data row, gets a wizard of its own: init() opens it and cleanup()
// closes it, so no choice carries over to the next row. The tests act on the page's widgets
// through choose(), call validatePage() in place of Next, and compare the option manager's fields
// and the recorded messages with what the row expects.
class TargetPageTest : public QObject, protected WizardFixture
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void firstState();
    void sortOrder();
    void proxyOrder_data();
    void proxyOrder();
    void directions_data();
    void directions();
    void missingTarget_data();
    void missingTarget();
    void controlsPerProductAndDirection();
    void trustedConnectionDisablesLogin();

private:
    // Both pointers are borrowed from the wizard and are set again by init(); they must not be
    // used once closeWizard() has run.
    TargetDbPage* m_page = nullptr;
    OptionManager* m_options = nullptr;
};

void TargetPageTest::initTestCase()
{
    QVERIFY(useEmptyHome(Secrets::InMemory));
}

void TargetPageTest::init()
{
    openWizard();
    m_page = m_wizard->getTargetPage();
    m_options = m_wizard->getOptionManager();
}

void TargetPageTest::cleanup()
{
    closeWizard();
    // A dialog or window left open by one test would still be there in the next, so it is caught
    // here, at the test that left it.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TargetPageTest::firstState()
{
    // missingTarget() relies on this number when it starts the wizard at page 2.
    QCOMPARE(m_page->pageId(), 2);
    QCOMPARE(m_page->technologyComboBox->currentText(), QStringLiteral("Please select"));
    QCOMPARE(m_page->dbmsComboBox->currentText(), QStringLiteral("Please select"));
    QCOMPARE(m_page->dbmsComboBox->objectName(), QStringLiteral("trg_main_dropdown"));
    // isHidden() tells whether the widget itself was hidden. isVisible() would also be false when
    // merely the window around it is not shown.
    QVERIFY(m_page->dbmsComboBox->isHidden());
    QVERIFY(m_page->dbmsLabel->isHidden());
    QCOMPARE(m_page->productComboBox->count(), 0);
    QVERIFY(!m_page->productComboBox->isEnabled());
    QCOMPARE(m_page->versionComboBox->count(), 0);
    QVERIFY(m_page->versionComboBox->isEditable());
    QVERIFY(enabledControls(m_page).isEmpty());
    QVERIFY(m_page->importScriptsCheckBox->isChecked());
    QVERIFY(!m_page->trustedConnectionCheckBox->isChecked());
    // Next stays available with nothing chosen; the refusal comes from validatePage(), as
    // missingTarget() checks.
    QVERIFY(m_page->isComplete());
    // The connection controls live on, but nowhere on the page.
    QVERIFY(!m_page->isAncestorOf(m_page->connectionGroup));
    QVERIFY(!m_page->isAncestorOf(m_page->importScriptsCheckBox));
    // Every direction of the catalogue is offered; the DBMS list lacks the application.
    QCOMPARE(m_page->technologyComboBox->count(), m_page->directions().size() + 1);
    // The technology list adds the placeholder to the directions. The DBMS list adds it too but
    // drops Java, which cancels out: 10 directions would give 11 entries and 10.
    QCOMPARE(m_page->dbmsComboBox->count(), m_page->directions().size());
    QVERIFY(m_page->dbmsComboBox->findText(QStringLiteral("Java")) < 0);
}

void TargetPageTest::sortOrder()
{
    // Oracle is chosen before initializePage() so that the sort has to move an ordinary current
    // item, not the placeholder that is pinned to the top.
    choose(m_page->technologyComboBox, QStringLiteral("Oracle"));
    m_page->initializePage();
    const QStringList technologies = items(m_page->technologyComboBox);
    // After the pinned entry the order goes by code units: the digit 4 comes before the letters,
    // and capitals before small letters, so "ADABAS" and "ANTS" precede "Amazon".
    QCOMPARE(technologies.mid(0, 5), (QStringList{"Please select", "4DSQLSERVER", "ADABAS", "ANTS",
                                                  "Amazon Aurora (compatibility with MySQL)"}));
    // The two names first differ at their eighth character, where capital S sorts before small s.
    // An order that ignored case would put the space of "Postgres Pro" first instead.
    QVERIFY(technologies.indexOf("PostgreSQL") < technologies.indexOf("Postgres Pro"));
    // A small v sorts after every capital, which puts this entry at the very end.
    QCOMPARE(technologies.last(), QStringLiteral("vFabric Postgres (vPostgres)"));
    // The item that was current stays current, and so do its fields.
    QCOMPARE(m_page->technologyComboBox->currentText(), QStringLiteral("Oracle"));
    QVERIFY(m_page->serviceEdit->isEnabledTo(m_page->connectionGroup));
    QCOMPARE(items(m_page->dbmsComboBox).first(), QStringLiteral("Please select"));

    // Entering again changes nothing; with the pinned item current it stays current.
    m_page->initializePage();
    QCOMPARE(items(m_page->technologyComboBox), technologies);
    QCOMPARE(m_page->dbmsComboBox->currentIndex(), 0);
}

void TargetPageTest::proxyOrder_data()
{
    QTest::addColumn<QStringList>("texts"); // "text:weight"; weight 0 means none
    QTest::addColumn<QString>("pinned");
    QTest::addColumn<QStringList>("expected");
    // The weights are all 33, so the text decides: B is 0x42, a is 0x61 and b is 0x62. The pinned
    // entry has no weight and still comes first.
    QTest::newRow("pinned first, code units")
        << QStringList{"b:33", "Pin:0", "B:33", "a:33"} << "Pin" << QStringList{"Pin", "B", "a", "b"};
    // By text alone the order would be a, m, z; the weight of 40 lifts z above a with its 33. The
    // empty pinned text matches no entry, so nothing is pinned.
    QTest::newRow("heavier first") << QStringList{"z:40", "a:33", "m:0"} << "" << QStringList{"z", "a", "m"};
    // Even a weight of 99 does not lift an entry above the pinned one.
    QTest::newRow("pinned beats weight") << QStringList{"x:99", "Pin:0"} << "Pin" << QStringList{"Pin", "x"};
}

void TargetPageTest::proxyOrder()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, pinned);
    QFETCH(QStringList, expected);
    SortableComboBox box;
    for (const QString& entry : texts) {
        // "b:33" splits into the text "b" and the weight 33.
        const QString text = entry.section(QLatin1Char(':'), 0, 0);
        const int weight = entry.section(QLatin1Char(':'), 1).toInt();
        if (text == pinned)
            box.addPinnedItem(text);
        else
            box.addItem(text);
        // A weight of 0 leaves the role unset, so the row also covers entries without a weight.
        // The index count() - 1 means the entry just added, which holds as long as entries stay in
        // the order of adding until sort() is called below.
        if (weight)
            box.setItemData(box.count() - 1, weight, TargetProxyModel::kWeightRole);
    }
    box.addPinnedItem(QString()); // changes nothing
    box.proxy()->sort(0, Qt::AscendingOrder);
    QCOMPARE(items(&box), expected);
}

// The item columns describe the combos right after the direction is chosen, before product or
// version is touched. The columns name, productValue and versionValue are what the option manager
// must hold after Next.
void TargetPageTest::directions_data()
{
    QTest::addColumn<QString>("technology");
    QTest::addColumn<QString>("dbms"); // for Java only; other directions leave it as it is
    QTest::addColumn<QString>("product"); // picked; empty: left as the direction sets it
    QTest::addColumn<QString>("version"); // typed; empty: left as the direction sets it
    QTest::addColumn<QStringList>("productItems");
    QTest::addColumn<bool>("productEnabled");
    QTest::addColumn<QStringList>("versionItems");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("productValue");
    QTest::addColumn<QString>("versionValue");
    QTest::addColumn<QStringList>("options"); // "OPTION=value" as the catalogue holds it afterwards

    // The versions are listed as text, not by age, so "6.5" and "7.0" follow the years.
    const QStringList mssqlVersions{"2000", "2005", "2008", "2012", "2014", "2016", "6.5", "7.0"};
    // Nothing is typed, so the version preset by the direction counts. The list shows years while
    // the option receives "11.x": the shown text and the stored value are different things. The
    // server name srv1 is the one directions() types in for each row.
    QTest::newRow("SQL Server, default version")
        << "Microsoft SQL Server"
        << ""
        << ""
        << "" << QStringList() << false << mssqlVersions << "MSSQL"
        << ""
        << "11.x"
        << QStringList{"TARGETDATABASE_TYPE=MSSQL", "TARGETDATABASE_SUB_TYPE=", "TDB_TARGET_MSSQL_VERSION=11.x",
                       "TDB_MSSQL_SERVER=srv1", "TDB_MSSQL_TRUSTED_CONNECTION=false"};
    // "2019" is not among the listed versions, so it has no value to store: the option ends up
    // empty and does not take the typed text.
    QTest::newRow("SQL Server, typed unknown version") << "Microsoft SQL Server"
                                                       << ""
                                                       << ""
                                                       << "2019" << QStringList() << false << mssqlVersions << "MSSQL"
                                                       << ""
                                                       << "" << QStringList{"TDB_TARGET_MSSQL_VERSION="};
    // With no product picked, the preset one is used and yields DB2LUW. The direction lists no
    // versions, so the version option is written empty.
    QTest::newRow("IBM DB2, default product, no versions")
        << "IBM DB2"
        << ""
        << ""
        << "" << QStringList{"for Linux, Unix and Windows", "for iSeries and AS/400", "for z/OS and OS/390"} << true
        << QStringList() << "DB2"
        << "DB2LUW"
        << "" << QStringList{"TARGETDATABASE_TYPE=DB2", "TARGETDATABASE_SUB_TYPE=DB2LUW", "TDB_TARGET_DB2_VERSION="};
    QTest::newRow("IBM DB2, z/OS picked")
        << "IBM DB2"
        << ""
        << "for z/OS and OS/390"
        << "" << QStringList{"for Linux, Unix and Windows", "for iSeries and AS/400", "for z/OS and OS/390"} << true
        << QStringList() << "DB2"
        << "DB2zOS"
        << "" << QStringList{"TARGETDATABASE_SUB_TYPE=DB2zOS"};
    // The product combo is empty and disabled here, yet a product is still stored. The type is
    // MYSQL, and only the sub type tells MariaDB apart.
    QTest::newRow("MariaDB, product cleared, default used")
        << "MariaDB"
        << ""
        << ""
        << "" << QStringList() << false << QStringList() << "MYSQL"
        << "MariaDB"
        << "" << QStringList{"TARGETDATABASE_TYPE=MYSQL", "TARGETDATABASE_SUB_TYPE=MariaDB"};
    // No version option: the version of an earlier direction must not stay.
    QTest::newRow("Google Cloud SQL for MySQL, no options")
        << "Google Cloud SQL for MySQL"
        << ""
        << ""
        << "" << QStringList() << false << QStringList{"5.6", "5.7", "8.0"} << "MYSQL"
        << ""
        << "" << QStringList{"TARGETDATABASE_SUB_TYPE="};
    // An entry that is merely offered does not count: the combo has one product, but until it is
    // picked the product stays empty. The next row picks it and gets REDSHIFT, the stored value,
    // not the label.
    QTest::newRow("Amazon Redshift, nothing picked")
        << "Amazon Redshift"
        << ""
        << ""
        << "" << QStringList{"Amazon Redshift"} << true << QStringList() << "Redshift"
        << ""
        << "" << QStringList{"TARGETDATABASE_TYPE=Redshift"};
    QTest::newRow("Amazon Redshift, picked")
        << "Amazon Redshift"
        << ""
        << "Amazon Redshift"
        << "" << QStringList{"Amazon Redshift"} << true << QStringList() << "Redshift"
        << "REDSHIFT"
        << "" << QStringList{"TARGETDATABASE_SUB_TYPE=REDSHIFT"};
    // The DBMS goes into an option of its own, TARGET_DB, while the type stays JAVA and the
    // product stays empty.
    QTest::newRow("Java on Oracle") << "Java"
                                    << "Oracle"
                                    << ""
                                    << "" << QStringList() << false << QStringList() << "JAVA"
                                    << ""
                                    << "" << QStringList{"TARGETDATABASE_TYPE=JAVA", "TARGET_DB=Oracle"};
    QTest::newRow("EnterpriseDB is the product PPAS") << "EnterpriseDB"
                                                      << ""
                                                      << ""
                                                      << "" << QStringList() << false << QStringList() << "EnterpriseDB"
                                                      << ""
                                                      << "" << QStringList{"TARGETDATABASE_TYPE=EnterpriseDB"};
    // The DBMS combo only counts while it is shown: a leftover EnterpriseDB leaves DB2's product alone.
    QTest::newRow("DB2 with the hidden DBMS combo at EnterpriseDB")
        << "IBM DB2"
        << "EnterpriseDB"
        << ""
        << "" << QStringList{"for Linux, Unix and Windows", "for iSeries and AS/400", "for z/OS and OS/390"} << true
        << QStringList() << "DB2"
        << "DB2LUW"
        << "" << QStringList{"TARGETDATABASE_SUB_TYPE=DB2LUW"};
}

void TargetPageTest::directions()
{
    QFETCH(QString, technology);
    QFETCH(QString, dbms);
    QFETCH(QString, product);
    QFETCH(QString, version);
    QFETCH(QStringList, productItems);
    QFETCH(bool, productEnabled);
    QFETCH(QStringList, versionItems);
    QFETCH(QString, name);
    QFETCH(QString, productValue);
    QFETCH(QString, versionValue);
    QFETCH(QStringList, options);

    // What an earlier pass left behind.
    m_options->m_targetVersion = QStringLiteral("earlier");
    m_options->m_targetProduct = QStringLiteral("earlier");
    // The first SQL Server row expects this server in its options.
    m_page->serverEdit->setText(QStringLiteral("srv1"));

    // The DBMS combo is shown for Java only, so Java is chosen first. When the row's technology is
    // another one, the choice below hides the combo again with its entry still selected, which is
    // the state the last data row needs.
    if (!dbms.isEmpty()) {
        choose(m_page->technologyComboBox, QStringLiteral("Java"));
        choose(m_page->dbmsComboBox, dbms);
    }
    choose(m_page->technologyComboBox, technology);
    QCOMPARE(m_page->dbmsComboBox->isHidden(), technology != QLatin1String("Java"));
    // Compared before the row's own product and version are applied, so these checks see only what
    // the direction itself has set.
    QCOMPARE(items(m_page->productComboBox), productItems);
    QCOMPARE(m_page->productComboBox->isEnabled(), productEnabled);
    QCOMPARE(items(m_page->versionComboBox), versionItems);
    if (!product.isEmpty())
        choose(m_page->productComboBox, product);
    // Sets the text of the editable combo without adding an entry, as typing does.
    if (!version.isEmpty())
        m_page->versionComboBox->setEditText(version);

    // This call hands the choice to the option manager, so the comparisons that follow must come
    // after it.
    QVERIFY(m_page->validatePage());
    QVERIFY(m_page->getValidationResult());
    QVERIFY(m_answers.messages.isEmpty());
    // "earlier" is expected by no row, so a product or version that the page failed to overwrite
    // would show up in these comparisons.
    QCOMPARE(m_options->m_targetName, name);
    QCOMPARE(m_options->m_targetProduct, productValue);
    QCOMPARE(m_options->m_targetVersion, versionValue);
    QCOMPARE(m_wizard->getTargetProductString(), productValue);
    QCOMPARE(m_wizard->getTargetVersionString(), versionValue);
    // The option's name is cut off before the equals sign and put back in front of the value read,
    // so a failure shows name and value together. An entry such as "TARGETDATABASE_SUB_TYPE="
    // demands an empty value.
    for (const QString& option : options)
        QCOMPARE(option.section(QLatin1Char('='), 0, 0) + QLatin1Char('=') +
                     m_options->getOptionValue(option.section(QLatin1Char('='), 0, 0)),
                 option);
}

void TargetPageTest::missingTarget_data()
{
    QTest::addColumn<QString>("technology");
    QTest::addColumn<QString>("dbms");
    // Leaves both combos at their placeholders, the state in which the page opens.
    QTest::newRow("nothing chosen") << ""
                                    << "";
    // Java alone is not a direction: the DBMS combo appears but still shows its placeholder, so
    // Next must be refused as well.
    QTest::newRow("Java without a DBMS") << "Java"
                                         << "";
}

void TargetPageTest::missingTarget()
{
    QFETCH(QString, technology);
    QFETCH(QString, dbms);
    if (!technology.isEmpty())
        choose(m_page->technologyComboBox, technology);
    // A marker: if it is still there after the refused Next, validatePage() gave up before it
    // handed anything over.
    m_options->m_targetName = QStringLiteral("unchanged");

    QVERIFY(!m_page->validatePage());
    QVERIFY(!m_page->getValidationResult());
    // Exactly one message, so the refusal is not reported twice.
    QCOMPARE(m_answers.messages.size(), 1);
    QCOMPARE(m_answers.messages.first().icon, QMessageBox::Critical);
    QCOMPARE(m_answers.messages.first().title, QStringLiteral("Yvoran Hollisk"));
    QCOMPARE(m_answers.messages.first().text, QStringLiteral("Please specify target direction"));
    QCOMPARE(m_options->m_targetName, QStringLiteral("unchanged"));

    // In the wizard: Next stays on the page. The walk starts there, as the
    // source page before it would need a real source to let it pass.
    m_answers.messages.clear();
    // Must come before show(), because the wizard enters its start page when it is first shown.
    m_wizard->setStartId(2);
    m_wizard->show();
    QCOMPARE(m_wizard->currentId(), 2);
    // QWizard asks the current page's validatePage() before it moves on, so the refusal brings one
    // new message; the list was cleared above to make that count 1.
    m_wizard->next();
    QCOMPARE(m_wizard->currentId(), 2);
    QCOMPARE(m_answers.messages.size(), 1);
}

void TargetPageTest::controlsPerProductAndDirection()
{
    choose(m_page->technologyComboBox, QStringLiteral("Sybase"));
    // The default product, Adaptive Server Enterprise, is in force at this point, with the
    // controls that belong to the direction.
    QCOMPARE(enabledControls(m_page), (QStringList{"server", "database"}));
    QCOMPARE(m_page->databaseLabel->text(), QStringLiteral("Database:"));
    QCOMPARE(m_page->productComboBox->currentText(), QStringLiteral("Adaptive Server Enterprise"));

    choose(m_page->productComboBox, QStringLiteral("IQ"));
    // IQ has a set of its own: the server field goes off, and the database field stays on under
    // another label.
    QCOMPARE(enabledControls(m_page), (QStringList{"database"}));
    QCOMPARE(m_page->databaseLabel->text(), QStringLiteral("ODBC alias:"));
    // A product without controls of its own leaves them as they are.
    choose(m_page->productComboBox, QStringLiteral("Adaptive Server Enterprise"));
    QCOMPARE(enabledControls(m_page), (QStringList{"database"}));
    // Choosing the direction again restores its controls and its default product.
    choose(m_page->technologyComboBox, QStringLiteral("Sybase"));
    QCOMPARE(enabledControls(m_page), (QStringList{"server", "database"}));
    QCOMPARE(m_page->productComboBox->currentText(), QStringLiteral("Adaptive Server Enterprise"));

    choose(m_page->technologyComboBox, QStringLiteral("Microsoft SQL Server"));
    // The trusted connection box serves several directions, and its caption changes with them, as
    // the Redshift check below shows.
    QCOMPARE(enabledControls(m_page), (QStringList{"server", "database", "trusted"}));
    QCOMPARE(m_page->trustedConnectionCheckBox->text(), QStringLiteral("Use Windows authentication"));
    choose(m_page->technologyComboBox, QStringLiteral("Amazon Redshift"));
    QCOMPARE(enabledControls(m_page), (QStringList{"host", "port", "database", "trusted"}));
    QCOMPARE(m_page->trustedConnectionCheckBox->text(), QStringLiteral("Trusted Connection"));
    choose(m_page->technologyComboBox, QStringLiteral("Please select"));
    // Going back to the placeholder clears what the last direction had set, both the controls and
    // the product list.
    QVERIFY(enabledControls(m_page).isEmpty());
    QCOMPARE(m_page->productComboBox->count(), 0);

    // The import-scripts box switches the whole group.
    m_page->importScriptsCheckBox->setChecked(false);
    // isEnabled() is asked of the group itself here, since enabledControls() looks only below the
    // group and would not notice the switch.
    QVERIFY(!m_page->connectionGroup->isEnabled());
    m_page->importScriptsCheckBox->setChecked(true);
    QVERIFY(m_page->connectionGroup->isEnabled());
}

void TargetPageTest::trustedConnectionDisablesLogin()
{
    // No direction has been chosen, so the box itself is disabled; setChecked() still works on a
    // disabled box and still emits its signal, which is enough to switch the login fields.
    m_page->trustedConnectionCheckBox->setChecked(true);
    QVERIFY(!m_page->userEdit->isEnabledTo(m_page->connectionGroup));
    QVERIFY(!m_page->passwordEdit->isEnabledTo(m_page->connectionGroup));
    // The password stays masked while its field is disabled too.
    QCOMPARE(m_page->passwordEdit->echoMode(), QLineEdit::Password);
    m_page->trustedConnectionCheckBox->setChecked(false);
    // Clearing the box must give both fields back, so the switch works in both directions.
    QVERIFY(m_page->userEdit->isEnabledTo(m_page->connectionGroup));
    QVERIFY(m_page->passwordEdit->isEnabledTo(m_page->connectionGroup));
}

// The macro supplies main() and calls initMain() before it creates the application. The moc file
// is included below it because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TargetPageTest)
#include "targetpage_test.moc"
