// Data types: which size attribute applies, the unsigned types, resolving the
// generic type once, and the type name.

#include "datatypes/GenericDataTypeCatalogue.h"
#include "objects/CDataTypeInfo.h"
#include "options/CYVDBOptionWrapper.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// Checks which attributes a data type description reports, how its generic type is worked out and
// how its name is stored. The getters answer 300 for an attribute that doesn't apply and -4 for a
// null pointer, and the order of these two tests is part of what is checked. Length and precision
// read the same stored size, with the scales and the generic type deciding which one answers.
// GetDataType writes its result back into the object, so later calls in a test depend on earlier
// ones.
std::shared_ptr<CDataTypeInfo> makeType(int64_t dataType = -1)
{
    auto type = std::make_shared<CDataTypeInfo>();
    type->m_DataType = dataType;
    return type;
}

// The first generic id whose column size is of that purpose.
int64_t firstIdWithPurpose(int64_t purpose)
{
    // Searching the catalogue keeps the size tests free of fixed ids. With no match among ids 0 to
    // 199 the answer is -1, the same value as a blank type, so callers have to check it.
    for (int64_t id = 0; id < 200; ++id)
        if (GetYVDBDataTypeColumnSizePurpose(id) == purpose)
            return id;
    return -1;
}

TEST(DataType, NewTypeHasNoAttributes)
{
    auto type = makeType();
    // The presets are checked again after the calls: a getter that answers 300 must not touch its
    // output.
    long value = 7;
    bool flag = true;
    EXPECT_EQ(type->get_Length(&value), 300);
    EXPECT_EQ(type->get_Precision(&value), 300);
    EXPECT_EQ(type->get_MinScale(&value), 300);
    EXPECT_EQ(type->get_MaxScale(&value), 300);
    EXPECT_EQ(type->get_LeadingPrecision(&value), 300);
    EXPECT_EQ(type->IsUnsigned(&flag), 300);
    // 300 comes before the null test.
    EXPECT_EQ(type->get_Length(nullptr), 300);
    EXPECT_EQ(type->get_Precision(nullptr), 300);
    EXPECT_EQ(type->get_MinScale(nullptr), 300);
    EXPECT_EQ(type->get_MaxScale(nullptr), 300);
    EXPECT_EQ(type->get_LeadingPrecision(nullptr), 300);
    EXPECT_EQ(type->IsUnsigned(nullptr), 300);
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(flag);

    EXPECT_EQ(type->get_DataType(&value), 0);
    EXPECT_EQ(value, -1);
    // The generic type can always be read, even as -1, so here a null pointer does get as far as
    // -4.
    EXPECT_EQ(type->get_DataType(nullptr), -4);
    EXPECT_EQ(type->IsPrecScaleFixed(&flag), 0);
    EXPECT_FALSE(flag);
    EXPECT_EQ(type->IsPrecScaleFixed(nullptr), -4);
    EXPECT_EQ(type->GetUserType(), 0);
    size_t length = 9;
    char buffer[4];
    EXPECT_EQ(type->get_CreateParams(buffer, sizeof buffer, &length), 0);
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(type->get_OriginalTypeName(buffer, sizeof buffer, nullptr), -1);
    EXPECT_EQ(type->get_ArrayType(buffer, sizeof buffer, &length), 0);
}

// One combination of generic type and scales with the getter expected to answer. The name becomes
// part of the test's name, so it must consist of letters, digits and underscores.
struct SizeCase
{
    const char* name;
    int64_t purpose; // of the generic type; -1: a blank type (id -1)
    bool minScale;
    bool maxScale;
    bool lengthApplies;
    bool precisionApplies;
};

class SizeTest : public ::testing::TestWithParam<SizeCase>
{
};

// LengthTypeWithMaxScale as an example: the type has purpose 0 and size 20, which alone would be a
// length. With scale 4 set, get_Length answers 300 and get_Precision gives the 20.
TEST_P(SizeTest, LengthOrPrecisionFollowsScalesAndTheCatalogue)
{
    const SizeCase& c = GetParam();
    // Purpose -1 means a blank type in this table and must not be searched for in the catalogue.
    const int64_t id = c.purpose < 0 ? -1 : firstIdWithPurpose(c.purpose);
    if (c.purpose >= 0) {
        ASSERT_GE(id, 0) << "the catalogue has a type of purpose " << c.purpose;
    }
    auto type = makeType(id);
    type->set_Length(20);
    if (c.minScale) {
        // Zero is a real scale, so a separate flag tells it from one that was never set.
        type->m_MinScale = 0;
        type->m_MinScaleSet = true;
    }
    if (c.maxScale)
        type->set_MaxScale(4);
    long value = 0;
    EXPECT_EQ(type->get_Length(&value), c.lengthApplies ? 0 : 300);
    if (c.lengthApplies) {
        EXPECT_EQ(value, 20);
    }
    value = 0;
    EXPECT_EQ(type->get_Precision(&value), c.precisionApplies ? 0 : 300);
    if (c.precisionApplies) {
        EXPECT_EQ(value, 20);
    }
    if (c.lengthApplies) {
        // The null test is reached only where the attribute applies; elsewhere the answer would be
        // 300.
        EXPECT_EQ(type->get_Length(nullptr), -4);
    }
}

