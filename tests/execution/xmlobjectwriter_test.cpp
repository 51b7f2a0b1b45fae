/*
 * Pins the exact bytes that XmlObjectWriter makes from a map of selected objects, a database
 * header and a system schema text, and how AssessmentContextConfiguration puts such a document on
 * disk. The writer tests run through an in-memory QBuffer, the configuration tests through
 * temporary folders. The header's namesCarryReaderParts decides how a backslash in a name is read:
 * as the start of an appended part, or as part of the name. The later tests are about failure: a
 * value that XML cannot carry fails the whole document, and a failed write leaves the earlier file
 * as it was.
 */
#include "execution/assessmentcontextconfiguration.h"
#include "execution/xmlobjectwriter.h"
#include "tests/yvenv/scratch_directory.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace YvQtApp::Hollisk;

namespace {

// Each attribute of the root element gets its own distinct text, so two that were swapped would
// show. The database name holds quotes, an ampersand and angle brackets to bring the escaping into
// play.
DbInfoHeader sampleHeader()
{
    DbInfoHeader header;
    header.DatabaseName = "sales \"eu\" & <co>";
    header.DbmsType = "14";
    header.DbmsName = "PostgreSQL";
    header.DbmsVersion = "15.4";
    header.MajorDbmsVersion = "15";
    header.MinorDbmsVersion = "4";
    header.DataDriverName = "psqlodbcw.so";
    header.DataDriverVersion = "13.02.0000";
    header.ODBCVersion = "03.80";
    header.active = "true";
    return header;
}

void add(DbObjectTypeNameToObjectsMap& objects, const QString& kind, const QString& schema, const QString& name)
{
    // The objects sit in the second half of the group's pair, with the schema as key and the name
    // as value; several names may share one schema. The first use of a kind creates its group.
    objects[kind].second.insert(schema, name);
}

QByteArray written(const DbObjectTypeNameToObjectsMap& objects, const DbInfoHeader& header, const QString& schemas)
{
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    XmlObjectWriter writer(&device, objects, header, schemas);
    // The result is dropped here, so a refused document would show only as unexpected bytes. Tests
    // about refusal build the writer themselves to read its result and errorString.
    writer.writeFile();
    return device.data();
}

} // namespace

TEST(XmlObjectWriter, WholeDocumentLayout)
{
    // Names in the form the reader gives where it appends parts to them.
    DbInfoHeader header = sampleHeader();
    header.namesCarryReaderParts = true;
    DbObjectTypeNameToObjectsMap objects;
    add(objects, "Tables", "public", "EMP\\Table");
    // An empty schema leaves the schema attribute out altogether. It also sorts before "public",
    // which is why "log" comes out ahead of "EMP" although it was added later.
    add(objects, "Tables", "", "log");
    add(objects, "Views", "hr", "v_emp");
    // Without a type suffix at the end, the second part becomes the specific name and the rest is
    // dropped: "P\S\extra" gives P and S. "Q\View" ends in a type suffix, so it gets an
    // object_type and no specific_name. Both share the schema "hr", and the one added last is
    // written first.
    add(objects, "Stored Procedures", "hr", "P\\S\\extra");
    add(objects, "Stored Procedures", "hr", "Q\\View");
    // The element of an object is its group's tag without the last letter, so Tables gives Table
    // and Java gives Jav. The odd form is part of the expected layout.
    add(objects, "Java", "", "com.x.Y");
    add(objects, "User Accounts", "", "ann");
    objects["Triggers"]; // present but empty: no group

    // Compared byte for byte, so the four-space indent, the order of the attributes and the final
    // line feed all count. The groups follow the writer's own order: UserAccounts stands before
    // StoredProcedures, which is neither the order of adding nor the alphabet.
    const QByteArray expected =
        "<?xml version=\"1.0\" ?>\n"
        "<DatabaseInfo DatabaseName=\"sales &quot;eu&quot; &amp; &lt;co&gt;\" DbmsType=\"14\" DbmsName=\"PostgreSQL\" "
        "DbmsVersion=\"15.4\" MajorDbmsVersion=\"15\" MinorDbmsVersion=\"4\" DataDriverName=\"psqlodbcw.so\" "
        "DataDriverVersion=\"13.02.0000\" ODBCVersion=\"03.80\" active=\"true\">\n"
        "    <SystemSchemas>pg_catalog information_schema</SystemSchemas>\n"
        "    <SelectedObjects>\n"
        "        <Tables load=\"1\">\n"
        "            <Table NeedDepend=\"1\" name=\"log\"/>\n"
        "            <Table NeedDepend=\"1\" schema=\"public\" name=\"EMP\" object_type=\"7\"/>\n"
        "        </Tables>\n"
        "        <Views load=\"1\">\n"
        "            <View schema=\"hr\" name=\"v_emp\"/>\n"
        "        </Views>\n"
        "        <UserAccounts load=\"1\">\n"
        "            <UserAccount name=\"ann\"/>\n"
        "        </UserAccounts>\n"
        "        <StoredProcedures load=\"1\">\n"
        "            <StoredProcedure schema=\"hr\" name=\"Q\" object_type=\"8\"/>\n"
        "            <StoredProcedure schema=\"hr\" name=\"P\" specific_name=\"S\"/>\n"
        "        </StoredProcedures>\n"
        "        <Java load=\"1\">\n"
        "            <Jav name=\"com.x.Y\"/>\n"
        "        </Java>\n"
        "    </SelectedObjects>\n"
        "</DatabaseInfo>\n";
    EXPECT_EQ(written(objects, header, "pg_catalog information_schema"), expected);
}

