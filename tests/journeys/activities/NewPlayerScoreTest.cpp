#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/core/strings/Parse.h"
#include "engine/scene/Scenes.h"
#include "net/MainClient.h"
#include "rules/ShipGrowth.h"
#include "server/store/Accounts.h"
#include "tests/journeys/activities/ActivityRig.h"
#include "tests/rig/game/GameRig.h"
#include "ui/common/LoadingUI.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace ActivityRig;

constexpr int FirstTierGold = 200;

/// The top bar shows the gold that the server holds, and the client's data agrees.
void ExpectBarHoldsTheServersGold(GameRig& rig, const std::string& after) {
    const int64_t stored = rig.StoredAccount().player().gold();
    EXPECT_EQ(rig.TextOf("Top/GoldText"), std::to_string(stored)) << after;
    EXPECT_EQ(GameData::MyPlayerInfo->gold, stored) << after;
}

/// Whose own ship has the parts for its gun and its ram, but has raised neither.
void GunAndRamReady(Server::Account& account) {
    constexpr int Plenty = 40;
    Msg::Ship& own = *Server::FindById(*account.mutable_ships(), account.player().nowship());
    own.set_cannonpices(Plenty);
    own.set_hornspices(Plenty);
    own.set_cannonactive(false);
    own.set_hornsactive(false);
}

void UpgradeModule(GameRig& rig, int module, const std::function<bool(const Msg::Ship&)>& isActive) {
    const int shipId = GameData::MyPlayerInfo->nowShip;
    const auto stored = [&]() -> const Msg::Ship& { return *Server::FindById(rig.StoredAccount().ships(), shipId); };
    const int price = Rules::ModulePrice(CfgMgr::All(), shipId, stored().grade());
    const int64_t gold = rig.StoredAccount().player().gold();
    const std::string shown = rig.TextOf("Top/GoldText");
    rig.Tap(fmt::format("ShipsDetailPanel/Upgrade{}", module));
    rig.RunUntil([&] { return isActive(stored()); });
    rig.RunFor(1.5f);
    EXPECT_EQ(rig.StoredAccount().player().gold(), gold - price);
    EXPECT_EQ(rig.TextOf("Top/GoldText"), std::to_string(Parse<int64_t>(shown) - price))
        << "the bar falls by the price";
    ExpectBarHoldsTheServersGold(rig, fmt::format("the upgrade of module {}", module));
}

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

// The chest of a tier is a pack of parts, and its answer carries only those: any gold of the chest's row would reach
// the purse unseen, and the bar would jump when the next purchase told it the balance.
TEST(NewPlayerScore, AChestTierPaysThePartsThatItShowsAndTheBarKeepsToTheServersGold) {
    GameRig rig;
    rig.EnterMenu([](Server::Account& account) {
        account.set_joined_at(0);
        account.mutable_player()->set_score(70);
        account.mutable_player()->set_bestscore(70);
        GunAndRamReady(account);
    });
    rig.WaitFor("NewPlayerScoreDialog");
    rig.RunFor(1);
    rig.Tap(rig.FindAll("Tiers/Tier").at(0));
    AwaitQuiet(rig);
    ExpectBarHoldsTheServersGold(rig, "the gold tier");

    const int64_t parts = PartsOnShips(rig.StoredAccount());
    rig.Tap(rig.FindAll("Tiers/Tier").at(1));
    rig.TapThroughReveal();
    AwaitQuiet(rig);
    rig.RunFor(1);
    rig.Shoot("activities/new_player_score_chest_claimed");
    EXPECT_EQ(PartsOnShips(rig.StoredAccount()), parts + CfgMgr::GetRecordById<Config::new_player_score>(2)->num());
    ExpectBarHoldsTheServersGold(rig, "the chest tier");

    // The player goes on to raise his ship's gun and ram with what he has.
    LeavePopUps(rig);
    rig.Tap("MainPanel/DockBtn");
    rig.WaitFor("ShipsViewPanel");
    rig.Tap(rig.ScrollTo(fmt::format("ShipsViewPanel/Ship{}", GameData::MyPlayerInfo->nowShip)));
    rig.WaitFor("ShipsDetailPanel");
    rig.RunFor(0.5f);
    UpgradeModule(rig, Msg::MT_Cannon, &Msg::Ship::cannonactive);
    UpgradeModule(rig, Msg::MT_Horns, &Msg::Ship::hornsactive);
}

// A pack of parts and a pack of captains each open as their card shows them, with as many pieces.
TEST(NewPlayerScore, EachChestTierHoldsPiecesOfTheKindThatItsCardShows) {
    constexpr int PartsPack = 4;
    constexpr int CaptainPack = 5;
    GameRig rig;
    rig.EnterMenu([](Server::Account& account) {
        account.set_joined_at(0);
        account.set_new_player_score_claimed(1);
        account.mutable_player()->set_score(300);
        account.mutable_player()->set_bestscore(300);
    });
    for (int tier = 2; tier <= 6; ++tier) {
        const auto row = CfgMgr::GetRecordById<Config::new_player_score>(tier);
        const auto answer = rig.Await(MainClient::Ins->ReceiveNewPlayerScoreReward(tier));
        ASSERT_EQ(answer.rlt(), Msg::ReceiveNewPlayerScoreRewardA::Success) << tier;
        int shipParts = 0;
        int captainPieces = 0;
        for (const Msg::Pice& piece : answer.pices()) {
            (piece.capcfgid() != 0 ? captainPieces : shipParts) += piece.picecnt();
        }
        EXPECT_EQ(shipParts, row->type_id() == PartsPack ? row->num() : 0) << tier;
        EXPECT_EQ(captainPieces, row->type_id() == CaptainPack ? row->num() : 0) << tier;
    }
}
