/*
 * Plays a new account past its first wins and compares the look of the menu's entries with the
 * unlock thresholds. What is expected is worked out from the player's arena, level and fights at
 * that moment, so the table follows the configuration instead of fixing which entries are locked.
 * At the end a locked entry is tapped, which must name its condition and open nothing.
 */
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/ui/Rect.h"
#include "tests/journeys/guides/NewPlayerRig.h"
#include "ui/menu/root/LeftMenuMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/root/Unlocks.h"

#include <gtest/gtest.h>

namespace {

/// Two wins bring a new player past it, still below the arena that opens the tasks and the pass.
constexpr int Trophies = 60;

// One row of the expectation: the button's path as the rig looks it up, and whether the thresholds
// say that it is open.
struct Lock {
    const char* Button;
    bool IsOpen;
};

/// Grey, and darker than grey: a light picture greyed alone still reads as lit.
bool LooksLocked(const Ref<Node>& button) {
    const Ref<Rect> rect = button->Get<Rect>();
    const Color& tint = rect->Tinted;
    return rect->Greyed && tint.r < 1 && tint.g < 1 && tint.b < 1;
}

// Stricter than not looking locked: a button that is grey but has a full white tint is neither
// open nor locked, and fails whichever look is expected.
bool LooksOpen(const Ref<Node>& button) {
    const Ref<Rect> rect = button->Get<Rect>();
    return !rect->Greyed && rect->Tinted == Color::White;
}

void ExpectLook(const Ref<Node>& button, bool isOpen, std::string_view name) {
    EXPECT_TRUE(isOpen ? LooksOpen(button) : LooksLocked(button)) << name << (isOpen ? " open" : " locked");
}

} // namespace

TEST(Locks, ANewPlayerPastHisFirstWinsSeesEveryLockedEntryOfTheMainPanelGreyAndIsToldWhatOpensIt) {
    NewPlayerRig rig;
    rig.StartANewAccount();
    rig.PlayOnUntil([] { return GameData::MyPlayerInfo->score >= Trophies; }, 6);
    const auto opensAt = Unlocks::Thresholds();
    const int arena = Unlocks::ArenaLevel();
    const int level = GameData::MyPlayerInfo->lv;
    // The last part taps the tasks to see the refusal, which needs them locked, so the test stops
    // here if the thresholds have moved below the arena reached.
    ASSERT_LT(arena, opensAt->quest()) << "the journey needs the tasks still locked";
    const std::vector<Lock> locks = {
        {"Top/ShopBtn", arena >= opensAt->shop()},
        {"MainPanel/QuestBtn", arena >= opensAt->quest()},
        {"MainPanel/BattlePassBtn", arena >= opensAt->battle_pass()},
        {"MainPanel/CrewBtn", level >= opensAt->crew()},
        {"MainPanel/GuildBtn", level >= opensAt->guild()},
    };
    for (const Lock& lock : locks) {
        ExpectLook(rig.WaitFor(lock.Button), lock.IsOpen, lock.Button);
    }
    rig.Shoot("menu/locks_new_player");

    rig.Tap("MenuBtn");
    rig.RunFor(0.5f);
    const LeftMenuMgr& menu = *MenuMgr::Ins->LMM;
    ExpectLook(menu.RankItem, arena >= opensAt->rank(), "RankItem");
    // This entry goes by the number of fights, not by arena or level.
    ExpectLook(menu.SignItem, GameData::MyPlayerInfo->fightTimes >= opensAt->sign(), "SignItem");
    rig.Shoot("menu/locks_new_player_left_menu");
    // A tap beside the left menu closes it, which frees the main panel for the tap on the tasks.
    rig.Tap(menu.GetNode()->Find("Outside"));
    rig.RunFor(0.5f);

    rig.Tap("MainPanel/QuestBtn");
    rig.RunFor(0.3f);
    EXPECT_TRUE(rig.ShowsText(fmt::format("达到{}后解锁", "青铜海域")));
    EXPECT_FALSE(rig.IsShown("DailyTaskPanel"));
}
