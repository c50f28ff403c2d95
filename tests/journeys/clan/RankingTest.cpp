/*
 * Drives the running game by taps and checks the clan ranking lists and the clan shop, on screen
 * and through the rig's server. The ranking tests open the rank panel from the menu, switch its
 * tabs and read the rows. The shop tests found a clan first, since the shop is reached from the
 * clan's page; two of them then edit the clan's record directly while the dialog stands open,
 * which plays the part of another member. What the client does with its outdated view is what
 * those two check.
 */
#include "data/GameData.h"
#include "engine/core/files/Theme.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "server/lobby/Seeding.h"
#include "server/records/ClanRecords.h"
#include "server/world/Schedule.h"
#include "tests/journeys/clan/ClanJourney.h"
#include "tests/rig/game/ScreenShapes.h"
#include "ui/common/TextTipsMgr.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

TEST(ClanRanking, TheWeeksAndTheSeasonsClanListsOpenAClansInformation) {
    // The test founds no clan itself, so the rows it looks for have to come from the seeded
    // players.
    GameRig rig({}, {.SeededPlayers = Server::Seeding::WorldPlayers});
    rig.EnterMenu();
    MenuMgr::Ins->ChangeToRank(false);
    rig.WaitFor("RankPanel/WeeklyPanel");
    rig.RunFor(1);
    rig.Tap("WeeklyClans");
    rig.RunFor(1);
    rig.Shoot("clan/rank_weekly_clans");
    ASSERT_FALSE(rig.FindAll("WeeklyClanList/ClanRankRow").empty());
    // The rows share one name, so the first is tapped by its node. The assertion above keeps
    // front() off an empty list.
    rig.Tap(rig.FindAll("WeeklyClanList/ClanRankRow").front());
    rig.WaitFor("GuildInfoPanel");
    rig.RunFor(1);
    rig.Shoot("clan/rank_clan_info");
    EXPECT_FALSE(GameData::TempClan->tag().empty());
    rig.Tap("GuildInfoPanel/Close");
    rig.RunFor(1);
    rig.Tap("SeasonTab");
    rig.RunFor(1);
    rig.Tap("SeasonClans");
    rig.RunFor(1);
    rig.Shoot("clan/rank_season_clans");
    EXPECT_FALSE(rig.FindAll("SeasonClanList/ClanRankRow").empty());
}

// Runs once for each entry of ScreenShapes::Every. The entry's size goes to the rig and its name
// into the picture's path, which keeps the shots of different shapes apart.
class OwnClanPlace : public testing::TestWithParam<ScreenShape> {};

TEST_P(OwnClanPlace, ALeadingClanIsPinnedInThePodiumsColour) {
    GameRig rig({.Size = GetParam().Size});
    rig.EnterMenu();
    ClanJourney::Found(rig, "Pequod", 0);
    // Founding ends on the clan's page, so the test steps back before it asks the menu for the
    // ranking.
    rig.PressBack();
    rig.RunFor(1);
    MenuMgr::Ins->ChangeToRank(false);
    rig.WaitFor("RankPanel/WeeklyPanel");
    rig.RunFor(1);
    rig.Tap("WeeklyClans");
    rig.RunFor(1);
    rig.Shoot(std::string("clan/rank_own_clan_") + GetParam().Name);
    const Ref<Node> place = rig.WaitFor("WeeklySelfClan/RankText4Guild");
    EXPECT_EQ(place->Get<Text>()->GetText(), "1");
    // The expected colour is looked up in the theme by its key, so a new shade of gold does not
    // break the test.
    EXPECT_EQ(place->Get<Text>()->GetColor(), Theme::GetColor("gold"));
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, "WeeklySelfClan"));
}

INSTANTIATE_TEST_SUITE_P(EveryShape, OwnClanPlace, ScreenShapes::Every, ScreenShapes::NameOf);

namespace {

/// From the own clan's page, as a member taps it.
void OpenTheShop(GameRig& rig) {
    // Expects the clan's page in front, as ClanJourney::Found leaves it.
    rig.Tap("MembersTabBtn");
    rig.RunFor(1);
    rig.Tap("ShopBtn");
    rig.WaitFor("ClanShopDialog");
    rig.RunFor(1);
}

/// The number of the player's clan on the server.
std::int64_t OwnClanNumber(GameRig& rig) {
    // The client knows its clan by tag, while the clan records are edited by number. Call this
    // after founding, when the player has a tag.
    return Server::ClanRecords::NumberOfTag(rig.TheServer().Records(), GameData::MyPlayerInfo->clanTag);
}

} // namespace

