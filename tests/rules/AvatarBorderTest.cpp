/*
 * Checks that an avatar with no border name, or with the plain n, gets the ios border, and that
 * one with any other border gives nullopt.
 */
#include "rules/AvatarBorder.h"

#include <gtest/gtest.h>

TEST(AvatarBorder, TheExclusiveBorderReplacesOnlyThePlainOne) {
    // The name before the first colons must match whole: xn ends in n but is a border of its own.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"", "ios::"},
        {"CN", "ios::CN"},
        {"n::http://pics/a.png", "ios::http://pics/a.png"},
        // The address after the border's name is left as it stands.
        {"n::http://x/n::y", "ios::http://x/n::y"},
        {"ios::CN", std::nullopt},
        {"tolvar::CN", std::nullopt},
        {"xn::CN", std::nullopt},
    };
    for (const auto& [avatar, bordered] : cases) {
        EXPECT_EQ(AvatarBorder::WithExclusive(avatar), bordered) << avatar;
    }
}