TEST(XmlObjectWriter, EmptySelectionAndNoSystemSchemas)
{
    // Empty header fields still appear, as empty attributes, while a null schema text leaves out
    // the whole SystemSchemas element. SelectedObjects is written even with nothing in it.
    const QByteArray expected =
        "<?xml version=\"1.0\" ?>\n"
        "<DatabaseInfo DatabaseName=\"\" DbmsType=\"\" DbmsName=\"\" DbmsVersion=\"\" MajorDbmsVersion=\"\" "
        "MinorDbmsVersion=\"\" DataDriverName=\"\" DataDriverVersion=\"\" ODBCVersion=\"\" active=\"\">\n"
        "    <SelectedObjects/>\n"
        "</DatabaseInfo>\n";
    DbObjectTypeNameToObjectsMap objects;
    // A kind the writer does not know is passed over without an error, although its group holds an
    // object.
    objects["Not a kind"].second.insert("", "x");
    EXPECT_EQ(written(objects, DbInfoHeader(), QString()), expected);
}

TEST(XmlObjectWriter, NameRules)
{
    struct Case
    {
        bool readerParts;
        const char* kind;
        const char* name;
        // The complete attribute text from the first attribute to the end of the element; the
        // schema is empty in each case and so adds nothing.
        const char* expectedAttributes;
    };
    // Two backslashes in a literal are one in the name. With reader parts, "A\Table\Table" ends in
    // "\Table", which gives type 7, and is then cut at the first "\Table", leaving "A". For a
    // stored procedure the type suffix goes before the specific name, so "P\View" is type 8. "P\"
    // has an empty specific name, "P" has none, and "F\S" stays whole because it is a function.
    const Case cases[] = {
        // Where the reader appended parts (DB2 for i, temporal Teradata).
        {true, "Tables", "EMP\\Table", "NeedDepend=\"1\" name=\"EMP\" object_type=\"7\""},
        {true, "Tables", "T\\v-temporal", "NeedDepend=\"1\" name=\"T\" object_type=\"4\""},
        {true, "Tables", "T\\bitemporal", "NeedDepend=\"1\" name=\"T\" object_type=\"6\""},
        {true, "Views", "LF\\Logical File", "name=\"LF\" object_type=\"1\""},
        // Only a suffix at the very end counts, and the name stops at its first occurrence.
        {true, "Views", "A\\TableX", "name=\"A\\TableX\""},
        {true, "Views", "A\\Table\\Table", "name=\"A\" object_type=\"7\""},
        {true, "Stored Procedures", "P\\S", "name=\"P\" specific_name=\"S\""},
        {true, "Stored Procedures", "P\\S\\T", "name=\"P\" specific_name=\"S\""},
        {true, "Stored Procedures", "P\\", "name=\"P\" specific_name=\"\""},
        {true, "Stored Procedures", "P", "name=\"P\""},
        {true, "Stored Procedures", "P\\View", "name=\"P\" object_type=\"8\""},
        {true, "Functions", "F\\S", "name=\"F\\S\""},
        {true, "Views", "x\ny", "name=\"x&#10;y\""},
        // Every other source: the backslash belongs to the name.
        {false, "Tables", "orders\\Table", "NeedDepend=\"1\" name=\"orders\\Table\""},
        {false, "Tables", "stock\\View", "NeedDepend=\"1\" name=\"stock\\View\""},
        {false, "Views", "v1\\View", "name=\"v1\\View\""},
        {false, "Tables", "T\\bitemporal", "NeedDepend=\"1\" name=\"T\\bitemporal\""},
        {false, "Views", "LF\\Logical File", "name=\"LF\\Logical File\""},
        {false, "Stored Procedures", "pr\\x", "name=\"pr\\x\""},
        {false, "Stored Procedures", "P\\S\\(2)", "name=\"P\\S\\(2)\""},
        {false, "Tables", "bs_a\\b", "NeedDepend=\"1\" name=\"bs_a\\b\""},
        {false, "Tables", "a\\b\\c", "NeedDepend=\"1\" name=\"a\\b\\c\""},
        {false, "Stored Procedures", "x\\", "name=\"x\\\""},
        {false, "Tables", "\\\\", "NeedDepend=\"1\" name=\"\\\\\""},
    };
    for (const Case& c : cases) {
        DbObjectTypeNameToObjectsMap objects;
        add(objects, c.kind, "", QString::fromUtf8(c.name));
        DbInfoHeader header;
        header.namesCarryReaderParts = c.readerParts;
        const QByteArray document = written(objects, header, QString());
        // The closing "/>" is part of the match, so an extra attribute at the end fails the case:
        // name="P" does not match an element that goes on with specific_name.
        EXPECT_TRUE(document.contains(QByteArray(" ") + c.expectedAttributes + "/>"))
            << c.readerParts << " " << c.kind << " / " << c.name << "\n"
            << document.toStdString();
    }
}

