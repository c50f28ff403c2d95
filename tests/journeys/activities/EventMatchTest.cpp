/*
 * Plays the weekly event matches through the menu, comparing what the screens show with the
 * client's GameData and the server's records. The clock decides which match can be fought, so the
 * tests that need a running stage move it before they enter the menu. From there the helpers open
 * the list and find a card by its match id, and the tests tap on through detail, ranking, battle
 * and claim. A card knows only its place in GameData::ActiveMatchList, which changes when the list
 * is fetched anew, so the tests carry the match id from step to step.
 */
#include "battle/flow/Battle.h"
#include "data/GameData.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Control.h"
#include "net/MainClient.h"
#include "server/WorldClock.h"
#include "server/battle/Room.h"
#include "server/lobby/EventMatches.h"
#include "server/lobby/Seeding.h"
#include "server/records/ClanRecords.h"
#include "server/records/RecordKeys.h"
#include "server/world/Schedule.h"
#include "tests/journeys/activities/ActivityRig.h"
#include "tests/rig/game/GameRig.h"
#include "tests/rig/game/ScreenShapes.h"
#include "ui/activities/matches/ActiveMatchDetailMgr.h"
#include "ui/activities/matches/ActiveMatchItemUI.h"
#include "ui/activities/matches/ActiveMatchRankMgr.h"
#include "ui/activities/matches/MatchLook.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/root/OpenScreens.h"

#include <gtest/gtest.h>

namespace {

using namespace ActivityRig;
using Server::EventMatches::Competition;
using Server::EventMatches::Type;

constexpr std::int64_t Hour = 3600;
constexpr int OneShip = static_cast<int>(Type::OneShip);

/// Moves both clocks to half an hour into a stage of the match, which opens at the start of every six hours.
void MoveIntoStage(GameRig& rig, Type type) {
    const std::int64_t now = Server::WorldClock::Now();
    const Competition week{type, Server::Schedule::CurrentPeriod(Server::Schedule::Week)};
    // Cycles are counted from the week's start, so the remainder tells how many seconds of the
    // current one have passed.
    const std::int64_t intoCycle = (now - week.StartsAt()) % Server::EventMatches::StageCycle;
    // The outer remainder keeps the move shorter than one cycle. With a cycle of 21600 seconds,
    // 7200 seconds in gives a shift of 16200, which lands 1800 seconds into the next cycle; 600
    // seconds in gives 22800, cut to 1200, which lands 1800 seconds into the same one.
    const std::int64_t shift =
        (Server::EventMatches::StageCycle - intoCycle + Hour / 2) % Server::EventMatches::StageCycle;
    rig.MoveDate(static_cast<double>(shift));
}

void MoveIntoOneShipStage(GameRig& rig) {
    MoveIntoStage(rig, Type::OneShip);
}

/// Moves both clocks on, when they must, a minute into the next stage of this week's match of that type.
void MoveIntoARunningStage(GameRig& rig, Type type) {
    // The second pass reads the clock and the week afresh, because the first move may have crossed
    // into another week, whose match must then be the one that is judged.
    for (int week = 0; week < 2; ++week) {
        const std::int64_t now = Server::WorldClock::Now();
        const Competition current{type, Server::Schedule::CurrentPeriod(Server::Schedule::Week)};
        if (Server::EventMatches::RunningStage(current, now)) {
            return;
        }
        // The extra 60 seconds put the clock inside the stage and not on its edge: an opening 3600
        // seconds away gives a move of 3660.
        rig.MoveDate(static_cast<double>(Server::EventMatches::NextOpening(current, now) - now + 60));
    }
}

// Finds the card by way of the list entry that its Index points at. Returns null when no active
// card shows the match, which callers use as the test for whether it is there.
Ref<ActiveMatchItemUI> CardOf(std::int64_t matchId) {
    for (const Ref<ActiveMatchItemUI>& card :
         OpenScreens::Find(Screens::ActiveMatchList)->GetAllBelow<ActiveMatchItemUI>()) {
        // Whether the card is active is asked first, so the Index of an inactive card is never
        // looked up; at() would throw if it lay outside the list.
        if (card->GetNode()->ActiveInScene() && GameData::ActiveMatchList.at(card->Index)->matchId == matchId) {
            return card;
        }
    }
    return nullptr;
}

/// Drags the list along until the card of that match is there.
Ref<ActiveMatchItemUI> DragToCard(GameRig& rig, std::int64_t matchId) {
    // Does not drag at all when the card is already there, and gives up after six drags, so a
    // match that is not listed ends in null and not in an endless loop.
    for (int drag = 0; drag < 6 && !CardOf(matchId); ++drag) {
        rig.Drag("ActiveMatchListPanel/Matches", {-400, 0});
        rig.RunFor(0.5F);
    }
    return CardOf(matchId);
}

// The list can still hold a settled match whose reward is unclaimed, so the type alone is not
// enough: the settlement must lie ahead. Returns 0 when there is no such match.
std::int64_t OneShipMatchId() {
    for (const auto& match : GameData::ActiveMatchList) {
        if (match->type == OneShip && match->settlementTime > DateTime::Now()) {
            return match->matchId;
        }
    }
    return 0;
}

// Starts from the main panel, so pop-ups and dialogs must be out of the way before it is called.
void OpenList(GameRig& rig) {
    rig.Tap("MainPanel/FightBtn");
    rig.Tap(rig.WaitFor("ChooseBattleMode")->FindDeep("Btn4"));
    rig.WaitFor("ActiveMatchListPanel");
    rig.RunFor(0.5F);
}

// Reads the server's record and not the client's copy. A match without a record and a player
// without an entry in it both count as 0 points.
int StoredPoints(GameRig& rig, std::int64_t matchId) {
    const Server::EventMatch* record = rig.TheServer().Records().EventMatches.Find(matchId);
    if (record == nullptr || !record->player_scores().contains(GameData::MyPlayerInfo->id)) {
        return 0;
    }
    return record->player_scores().at(GameData::MyPlayerInfo->id);
}

} // namespace

