/*
 * Cuts the main link under a clan request and checks that the loading overlay closes and that the
 * client agrees with the stored account. One test does so while founding a clan; the parameterized
 * one takes its taps from the Requests table. Both keep the same order: stall the server, send,
 * cut the link, release the server, wait for the overlay to close, compare. Balances gives the
 * stored account, the client's record and the top bar one form in which they can be compared.
 */
#include "data/GameData.h"
#include "data/records/MyPlayer.h"
#include "engine/core/strings/Parse.h"
#include "engine/ui/Text.h"
#include "tests/journeys/clan/ClanJourney.h"
#include "ui/clan/donations/AskForMgr.h"
#include "ui/clan/membership/EditGuildInfoDialogMgr.h"
#include "ui/common/LoadingUI.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

TEST(ClanTrouble, ALinkCutWhileFoundingLeavesNoOverlayAndTheTrueGems) {
    GameRig rig;
    rig.EnterMenu([](Server::Account& account) { account.mutable_player()->set_gem(500); });
    ClanJourney::OpenClanScene(rig);
    rig.Tap("CreateTabBtn");
    rig.Tap("CreateGuildBtn");
    rig.WaitFor("EditGuildInfoPanel");
    rig.RunFor(1);
    rig.TypeInto("GuildNameInput", "Bachelor");
    // Stalled before the tap, so that no answer can come back ahead of the cut.
    rig.StallServer();
    rig.Tap("CreateBtn");
    rig.RunFor(0.5);
    rig.CutMainLink();
    // The server is released after the cut. Released earlier, it could still answer over the old
    // link.
    rig.StallServer(false);
    rig.RunUntil([] { return !MenuMgr::Ins->Loading->IsShown(); }, 30);
    rig.RunFor(2);
    rig.Shoot("clan/after_cut");

    // No fixed amount is expected: whether or not the founding was charged, the client must hold
    // and show what the server has stored.
    const int gems = rig.StoredAccount().player().gem();
    EXPECT_EQ(GameData::MyPlayerInfo->gem, gems);
    EXPECT_EQ(MenuMgr::Ins->GemText->PlainText(), std::to_string(gems));
    // Asked again two seconds after the wait, so an overlay that closes and comes back is caught
    // too.
    EXPECT_FALSE(MenuMgr::Ins->Loading->IsShown());
}

namespace {

// 86,460 seconds. The extra minute puts the clock past the full day instead of on its edge.
constexpr std::int64_t ADayAndAMinute = 24 * 3600 + 60;

/// What the player holds, as the server stores it or as the client and its top bar show it.
struct Balances {
    std::int64_t Gems = 0;
    std::int64_t Gold = 0;
    std::int64_t Tokens = 0;
    std::int64_t ClanTokens = 0;

