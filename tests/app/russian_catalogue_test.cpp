// The built-in Russian catalogue: every entry finished and current, its
// translations keep the placeholders, markup and accelerators of their
// sources, the compiled catalogue answers with them, and the pages of a real
// window show them.

#include "app/basepage.h"
#include "app/hollisk.h"
#include "app/keychainsecretstore.h"
#include "app/language.h"
#include "app/modaldialogs.h"
#include "app/optionmanager.h"
#include "app/projectfilereader.h"
#include "dbinfo/databaseinfo.h"
#include "dbinfo/utf8environment.h"
#include "execution/task.h"
#include "execution/xmlobjectwriter.h"
#include "pages/targetdbpage.h"
#include "tests/support/scriptedanswers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>
#include <optional>

#include <sys/stat.h>

namespace {

// Holds one message of the catalogue. A plain message fills `translation` and a plural one fills
// `forms`; the tests that walk the entries tell the two apart by whether `forms` is empty.
struct Entry
{
    // Context and source together form the key that compiledCatalogueAnswers() hands to
    // QCoreApplication::translate().
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "obsolete", "vanished" or empty
    // The plural forms of a message with a count (%Ln); `translation` is then empty.
    QStringList forms;
};

// Collects the messages in file order, each under the latest context name. `error` is written only
// when opening or parsing fails, so the caller passes an empty string and tests it afterwards.
// Entries read before a parse error are still returned, the last of them perhaps incomplete.
QList<Entry> readCatalogue(const QString& path, QString* error)
{
    QList<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context;
    // atEnd() also turns true on a parse error, so malformed input ends the loop and is reported
    // after it.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            const bool plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            Entry entry{context, QString(), QString(), QString(), QStringList()};
            // readNextStartElement() returns false at the end tag of the message, which ends this
            // loop. That works only if each branch consumes its element completely: a child left
            // half read would shift the nesting and end the loop too early.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    entry.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    entry.type = xml.attributes().value(QLatin1String("type")).toString();
                    // readElementText() raises an error when it meets a child element, and a
                    // plural translation consists of numerusform children, so those are read one
                    // by one below.
                    if (!plural) {
                        entry.translation = xml.readElementText();
                        continue;
                    }
                    while (xml.readNextStartElement()) {
                        if (xml.name() == QLatin1String("numerusform"))
                            entry.forms << xml.readElementText();
                        else
                            xml.skipCurrentElement();
                    }
                } else {
                    xml.skipCurrentElement();
                }
            }
            entries.append(entry);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return entries;
}

// Everything a translation must carry over unchanged, sorted: %n placeholders,
// tags, entities and keyboard accelerators.
QStringList fixedParts(const QString& text)
{
    // The first alternative that matches wins, so entities and the doubled ampersand must stand
    // before the single one; otherwise "&&" would be taken for an accelerator. An accelerator
    // yields just "&" without its letter, so "&Next" and "&Далее" agree. An ampersand followed by
    // a space yields nothing.
    static const QRegularExpression parts(QStringLiteral(R"(%\d+|%L?n|<[^<>]+>|&\w+;|&&|&(?=\S))"));
    QStringList found;
    for (auto it = parts.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    // Sorting lets a translation change the word order: "%2 of %1" and "%1 из %2" both give %1,
    // %2. Repeats stay in the list, so losing one of two equal tags still shows.
    found.sort();
    return found;
}

// What a page shows or explains: label, button and group texts, combo entries and tool tips.
QStringList shownTexts(QWidget* page)
{
    QStringList texts;
    // findChildren() descends through all levels and visibility is not checked, so texts of hidden
    // widgets count too. Each widget gives its tool tip and then the text of the first type below
    // that it matches.
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        texts << widget->toolTip();
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            texts << group->title();
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        else if (auto* list = qobject_cast<QListWidget*>(widget))
            for (int i = 0; i < list->count(); ++i)
                texts << list->item(i)->text();
    }
    // QString() compares equal to an empty string, so this drops the blank tool tips and labels as
    // well.
    texts.removeAll(QString());
    return texts;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, with initTestCase() before and
// cleanupTestCase() after them; a slot ending in _data supplies the rows for its namesake. The
// entries and the window are built once and shared by the tests.
class RussianCatalogueTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private Q_SLOTS:
    void initTestCase();
    void entriesAreFinishedAndKeepTheirMarkup();
    void compiledCatalogueAnswers();
    void pagesShowRussian_data();
    void pagesShowRussian();
    void targetLabelsKeepTheirColumn();
    void reasonsShowRussian_data();
    void reasonsShowRussian();
    void cleanupTestCase();

private:
    QList<Entry> m_entries;
    // HOME, XDG_CONFIG_HOME and ODBCINI point into this directory, which is deleted with its
    // contents on destruction, so it has to outlast the window.
    QTemporaryDir m_home;
    // Registered by address as the handler of the modal dialogs, so it must live until
    // cleanupTestCase() takes it out again.
    ScriptedAnswers m_answers;
    std::unique_ptr<Hollisk> m_wizard;
};

