/*
 * Checks that the settings take effect, outlive a restart and fit the window, and that the account
 * page, the chat filter and the quality question in a battle do what their buttons say. Changes
 * are made by tapping and then read from GameData, Quality, Audio or PVPMgr. The restart is played
 * by a child role, which logs in on the data folder of the test that started it.
 */
#include "assets/Resources.h"
#include "battle/flow/PVPMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/render/Quality.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "platform/local/SystemPanel.h"
#include "tests/rig/game/GameRig.h"
#include "tests/rig/game/ScreenShapes.h"
#include "ui/battle/BattleUI.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/settings/SettingSceneMgr.h"

#include <gtest/gtest.h>

namespace {

// Each expectation answers one tap in ActAtOnceAndSurviveARestart: ControlMode2 gives 2,
// LowPowerBtn the normal quality, one tap on Faster 1.01, and the two switches silence music and
// sounds. Change the two together.
CHILD_ROLE(KeepsTheSettings) {
    GameRig rig({.DataFolder = argument});
    rig.LogIn();
    EXPECT_EQ(GameData::ControlMode, 2);
    EXPECT_EQ(Quality::Level(), Quality::Normal);
    EXPECT_FLOAT_EQ(GameData::ViewRotateScale, 1.01f);
    EXPECT_EQ(Audio::CategoryVolume(SoundMgr::CategoryMusic), 0);
    EXPECT_EQ(Audio::CategoryVolume(SoundMgr::CategorySound3D), 0);
}

TEST(Settings, ActAtOnceAndSurviveARestart) {
    GameRig rig;
    rig.EnterMenu();
    MenuMgr::Ins->ShowSetting();
    rig.RunFor(1);
    rig.Shoot("settings/game");
    for (const char* control : {"MusicSwitch", "SoundSwitch", "ControlMode2", "Faster", "LowPowerBtn"}) {
        rig.Tap(control);
    }
    EXPECT_EQ(Quality::Level(), Quality::Normal);
    // The button of the quality in use cannot be tapped a second time.
    EXPECT_FALSE(rig.CanReach("LowPowerBtn"));
    rig.Tap("SettingPanel/Close");
    rig.RunUntil([] { return !SettingSceneMgr::Ins; });
    rig.Restart(KeepsTheSettings);
}

TEST(Settings, TheAccountPageLeadsToPermissionsAndLogsOut) {
    GameRig rig;
    rig.EnterMenu();
    rig.Tap("SettingBtn");
    rig.Tap("AccountTab");
    rig.RunFor(0.5f);
    rig.Shoot("settings/account");
    // The redeem code is the platform's page, over the settings.
    rig.Tap("GiftCode");
    rig.WaitFor("SystemPanel");
    rig.RunFor(0.5f);
    rig.Shoot("settings/gift_code");
    rig.Tap("SystemPanel/Confirm");
    rig.RunUntil([] { return !SystemPanel::IsAnyOpen(); });
    rig.Tap("Permissions");
    rig.RunFor(0.5f);
    rig.Shoot("settings/permissions");
    rig.Tap("Explain2");
    rig.Tap("CloseDes");
    rig.Tap("PremissionSettingPanel/Close");
    rig.Tap("Logout");
    rig.WaitForScene("login2");
    // Arriving at the login is not enough: five seconds later the game must still be there, and
    // not have logged in again by itself. The consent to the user agreement is gone as well.
    rig.RunFor(5);
    EXPECT_EQ(Scenes::Current(), "login2");
    EXPECT_FALSE(GameData::LoadUserAgree());
}

class SettingsShapes : public testing::TestWithParam<ScreenShape> {};

TEST_P(SettingsShapes, EachPageFitsAndItsTitleNamesIt) {
    GameRig rig({.Size = GetParam().Size});
    rig.EnterMenu();
    MenuMgr::Ins->ShowSetting();
    rig.RunFor(1);
    // Reads the title anew at every call, since changing the tab changes it. Written gives the key
    // in its brackets and not the translation, so the check holds in any language.
    const auto title = [] { return SettingSceneMgr::Ins->GetNode()->FindDeep("Title")->Get<Text>()->Written(); };
    EXPECT_EQ(title(), "[[setting_tab_game]]");
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, "SettingPanel"));
    rig.Shoot(fmt::format("settings/game_{}", GetParam().Name));
    rig.Tap("AccountTab");
    rig.RunFor(0.5f);
    EXPECT_EQ(title(), "[[setting_tab_account]]");
    EXPECT_TRUE(ScreenShapes::InReach(rig, {"SettingPanel/Close", "Logout"}));
    rig.Shoot(fmt::format("settings/account_{}", GetParam().Name));
}

INSTANTIATE_TEST_SUITE_P(Screens, SettingsShapes, ScreenShapes::Every, ScreenShapes::NameOf);

TEST(Settings, TheChatFilterChangesOnlyWhenConfirmed) {
    GameRig rig;
    rig.EnterMenu();
    MenuMgr::Ins->ShowDialog("ChatInfoSettingDialog");
    rig.Tap("Type1");
    rig.Tap("ChatInfoSettingDialog/JP");
    rig.Shoot("settings/chat_filter");
    // The tapped country is only a draft until Confirm; then the list holds JP and nothing else.
    EXPECT_TRUE(GameData::ChatIgnoreCountries.empty());
    rig.Tap("ChatInfoSettingDialog/Confirm");
    EXPECT_EQ(GameData::ChatIgnoreCountries, std::vector<std::string>{"JP"});
}

TEST(Settings, ABattleThatLoweredTheQualityAsksBeforeRaisingIt) {
    GameRig rig;
    rig.EnterBattle(1);
    // Set by hand, in place of a battle that really ran slowly enough to lower the quality.
    PVPMgr::Ins->NeedTips = true;
    rig.RunFor(8);
    rig.Tap("SettingBtn");
    rig.Tap("QualitySwitch");
    rig.RunFor(0.5f);
    rig.Shoot("settings/battle");
    // The settings' close gives way to the question's answers while it stands over them.
    EXPECT_FALSE(rig.IsShown("BattleSettingPanel/Close"));
    // Tapping the switch only asks the question. The quality is raised by the answer, Btn1, and
    // after it the settings' own close button returns.
    EXPECT_FALSE(PVPMgr::Ins->HasChanged);
    rig.Tap("PromptDialog/Btn1");
    EXPECT_TRUE(PVPMgr::Ins->HasChanged);
    rig.RunFor(0.5f);
    EXPECT_TRUE(rig.IsShown("BattleSettingPanel/Close"));
    EXPECT_EQ(GameData::QualityLevel, Quality::High);
}

} // namespace