    bool operator==(const Balances&) const = default;
};

// GoogleTest finds this overload by the argument's type, so a failed comparison prints amounts
// instead of raw bytes.
void PrintTo(const Balances& balances, std::ostream* out) {
    *out << "gems " << balances.Gems << ", gold " << balances.Gold << ", tokens " << balances.Tokens << ", clan tokens "
         << balances.ClanTokens;
}

Balances Stored(GameRig& rig) {
    const auto& player = rig.StoredAccount().player();
    // The values are matched by position, so their order must follow the fields of Balances.
    return {player.gem(), player.gold(), player.rmbtoken(), player.clantoken()};
}

Balances Held() {
    const MyPlayer& player = *GameData::MyPlayerInfo;
    return {player.gem, player.gold, player.rmbToken, player.clanToken};
}

/// The top bar shows all but the clan's tokens.
Balances OnTheTopBar() {
    // The last field is a fixed 0, so whatever is compared with this must have its clan tokens set
    // to 0 as well, even for a player who holds 500.
    return {Parse<std::int64_t>(MenuMgr::Ins->GemText->PlainText()),
            Parse<std::int64_t>(MenuMgr::Ins->GoldText->PlainText()),
            Parse<std::int64_t>(MenuMgr::Ins->TokenText->PlainText()), 0};
}

/// A founder, a day after founding, when the clan's economy and battles are open to him, on his clan's page.
void StandInOwnClan(GameRig& rig) {
    ClanJourney::Found(rig, "Pequod", 0);
    // Moved after founding, so that the day counts from the clan's first moment.
    rig.MoveDate(ADayAndAMinute);
    rig.RunFor(1);
    rig.Tap("ChatTabBtn");
    rig.Tap("MembersTabBtn");
    // The members' tab is left in front. A request that starts from the chat has to switch back to
    // it.
    rig.RunFor(1);
}

void OpenDialog(GameRig& rig, const std::string& button, const std::string& dialog) {
    rig.Tap(button);
    rig.WaitFor(dialog);
    rig.RunFor(1);
}

/// A clan request made by a tap: the taps that lead up to it, and the tap that sends it. The server is stalled
/// while it is sent and the link cut under it, so that it never arrives and every balance must stay as it was.
struct ClanRequest {
    std::string Name;
    // Runs while the server still answers, and before the balances are noted, so it may spend.
    std::function<void(GameRig&)> Prepare;
    // Runs while the server is stalled, so it must not wait for a reply.
    std::function<void(GameRig&)> Send;
    bool ShowsOverlay = true;
    Server::ServerOptions OnTheServer{};
    /// For a request that moves no balance, whether the client still holds it undone.
    std::function<bool()> IsUndone = [] { return true; };
};

void PrintTo(const ClanRequest& request, std::ostream* out) {
    *out << request.Name;
}

// Each name becomes part of a test's name, so it must be unique and hold nothing but letters,
// digits and underscores. QuickJoin founds no clan and seeds 60 players instead, since it needs
// other people's clans to join.
const std::vector<ClanRequest> Requests{
    {"QuickJoin",
     [](GameRig& rig) { ClanJourney::OpenClanScene(rig); },
     [](GameRig& rig) { rig.Tap("QuickJoinBtn"); },
     true,
     {.SeededPlayers = 60}},
    {"Contribute",
     [](GameRig& rig) {
         StandInOwnClan(rig);
         OpenDialog(rig, "LvUpBtn", "ClanLvUpDialog");
     },
     [](GameRig& rig) { rig.Tap("Item2/Btn"); }},
    {"SignIn",
     [](GameRig& rig) {
         StandInOwnClan(rig);
         OpenDialog(rig, "SignBtn", "ClanSignDialog");
     },
     [](GameRig& rig) { rig.Tap("ClanSignDialog/SignBtn"); }},
    {"BuyInTheShop",
     [](GameRig& rig) {
         StandInOwnClan(rig);
         OpenDialog(rig, "ShopBtn", "ClanShopDialog");
     },
     [](GameRig& rig) { rig.Tap(rig.FindAll("Goods/Good").at(0)->Find("BuyBtn")); }},
    {"BuyAGift",
     [](GameRig& rig) {
         StandInOwnClan(rig);
         OpenDialog(rig, "GiftBtn", "ClanGiftDialog");
     },
     [](GameRig& rig) { rig.Tap("Gift1/Btn"); }},
    {"TakeAGiftPack",
     [](GameRig& rig) {
         StandInOwnClan(rig);
         OpenDialog(rig, "GiftBtn", "ClanGiftDialog");
         // The pack to take comes from the player's own purchase. Its cost is already in the
         // balances noted after Prepare, so it does not count as a change.
         rig.Tap("Gift1/Btn");
         rig.RunUntil([] { return !GameData::ClanPackList.empty(); }, 5);
         rig.RunFor(0.5);
         OpenDialog(rig, "PackListBtn", "ClanPackListPanel");
     },
     [](GameRig& rig) { rig.Tap("PackRow/ReceiveBtn"); }},
    {"ExchangeForClanTokens",
     [](GameRig& rig) {
         StandInOwnClan(rig);
         OpenDialog(rig, "ExchangeTokenBtn", "ExchangeClanTokenDialog");
         rig.Tap("More");
         rig.RunFor(0.1);
     },
     [](GameRig& rig) { rig.Tap("ExchangeBtn"); }},
    {"AskForParts",
     [](GameRig& rig) {
         StandInOwnClan(rig);
         // Asking moves none of the compared balances and is expected to show no overlay. That
         // AskForMgr still exists afterwards is the sign that the request was not taken as done.
         rig.Tap("ChatTabBtn");
         OpenDialog(rig, "AskForPartsBtn", "RequestDonationsPanel");
     },
     [](GameRig& rig) { rig.Tap("AskShipRow/AskCannon"); },
     false,
     {},
     [] { return AskForMgr::Ins != nullptr; }},
    {"OpenABattleRoom",
     [](GameRig& rig) {
         StandInOwnClan(rig);
         // A day after founding is not enough here: the date also has to stand within a clan
         // battle. A room number of 0 afterwards means that no room was opened.
         ClanJourney::MoveIntoClanBattle(rig);
         rig.Tap("RoomsTabBtn");
         rig.RunFor(1);
         rig.Tap("CreateRoomBtn");
         rig.WaitFor("BattleReadyPanel/FightBtn");
         rig.RunFor(1);
     },
     [](GameRig& rig) { rig.Tap("BattleReadyPanel/FightBtn"); },
     true,
     {},
     [] { return GameData::ClanMatchRoomId == 0; }},
};

class ClanRequestCut : public testing::TestWithParam<ClanRequest> {};

} // namespace

TEST_P(ClanRequestCut, LeavesNoOverlayAndTheBalancesItFound) {
    GameRig rig({}, GetParam().OnTheServer);
    rig.EnterMenu([](Server::Account& account) {
        account.mutable_player()->set_gem(500);
        account.mutable_player()->set_gold(5000);
        account.mutable_player()->set_rmbtoken(100);
        account.mutable_player()->set_clantoken(500);
    });
    GetParam().Prepare(rig);
    // Noted after Prepare, which may have founded a clan or bought a gift, so that the cut request
    // alone is judged.
    const Balances before = Stored(rig);
    const std::string clan = GameData::MyPlayerInfo->clanTag;

    rig.StallServer();
    GetParam().Send(rig);
    rig.RunFor(0.5);
    // Compared with the expected value instead of with true, so a request that should be silent
    // fails if it raises the overlay.
    ASSERT_EQ(MenuMgr::Ins->Loading->IsShown(), GetParam().ShowsOverlay);
    rig.CutMainLink();
    rig.StallServer(false);
    rig.RunUntil([] { return !MenuMgr::Ins->Loading->IsShown(); }, 30);
    rig.RunFor(2);

    EXPECT_FALSE(MenuMgr::Ins->Loading->IsShown());
    EXPECT_EQ(Stored(rig), before);
    EXPECT_EQ(Held(), before);
    EXPECT_EQ(OnTheTopBar(), Balances({before.Gems, before.Gold, before.Tokens, 0}));
    // The tag is compared on the client and in the store, which catches a QuickJoin that went
    // through on one side.
    EXPECT_EQ(GameData::MyPlayerInfo->clanTag, clan);
    EXPECT_EQ(rig.StoredAccount().player().clantag(), clan);
    EXPECT_TRUE(GetParam().IsUndone());
}

INSTANTIATE_TEST_SUITE_P(ClanTrouble, ClanRequestCut, testing::ValuesIn(Requests),
                         [](const testing::TestParamInfo<ClanRequest>& info) { return info.param.Name; });