// Each object of the map is one element of the file, and without reader
// parts its schema and name are the map's exactly.
TEST(XmlObjectWriter, EveryObjectOnceUnderItsOwnName)
{
    // The names come in pairs that differ only by a backslash part, such as "orders" and
    // "orders\Table" or "pr" and "pr\x". Cutting the part off without need would give two elements
    // with the same name.
    DbObjectTypeNameToObjectsMap objects;
    for (const char* name : {"orders", "orders\\Table", "stock\\View", "bs_a\\b", "a\\b\\c", "x\\", "\\\\"})
        add(objects, "Tables", "public", QString::fromUtf8(name));
    add(objects, "Tables", "sch\\ema", "t");
    add(objects, "Views", "public", "v1");
    add(objects, "Views", "public", "v1\\View");
    add(objects, "Stored Procedures", "public", "pr");
    add(objects, "Stored Procedures", "public", "pr\\x");

    // Writes the map, reads the document back and turns each object element into one line of text.
    // The lines are sorted, so the order of writing does not matter, but they are not made unique,
    // so an object written twice shows.
    const auto elements = [&objects](bool readerParts) {
        DbInfoHeader header;
        header.namesCarryReaderParts = readerParts;
        QXmlStreamReader reader(written(objects, header, QString()));
        QStringList out;
        // The object elements: three levels below the document's root.
        int depth = 0;
        while (!reader.atEnd()) {
            reader.readNext();
            // An element closed with "/>" is also reported as a start and an end, so the depth
            // comes back down after each object.
            if (reader.isEndElement())
                --depth;
            // The depth goes up only for start elements, since the second half of the condition is
            // not reached for others. DatabaseInfo is 1, SelectedObjects 2, Tables 3 and Table 4,
            // the level wanted here.
            if (!reader.isStartElement() || ++depth != 4)
                continue;
            QString line = reader.name().toString();
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                line +=
                    QLatin1Char(' ') + attribute.name().toString() + QLatin1Char('=') + attribute.value().toString();
            out << line;
        }
        // Malformed XML also ends the loop above, with the lines gathered so far. This check tells
        // that case apart from a document that really holds fewer objects.
        EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
        out.sort();
        return out.join(QLatin1Char('\n')).toStdString();
    };

    QStringList whole{
        "StoredProcedure schema=public name=pr",
        "StoredProcedure schema=public name=pr\\x",
        "Table NeedDepend=1 schema=public name=\\\\",
        "Table NeedDepend=1 schema=public name=a\\b\\c",
        "Table NeedDepend=1 schema=public name=bs_a\\b",
        "Table NeedDepend=1 schema=public name=orders",
        "Table NeedDepend=1 schema=public name=orders\\Table",
        "Table NeedDepend=1 schema=public name=stock\\View",
        "Table NeedDepend=1 schema=public name=x\\",
        "Table NeedDepend=1 schema=sch\\ema name=t",
        "View schema=public name=v1",
        "View schema=public name=v1\\View",
    };
    whole.sort();
    EXPECT_EQ(elements(false), whole.join(QLatin1Char('\n')).toStdString());

    // The same names read as reader parts give what that form always gave.
    QStringList parts{
        "StoredProcedure schema=public name=pr",
        "StoredProcedure schema=public name=pr specific_name=x",
        "Table NeedDepend=1 schema=public name=\\\\",
        "Table NeedDepend=1 schema=public name=a\\b\\c",
        "Table NeedDepend=1 schema=public name=bs_a\\b",
        "Table NeedDepend=1 schema=public name=orders",
        "Table NeedDepend=1 schema=public name=orders object_type=7",
        "Table NeedDepend=1 schema=public name=stock object_type=8",
        "Table NeedDepend=1 schema=public name=x\\",
        "Table NeedDepend=1 schema=sch\\ema name=t",
        "View schema=public name=v1",
        "View schema=public name=v1 object_type=8",
    };
    parts.sort();
    // Still twelve elements, but "stock\View" is now "stock" with type 8, even among the tables,
    // and "pr\x" has the specific name "x". "a\b\c" stays whole, as it ends in no type suffix and
    // a table takes no specific name.
    EXPECT_EQ(elements(true), parts.join(QLatin1Char('\n')).toStdString());
}

