#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/ui/Rect.h"
#include "tests/journeys/guides/NewPlayerRig.h"
#include "ui/menu/root/Unlocks.h"

#include <gtest/gtest.h>

namespace {

/// Two wins bring a new player past it, still below the arena that opens the tasks and the pass.
constexpr int Trophies = 60;

struct Lock {
    const char* Button;
    bool IsOpen;
};

bool IsGrey(NewPlayerRig& rig, const char* button) {
    return rig.WaitFor(button)->Get<Rect>()->Greyed;
}

} // namespace

TEST(Locks, ANewPlayerPastHisFirstWinsSeesEveryLockedEntryOfTheMainPanelGreyAndIsToldWhatOpensIt) {
    NewPlayerRig rig;
    rig.StartANewAccount();
    rig.PlayOnUntil([] { return GameData::MyPlayerInfo->score >= Trophies; }, 6);
    const auto opensAt = Unlocks::Thresholds();
    const int arena = Unlocks::ArenaLevel();
    const int level = GameData::MyPlayerInfo->lv;
    ASSERT_LT(arena, opensAt->quest()) << "the journey needs the tasks still locked";
    const std::vector<Lock> locks = {
        {"Top/ShopBtn", arena >= opensAt->shop()},
        {"MainPanel/QuestBtn", arena >= opensAt->quest()},
        {"MainPanel/BattlePassBtn", arena >= opensAt->battle_pass()},
        {"MainPanel/CrewBtn", level >= opensAt->crew()},
        {"MainPanel/GuildBtn", level >= opensAt->guild()},
    };
    for (const Lock& lock : locks) {
        EXPECT_EQ(IsGrey(rig, lock.Button), !lock.IsOpen) << lock.Button;
    }
    rig.Shoot("menu/locks_new_player");

    rig.Tap("MainPanel/QuestBtn");
    rig.RunFor(0.3f);
    EXPECT_TRUE(rig.ShowsText(fmt::format("达到{}后解锁", "青铜海域")));
    EXPECT_FALSE(rig.IsShown("DailyTaskPanel"));
}
