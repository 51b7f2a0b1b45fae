// Data types in the description: the DataType element and its delimited
// twin, the session's list, generic-to-DBMS maps and resolved types.
#include "DescriptionFixtures.h"

#include "datatypes/DBMSToYVDBDataType.h"
#include "datatypes/DataTypeFormatting.h"
#include "datatypes/DataTypeRegistry.h"
#include "datatypes/GenericDataTypeCatalogue.h"
#include "description/CXMLDatabaseInfoBuilder.h"
#include "description/DataTypeInfoFormatting.h"

#include <gtest/gtest.h>

namespace {

using namespace desctest;

// The arguments are kind, sub type and major version. The element tests pass no object or a bare
// type, so the version given here decides how type names are formatted.
const DB_VERSION_INFO kOracle = YVDBMakeVersionInfo(YVDB_DB_ORA, -1, 19);

// The expected complete name comes from the same formatter the element uses. The tests therefore
// check which size, scale and generic type are handed to it, not how the full type is spelled.
std::string Complete(const char* name, long size, long scale, long generic)
{
    return FormatDBMSDataType(kOracle, name, size, scale, 0, generic).bytes();
}

// Each number in the call is followed by a flag that says whether it is valid, in the order
// length, precision, leading precision, minimum scale, maximum scale. Here only the length 30 is
// valid, so no other size attribute appears. The last argument picks the case of the name: 1 gives
// VARCHAR, 3 keeps varchar. The two blanks before UserType enclose the place for the object's own
// attributes, which is empty without an object.
TEST(DataTypeElement, LengthOnlyWithCaseCodes)
{
    const std::string varchar = GetYVDBDataTypeName(12);
    const Yve::U8CString upper = FormatDataTypeInfo(nullptr, kOracle, "varchar", 12, 30, true, 0, false, 0, false, 0,
                                                    false, 0, false, false, false, false, 0, "", 1);
    EXPECT_EQ(upper.bytes(), "<DataType name=\"VARCHAR\" type=\"" + varchar + "\" length=\"30\" completeName=\"" +
                                 Complete("VARCHAR", 30, 0, 12) + "\"  UserType=\"0\"/>");
    const Yve::U8CString kept = FormatDataTypeInfo(nullptr, kOracle, "varchar", 12, 30, true, 0, false, 0, false, 0,
                                                   false, 0, false, false, false, false, 0, "", 3);
    EXPECT_EQ(kept.bytes().find("<DataType name=\"varchar\""), 0u);
    EXPECT_TRUE(ParsesAsDocument(upper.bytes()));

    // The delimited form has no case code and writes the name in upper case. It ends in the blank
    // after which the object's attribute values would follow.
    const Yve::U8CString text = FormatDataTypeInfoStr(nullptr, kOracle, "varchar", 12, 30, true, 0, false, 0, false, 0,
                                                      false, 0, false, false, false, false, "");
    EXPECT_EQ(text.bytes(), "__DATATYPE_NAME__VARCHAR__TYPE__" + varchar + "__LENGHT__30__COMPLETE_NAME__" +
                                Complete("VARCHAR", 30, 0, 12) + " ");
}

// The precision governs the other attributes. When it is valid, the length 7 is left out although
// it is flagged valid too. When it is not, neither the scales nor the fixed-precision mark are
// written, even with their flags set. In the first row the minimum scale is not valid, but its
// value 0 is written together with the valid maximum of 2.
TEST(DataTypeElement, PrecisionScalesAndFlags)
{
    struct Case
    {
        bool precisionValid, minValid, maxValid, lengthValid;
        const char* size;
        const char* tokens;
    } cases[] = {
        {true, false, true, true, " precision=\"10\" minScale=\"0\" maxScale=\"2\" fixedPrecScale=\"Yes\"",
         "__PERCISION__10__MIN_SCALE__0__MAX_SCALE__2__FIXED_PREC_SCALE__Yes"},
        {true, false, false, true, " precision=\"10\" fixedPrecScale=\"Yes\"",
         "__PERCISION__10__FIXED_PREC_SCALE__Yes"},
        {false, true, true, false, "", ""},
    };
    for (const Case& c : cases) {
        const std::string element =
            FormatDataTypeInfo(nullptr, kOracle, "number", 2, 7, c.lengthValid, 10, c.precisionValid, 0, false, 0,
                               c.minValid, 2, c.maxValid, true, true, true, 5, "precision,scale", -1)
                .bytes();
        const std::string head = "<DataType name=\"NUMBER\" type=\"" + std::string(GetYVDBDataTypeName(2)) + "\"";
        // The match must be at position 0, so nothing may stand between the type and createParams
        // except the expected size text. For the last row, where that text is empty, this proves
        // that no size attribute slipped in.
        EXPECT_EQ(element.find(head + c.size + " createParams=\"PRECISION,SCALE\" unsigned=\"Yes\" completeName=\""),
                  0u)
            << element;
        // The tail is 16 characters long: two blanks, UserType="5" and the closing mark.
        EXPECT_EQ(element.substr(element.size() - 16), "  UserType=\"5\"/>");
        const std::string text =
            FormatDataTypeInfoStr(nullptr, kOracle, "number", 2, 7, c.lengthValid, 10, c.precisionValid, 0, false, 0,
                                  c.minValid, 2, c.maxValid, true, true, true, "precision,scale")
                .bytes();
        EXPECT_NE(text.find(std::string(c.tokens) + "__CREATE_PARAMS__PRECISION,SCALE__UNSIGNED__Yes__COMPLETE_NAME__"),
                  std::string::npos)
            << text;
    }
    // A valid precision wins over a valid length in the full type text too.
    const std::string both = FormatDataTypeInfo(nullptr, kOracle, "NUMBER", 2, 7, true, 10, true, 3, true, 0, false, 0,
                                                false, false, false, false, 0, "", -1)
                                 .bytes();
    EXPECT_NE(both.find(" leading_precision=\"3\""), std::string::npos);
    // The complete name is built from precision 10 and leading precision 3. If the length won, the
    // formatter would have been given 7 in place of 10.
    EXPECT_NE(both.find("completeName=\"" + FormatDBMSDataType(kOracle, "NUMBER", 10, 0, 3, 2).bytes() + "\""),
              std::string::npos);
}

// The object's own attributes are escaped and placed between the complete name and UserType. An
// array type is written ahead of them, and only when the object has one; its name goes through the
// same formatter as the complete name, with no sizes and the same generic type 4.
TEST(DataTypeElement, ObjectAttributesAndArrayType)
{
    auto type = MakeDataType("int4", 4);
    (*type->get_XMLAttributes())["note"] = "a<b";
    const std::string plain = FormatDataTypeInfo(type, kOracle, "int4", 4, 0, false, 0, false, 0, false, 0, false, 0,
                                                 false, false, false, false, 0, "", -1)
                                  .bytes();
    EXPECT_NE(plain.find("\" note=\"a&lt;b\"  UserType=\"0\"/>"), std::string::npos) << plain;
    EXPECT_EQ(plain.find("array_type"), std::string::npos);

    type->m_ArrayType = "int4[]";
    const std::string array = FormatDataTypeInfo(type, kOracle, "int4", 4, 0, false, 0, false, 0, false, 0, false, 0,
                                                 false, false, false, false, 0, "", -1)
                                  .bytes();
    EXPECT_NE(array.find("  array_type=\"" + FormatDBMSDataType(kOracle, "int4[]", 0, 0, 0, 4).bytes() +
                         "\" note=\"a&lt;b\""),
              std::string::npos)
        << array;
    EXPECT_TRUE(ParsesAsDocument(array));

    const std::string text = FormatDataTypeInfoStr(type, kOracle, "int4", 4, 0, false, 0, false, 0, false, 0, false, 0,
                                                   false, false, false, false, "")
                                 .bytes();
    // Only the escaped value is appended here, without the name "note": a blank, then a&lt;b,
    // seven characters in all.
    EXPECT_EQ(text.substr(text.size() - 7), " a&lt;b");
}

// A step with code 400 and no object is passed over and the walk goes on, so the call returns 0
// with DATE as its single element. An entry that is not a data type ends the call with -1 and an
// error entry, which needs the last error set at the start.
TEST(DataTypeList, EntriesSkippedAndFailuresRecorded)
{
    auto session = MakeSession(YVDB_DB_ORA, 19);
    session->SetLastError(MakeError(-1, "x", "n"));
    session->dataTypes->steps.push_back({400, nullptr, std::nullopt});
    session->dataTypes->steps.push_back({0, MakeDataType("DATE", 9), std::nullopt});
    CXMLDatabaseInfoBuilder builder(session);
    Yve::U8CString out;
    EXPECT_EQ(builder.GetDataTypes(out), 0);
    EXPECT_EQ(out.bytes().find("<DataType name=\"DATE\""), 0u);
    EXPECT_EQ(out.bytes().find("<DataType", 1), std::string::npos);

    session->dataTypes->steps.push_back({0, MakePlain("X", "s", "x"), std::nullopt});
    EXPECT_EQ(builder.GetDataTypes(out), -1);
    EXPECT_NE(std::string(builder.get_Errors()).find("Cannot retrieve list of data types."), std::string::npos);

    // This code comes from fetching the list itself, before any entry is read. Both methods hand
    // it on unchanged.
    session->dataTypesCode = 300;
    EXPECT_EQ(builder.GetDataTypes(out), 300);
    EXPECT_EQ(builder.GetResolvedDataTypes(out), 300);
    session->dataTypesCode = 0;
    session->dataTypes->steps.clear();
    // An empty list is no failure. The resolved form still writes its enclosing element, while
    // GetDataTypes writes bare elements without one.
    EXPECT_EQ(builder.GetResolvedDataTypes(out), 0);
    EXPECT_STREQ(out.c_str(), "<ResolvedDataTypes></ResolvedDataTypes>");
}

// One overload takes the rows from its caller, the other looks them up by version. Each row of the
// registry must give exactly one element, with none merged or dropped.
TEST(DataTypeMaps, WholeMapsAndEmptyOnes)
{
    Yve::U8CString out;
    EXPECT_EQ(GetYVDBToDBMSDataTypeMapping(YVDBMakeVersionInfo(60, -1), {}, out), 0);
    EXPECT_STREQ(out.c_str(), "<DataTypes></DataTypes>");

    const DB_VERSION_INFO version = YVDBMakeVersionInfo(YVDB_DB_ORA, -1, 19);
    EXPECT_EQ(GetYVDBToDBMSDataTypeMapping(version, out), 0);
    const size_t rows = GetYVDBToDBMSDataTypeList(version).size();
    size_t elements = 0;
    // The blank after the name matters: without it the enclosing DataTypes tag would be counted as
    // a row as well.
    for (size_t at = out.bytes().find("<DataType "); at != std::string::npos;
         at = out.bytes().find("<DataType ", at + 1))
        ++elements;
    EXPECT_EQ(elements, rows);
    EXPECT_TRUE(ParsesAsDocument(out.bytes()));
}

// A source type that the maps do not know is still described, under its own name and with the
// length 12 from the call, and the call returns 0. This works only if the third argument names a
// type; when that is empty, nothing is written and the result has to be judged by the text.
TEST(DataTypeMaps, UnknownSourceTypesFallBack)
{
    auto session = MakeSession(YVDB_DB_ORA, 19);
    CXMLDatabaseInfoBuilder builder(session);
    Yve::U8CString out;
    EXPECT_EQ(builder.GetDBMSToDBMSDataTypeMapping(YVDBMakeVersionInfo(YVDB_DB_POSTGRESQL, -1, 14), "NOSUCHTYPE",
                                                   "DECIMAL", 10, 12, 2, out, nullptr),
              0);
    EXPECT_EQ(out.bytes().find("<DataType name=\"NOSUCHTYPE\""), 0u) << out.c_str();
    EXPECT_NE(out.bytes().find(" length=\"12\""), std::string::npos) << out.c_str();

    Yve::U8CString none;
    builder.GetDBMSToDBMSDataTypeMapping(YVDBMakeVersionInfo(YVDB_DB_POSTGRESQL, -1, 14), "NOSUCHTYPE", "", 10, 12, 2,
                                         none, nullptr);
    EXPECT_STREQ(none.c_str(), "");
}

// The input is read from the registry instead of being fixed here, so the test follows the table
// if its sizes or scales change. The size has to equal that of a row and the scale must reach the
// row's maximum scale, or the row is left out.
TEST(DataTypeMaps, KnownSourceTypesListTheirVariantsForTheTarget)
{
    auto session = MakeSession(YVDB_DB_ORA, 19);
    CXMLDatabaseInfoBuilder builder(session);
    const DB_VERSION_INFO source = YVDBMakeVersionInfo(YVDB_DB_ORA, -1, 19);
    YVDB::CArray<const SDataTypeParams*> rows;
    DBMSToYVDBDataTypeRange(source, "VARCHAR2", rows);
    // The assertions end the test at once, because the code below dereferences the row it found.
    ASSERT_FALSE(rows.empty());
    const SDataTypeParams* row = nullptr;
    // Alias rows are passed over and the last remaining row wins, which is the one whose element
    // is expected at the end of the output.
    for (const SDataTypeParams* candidate : rows)
        if (!candidate->isAlias)
            row = candidate;
    ASSERT_NE(row, nullptr);
    const unsigned long size = static_cast<unsigned long>(row->columnSize);
    const DB_VERSION_INFO target = YVDBMakeVersionInfo(YVDB_DB_POSTGRESQL, -1, 14);

    Yve::U8CString out("<kept/>");
    EXPECT_EQ(builder.GetDBMSToDBMSDataTypeMapping(target, "VARCHAR2", "VARCHAR", size, 0, row->maxScale, out, &source),
              0);
    const std::string text = out.bytes();
    // Appended; the candidate's own element comes last.
    EXPECT_EQ(text.find("<kept/>"), 0u);
    EXPECT_NE(text.rfind("<DataType name=\"" + std::string(row->typeName).substr(0, 8)), std::string::npos) << text;
    // The output can hold several elements side by side without a root, so it is checked as a
    // fragment.
    EXPECT_TRUE(ParsesAsFragment(text)) << text;

    // A scale below the candidate's maximum scale leaves it out.
    if (row->maxScale > 0) {
        // The test is made only for a maximum scale above 0, since one less would otherwise be
        // negative.
        Yve::U8CString none;
        builder.GetDBMSToDBMSDataTypeMapping(target, "VARCHAR2", "VARCHAR", size, 0, row->maxScale - 1, none, &source);
        EXPECT_STREQ(none.c_str(), "");
    }
    // A size no row has writes nothing.
    Yve::U8CString none;
    // The size is compared for equality. A size between or beyond the rows is not rounded to the
    // nearest one.
    builder.GetDBMSToDBMSDataTypeMapping(target, "VARCHAR2", "VARCHAR", size + 12345, 0, 0, none, &source);
    EXPECT_STREQ(none.c_str(), "");
}

// The target system is read from the session's TargetDB option, so it is set before the
// description is built. The type takes its generic id from the registry's own DATE row, which
// keeps the pair known to the maps. The step with code 400 shows that entries without an object
// are passed over here too.
TEST(DataTypeMaps, ResolvedTypesOfTheSessionForItsTarget)
{
    auto session = MakeSession(YVDB_DB_ORA, 19);
    CYVDBOptionWrapper::SetOptSetParam<DB_VERSION_INFO>(session.get(), "TargetDB",
                                                        YVDBMakeVersionInfo(YVDB_DB_POSTGRESQL, -1, 14));
    const DB_VERSION_INFO source = YVDBMakeVersionInfo(YVDB_DB_ORA, -1, 19);
    YVDB::CArray<const SDataTypeParams*> rows;
    DBMSToYVDBDataTypeRange(source, "DATE", rows);
    ASSERT_FALSE(rows.empty());
    auto date = MakeDataType("DATE", rows.back()->dataType);
    session->dataTypes->steps.push_back({0, date, std::nullopt});
    session->dataTypes->steps.push_back({400, nullptr, std::nullopt});
    CXMLDatabaseInfoBuilder builder(session);
    Yve::U8CString out;
    EXPECT_EQ(builder.GetResolvedDataTypes(out), 0);
    EXPECT_EQ(out.bytes().find("<ResolvedDataTypes>"), 0u);
    // The closing tag is 20 characters long. Only the frame and the well-formed XML are pinned,
    // not which types DATE resolves to.
    EXPECT_EQ(out.bytes().substr(out.bytes().size() - 20), "</ResolvedDataTypes>");
    EXPECT_TRUE(ParsesAsDocument(out.bytes())) << out.c_str();
}

} // namespace