// The steps build on one another: the points won in the battle show in the detail, the match is
// settled by moving the clock, and the claim is then compared with the account as it stood before.
TEST(EventMatch, APlayerFightsRanksAndClaimsOnce) {
    GameRig rig({}, {.SeededPlayers = Server::Seeding::WorldPlayers});
    MoveIntoOneShipStage(rig);
    rig.EnterMenu();
    LeavePopUps(rig);

    OpenList(rig);
    EXPECT_EQ(rig.FindAll("ActiveMatchListPanel/Matches/RankBtn").size() > 0, true);
    rig.Shoot("events/list");
    const std::int64_t matchId = OneShipMatchId();
    ASSERT_NE(matchId, 0);

    rig.Tap(CardOf(matchId));
    rig.WaitFor("ActiveMatchDetailPanel");
    rig.RunFor(0.5F);
    EXPECT_EQ(rig.TextOf("ActiveMatchDetailPanel/SelfPoint"), "0");
    EXPECT_TRUE(rig.WaitFor("ActiveMatchDetailPanel/Fight")->Get<Control>()->Interactable());
    rig.Shoot("events/detail");

    // The seeded players have gained points in the stages so far; the own entry, without points, has no place.
    rig.Tap("ActiveMatchDetailPanel/RankBtn");
    rig.WaitFor("ActiveMatchRankPanel");
    rig.RunFor(0.5F);
    ASSERT_FALSE(ActiveMatchRankMgr::Ins->Players.empty());
    // Rank 0 stands for no place; the entry shows it as a dash, and the button for the own place
    // stays dead.
    EXPECT_EQ(ActiveMatchRankMgr::Ins->SelfRank, 0);
    EXPECT_EQ(rig.TextOf("ActiveMatchRankPanel/SelfEntry/RankText"), "-");
    EXPECT_FALSE(rig.WaitFor("ActiveMatchRankPanel/SelfButton")->Get<Control>()->Interactable());
    rig.Shoot("events/ranking");
    rig.Tap("ActiveMatchRankPanel/PlayerList/PlayerRow");
    rig.WaitFor("PlayerInfoPanel");
    MenuMgr::Ins->ClearDialog();
    AwaitQuiet(rig);

    rig.Tap("ActiveMatchDetailPanel/Fight");
    // The lent ship comes without a captain: the player appoints one of his own.
    rig.Tap(rig.WaitFor("BattleReadyPanel/FightBtn"));
    // The first tap on the fight button only brings up this prompt, since the ship has no captain;
    // the battle starts with the second tap, after the hiring.
    rig.Tap("PromptDialog/Btn1");
    rig.Tap("CaptainBtn");
    rig.Tap("Hire");
    // The captain button can be reached again only once the hiring no longer covers it, and the
    // next tap needs the ready panel free.
    rig.RunUntil([&] { return rig.CanReach("CaptainBtn"); });
    rig.Tap("BattleReadyPanel/FightBtn");
    rig.RunUntil([] { return Scenes::Current().starts_with("battle"); }, 60);
    rig.RunFor(2);
    // Ends the battle on the server with the player's team as winner, so nothing has to be fought
    // out. The room is looked up by player, so he must already be in battle.
    rig.TheServer().Battles().RoomOf(GameData::MyPlayerInfo->id)->Finish(Battle::MyTeam());
    rig.TapThroughResults();
    AwaitQuiet(rig);
    const int points = StoredPoints(rig, matchId);
    EXPECT_GT(points, 0);

    OpenList(rig);
    rig.Tap(CardOf(matchId));
    rig.WaitFor("ActiveMatchDetailPanel");
    rig.RunFor(0.5F);
    EXPECT_EQ(rig.TextOf("ActiveMatchDetailPanel/SelfPoint"), std::to_string(points));
    // The place in the list is looked up again from the id, as the list may have been fetched anew
    // since the battle.
    EXPECT_EQ(GameData::ActiveMatchList.at(MatchLook::IndexOf(matchId))->taskList.at(0).progress(), 1);

    // The stage ends while the detail is open: the menu fetches the list anew, and the detail keeps its match.
    rig.MoveDate(2 * Hour);
    rig.RunFor(2);
    EXPECT_EQ(ActiveMatchDetailMgr::Ins->Match().matchId, matchId);
    EXPECT_FALSE(rig.WaitFor("ActiveMatchDetailPanel/Fight")->Get<Control>()->Interactable());
    rig.Shoot("events/detail_waiting");
    rig.PressBack();
    rig.WaitFor("ActiveMatchListPanel");

    // Into the next week: the match is settled, and its card offers the claim.
    const Competition played{Type::OneShip, matchId / Server::RecordKeys::EventMatchOf(0, 1)};
    // The quotient above gives back the week from the match id, since EventMatchOf(0, 1) is the
    // step by which ids grow from one week to the next. The move ends an hour after the
    // settlement: if that is 50 hours away, the clock goes on by 51.
    rig.MoveDate(static_cast<double>(played.SettlesAt() - Server::WorldClock::Now() + Hour));
    rig.RunFor(2);
    rig.WaitFor("ActiveMatchListPanel");
    rig.Step(2);
    const auto settled = CardOf(matchId);
    ASSERT_TRUE(settled);
    rig.Shoot("events/list_settled");
    // Taken before the claim, as a copy, so that the later gold can be compared with it.
    const auto before = rig.StoredAccount().player();
    rig.Tap(settled);
    rig.WaitFor("ActiveMatchRewardPanel");
    rig.RunFor(0.5F);
    rig.Shoot("events/reward");
    rig.Tap("ActiveMatchRewardPanel/Receive");
    rig.RunFor(0.5F);
    // Going back right after the claim must not close the reward; the panel is still there half a
    // second later, and then leaves by itself within three seconds.
    rig.PressBack();
    rig.RunFor(0.5F);
    EXPECT_TRUE(rig.IsShown("ActiveMatchRewardPanel"));
    rig.RunFor(3);
    EXPECT_FALSE(rig.IsShown("ActiveMatchRewardPanel"));
    // An index of -1 means that the claimed match has left the client's list, not just that its
    // card is hidden.
    EXPECT_EQ(MatchLook::IndexOf(matchId), -1);
    EXPECT_TRUE(rig.IsShown("ActiveMatchListPanel"));
    EXPECT_FALSE(CardOf(matchId));
    const auto after = rig.StoredAccount().player();
    EXPECT_GT(after.gold(), before.gold());
    EXPECT_EQ(GameData::MyPlayerInfo->gold, after.gold());
    EXPECT_EQ(GameData::MyPlayerInfo->gem, after.gem());

    // A second claim pays nothing.
    EXPECT_EQ(rig.Await(MainClient::Ins->ReceiveActiveMatchReward(matchId)), Msg::ReceiveActiveMatchRewardA::Other);
    // The claim was sent directly because the card is gone, so the refusal comes from the server,
    // and the purse must stand where the first claim left it.
    EXPECT_EQ(rig.StoredAccount().player().gold(), after.gold());
}