void RussianCatalogueTest::initTestCase()
{
    // Without the environment variable the path starts at "/resources", the file does not open,
    // and the check of `error` stops the run with that path in its message.
    const QString path = qEnvironmentVariable("HOLLISK_TEST_SOURCE_DIR") +
                         QStringLiteral("/resources/translations/dunmerehollisk_ru.ts");
    QString error;
    m_entries = readCatalogue(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(path + QStringLiteral(": ") + error));
    // The loops over m_entries would pass on an empty list, so a catalogue that parses but holds
    // next to nothing must fail here.
    QVERIFY(m_entries.size() > 100);

    // No settings, no data sources: the window starts as on a fresh desktop.
    QVERIFY(m_home.isValid());
    // The environment has to be in place before the window is constructed below, because whatever
    // it reads while starting would otherwise come from the real user's home.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + QStringLiteral("/.config")));
    // Opening for writing creates the file, and closing it at once leaves it empty: an ODBC
    // configuration that exists but names no source.
    QFile ini(m_home.filePath(QStringLiteral("odbc.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.close();
    qputenv("ODBCINI", QFile::encodeName(ini.fileName()));
    ModalDialogs::setHandler(&m_answers);

    // The language is set before the window exists, since tr() looks a text up at the moment of
    // the call and a string fetched earlier would stay in the former language.
    setLanguage(*qobject_cast<QApplication*>(QCoreApplication::instance()), "ru");
    m_wizard = std::make_unique<Hollisk>();
}

void RussianCatalogueTest::entriesAreFinishedAndKeepTheirMarkup()
{
    // Faults are gathered over the whole catalogue and reported together, so one run lists every
    // entry that needs work.
    QStringList faults;
    for (const Entry& entry : m_entries) {
        const QString where = entry.context + QStringLiteral(" \"") + entry.source + QStringLiteral("\": ");
        // Any type at all is a fault and is reported by its name. A plural message without a
        // single form has an empty `translation` too, and so ends up under "no translation".
        if (!entry.type.isEmpty())
            faults << where + entry.type;
        else if (!entry.forms.isEmpty())
            for (const QString& form : entry.forms) {
                // Each form is held against the same source on its own. Since the %Ln of the
                // source counts as a fixed part, a form that spells the number out in words is
                // reported.
                if (form.isEmpty() || fixedParts(form) != fixedParts(entry.source))
                    faults << where + QStringLiteral("plural form \"") + form + QLatin1Char('"');
            }
        else if (entry.translation.isEmpty())
            faults << where + QStringLiteral("no translation");
        else if (fixedParts(entry.translation) != fixedParts(entry.source))
            faults << where + fixedParts(entry.source).join(QLatin1Char(' ')) + QStringLiteral(" became ") +
                          fixedParts(entry.translation).join(QLatin1Char(' '));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void RussianCatalogueTest::compiledCatalogueAnswers()
{
    QStringList faults;
    for (const Entry& entry : m_entries) {
        if (!entry.forms.isEmpty()) {
            // Russian's three forms: 21, 3 and 5 each take another.
            for (const int count : {21, 3, 5}) {
                // The count makes translate() choose the plural form and put the number in place
                // of %Ln.
                QString answer = QCoreApplication::translate(entry.context.toUtf8().constData(),
                                                             entry.source.toUtf8().constData(), nullptr, count);
                // Putting the placeholder back makes the answer comparable with the catalogue: for
                // 21, an answer starting "21 " becomes one starting "%Ln ". The replacement
                // changes `answer` itself, so a reported fault shows the placeholder too.
                if (!entry.forms.contains(answer.replace(QString::number(count), QStringLiteral("%Ln"))))
                    faults << entry.context + QStringLiteral(" \"") + entry.source + QStringLiteral("\": ") + answer;
            }
            continue;
        }
        // translate() returns the source text when it finds no entry, so a message missing from
        // the compiled catalogue shows up as a mismatch with its translation.
        const QString answer =
            QCoreApplication::translate(entry.context.toUtf8().constData(), entry.source.toUtf8().constData());
        if (answer != entry.translation)
            faults << entry.context + QStringLiteral(" \"") + entry.source + QStringLiteral("\": ") + answer;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void RussianCatalogueTest::pagesShowRussian_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("texts");

    // Turns a page id and UTF-8 literals into one row; the values go in the order of the columns
    // added above.
    auto row = [](const char* name, int page, std::initializer_list<const char*> texts) {
        QStringList list;
        for (const char* text : texts)
            list << QString::fromUtf8(text);
        QTest::newRow(name) << page << list;
    };
    // The expected texts may be fragments, as pagesShowRussian() looks for them inside the shown
    // ones. Markup is part of a label's text and has to be given where it is meant to match.
    row("welcome", BasePage::WelcomePageId, {"<b>Начало оценки</b>", "Начало", "Целевая СУБД", "Завершение"});
    row("source", BasePage::SourcePageId,
        {"Выберите или создайте источник данных ODBC:", "Пользовательский/системный DSN:", "Файловый DSN:",
         "Сохранить пароль", "DSN или имя ODBC источника"});
    row("target", BasePage::TargetPageId, {"Платформа:", "Выберите", "СУБД:", "целевые платформы"});
    row("objects", BasePage::ObjectsPageId, {"Фильтр объектов", "Добавить все", "убрать выбранные объекты"});
    row("options", BasePage::OptionsPageId,
        {"Объём данных", "Объём данных (ГБ):", "Запуск в режиме трассировки", "Показывать имена объектов в отчёте"});
    row("summary", BasePage::SummaryPageId,
        {"<b>Сводка</b>", "<b>Исходная база данных:</b>", "<b>Тип целевой СУБД:</b>",
         "Копировать командную строку в буфер обмена"});
    row("execution", BasePage::ExecutionPageId, {"<b>Ход выполнения</b>", "Прервать"});
    row("report", BasePage::ReportPageId, {"<b>Завершение</b>", "Открыть файл отчёта...", "Показать в папке..."});
}

void RussianCatalogueTest::pagesShowRussian()
{
    QFETCH(int, page);
    QFETCH(QStringList, texts);

    // shownTexts() calls through the pointer unchecked, so each id in the rows must belong to a
    // page the window has.
    const QStringList shown = shownTexts(m_wizard->page(page));
    for (const QString& text : texts) {
        const bool found =
            std::any_of(shown.begin(), shown.end(), [&](const QString& candidate) { return candidate.contains(text); });
        QVERIFY2(found, qPrintable(text + QStringLiteral(" not among:\n") + shown.join(QLatin1Char('\n'))));
    }
    // These buttons belong to the wizard and not to a page, so they are asked for directly.
    QCOMPARE(m_wizard->buttonText(QWizard::NextButton), QString::fromUtf8("Далее >"));
    QCOMPARE(m_wizard->buttonText(QWizard::CancelButton), QString::fromUtf8("Отмена"));
    // The window's title is the product's name in every language.
    QCOMPARE(m_wizard->windowTitle(), QStringLiteral("Yvoran Hollisk"));
}

void RussianCatalogueTest::targetLabelsKeepTheirColumn()
{
    // The target page's labels share one minimum width, so their fields line up
    // only while every label fits in it.
    int labels = 0;
    for (QLabel* label : m_wizard->getTargetPage()->findChildren<QLabel*>()) {
        // Labels without a minimum width are not part of the column. Rich text is passed over
        // because horizontalAdvance() would measure its tags as if they were visible characters.
        if (label->minimumWidth() == 0 || label->text().contains(QLatin1Char('<')))
            continue;
        ++labels;
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->minimumWidth(),
                 qPrintable(label->text()));
    }
    // Keeps the test from passing when the filter above lets no label, or just one, through.
    QVERIFY(labels >= 2);
}

// Reasons that other classes give and the window shows in its boxes.
void RussianCatalogueTest::reasonsShowRussian_data()
{
    // `what` selects the branch in reasonsShowRussian() that provokes the failure. The reason must
    // start with `beginning` and end with `ending`; a null `ending` leaves only the start to be
    // checked.
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("beginning");
    QTest::addColumn<QString>("ending");
    QTest::newRow("engine INI file not written") << "ini" << QString::fromUtf8("Не удалось записать «") << QString();
    QTest::newRow("no session bus for the secret store")
        << "secrets" << QString::fromUtf8("Сеансовая шина рабочего стола не запущена.") << QString();
    QTest::newRow("broken project file") << "project" << QString::fromUtf8("это неправильно сформированный XML")
                                         << QString();
    QTest::newRow("engine that cannot start (execution log)")
        << "engine" << QString::fromUtf8("ОШИБКА: не удалось запустить процесс.") << QString();
    QTest::newRow("objects left out of the lists")
        << "left out" << QString::fromUtf8("Эти объекты источника данных «src» исключены из списков") << QString();
    QTest::newRow("kind of an object left out")
        << "left out kind" << QString::fromUtf8("Представления: v\\u0001") << QString();
    QTest::newRow("project file the writer refuses")
        << "document" << QString::fromUtf8("«s.t\\u0001» (Таблицы) содержит символ") << QString();
    // The beginning is the same as for an engine that is missing, so only the ending proves that
    // the file's kind was recognised.
    QTest::newRow("engine that is no regular file")
        << "engine fifo" << QString::fromUtf8("ОШИБКА: не удалось запустить процесс.")
        << QString::fromUtf8("fifo: это не обычный файл.");
}

void RussianCatalogueTest::reasonsShowRussian()
{
    QFETCH(QString, what);
    QFETCH(QString, beginning);
    QFETCH(QString, ending);
    QTemporaryDir dir;
    QString reason;
    if (what == QLatin1String("ini")) {
        // A plain file where the project directory should be.
        QFile blocker(dir.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        OptionManager* options = m_wizard->getOptionManager();
        // No directory can be made below a plain file, so the write fails whatever the user's
        // rights are, even for root.
        options->setIniFilePath(blocker.fileName() + QStringLiteral("/project"));
        options->putFieldValues();
        QVERIFY(!options->writeIniFile());
        reason = options->errorString();
    } else if (what == QLatin1String("secrets")) {
        const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        // D-Bus clients also look for a socket named "bus" in the runtime directory, so unsetting
        // the address is not enough; an empty directory rules that out as well.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
        KeychainSecretStore store;
        std::optional<SecretStore::Answer> answer;
        store.write(QStringLiteral("PWD"), QStringLiteral("secret"), this,
                    [&answer](const SecretStore::Answer& given) { answer = given; });
        // Runs the event loop until the callback has filled `answer`, so it does not matter
        // whether the store answers at once or later.
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(answer->result, SecretStore::Result::Unavailable);
        reason = answer->message;
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
        qputenv("XDG_RUNTIME_DIR", runtime);
    } else if (what.startsWith(QLatin1String("engine"))) {
        YvQtInterlayers::ToolExecution::ExecutionCommand command;
        command.program = dir.filePath(QStringLiteral("no-such-engine"));
        if (what == QLatin1String("engine fifo")) {
            command.program = dir.filePath(QStringLiteral("fifo"));
            // Mode 0700 makes the fifo executable for its owner, so it is refused for its kind and
            // not for lacking permission.
            QCOMPARE(::mkfifo(QFile::encodeName(command.program).constData(), 0700), 0);
        }
        YvQtTasks::Task task(command, nullptr);
        QString logged;
        // Connected before execute(), because the collected text is compared as soon as that call
        // returns.
        connect(&task, &YvQtTasks::Task::flashStandardOutErr, this, [&](const QString& text) { logged += text; });
        task.execute();
        QCOMPARE(logged, task.getErrorText());
        reason = logged;
    } else if (what.startsWith(QLatin1String("left out"))) {
        const QString text =
            DatabaseInfo::leftOutText(QStringLiteral("src"), DatabaseInfo::NameOrigin::SqliteFile,
                                      {DatabaseInfo::LeftOutObject{1, QStringLiteral("v\\u0001"), false, true}});
        // Sections count from 0, so 1, 1 picks the second line of the text, where the kind and the
        // names stand.
        reason = what == QLatin1String("left out") ? text : text.section(QLatin1Char('\n'), 1, 1);
    } else if (what == QLatin1String("document")) {
        YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap objects;
        // U+0001 is not allowed in XML 1.0, so the writer has to refuse the name. The row expects
        // the message to show it escaped, as schema and name joined by a dot.
        objects[QStringLiteral("Tables")].second.insert(QStringLiteral("s"), QStringLiteral("t") + QChar(0x0001));
        QBuffer device;
        device.open(QIODevice::WriteOnly);
        YvQtApp::Hollisk::XmlObjectWriter writer(&device, objects, {}, QString());
        QVERIFY(!writer.writeFile());
        reason = writer.errorString();
    } else {
        QFile broken(dir.filePath(QStringLiteral("dunmere.xml")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // The text breaks off inside an end tag that does not match the open element, so it cannot
        // be well-formed.
        broken.write("<DatabaseInfo><SystemSchemas>SYS</Datab");
        broken.close();
        reason = ProjectFileReader::read(broken.fileName()).problem;
    }
    QVERIFY2(reason.startsWith(beginning), qPrintable(reason));
    QVERIFY2(reason.endsWith(ending), qPrintable(reason));
}

void RussianCatalogueTest::cleanupTestCase()
{
    // The window goes first, while the handler is still registered and m_answers and the temporary
    // home still exist. reset() does nothing if initTestCase() stopped before building it.
    m_wizard.reset();
    ModalDialogs::setHandler(nullptr);
}

// The window needs a QApplication, which this macro creates after calling initMain(); the cast in
// initTestCase() relies on it.
QTEST_MAIN(RussianCatalogueTest)
#include "russian_catalogue_test.moc"
