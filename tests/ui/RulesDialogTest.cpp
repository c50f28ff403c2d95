// The help dialogs that only the rankings and the clan pages open.
#include "tests/rig/game/GameRig.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/rules/RulesMgr.h"

#include <gtest/gtest.h>

TEST(RulesDialogs, TheRankingsAndTheClanTokenAreExplained) {
    GameRig rig;
    rig.EnterMenu();
    const struct {
        bool IsClan;
        const char* Line;
        const char* Picture;
    } rankings[] = {
        {false, "按本周获得的奖杯数排名。", "profile/weekly_rules"},
        {true, "按公会成员本周获得的奖杯总数排名。", "profile/weekly_clan_rules"},
    };
    for (const auto& ranking : rankings) {
        MenuMgr::Ins->ShowDialog("WeeklyRankRulesPanel")->Get<WeeklyRankRulesMgr>()->Init(ranking.IsClan);
        rig.RunFor(1);
        EXPECT_TRUE(rig.ShowsText(ranking.Line)) << ranking.Picture;
        rig.Shoot(ranking.Picture);
        rig.Tap("WeeklyRankRulesPanel/Close");
        rig.RunFor(0.5F);
    }

    MenuMgr::Ins->ShowDialog("ClanTokenRulesDialog");
    rig.RunFor(1);
    EXPECT_TRUE(rig.ShowsText("公会币来自公会签到、捐献和公会战。"));
    rig.Shoot("profile/clan_token_rules");
    rig.Tap("ClanTokenRulesDialog/Close");
    rig.RunFor(0.5F);
    EXPECT_FALSE(rig.IsShown("ClanTokenRulesDialog"));
}
