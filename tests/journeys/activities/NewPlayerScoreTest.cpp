#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/scene/Scenes.h"
#include "net/MainClient.h"
#include "tests/journeys/activities/ActivityRig.h"
#include "tests/rig/game/GameRig.h"
#include "ui/common/LoadingUI.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

using namespace ActivityRig;

constexpr int FirstTierGold = 200;

} // namespace

TEST(NewPlayerScore, TiersAreClaimedInTurnOnceTheBestScoreReachesThem) {
    GameRig rig;
    rig.EnterMenu([](Server::Account& account) {
        account.set_joined_at(0);
        // A best score never lies below the current one.
        account.mutable_player()->set_score(120);
        account.mutable_player()->set_bestscore(120);
    });
    rig.WaitFor("NewPlayerScoreDialog");
    rig.RunFor(1);
    rig.Shoot("activities/new_player_score");
    EXPECT_EQ(GameData::NewPlayerScoreReceiveIndex, 0);

    const int64_t gold = rig.StoredAccount().player().gold();
    rig.Tap(rig.FindAll("Tiers/Tier").at(0));
    AwaitQuiet(rig);
    EXPECT_EQ(rig.StoredAccount().new_player_score_claimed(), 1);
    EXPECT_EQ(rig.StoredAccount().player().gold(), gold + FirstTierGold);

    // Out of turn, or past the best score, nothing is granted.
    const auto refused = rig.Await(MainClient::Ins->ReceiveNewPlayerScoreReward(5));
    EXPECT_EQ(refused.rlt(), Msg::ReceiveNewPlayerScoreRewardA::Err_BadIndex);
    EXPECT_EQ(GameData::NewPlayerScoreReceiveIndex, 1);
    rig.RunFor(1);
    rig.Shoot("activities/new_player_score_claimed");

    // A chest holds as many pieces as its card shows.
    const auto chest = rig.Await(MainClient::Ins->ReceiveNewPlayerScoreReward(2));
    ASSERT_EQ(chest.rlt(), Msg::ReceiveNewPlayerScoreRewardA::Success);
    int pieces = 0;
    for (const Msg::Pice& piece : chest.pices()) {
        pieces += piece.picecnt();
    }
    EXPECT_EQ(pieces, CfgMgr::GetRecordById<Config::new_player_score>(2)->num());
}