namespace {

class EventMatchShapes : public testing::TestWithParam<ScreenShape> {};

/// The list, the detail of the one-ship match and its ranking, whole and within reach.
TEST_P(EventMatchShapes, TheDetailAndRankingFit) {
    // The name goes into each shot's file name, so one shape does not overwrite the pictures of
    // another.
    const std::string shape = GetParam().Name;
    GameRig rig({.Size = GetParam().Size}, {.SeededPlayers = Server::Seeding::WorldPlayers});
    MoveIntoOneShipStage(rig);
    rig.EnterMenu();
    LeavePopUps(rig);
    OpenList(rig);
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, "ActiveMatchListPanel/Matches"));
    EXPECT_TRUE(rig.CanReach(CardOf(OneShipMatchId())));
    rig.Shoot("events/list_" + shape);
    rig.Tap(CardOf(OneShipMatchId()));
    rig.WaitFor("ActiveMatchDetailPanel");
    rig.RunFor(0.5F);
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, "ActiveMatchDetailPanel/Panel"));
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, "ActiveMatchDetailPanel/Brackets"));
    EXPECT_TRUE(ScreenShapes::InReach(rig, {"ActiveMatchDetailPanel/RankBtn", "ActiveMatchDetailPanel/Fight"}));
    rig.Shoot("events/detail_" + shape);
    rig.Tap("ActiveMatchDetailPanel/RankBtn");
    rig.WaitFor("ActiveMatchRankPanel");
    rig.RunFor(0.5F);
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, "ActiveMatchRankPanel/Bg"));
    EXPECT_TRUE(ScreenShapes::InReach(rig, {"ActiveMatchRankPanel/Close", "ActiveMatchRankPanel/SelfButton"}));
    rig.Shoot("events/ranking_" + shape);
}

