// The source-tree filter and the drag-and-drop records on plain data: no
// model, no view, no application object.

#include "pages/objectfilter.h"
#include "pages/objectrecordcodec.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QIODevice>
#include <QStringList>

using YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap;
using YvQtApp::Hollisk::SchemaToObjectMap;

namespace {

// The map the filter is tried on: schemas and names that differ in case, a schema with a dot, a
// kind with an error and no objects, and an object without a schema. HR comes twice, so the map
// keeps several names under one schema.
DbObjectTypeNameToObjectsMap objects()
{
    DbObjectTypeNameToObjectsMap map;
    SchemaToObjectMap tables;
    for (const auto& pair :
         {std::pair{"HR", "EMP"}, {"HR", "DEPT"}, {"hr", "emp_x"}, {"SALES", "EMP_S"}, {"A.B", "T1"}})
        tables.insert(QString::fromLatin1(pair.first), QString::fromLatin1(pair.second));
    map.insert(QStringLiteral("Tables"), {QString(), tables});
    map.insert(QStringLiteral("Synonyms"), {QStringLiteral("ORA-00942: missing"), {}});
    SchemaToObjectMap sequences;
    sequences.insert(QString(), QStringLiteral("SEQ1"));
    map.insert(QStringLiteral("Sequences"), {QString(), sequences});
    return map;
}

// Makes a line such as "Tables:HR.EMP" of each object, or "Sequences:.SEQ1" where the schema is
// empty. Sorted, so that the order within the map does not matter. A kind without objects gives no
// line, which is why the test compares the kinds apart.
QStringList kept(const DbObjectTypeNameToObjectsMap& map)
{
    QStringList out;
    for (auto kind = map.cbegin(); kind != map.cend(); ++kind)
        for (auto it = kind->second.cbegin(); it != kind->second.cend(); ++it)
            out << kind.key() + QLatin1Char(':') + it.key() + QLatin1Char('.') + it.value();
    out.sort();
    return out;
}

struct FilterCase
{
    const char* title;
    std::vector<DbFilter> rows; // tried in this order within a kind
    QStringList expected;
};

} // namespace

TEST(ObjectFilter, KeepsWhatTheRowsLetThrough)
{
    auto row = [](const char* type, const char* schema, const char* name, bool cs) {
        return DbFilter{QString::fromLatin1(type), QString::fromLatin1(schema), QString::fromLatin1(name), cs};
    };
    // In the prefix case hr.emp_x falls out by its lower case. Where the first fitting schema
    // pattern decides, HR.DEPT fits "*" first and fails its name "EMP"; the second row, which
    // would keep it, is not asked. SEQ1 has an empty schema, which "*" fits and "HR" does not.
    const FilterCase cases[] = {
        {"catch-all", {row("All", "*", "*", false)}, kept(objects())},
        {"names by prefix, case-sensitive",
         {row("Tables", "*", "EMP*", true)},
         {"Tables:HR.EMP", "Tables:SALES.EMP_S"}},
        {"schema in any case", {row("All", "hr", "*", false)}, {"Tables:HR.DEPT", "Tables:HR.EMP", "Tables:hr.emp_x"}},
        {"dot is literal", {row("Tables", "A.B", "*", true)}, {"Tables:A.B.T1"}},
        {"first fitting schema pattern decides",
         {row("Tables", "*", "EMP", true), row("Tables", "HR", "*", true)},
         {"Tables:HR.EMP"}},
        {"empty schema needs a pattern that fits it", {row("Sequences", "HR", "*", true)}, {}},
        {"invalid expression keeps nothing", {row("All", "*", "EMP(", true)}, {}},
    };
    for (const FilterCase& c : cases) {
        DbFilterMap filters;
        // Qt's maps give the values of one key latest first, so the rows go in backwards: with "*"
        // before "HR" in the case, "HR" is inserted first and "*" is tried first.
        for (auto it = c.rows.crbegin(); it != c.rows.crend(); ++it)
            filters.insert(it->type, *it);
        const DbObjectTypeNameToObjectsMap result = ObjectFilter::apply(filters, objects());
        EXPECT_EQ(kept(result), c.expected) << c.title;
        // Every kind stays, and the catalogue errors do not pass the filter.
        EXPECT_EQ(result.keys(), objects().keys()) << c.title;
        // value() would give an empty error for a missing kind as well; the comparison of the keys
        // above rules that out.
        EXPECT_TRUE(result.value(QStringLiteral("Synonyms")).first.isEmpty()) << c.title;
    }
}

// No rows differ from a catch-all row: the error of Synonyms stays. The maps are compared whole,
// since kept() would not show it.
TEST(ObjectFilter, NoRowsKeepEverythingWithItsErrors)
{
    const DbObjectTypeNameToObjectsMap result = ObjectFilter::apply({}, objects());
    EXPECT_EQ(result, objects());
}

// The records cover empty fields in different places, a backslash in a name and a row other than
// 0.
TEST(ObjectRecordCodec, RoundTripKeepsOrderAndFields)
{
    const QList<MimeFormat> records{
        {1, QStringLiteral("Database"), QString(), QStringLiteral("demo"), QStringLiteral("(3 items)"), 0},
        {4, QStringLiteral("Stored Procedures"), QStringLiteral("HR"), QStringLiteral("P\\P_1"), QString(), 2},
    };
    const QList<MimeFormat> back = ObjectRecordCodec::decode(ObjectRecordCodec::encode(records));
    // Ends the test on a wrong size, before the loop reads past the end of `back`.
    ASSERT_EQ(back.size(), records.size());
    for (int i = 0; i < records.size(); ++i) {
        EXPECT_EQ(back[i].level, records[i].level);
        EXPECT_EQ(back[i].type, records[i].type);
        EXPECT_EQ(back[i].schema, records[i].schema);
        EXPECT_EQ(back[i].name, records[i].name);
        EXPECT_EQ(back[i].summary, records[i].summary);
        EXPECT_EQ(back[i].row, records[i].row);
    }
    EXPECT_EQ(kMimeType, QStringLiteral("application/vnd.text.list"));
}

TEST(ObjectRecordCodec, DamagedPayloadsEndTheListWithoutReadingPastIt)
{
    const QByteArray whole = ObjectRecordCodec::encode(
        {{3, QStringLiteral("Tables"), QStringLiteral("HR"), QString(), QStringLiteral("(1 items)"), 5}});
    // The cut falls within the four bytes of the row number at the end, and the record still
    // counts, as its strings are whole.
    EXPECT_EQ(ObjectRecordCodec::decode(whole.left(whole.size() - 2)).size(), 1);
    EXPECT_TRUE(ObjectRecordCodec::decode(QByteArray()).isEmpty());

    // A level that is no number reads as 0.
    QByteArray payload;
    // Written by hand in the codec's order: level as text, type, schema, name, summary, then the
    // row as a 32-bit number. encode() could not make such a level, as the record holds a number.
    QDataStream stream(&payload, QIODevice::WriteOnly);
    stream << QStringLiteral("x") << QString() << QString() << QString() << QString() << qint32(1);
    const QList<MimeFormat> records = ObjectRecordCodec::decode(payload);
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records.first().level, 0);
}
