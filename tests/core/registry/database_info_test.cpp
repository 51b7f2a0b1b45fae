// The identity of a database description, and the base interface's defaults.
#include "options/OptionsHost.h"
#include "registry/DbInfoQueries.h"
#include "registry/IYVDBDatabaseInfo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>

namespace {

// A description that answers get_DbmsVersion with a scripted record and code.
class ScriptedDescription : public OptionsHost<IYVDBDatabaseInfo>
{
public:
    // An empty answer makes get_DbmsVersion leave the caller's record untouched. The code is
    // returned either way, so a test can script a filled record together with a failing result.
    ScriptedDescription(std::optional<DB_VERSION_INFO> answer, int code)
        : m_answer(answer)
        , m_code(code)
    {
    }

    int get_DbmsVersion(DB_VERSION_INFO* version) override
    {
        // Counted before anything is written, so calls that leave the record alone are counted
        // too.
        ++calls;
        if (m_answer)
            *version = *m_answer;
        return m_code;
    }
    using IYVDBDatabaseInfo::get_DbmsVersion;
    // A zero length is all that is reported; the buffer is not written, so callers must not read
    // it.
    void GetDbmsName(char*, size_t, size_t* length) override { *length = 0; }
    void GetDatabaseName(char*, size_t, size_t* length) override { *length = 0; }

    int calls = 0;

private:
    std::optional<DB_VERSION_INFO> m_answer;
    int m_code;
};

// Adds nothing but a distinct dynamic type, which a cast from a plain ScriptedDescription has to
// refuse.
class OtherDescription : public ScriptedDescription
{
public:
    using ScriptedDescription::ScriptedDescription;
};

bool same(const DB_VERSION_INFO& left, const DB_VERSION_INFO& right)
{
    // Compares every byte of the record, so fields left at their defaults count as much as the
    // filled ones.
    return std::memcmp(&left, &right, sizeof left) == 0;
}

TEST(DatabaseInfo, IdentityOfADescription)
{
    const DB_VERSION_INFO unset;
    EXPECT_TRUE(same(GetDbInfo(std::shared_ptr<IYVDBDatabaseInfo>()), unset));

    const DB_VERSION_INFO oracle{1, -1, 19, 3, 0, -1, 8, -1, 15, 2, -1, -1};
    auto filled = std::make_shared<ScriptedDescription>(oracle, 0);
    EXPECT_TRUE(same(GetDbInfo(filled), oracle));
    // Has to stay ahead of the registry row check below, which calls GetDbInfo on the same object
    // again and would raise the count to 2.
    EXPECT_EQ(filled->calls, 1);

    // The result code is not looked at: the record is taken as it was left.
    EXPECT_TRUE(same(GetDbInfo(std::make_shared<ScriptedDescription>(oracle, -7)), oracle));
    // Nothing is written here, so the result equals unset only if GetDbInfo hands over a default
    // record.
    EXPECT_TRUE(same(GetDbInfo(std::make_shared<ScriptedDescription>(std::nullopt, 0)), unset));
    EXPECT_TRUE(same(GetDbInfo(std::make_shared<ScriptedDescription>(std::nullopt, -1)), unset));

    // The identity leads to its registry row.
    EXPECT_EQ(GetDbInfo(GetDbInfo(filled)).shortName, "ORA");
}

TEST(DatabaseInfo, BaseInterfaceDefaults)
{
    auto description = std::make_shared<ScriptedDescription>(std::nullopt, 0);
    IYVDBDatabaseInfo& base = *description;
    EXPECT_EQ(base.get_DbmsVersion(), nullptr);
    EXPECT_FALSE(base.get_DatabaseSession());
    // It is an option set too.
    const Yve::U8CString text("x");
    EXPECT_EQ(base.SetOptValue("XMLName", OptionValueTraits<Yve::U8CString>::kTag, &text), 0);
    EXPECT_TRUE(base.IsOptionValid("XMLName"));
}

TEST(DatabaseInfo, CastNeedsAnOwnerAndTheRightType)
{
    auto owned = std::make_shared<ScriptedDescription>(std::nullopt, 0);
    EXPECT_EQ(owned->cast<ScriptedDescription>().get(), owned.get());
    EXPECT_EQ(owned->cast<IYVDBDatabaseInfo>().get(), owned.get());
    EXPECT_FALSE(owned->cast<OtherDescription>());

    // No shared_ptr owns this object, so cast has no ownership to share: it must answer empty and
    // not throw.
    ScriptedDescription onTheStack(std::nullopt, 0);
    EXPECT_NO_THROW(EXPECT_FALSE(onTheStack.cast<ScriptedDescription>()));
}

} // namespace
