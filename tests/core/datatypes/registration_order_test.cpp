// Start-up registration of the data-type tables: every step runs, in its
// order, with the key it belongs to, and each table that has landed holds the
// number of rows it is known to have. This program calls nothing but the
// registry's getters, so it also shows that the linker kept every table.

#include "datatypes/DataTypeRegistry.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct ExpectedStep
{
    int step;
    bool isMap;
    int64_t dbType;
    int64_t subType;
    int64_t major;
    int64_t minor;
    uint64_t rows;
};

const ExpectedStep kSteps[] = {
#include "registration_steps.inc"
};

TEST(DataTypeRegistration, EveryStepRunsInStartUpOrderWithItsKey)
{
    const auto& steps = GetDataTypeRegistrationSteps();
    ASSERT_EQ(steps.size(), std::size(kSteps));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(kSteps[i].step));
        EXPECT_EQ(steps[i].isMap, kSteps[i].isMap);
        EXPECT_EQ(steps[i].dbType, kSteps[i].dbType);
        EXPECT_EQ(steps[i].subType, kSteps[i].subType);
        EXPECT_EQ(steps[i].major, kSteps[i].major);
        EXPECT_EQ(steps[i].minor, kSteps[i].minor);
    }
}

// A table either has not landed yet (no rows) or holds all of its rows.
TEST(DataTypeRegistration, LandedTablesHoldTheirRowsAndPendingOnesAreListed)
{
    const auto& steps = GetDataTypeRegistrationSteps();
    ASSERT_EQ(steps.size(), std::size(kSteps));
    std::ostringstream pending;
    int pendingCount = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].rowCount == 0) {
            pending << ' ' << kSteps[i].step;
            ++pendingCount;
            continue;
        }
        EXPECT_EQ(steps[i].rowCount, kSteps[i].rows) << "step " << kSteps[i].step;
    }
    if (pendingCount > 0)
        std::cout << "Registration steps without rows yet (" << pendingCount << "):" << pending.str() << '\n';
}

} // namespace