// Either scale turns the size into a precision, whatever the catalogue says. A blank type without
// scales has nothing to decide by, so neither getter answers.
INSTANTIATE_TEST_SUITE_P(Sizes, SizeTest,
                         ::testing::Values(SizeCase{"LengthType", 0, false, false, true, false},
                                           SizeCase{"PrecisionType", 1, false, false, false, true},
                                           SizeCase{"BlankType", -1, false, false, false, false},
                                           SizeCase{"LengthTypeWithMaxScale", 0, false, true, false, true},
                                           SizeCase{"LengthTypeWithMinScale", 0, true, false, false, true},
                                           SizeCase{"BlankTypeWithScale", -1, false, true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DataType, WithoutASetSizeNeitherApplies)
{
    auto type = makeType(firstIdWithPurpose(0));
    // The scale would select the precision, but no size was stored, so there is nothing to report
    // for either.
    type->set_MaxScale(2);
    long value = 0;
    EXPECT_EQ(type->get_Length(&value), 300);
    EXPECT_EQ(type->get_Precision(&value), 300);
    EXPECT_EQ(type->get_MaxScale(&value), 0);
    EXPECT_EQ(value, 2);
}

TEST(DataType, TheFourUnsignedGenericTypes)
{
    for (int64_t id : {38, 39, 40, 41}) {
        SCOPED_TRACE(id);
        auto type = makeType(id);
        // Both stored fields say no, yet these four ids answer as unsigned: the generic type
        // overrides the fields.
        type->m_Unsigned = false;
        type->m_UnsignedValid = false;
        bool isUnsigned = false;
        EXPECT_EQ(type->IsUnsigned(&isUnsigned), 0);
        EXPECT_TRUE(isUnsigned);
        EXPECT_TRUE(type->IsUnsignedValid());
    }
    auto stored = makeType(35);
    stored->m_Unsigned = true;
    bool isUnsigned = false;
    // For other ids the stored flag counts only together with its valid flag, so true alone still
    // gives 300.
    EXPECT_EQ(stored->IsUnsigned(&isUnsigned), 300);
    stored->m_UnsignedValid = true;
    EXPECT_EQ(stored->IsUnsigned(&isUnsigned), 0);
    EXPECT_TRUE(isUnsigned);
    EXPECT_EQ(stored->IsUnsigned(nullptr), -4);
}

TEST(DataType, AKnownGenericTypeIsNotResolvedAgain)
{
    auto type = makeType(12);
    // This code would resolve to 35, as the next test shows. Getting 12 back proves that it was
    // not consulted.
    type->m_ODBCType = 4;
    EXPECT_EQ(type->GetDataType(YVDBMakeVersionInfo(60, -1)), 12);
}

TEST(DataType, AnUnknownGenericTypeIsResolvedOnceAndStored)
{
    auto type = makeType();
    type->m_ODBCType = 4; // SQL_INTEGER
    const int64_t resolved = type->GetDataType(YVDBMakeVersionInfo(60, -1));
    EXPECT_EQ(resolved, 35);
    // Without a version there is nothing to resolve with, so this reads the stored result.
    EXPECT_EQ(type->GetDataType(), 35);
    // A later change of the ODBC type has no effect, because 35 is already stored.
    type->m_ODBCType = 12;
    EXPECT_EQ(type->GetDataType(YVDBMakeVersionInfo(60, -1)), 35);

    auto money = makeType();
    // The ODBC type is still the initial -1, which alone would give 4 as below; the name is what
    // leads to 59.
    money->set_TypeName("money");
    EXPECT_EQ(money->GetDataType(YVDBMakeVersionInfo(60, -1)), 59);

    // Nothing to go by: -1 is stored, and a later call tries again. (The
    // initial ODBC type -1 is SQL_LONGVARCHAR's code, so a blank type is a
    // long text.)
    EXPECT_EQ(makeType()->GetDataType(YVDBMakeVersionInfo(60, -1)), 4);
    auto unknown = makeType();
    unknown->m_ODBCType = 9999;
    EXPECT_EQ(unknown->GetDataType(YVDBMakeVersionInfo(60, -1)), -1);
    // A stored -1 counts as unresolved, so a usable code set afterwards is picked up.
    unknown->m_ODBCType = 4;
    EXPECT_EQ(unknown->GetDataType(YVDBMakeVersionInfo(60, -1)), 35);
}

TEST(DataType, TypeNameIsItsOwnFieldWithLookAlikesReplacedOnRequest)
{
    struct Case
    {
        const char* option;
        const char* expected;
    };
    // The bytes D0 A1 are the UTF-8 form of the Cyrillic letter that looks like a Latin C. The H
    // after them is no hex digit and so ends the escape. The option is compared without regard to
    // case, and absent means no.
    const Case cases[] = {{"yes", "CHAR"}, {"YeS", "CHAR"}, {"no", "\xD0\xA1HAR"}, {nullptr, "\xD0\xA1HAR"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option ? c.option : "(absent)");
        auto type = makeType();
        if (c.option)
            CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(type.get(), "REPLACE_NON_EN_SYMBOLS", c.option);
        EXPECT_EQ(type->set_TypeName("\xD0\xA1HAR"), 0);
        EXPECT_STREQ(type->get_TypeName().c_str(), c.expected);
        // The base interface must give the same name, not a separate one of its own.
        std::shared_ptr<IYVDBObjectInfo> asObject = type;
        EXPECT_STREQ(asObject->get_TypeName().c_str(), c.expected);
        type->set_TypeName("");
        EXPECT_STREQ(type->get_TypeName().c_str(), "");
    }
    // A null name is answered with an exception, not with a return code.
    EXPECT_THROW(makeType()->set_TypeName(nullptr), std::logic_error);
}

} // namespace