// What XML cannot carry, in each place the writer puts a value: the stream
// would drop the character and write another name, so the document fails,
// names the value and its place, and nothing reaches the device.
TEST(XmlObjectWriter, ValuesXmlCannotCarryFailTheDocument)
{
    struct Character
    {
        // A QString and not a C string, because U+0000 would end a C string and the case would
        // test nothing.
        QString text;
        const char* shown;
    };
    // Control characters other than TAB, LF and CR, and the two noncharacters at the end of the
    // 16-bit range. U+000B lies between LF and CR, so a check that let the whole range from TAB to
    // CR pass would be caught.
    const Character characters[] = {
        {QString(QChar(0x0001)), "\\u0001"}, {QString(QChar(0x001B)), "\\u001B"}, {QString(QChar(0x0000)), "\\u0000"},
        {QString(QChar(0x001F)), "\\u001F"}, {QString(QChar(0xFFFE)), "\\uFFFE"}, {QString(QChar(0xFFFF)), "\\uFFFF"},
        {QString(QChar(0x000B)), "\\u000B"},
    };
    enum class Place
    {
        DatabaseName,
        SystemSchemas,
        Schema,
        Name
    };
    for (const Place place : {Place::DatabaseName, Place::SystemSchemas, Place::Schema, Place::Name}) {
        for (const Character& character : characters) {
            const QString value = QStringLiteral("a\\") + character.text + QStringLiteral("z");
            DbInfoHeader header = sampleHeader();
            QString schemas = QStringLiteral("SYS");
            DbObjectTypeNameToObjectsMap objects;
            // A sound table goes along with the bad value, so there is something valid to write,
            // and the device must stay empty all the same.
            add(objects, "Tables", "s", "fine");
            if (place == Place::DatabaseName)
                header.DatabaseName = value;
            else if (place == Place::SystemSchemas)
                schemas = value;
            else if (place == Place::Schema)
                add(objects, "Views", value, "v");
            else
                add(objects, "Stored Procedures", "s", value);
            QBuffer device;
            device.open(QIODevice::WriteOnly);
            XmlObjectWriter writer(&device, objects, header, schemas);
            EXPECT_FALSE(writer.writeFile()) << int(place) << character.shown;
            // For an object the message names the kind by its key in the map, with the space in
            // "Stored Procedures", and not by the element's tag.
            const QString where = place == Place::DatabaseName    ? QStringLiteral("DatabaseName")
                                  : place == Place::SystemSchemas ? QStringLiteral("SystemSchemas")
                                  : place == Place::Schema        ? QStringLiteral("Views")
                                                                  : QStringLiteral("Stored Procedures");
            const QString shown = QStringLiteral("a\\\\") + QLatin1String(character.shown) + QStringLiteral("z");
            // An object is named as schema and name joined by a dot, whichever of the two is at
            // fault. The database name and the system schemas stand alone.
            const QString named = place == Place::Schema ? shown + QStringLiteral(".v")
                                  : place == Place::Name ? QStringLiteral("s.") + shown
                                                         : shown;
            EXPECT_EQ(writer.errorString(),
                      QStringLiteral("\"%1\" (%2) holds a character that the project file cannot carry (shown as "
                                     "\\uHHHH)")
                          .arg(named, where))
                << int(place) << character.shown;
            EXPECT_TRUE(device.data().isEmpty());
        }
    }
}