// Runs the test once for each shape in Odd, with NameOf supplying the readable end of the test's
// name.
INSTANTIATE_TEST_SUITE_P(Screens, EventMatchShapes, ScreenShapes::Odd, ScreenShapes::NameOf);

} // namespace

TEST(EventMatch, AClanMatchRanksClansAndSendsAPlayerWithoutOneToTheClans) {
    GameRig rig({}, {.SeededPlayers = Server::Seeding::WorldPlayers});
    rig.EnterMenu();
    LeavePopUps(rig);
    OpenList(rig);
    // Stays 0 when the list holds no clan match, which the assertion below catches before any card
    // is sought.
    std::int64_t clanMatch = 0;
    for (const auto& match : GameData::ActiveMatchList) {
        if (match->type == static_cast<int>(Type::Clan)) {
            clanMatch = match->matchId;
        }
    }
    ASSERT_NE(clanMatch, 0);
    // It waits for the clans' evening, behind the running matches.
    rig.Tap(rig.ScrollTo(DragToCard(rig, clanMatch)->GetNode()->FindDeep("RankBtn")));
    rig.WaitFor("ActiveMatchRankPanel");
    rig.RunFor(0.5F);
    EXPECT_FALSE(ActiveMatchRankMgr::Ins->ClanDatas.empty());
    // The text says that the player has not joined a guild yet; it takes the place of the own
    // entry, which must be hidden.
    EXPECT_TRUE(rig.ShowsText("你还没有加入公会"));
    EXPECT_FALSE(rig.IsShown("ActiveMatchRankPanel/SelfEntry"));
    rig.Shoot("events/clan_ranking");
    rig.Tap("ActiveMatchRankPanel/ClanList/ClanRow");
    rig.WaitFor("GuildInfoPanel");
    MenuMgr::Ins->ClearDialog();
    AwaitQuiet(rig);

    rig.Tap(rig.ScrollTo(Ref<Node>(DragToCard(rig, clanMatch)->GetNode())));
    rig.WaitFor("ActiveMatchDetailPanel");
    rig.RunFor(0.5F);
    EXPECT_TRUE(rig.IsShown("ActiveMatchDetailPanel/Rules"));
    rig.Tap("ActiveMatchDetailPanel/Rules");
    rig.WaitFor("RulesPanel");
    MenuMgr::Ins->ClearDialog();
    // This test does not move the clock, so whether a clan stage is running depends on the date
    // the rig starts with. The way to the guild panel is checked only when one is.
    if (MatchLook::StateOf(ActiveMatchDetailMgr::Ins->Match()) == MatchLook::State::Running) {
        rig.Tap("ActiveMatchDetailPanel/Fight");
        rig.WaitFor("GuildPanel");
        EXPECT_FALSE(rig.IsShown("ActiveMatchDetailPanel"));
    }
}