TEST(ClanShop, AChestsPictureShowsWhatItMayHold) {
    GameRig rig;
    rig.EnterMenu([](Server::Account& account) { account.mutable_player()->set_gem(500); });
    ClanJourney::Found(rig, "Pequod", 0);
    OpenTheShop(rig);
    // One chest is enough, so the flag skips the rest. It is also checked after the loop, because
    // a shop without a chest would otherwise pass with nothing looked at.
    bool previewed = false;
    for (const Ref<Node>& picture : rig.FindAll("Goods/Good/GoodPicture")) {
        if (previewed || !picture->Get<Button>()->Interactable()) {
            continue;
        }
        rig.Tap(rig.ScrollTo(picture));
        rig.WaitFor("BpBoxPanel");
        rig.RunFor(1);
        // The chest's frame stands low enough for the shop's title ribbon, a ribbon high, to stay in view above it.
        constexpr float RibbonHeight = 104;
        // Both tops are measured in the shop's own space, with y growing upwards. A shop top at
        // 500 and a chest top at 380 leave 120, which is enough for a ribbon of 104.
        const Rect& shop = *rig.WaitFor("ClanShopDialog/Bg")->Get<Rect>();
        const Rect& chest = *rig.WaitFor("BpBoxPanel/Bg")->Get<Rect>();
        EXPECT_GE(shop.LocalBounds().Max.y - chest.BoundsIn(shop).Max.y, RibbonHeight);
        rig.Shoot("clan/shop_chest_preview");
        previewed = true;
    }
    EXPECT_TRUE(previewed);
}

TEST(ClanShop, AResetThatAnotherMemberMadeMeanwhileShowsTheNewStock) {
    GameRig rig;
    rig.EnterMenu([](Server::Account& account) { account.mutable_player()->set_gem(500); });
    ClanJourney::Found(rig, "Pequod", 0);
    auto& records = rig.TheServer().Records();
    const std::int64_t clan = OwnClanNumber(rig);
    records.Clans.Edit(clan, [](Server::Clan& edited) { edited.set_fund(100000); });
    OpenTheShop(rig);
    // The other member's reset has sold the whole stock out meanwhile.
    records.Clans.Edit(clan, [](Server::Clan& edited) {
        // The current day as reset day is what should take the reset button away, and a stock of 0
        // what should grey every buy button. The dialog was opened before this edit, so the taps
        // below start from the old stock.
        edited.set_shop_reset_day(Server::Schedule::CurrentPeriod(Server::Schedule::Day));
        for (Server::ShopStock& stock : *edited.mutable_shop()) {
            stock.set_left(0);
        }
    });
    rig.Tap("ResetShopBtn");
    rig.Tap("PromptDialog/Btn1");
    rig.RunFor(1);
    EXPECT_FALSE(rig.IsShown("ResetShopBtn"));
    const auto goods = rig.FindAll("Goods/Good/BuyBtn");
    // none_of is true for an empty list, so the list must be shown to hold something first.
    ASSERT_FALSE(goods.empty());
    EXPECT_TRUE(std::ranges::none_of(goods, [](const Ref<Node>& buy) { return buy->Get<Button>()->Interactable(); }));
}

TEST(ClanShop, AChestSoldOutMeanwhileSaysSoAndGreysItsButton) {
    GameRig rig;
    rig.EnterMenu([](Server::Account& account) { account.mutable_player()->set_clantoken(500); });
    ClanJourney::Found(rig, "Pequod", 0);
    OpenTheShop(rig);
    // Other members have bought the last of everything meanwhile.
    rig.TheServer().Records().Clans.Edit(OwnClanNumber(rig), [](Server::Clan& edited) {
        for (Server::ShopStock& stock : *edited.mutable_shop()) {
            stock.set_left(0);
        }
    });
    const auto goods = rig.FindAll("Goods/Good");
    // A good counts as a chest here if its picture can be tapped.
    const auto chest = std::ranges::find_if(
        goods, [](const Ref<Node>& good) { return good->Find("GoodPicture")->Get<Button>()->Interactable(); });
    ASSERT_NE(chest, goods.end());
    // The button is kept by reference, so the last check looks at the very one that was tapped.
    const Ref<Node> buy = (*chest)->Find("BuyBtn");
    rig.Tap(rig.ScrollTo(buy));
    rig.RunFor(1);
    EXPECT_FALSE(rig.IsShown("ChestReveal"));
    // Asserted because the next line goes through the pointer. The toast must still be up a second
    // after the tap; its text means "sold out".
    ASSERT_TRUE(TextTipsMgr::Ins);
    EXPECT_EQ(TextTipsMgr::Ins->GetNode()->GetBelow<Text>()->PlainText(), "已售罄");
    EXPECT_FALSE(buy->Get<Button>()->Interactable());
}
