/*
 * Drives the player's profile by its buttons and text fields, from renaming and choosing a country
 * to the clan's job buttons and the ranking row that opens it; one more case covers the rules of
 * boss battles. A test starts a GameRig, enters the menu, with a prepared account where it needs
 * one, and taps nodes by path. It then compares the text on screen with GameData on the client and
 * with the account that the server has stored.
 */
#include "assets/Resources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "server/lobby/Seeding.h"
#include "server/records/ClanRecords.h"
#include "tests/rig/game/GameRig.h"
#include "tests/rig/game/ScreenShapes.h"
#include "ui/common/LoadingUI.h"
#include "ui/menu/profile/GuildFlagMgr.h"
#include "ui/menu/profile/ModifyInfoMgr.h"
#include "ui/menu/profile/PlayerInfoSceneMgr.h"
#include "ui/menu/ranks/RankRowUI.h"
#include "ui/menu/root/LeftMenuMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/rules/BossBattleRulesMgr.h"
#include "ui/widgets/PlayerRow.h"

#include <gtest/gtest.h>

namespace {

/// "+" for a button that can be used, "-" for a grey one and "." for a hidden one.
std::string StatesOf(std::initializer_list<const char*> names) {
    std::string states;
    for (const char* name : names) {
        const Ref<Node> button = PlayerInfoSceneMgr::Ins->GetNode()->FindDeep(name);
        // Active is asked first, because a hidden button counts as "." whatever its Interactable
        // says. A hidden, a usable and a grey button together give ".+-".
        states += !button->Active() ? '.' : button->Get<Button>()->Interactable() ? '+' : '-';
    }
    return states;
}

// The first try enters nothing but blanks and must leave all 1000 gems in the store; the second
// changes name and region and is charged once. The price comes from the settings table: with a
// cost of 50, both the server and the bar would have to say 950.
TEST(Profile, APaidRenameUpdatesTheBarTheProfileAndTheGems) {
    GameRig rig;
    rig.EnterMenu([](Server::Account& account) {
        account.mutable_player()->set_renametimes(9);
        account.mutable_player()->set_gem(1000);
    });
    MenuMgr::Ins->ShowRename();
    rig.RunFor(1);
    rig.Shoot("profile/own");
    EXPECT_EQ(rig.TextOf("PlayerInfoPanel/Name"), GameData::MyPlayerInfo->name);
    EXPECT_FALSE(rig.CanReach("MakeFriendsBtn"));
    EXPECT_EQ(rig.TextOf("ShipLvValue"), "1");
    rig.Tap("PlayerInfoPanel/EditNameBtn");
    // Full-width spaces, which Chinese input types between words, are no name by themselves, and cost nothing.
    rig.Tap("ModifyInfoPanel/EditNameBtn");
    rig.TypeInto("RenameField", "\u3000\u3000\u3000");
    rig.PressKey("Return");
    rig.Tap("ModifyInfoPanel/Btn2");
    rig.WaitFor("PromptDialog");
    EXPECT_EQ(rig.TextOf("PromptDialog/ContentText"), "名字的长度或字符不符合要求，请换一个。");
    rig.RunFor(0.5f);
    rig.Shoot("profile/blank_name");
    rig.Tap("PromptDialog/Btn1");
    EXPECT_EQ(rig.StoredAccount().player().gem(), 1000);
    rig.Tap("ModifyInfoPanel/EditNameBtn");
    rig.TypeInto("RenameField", "Queequeg");
    rig.PressKey("Return");
    rig.Tap("EditCountry");
    EXPECT_EQ(rig.TextOf("ModifyInfoPanel/Title"), "选择地区");
    // An area is chosen first and then a country within it. The second choice leads back to the
    // page titled 修改信息, and reaches the account only with the confirmation.
    rig.Tap("AreaView/Item1");
    rig.Shoot("profile/countries");
    rig.Tap("CountryView/Item1");
    EXPECT_EQ(rig.TextOf("ModifyInfoPanel/Title"), "修改信息");
    rig.Shoot("profile/modify");
    rig.Tap("ModifyInfoPanel/Btn2");
    rig.RunUntil([] { return !ModifyInfoMgr::Ins; });

    const int left = 1000 - CfgMgr::Settings<Config::rename_cost>()->cost();
    EXPECT_EQ(rig.StoredAccount().player().region(), "FR");
    EXPECT_EQ(rig.StoredAccount().player().gem(), left);
    EXPECT_EQ(rig.TextOf("PlayerInfoPanel/Name"), "Queequeg");
    EXPECT_EQ(MenuMgr::Ins->Name->PlainText(), "Queequeg");
    EXPECT_EQ(MenuMgr::Ins->GemText->PlainText(), std::to_string(left));
}

TEST(Profile, ANameThatLooksLikeAnotherPlayersIsRefusedWithItsPrompt) {
    GameRig rig({}, {.SeededPlayers = Server::Seeding::WorldPlayers});
    rig.EnterMenu([](Server::Account& account) { account.mutable_player()->set_gem(1000); });
    const Server::PlayerId me = GameData::MyPlayerInfo->id;
    // The world is seeded so that somebody else exists who can carry the name; the first entry
    // that is not the own account will do.
    const Server::PlayerId other = std::ranges::find_if(rig.TheServer().Players().All(), [&](const auto& entry) {
                                       return entry.first != me;
                                   })->first;
    rig.TheServer().Players().Edit(other, [](Server::Account& account) { account.mutable_player()->set_name("Ahab"); });
    const std::string mine = GameData::MyPlayerInfo->name;
    MenuMgr::Ins->ShowRename();
    rig.Tap("PlayerInfoPanel/EditNameBtn");
    // The trailing full-width space makes the first claim fail as badly formed, not as taken. The
    // second differs from Ahab in case alone, and the third is Ahab in full-width letters, so both
    // must count as the same name.
    const std::pair<std::string, std::string> claims[] = {
        {"Ahab\u3000", "名字的长度或字符不符合要求，请换一个。"},
        {"AHAB", "这个名字已经有人用了，请换一个。"},
        {"\uFF21\uFF48\uFF41\uFF42", "这个名字已经有人用了，请换一个。"},
    };
    // A refusal leaves ModifyInfoPanel open, so each round starts again from its edit button once
    // the prompt is closed.
    for (const auto& [claim, prompt] : claims) {
        rig.Tap("ModifyInfoPanel/EditNameBtn");
        rig.TypeInto("RenameField", claim);
        rig.PressKey("Return");
        rig.Tap("ModifyInfoPanel/Btn1");
        rig.WaitFor("PromptDialog");
        EXPECT_EQ(rig.TextOf("PromptDialog/ContentText"), prompt) << claim;
        rig.RunFor(0.5f);
        rig.Shoot("profile/taken_name");
        rig.Tap("PromptDialog/Btn1");
    }
    EXPECT_EQ(rig.StoredAccount().player().name(), mine);
    EXPECT_EQ(rig.StoredAccount().player().gem(), 1000);
}

TEST(Profile, ARenameDuringAGuideClosesOnlyOnceTheGuideHasEnded) {
    GameRig rig;
    rig.EnterMenu();
    MenuMgr::Ins->ShowRename();
    rig.Tap("PlayerInfoPanel/EditNameBtn");
    rig.Tap("ModifyInfoPanel/EditNameBtn");
    rig.TypeInto("RenameField", "Flask");
    rig.PressKey("Return");
    GameData::IsGuide = true;
    rig.Tap("ModifyInfoPanel/Btn1");
    // The new name reaches GameData although the guide holds the panel open. The extra second
    // shows that the panel and the loading cover really stay, and are not just slow to close.
    rig.RunUntil([] { return GameData::MyPlayerInfo->name == "Flask"; });
    rig.RunFor(1);
    EXPECT_TRUE(ModifyInfoMgr::Ins);
    EXPECT_TRUE(MenuMgr::Ins->Loading->IsShown());

    GameData::IsGuide = false;
    rig.RunUntil([] { return !ModifyInfoMgr::Ins; }, 2);
    EXPECT_FALSE(MenuMgr::Ins->Loading->IsShown());
}

TEST(Profile, TheClanButtonsFollowBothJobs) {
    GameRig rig;
    rig.EnterMenu();
    // Both players wear the same tag, so that the buttons depend on the two jobs alone, and the
    // ids differ so that the profile is not the viewer's own.
    GameData::MyPlayerInfo->clanTag = "#1";
    const auto member = MakeShared<Msg::PlayerPublish>();
    member->set_id(GameData::MyPlayerInfo->id + 1);
    // Every field that the server's profile fills, as it fills them for a player of 1400 trophies.
    member->set_name("<size=90>Stubb");
    member->set_region("2001::CN");
    member->set_lv(12);
    member->set_score(1400);
    member->set_bestscore(1460);
    member->set_wintimes(96);
    member->set_oncekill(7);
    member->set_fighttimes(188);
    member->set_mvptimes(23);
    member->set_nowship(10);
    member->set_shiplv(20);
    member->set_shipgrade(3);
    member->set_armoractive(true);
    member->set_cannonactive(true);
    member->set_nowcaptain(5);
    member->set_captainlv(4);
    member->set_clantag("#1");
    member->set_clanname("Pequod");
    member->set_clanicon(2);
    member->set_clanlv(3);
    const auto profile = MenuMgr::Ins->ShowDialog("PlayerInfoPanel")->Get<PlayerInfoSceneMgr>();

    // The viewer's job, the job of the player looked at, and the states of GuildBtn1 to GuildBtn3
    // in that order. For a leader looking at a deputy, "-+-" means that only the second button can
    // be used and the others are grey.
    const std::tuple<Msg::ClanJob, Msg::ClanJob, const char*> cases[] = {
        {Msg::Elders, Msg::Member, "..."},       {Msg::DeputyLeader, Msg::Elders, "..."},
        {Msg::DeputyLeader, Msg::Member, "..+"}, {Msg::Leader, Msg::DeputyLeader, "-+-"},
        {Msg::Leader, Msg::Elders, "++-"},       {Msg::Leader, Msg::Member, "+-+"},
    };
    for (const auto& [viewer, job, states] : cases) {
        GameData::MyPlayerInfo->clanJob = viewer;
        member->set_clanjob(job);
        // The same panel is initialised for every row, so Init has to bring back buttons that the
        // row before hid, as from the second row to the third, and not merely take some away.
        profile->Init(member);
        EXPECT_EQ(StatesOf({"GuildBtn1", "GuildBtn2", "GuildBtn3"}), states) << viewer << " looks at " << job;
    }
    rig.RunFor(1);
    EXPECT_TRUE(rig.ShowsText("1460"));
    rig.Shoot("profile/other");
    rig.Tap("MakeFriendsBtn");
    rig.RunUntil([] { return StatesOf({"MakeFriendsBtn"}) == "."; });
}

TEST(Profile, ItOpensWithoutACaptainOrAKnownGradeButNotForAnUnknownPlayer) {
    GameRig rig;
    rig.EnterMenu();
    PlayerInfoSceneMgr::Open(987654321);
    rig.RunFor(3);
    EXPECT_FALSE(PlayerInfoSceneMgr::Ins);

    GameData::MyPlayerInfo->nowCaptain = 0;
    MenuMgr::Ins->ShowRename();
    rig.RunFor(1);
    EXPECT_EQ(rig.TextOf("PlayerInfoPanel/Name"), GameData::MyPlayerInfo->name);
    // Grade 99 stands for one that is not known, and the lookup still has to return a sprite.
    EXPECT_TRUE(MenuMgr::Ins->GetShipGradeSpr(99));
}

TEST(Profile, ARankingRowOpensItAndTheFlagPickerHandsBackACountry) {
    GameRig rig;
    rig.EnterMenu();
    Msg::Player4Rank entry;
    entry.set_id(GameData::MyPlayerInfo->id);
    entry.set_name("Ahab");
    entry.set_rank(2);
    entry.set_weekscore(75);
    // The change is shown without its sign and capped at three digits, so -1500 becomes 999. The
    // week's score of 75 is shown as it is.
    entry.set_leaguerankchange(-1500);
    const auto row = Resources::Load("Menu/TopRankItem")->Instantiate<TopRankItemUI>(MenuMgr::Ins->MainCanvas);
    row->Init(entry, 1, true);
    EXPECT_EQ(rig.TextOf("TopRankItem/ChangeText") + " " + rig.TextOf("TopRankItem/ScoreText"), "999 75");
    rig.Shoot("profile/rank_row");
    rig.Tap(row);
    rig.WaitFor("PlayerInfoPanel");
    // The test put this row on the main canvas by hand, outside any dialog, and so takes it away
    // itself.
    row->GetNode()->Destroy();

    std::string chosen;
    // The picker reports its choice through this callback, which writes to a local variable, so
    // the picking has to end within this test.
    MenuMgr::Ins->ShowDialog("GuildFlagPanel")->Get<GuildFlagMgr>()->ChangeRegion = {
        MenuMgr::Ins, [&](const std::string& region) { chosen = region; }};
    rig.Tap("AreaView/Item0");
    // With an area open, Close goes back to the list of areas and leaves the panel standing, so
    // another area can be tapped without opening it anew.
    rig.Tap("GuildFlagPanel/Close");
    rig.Tap("AreaView/Item2");
    rig.Tap("CountryView/Item2");
    EXPECT_EQ(chosen, "BR");
}

class SeededProfile : public testing::TestWithParam<ScreenShape> {};

TEST_P(SeededProfile, AClanMemberTappedInTheRankingsShowsHisClan) {
    const ScreenShape shape = GetParam();
    GameRig rig({.Size = shape.Size}, {.SeededPlayers = Server::Seeding::WorldPlayers});
    rig.EnterMenu();
    rig.Tap("MenuBtn");
    rig.RunFor(0.5f);
    rig.Tap(MenuMgr::Ins->LMM->RankItem);
    rig.WaitFor("RankPanel/WeeklyPanel");
    rig.RunFor(1);
    const auto& records = rig.TheServer().Records();
    // The search goes through the rows on the panel, not the server's players, so whoever is found
    // has a row to tap.
    const auto rows = rig.WaitFor("RankPanel/WeeklyPanel")->GetAllBelow<PlayerRow>();
    const auto member = std::ranges::find_if(
        rows, [&](const Ref<PlayerRow>& row) { return Server::ClanRecords::OfPlayer(records, row->PlayerId()); });
    // The iterator is dereferenced next, so a ranking without a clan member has to stop the test
    // here.
    ASSERT_NE(member, rows.end());
    const Server::Clan& clan = *Server::ClanRecords::OfPlayer(records, (*member)->PlayerId());
    rig.Tap(rig.ScrollTo(*member));
    rig.WaitFor("PlayerInfoPanel");
    rig.RunFor(1);
    EXPECT_EQ(rig.TextOf("PlayerInfoPanel/GuildName"), clan.name());
    EXPECT_FALSE(rig.IsShown("PlayerInfoPanel/NoOwnGuildText"));
    rig.Shoot(std::string("profile/seeded_member_") + shape.Name);
}

INSTANTIATE_TEST_SUITE_P(Screens, SeededProfile,
                         testing::Values(ScreenShapes::FourByThree, ScreenShapes::SixteenByNine,
                                         ScreenShapes::TwentyOneByNine),
                         ScreenShapes::NameOf);

TEST(Rules, TheBossRewardsComeInBracketsOfRanks) {
    GameRig rig;
    rig.EnterMenu();
    const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("BossBattleRulesDialog");
    dialog->Get<BossBattleRulesMgr>()->Init(1);
    rig.RunFor(1);
    rig.Shoot("profile/boss_rules");
    const auto boss = CfgMgr::GetRecordByLv<Config::boss_lv>(1);
    // kill_rank holds the last rank of each bracket, and a bracket begins one rank after the end
    // of the one before. If the final two entries were 10 and 50, the last row would read
    // "11~50:".
    const int last = boss->kill_rank_size() - 1;
    EXPECT_EQ(dialog->FindDeep("Brackets")->Children().back()->Find<Text>("Rank")->GetText(),
              fmt::format("{}~{}:", boss->kill_rank(last - 1) + 1, boss->kill_rank(last)));
    rig.Tap("Close");
    rig.RunFor(0.5F);
    MenuMgr::Ins->ShowDialog("LeagueRulesPanel");
    rig.RunFor(1);
    rig.Shoot("profile/league_rules");
}

} // namespace
