/*
 * Checks the credits both as the text built for a language and as the panel a player opens from
 * the account tab of the settings. The journeys leave the roll by a back press and by letting it
 * run out, and each time the settings panel must be showing again.
 */
#include "assets/SoundMgr.h"
#include "engine/ui/Text.h"
#include "tests/journeys/shop/ShopJourney.h"
#include "ui/economy/staff/StaffPanelMgr.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

TEST(StaffRoll, TintsTheHeadingsAndLeavesAnEmptyLineAfterEachGroupButTheLast) {
    GameRig rig;
    rig.EnterMenu();
    const std::string credits = StaffPanelMgr::CreditsText("Chinese");
    EXPECT_TRUE(credits.starts_with("<color=#A3877AFF>策划与程序</color>\nSkarnell 造船厂\n\n"));
    EXPECT_TRUE(credits.ends_with("</color>\n每一位扬帆出海的船长"));
    // An unknown language must give the Chinese text rather than an empty roll.
    EXPECT_EQ(StaffPanelMgr::CreditsText("Klingon"), credits);
    EXPECT_NE(StaffPanelMgr::CreditsText("English"), credits);
}

TEST(StaffRoll, RollsFromTheSettingsOverAHiddenMenuAndEscapeRestoresIt) {
    GameRig rig;
    ShopJourney::EnterMenu(rig);
    rig.Tap("SettingBtn");
    rig.Tap("SettingPanel/AccountTab");
    rig.Tap("SettingPanel/Staff");
    rig.WaitFor("StaffPanel");
    // The roll hides both menu panels while it runs, so leaving it has to bring the main one back.
    EXPECT_FALSE(MenuMgr::Ins->DialogPanel->Active());
    EXPECT_FALSE(MenuMgr::Ins->MainPanel->Active());
    rig.RunFor(6);
    rig.Shoot("shop/staff_roll");
    rig.PressBack();
    rig.Step(2);
    EXPECT_FALSE(rig.IsShown("StaffPanel"));
    EXPECT_TRUE(rig.IsShown("SettingPanel"));
    EXPECT_TRUE(MenuMgr::Ins->MainPanel->Active());
}

TEST(StaffRoll, EndsByItselfOnceTheCreditsHaveRolledPast) {
    GameRig rig;
    ShopJourney::EnterMenu(rig);
    rig.Tap("SettingBtn");
    rig.Tap("SettingPanel/AccountTab");
    rig.Tap("SettingPanel/Staff");
    rig.WaitFor("StaffPanel");
    // Nothing is pressed here: the panel has to go by itself within the limit of 60.
    rig.RunUntil([&] { return !rig.IsShown("StaffPanel"); }, 60);
    EXPECT_TRUE(rig.IsShown("SettingPanel"));
}

} // namespace