namespace {

/// Makes the player a member of the first seeded clan, on the server and then in the menu.
void JoinASeededClan(GameRig& rig) {
    Server::WorldRecords& records = rig.TheServer().Records();
    // Needs a world seeded with clans, as the first record is taken without asking whether there
    // is one.
    const auto& [number, clan] = *records.Clans.All().begin();
    const Server::PlayerId me = GameData::MyPlayerInfo->id;
    records.Clans.Edit(number, [me](Server::Clan& joined) {
        Server::ClanMember& member = *joined.add_members();
        member.set_player(me);
        member.set_job(Msg::Member);
    });
    // Comes after the clan's own edit and looks the clan up again, so the account is filled from a
    // record that already counts the player as a member.
    rig.EditAccount([&records, number](Server::Account& account) {
        Server::ClanRecords::ShowMembership(*records.Clans.Find(number), Msg::Member, *account.mutable_player());
    });
    // The client learns of the clan a little later; a tag that is no longer empty shows that the
    // news has arrived.
    rig.RunUntil([] { return !GameData::MyPlayerInfo->clanTag.empty(); });
}

} // namespace

TEST(EventMatch, AClanMemberIsSentToHisClansBattleRoomsToFightAClanMatch) {
    GameRig rig({}, {.SeededPlayers = Server::Seeding::WorldPlayers});
    MoveIntoARunningStage(rig, Type::Clan);
    rig.EnterMenu();
    LeavePopUps(rig);
    // Must follow the entry into the menu, because it takes the player's id from the client's
    // data.
    JoinASeededClan(rig);
    OpenList(rig);
    std::int64_t clanMatch = 0;
    for (const auto& match : GameData::ActiveMatchList) {
        // Asks for the running state too, since a clan match that is only waiting or already
        // settled would not lead to the fight.
        if (match->type == static_cast<int>(Type::Clan) && MatchLook::StateOf(*match) == MatchLook::State::Running) {
            clanMatch = match->matchId;
        }
    }
    ASSERT_NE(clanMatch, 0);
    rig.Tap(rig.ScrollTo(Ref<Node>(DragToCard(rig, clanMatch)->GetNode())));
    rig.WaitFor("ActiveMatchDetailPanel");
    rig.RunFor(0.5F);
    rig.Tap("ActiveMatchDetailPanel/Fight");
    rig.WaitFor("GuildPanel");
    rig.RunFor(1);
    // Both event screens must be gone altogether, not merely covered by the guild panel.
    EXPECT_FALSE(OpenScreens::Exists(Screens::ActiveMatchDetail));
    EXPECT_FALSE(OpenScreens::Exists(Screens::ActiveMatchList));
    EXPECT_TRUE(rig.IsShown("RoomsTabBtn"));
    rig.Shoot("events/clan_match_rooms");
}
