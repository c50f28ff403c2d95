// The ways from the menu into the features' screens: the game fills every one, and one left unfilled is loud.
#include "ui/FeatureHooks.h"
#include "ui/menu/hooks/Hook.h"

#include "tests/support/ExpectedError.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(MenuHooks, TheGameFillsEveryHookThatTheMenuDeclares) {
    ASSERT_FALSE(AnyHook::All().empty());
    FillFeatureHooks();
    for (const AnyHook* hook : AnyHook::All()) {
        EXPECT_TRUE(hook->IsFilled()) << hook->Name();
    }
    EXPECT_EQ(AnyHook::ReportUnfilled(), 0);
}

TEST(MenuHooks, AnUnfilledHookLogsAnErrorWhenCalledOrReportedAndGivesNothing) {
    const auto isListed = [](const AnyHook& hook) {
        return std::ranges::find(AnyHook::All(), &hook) != AnyHook::All().end();
    };
    FillFeatureHooks();
    {
        Hook<int(int)> doubled("Doubled");
        EXPECT_TRUE(isListed(doubled));
        {
            const ExpectedError expected("Doubled, which no feature fills");
            EXPECT_EQ(doubled(4), 0);
        }
        {
            const ExpectedError expected("no feature fills the menu's hook Doubled");
            EXPECT_EQ(AnyHook::ReportUnfilled(), 1);
        }
        doubled.Fill([](int number) { return number * 2; });
        EXPECT_EQ(doubled(4), 8);
    }
    EXPECT_EQ(std::ranges::count(AnyHook::All(), std::string_view("Doubled"), &AnyHook::Name), 0);
}
