// The repository's key texts: kept copies stay put and equal to what was
// kept, across blocks, long texts and moves of the store.

#include "naming/TextStore.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

TEST(TextStore, KeptTextsStayAsKeptAcrossBlocksAndMoves)
{
    TextStore store;
    std::vector<std::string> originals;
    std::vector<std::string_view> kept;
    // Short texts fill several blocks; every hundredth is longer than a quarter block.
    for (int index = 0; index < 20000; ++index) {
        originals.push_back(index % 100 == 99 ? std::string(20000 + index, static_cast<char>('a' + index % 26))
                                              : "text " + std::to_string(index));
        kept.push_back(store.Keep(originals.back()));
    }
    EXPECT_TRUE(store.Keep("").empty());
    TextStore moved(std::move(store));
    for (size_t index = 0; index < originals.size(); ++index)
        ASSERT_EQ(kept[index], originals[index]) << index;
    // The moved-from store starts afresh and keeps its own texts apart.
    const std::string_view fresh = store.Keep("fresh");
    EXPECT_EQ(fresh, "fresh");
    EXPECT_EQ(kept[0], "text 0");
    TextStore assigned;
    assigned = std::move(moved);
    for (size_t index = 0; index < originals.size(); ++index)
        ASSERT_EQ(kept[index], originals[index]) << index;
}