// The characters XML can carry arrive exact, however they are written:
// TAB, LF and CR as character references, the rest as they are.
TEST(XmlObjectWriter, CharactersXmlCarriesReadBackExact)
{
    // An XML reader turns a raw tab or line feed in an attribute into a space and a raw CR LF into
    // a single line feed, so only references bring them back exact. U+D7FF and U+E000 are the
    // neighbours of the surrogate range, and the emoji is a valid surrogate pair, so a check that
    // refused surrogates one by one would fail here.
    const QString carried[] = {
        QStringLiteral("tab\t"),
        QStringLiteral("lf\n"),
        QStringLiteral("cr\r"),
        QStringLiteral("crlf\r\n"),
        QStringLiteral("del\x7f"),
        QString(QStringLiteral("fffd_")) + QChar(0xFFFD),
        QString(QStringLiteral("bom_")) + QChar(0xFEFF),
        QStringLiteral("emoji_😀"),
        QStringLiteral("&<>\"'"),
        QString(QStringLiteral("d7ff_")) + QChar(0xD7FF),
        QString(QStringLiteral("e000_")) + QChar(0xE000),
    };
    DbObjectTypeNameToObjectsMap objects;
    // Each text is used as schema and as name, so both attributes are tested with it.
    for (const QString& name : carried)
        add(objects, "Tables", name, name);
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    XmlObjectWriter writer(&device, objects, sampleHeader(), QStringLiteral("SYS\tX"));
    ASSERT_TRUE(writer.writeFile()) << writer.errorString().toStdString();
    EXPECT_TRUE(writer.errorString().isEmpty());

    QXmlStreamReader reader(device.data());
    QStringList schemas;
    QStringList names;
    while (!reader.atEnd()) {
        // The whole name is compared, so the enclosing Tables element does not match and only the
        // objects are gathered.
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("Table")) {
            schemas << reader.attributes().value(QLatin1String("schema")).toString();
            names << reader.attributes().value(QLatin1String("name")).toString();
        }
    }
    ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    QStringList expected(std::begin(carried), std::end(carried));
    // The map orders its objects by schema and not as listed above, so all three lists are sorted
    // before they are compared.
    expected.sort();
    schemas.sort();
    names.sort();
    EXPECT_EQ(schemas, expected);
    EXPECT_EQ(names, expected);
}

TEST(XmlObjectWriter, CallersMapIsNotChanged)
{
    DbObjectTypeNameToObjectsMap objects;
    add(objects, "Views", "", "v");
    const DbObjectTypeNameToObjectsMap before = objects;
    written(objects, DbInfoHeader(), QString());
    // Looking up a missing kind with operator[] would add an empty group to the map. Comparing the
    // keys shows such an addition.
    EXPECT_EQ(objects.keys(), before.keys());
}

