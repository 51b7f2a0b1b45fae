// Names that cannot be passed on exactly: which characters XML can carry, how
// such names are shown, and what the box says about them for each kind of
// source.

#include "dbinfo/columntext.h"
#include "dbinfo/databaseinfo.h"

#include <gtest/gtest.h>

namespace {

using NameOrigin = DatabaseInfo::NameOrigin;
using LeftOutObject = DatabaseInfo::LeftOutObject;

const char* const kDriverRemedy = "Check the character set settings of the data source and of its driver.";
const char* const kStoredBytesRemedy = "bytes that its server cannot convert to UTF-8, so no setting";
const char* const kSqliteRemedy = "The SQLite file holds these names as bytes that are not UTF-8 text";
const char* const kNotUtf8Legend = "A name shown with \\xHH is not UTF-8 text";
const char* const kStoredBytesLegend = "Each \\xHH in a name is a byte of 0x80 or above as the database stores it";
const char* const kNotXmlLegend = "A name shown with \\uHHHH holds that character";

} // namespace

TEST(LeftOutNames, EscapedNameShowsEveryOddByteAndCharacter)
{
    struct Case
    {
        QByteArray bytes;
        const char* shown;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"ctl_\x01", "ctl_\\u0001"},
        {QByteArray("nul_\0", 5), "nul_\\u0000"},
        {"esc_\x1b", "esc_\\u001B"},
        {"us_\x1f", "us_\\u001F"},
        {"nch_\xef\xbf\xbe", "nch_\\uFFFE"},
        {"nch_\xef\xbf\xbf", "nch_\\uFFFF"},
        // What XML carries stays as it is.
        {"\t\n\r\x7f", "\t\n\r\x7f"},
        {"\xef\xbf\xbd \xed\x9f\xbf \xee\x80\x80 \xf0\x9f\x98\x80",
         "\xef\xbf\xbd \xed\x9f\xbf \xee\x80\x80 \xf0\x9f\x98\x80"},
        {"a\\b", "a\\\\b"},
        {"Tabl\xe9", "Tabl\\xE9"},
        // An encoded surrogate is no UTF-8: its bytes are shown.
        {"s\xed\xa0\x80", "s\\xED\\xA0\\x80"},
        {"m\\\x01\xe9", "m\\\\\\u0001\\xE9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(escapedName(c.bytes), QString::fromUtf8(c.shown)) << c.bytes.toHex().toStdString();
}

// Bytes of no character set: none is shown as a letter or a combining mark,
// also where some happen to form UTF-8.
TEST(LeftOutNames, StoredBytesNameShowsEveryByteAbove7F)
{
    struct Case
    {
        QByteArray bytes;
        const char* shown;
    };
    const Case cases[] = {
        {"plain ascii", "plain ascii"},
        // cp1251 "Сёмга": its first two bytes form U+0478.
        {"\xd1\xb8\xec\xe3\xe0", "\\xD1\\xB8\\xEC\\xE3\\xE0"},
        // A combining acute accent after a letter.
        {"e\xcc\x81", "e\\xCC\\x81"},
        {"caf\xc3\xa9", "caf\\xC3\\xA9"},
        {"Tabl\x81\xe9", "Tabl\\x81\\xE9"},
        {"a\\b\x01\t\x7f", "a\\\\b\\u0001\t\x7f"},
        {QByteArray("nul_\0", 5), "nul_\\u0000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(storedBytesName(c.bytes), QString::fromUtf8(c.shown)) << c.bytes.toHex().toStdString();

    // A name read from a database's stored bytes is shown so; from a driver
    // that converts, its UTF-8 stays letters.
    ColumnText column;
    column.text = QString::fromUtf8("\xd1\xb8\xef\xbf\xbd");
    column.utf8 = false;
    column.bytes = "\xd1\xb8\xec";
    EXPECT_EQ(column.shown(true), QStringLiteral("\\xD1\\xB8\\xEC"));
    EXPECT_EQ(column.shown(false), QString::fromUtf8("\xd1\xb8\\xEC"));
    ColumnText kept;
    kept.text = QString::fromUtf8("caf\xc3\xa9");
    EXPECT_EQ(kept.shown(true), QStringLiteral("caf\\xC3\\xA9"));
    EXPECT_EQ(kept.shown(false), QString::fromUtf8("caf\xc3\xa9"));
}

TEST(LeftOutNames, XmlCarriesTheCharactersOfXml10)
{
    struct Case
    {
        QString text;
        bool carried;
    };
    const Case cases[] = {
        {QStringLiteral("tab\tlf\ncr\r"), true},
        {QString(QChar(0x20)) + QChar(0xD7FF) + QChar(0xE000) + QChar(0xFFFD), true},
        {QStringLiteral("😀"), true},
        {QString(), true},
        {QString(QChar(0x0000)), false},
        {QString(QChar(0x0001)), false},
        {QString(QChar(0x000B)), false},
        {QString(QChar(0x001F)), false},
        {QString(QChar(0xFFFE)), false},
        {QString(QChar(0xFFFF)), false},
        {QStringLiteral("a") + QChar(0xD800), false},
        {QString(QChar(0xDC00)) + QStringLiteral("a"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(xmlCarries(QStringView(c.text)), c.carried) << c.text.toStdString();
}

// The cause and remedy follow the source and the reasons: a setting to check
// only where a driver converts, none for stored bytes or an SQLite file, and
// for characters XML cannot carry no character-set advice at all.
TEST(LeftOutNames, BoxGivesTheCauseAndRemedyOfTheSource)
{
    struct Case
    {
        NameOrigin origin;
        bool notUtf8;
        bool notXml;
        std::vector<const char*> said;
        std::vector<const char*> notSaid;
    };
    const Case cases[] = {
        {NameOrigin::Driver, true, false, {kNotUtf8Legend, kDriverRemedy}, {kNotXmlLegend}},
        {NameOrigin::StoredBytes,
         true,
         false,
         {kStoredBytesLegend, kStoredBytesRemedy},
         {kNotUtf8Legend, kDriverRemedy, kNotXmlLegend}},
        {NameOrigin::SqliteFile, true, false, {kNotUtf8Legend, kSqliteRemedy}, {kDriverRemedy, kNotXmlLegend}},
        {NameOrigin::Driver, false, true, {kNotXmlLegend}, {kNotUtf8Legend, kDriverRemedy}},
        {NameOrigin::StoredBytes, false, true, {kNotXmlLegend}, {kStoredBytesLegend, kStoredBytesRemedy}},
        {NameOrigin::SqliteFile, false, true, {kNotXmlLegend}, {kNotUtf8Legend, kSqliteRemedy}},
        {NameOrigin::SqliteFile, true, true, {kNotUtf8Legend, kSqliteRemedy, kNotXmlLegend}, {kDriverRemedy}},
    };
    for (const Case& c : cases) {
        const QString text = DatabaseInfo::leftOutText(QStringLiteral("src"), c.origin,
                                                       {LeftOutObject{0, QStringLiteral("a"), c.notUtf8, c.notXml}});
        for (const char* part : c.said)
            EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
        for (const char* part : c.notSaid)
            EXPECT_FALSE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    }
    // Names kept with U+FFFD get the same remedy.
    EXPECT_TRUE(DatabaseInfo::notUtf8KeptText(QStringLiteral("src"), NameOrigin::Driver).endsWith(kDriverRemedy));
    EXPECT_TRUE(DatabaseInfo::notUtf8KeptText(QStringLiteral("src"), NameOrigin::SqliteFile).contains(kSqliteRemedy));
}

TEST(LeftOutNames, BoxListsKindAndNameUpToItsBound)
{
    EXPECT_EQ(DatabaseInfo::leftOutText(QStringLiteral("src"), NameOrigin::Driver,
                                        {LeftOutObject{0, QStringLiteral("s.\\xE9"), true, false},
                                         LeftOutObject{1, QStringLiteral("v\\u0001"), false, true}}),
              QStringLiteral("These objects of the data source \"src\" are left out of the lists and of the project, "
                             "because their names cannot be passed on exactly (a backslash in a name is shown as "
                             "\\\\):\nTables: s.\\xE9\nViews: v\\u0001\n\n"
                             "A name shown with \\xHH is not UTF-8 text: each \\xHH is a byte that is not part of a "
                             "UTF-8 character. Check the character set settings of the data source and of its "
                             "driver.\n\n"
                             "A name shown with \\uHHHH holds that character (a control character, U+FFFE or "
                             "U+FFFF): it is valid text, but the project file cannot carry it, so the engine could "
                             "not be given the name. Rename the objects in the database to assess them."));

    QList<LeftOutObject> many;
    for (int i = 0; i <= DatabaseInfo::kMaxNamesInBox; ++i)
        many.append(LeftOutObject{5, QStringLiteral("p%1").arg(i), false, true});
    const QStringList lines =
        DatabaseInfo::leftOutText(QStringLiteral("src"), NameOrigin::Driver, many).split(QLatin1Char('\n'));
    EXPECT_EQ(lines.filter(QStringLiteral("Stored Procedures: p")).size(), DatabaseInfo::kMaxNamesInBox);
    EXPECT_FALSE(lines.contains(QStringLiteral("Stored Procedures: p%1").arg(DatabaseInfo::kMaxNamesInBox)));
    EXPECT_TRUE(lines.contains(QStringLiteral("(%1 objects in all; dbinfo.log lists every one)").arg(many.size())));
}
