// Query names to query values: exact byte comparison over the 68 names.

#include "datatypes/YVDBQueryNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(GetYvdbQueryEnum, NamesAndTheirValues)
{
    struct Case
    {
        const char* name;
        int expected;
    } const cases[] = {
        {"YVDB_QUERY_SYNONYM", 0},
        {"YVDB_QUERY_FOREIGNEY_DIFFDATA", 5},
        {"YVDB_QUERY_FUNCTIONPARAMSLIST", 16},
        {"YVDB_QUERY_TABLELIST", 32},
        {"YVDB_QUERY_FOREIGNKEYLIST", 39},
        {"YVDB_QUERY_TABLELIST_LOW_DIALECT", 49},
        {"YVDB_QUERY_GETOBJECTTYPE", 55},
        {"YVDB_QUERY_DB2_AS400_SYSTEM_TABLE_NAMES", 67},
        // Not names: other case, blanks, prefixes, the misspelling mended.
        {"yvdb_query_tablelist", 68},
        {"YVDB_QUERY_TABLELIST ", 68},
        {" YVDB_QUERY_TABLELIST", 68},
        {"YVDB_QUERY_TABLE", 68},
        {"YVDB_QUERY_FOREIGNKEY_DIFFDATA", 68},
        {"", 68},
    };
    for (const Case& c : cases) {
        // The quotes make leading and trailing blanks visible when a case fails.
        SCOPED_TRACE(std::string("'") + c.name + "'");
        EXPECT_EQ(getYvdbQueryEnum(c.name), c.expected);
    }
    // Null is tested outside the table because the trace message in the loop builds a std::string
    // from the name, which a null pointer does not allow.
    EXPECT_EQ(getYvdbQueryEnum(nullptr), YVDB_QUERY_UNKNOWN);
}

} // namespace