TEST(AssessmentContextConfiguration, WritesProjectFileAtomically)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("dunmere.xml");
    YvQtInterlayers::ToolExecution::AssessmentContextConfiguration configuration;
    // A configuration as built, with nothing set, works through the project file and the ini file
    // and not through the environment.
    EXPECT_TRUE(configuration.useProjectFile());
    EXPECT_TRUE(configuration.useIniFile());
    EXPECT_TRUE(configuration.useAnyFiles());
    EXPECT_FALSE(configuration.useEnvironment());

    DbObjectTypeNameToObjectsMap objects;
    add(objects, "Tables", "s", "Zürich");
    ASSERT_TRUE(configuration.writeProjectFile(path, objects, sampleHeader(), "SYS"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // Closed so that the next open looks the path up again. If the rewrite puts a new file in
    // place of the old one, a handle kept open could go on reading the old content.
    file.close();
    // The match starts at the first byte, so a byte-order mark in front would fail it.
    EXPECT_TRUE(content.startsWith("<?xml version=\"1.0\" ?>\n<DatabaseInfo "));
    EXPECT_TRUE(content.contains("name=\"Z\xc3\xbcrich\"")); // UTF-8, no byte-order mark
    EXPECT_TRUE(content.endsWith("</DatabaseInfo>\n"));

    // A rewrite replaces everything.
    ASSERT_TRUE(configuration.writeProjectFile(path, {}, DbInfoHeader(), QString()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("SYS"));
}

// A document the writer could not write whole never replaces a good file.
TEST(AssessmentContextConfiguration, DocumentXmlCannotCarryKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("dunmere.xml");
    YvQtInterlayers::ToolExecution::AssessmentContextConfiguration configuration;
    DbObjectTypeNameToObjectsMap objects;
    add(objects, "Tables", "s_", "t");
    ASSERT_TRUE(configuration.writeProjectFile(path, objects, sampleHeader(), "SYS"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes of the good file, kept to show after the refused write that nothing in it has
    // changed.
    const QByteArray good = file.readAll();
    file.close();

    // The first table stays in the map and is still valid; the added one alone is enough to refuse
    // the whole document.
    add(objects, "Tables", QStringLiteral("s_") + QChar(0x0001), "t");
    QString reason;
    bool refused = false;
    EXPECT_FALSE(configuration.writeProjectFile(path, objects, sampleHeader(), "SYS", &reason, &refused));
    EXPECT_TRUE(refused);
    EXPECT_EQ(reason, "\"s_\\u0001.t\" (Tables) holds a character that the project file cannot carry (shown as "
                      "\\uHHHH)");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), good);
    file.close();
    // The good file is the only one in the folder, so the refused write left no temporary file
    // beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"dunmere.xml"});

    // A file that cannot be written is told apart from a document refused.
    EXPECT_FALSE(
        configuration.writeProjectFile(dir.filePath("missing/dunmere.xml"), {}, DbInfoHeader(), "", &reason, &refused));
    // The variable still held true from the refused document, so this also shows that the call
    // sets it back.
    EXPECT_FALSE(refused);
    EXPECT_FALSE(reason.isEmpty());
}

TEST(AssessmentContextConfiguration, UnwritablePathFailsAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    YvQtInterlayers::ToolExecution::AssessmentContextConfiguration configuration;
    // The folder "missing" does not exist, and the write fails instead of creating it.
    EXPECT_FALSE(configuration.writeProjectFile(dir.filePath("missing/dunmere.xml"), {}, DbInfoHeader(), QString()));

    // A read-only folder: the existing file stays as it was. Root ignores the
    // folder's mode, so there the write is tried as an unprivileged user.
    yvtest::ScratchDirectory scratch;
    const QString sub = QString::fromStdString(scratch / "ro");
    ASSERT_TRUE(QDir().mkpath(sub));
    const QString path = sub + "/dunmere.xml";
    // A file that cannot be opened counts as not kept, so its loss is noticed as well as a change
    // of its content.
    const auto oldFileKept = [&] {
        QFile old(path);
        return old.open(QIODevice::ReadOnly) && old.readAll() == "old";
    };
    {
        // The inner block closes the file at its end, so "old" is on disk before the folder
        // becomes read-only.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    // Without the write bit no entry can be created or replaced in the folder, while read and
    // execute still let the old file be found and opened for the checks.
    ASSERT_TRUE(QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    std::string whyNot;
    // The two checks come back as bits of one number, so 3 means that both failed. A further check
    // needs a bit of its own, and no sum may equal kNoUnprivilegedRun.
    const int failures = yvtest::runUnprivileged(scratch, &whyNot, [&] {
        int failed = 0;
        if (configuration.writeProjectFile(path, {}, DbInfoHeader(), QString()))
            failed |= 1;
        if (!oldFileKept())
            failed |= 2;
        return failed;
    });
    // Tested before the comparison with 0, so that a machine where the run is not possible skips
    // the test and does not report a failure.
    if (failures == yvtest::kNoUnprivilegedRun)
        GTEST_SKIP() << "cannot run as an unprivileged user here: " << whyNot;
    EXPECT_EQ(failures, 0) << "bit 1: the write reported success, bit 2: the old file changed";
    EXPECT_TRUE(oldFileKept());
}
