/*
 * Counts a loader's calls to prove that the cache remembers a failed path as well as a found one.
 * Three rounds over two paths cost two loads, and a lookup after Clear costs a third.
 */
#include "battle/assets/AssetCache.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

int loads = 0;

std::shared_ptr<int> LoadOnlyFound(std::string_view path) {
    ++loads;
    return path == "found" ? std::make_shared<int>(1) : nullptr;
}

TEST(AssetCache, EachPathIsLoadedOnceBetweenClearsWhetherItNamesSomethingOrNot) {
    // The counter is global, so a repeated run would otherwise start from the old count.
    loads = 0;
    AssetCache<std::shared_ptr<int>> cache(&LoadOnlyFound);
    for (int round = 0; round < 3; ++round) {
        EXPECT_NE(cache.Get("found"), nullptr);
        EXPECT_EQ(cache.Get("missing"), nullptr);
    }
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(cache.Holds("missing"));

    cache.Clear();
    EXPECT_FALSE(cache.Holds("missing"));
    cache.Get("missing");
    EXPECT_EQ(loads, 3);
}

} // namespace
