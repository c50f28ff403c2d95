/*
 * Plays the clan's boss, its battle rooms and the evening's clan match through the screen, then
 * checks the outcome on the screen and in the records of the server that the rig gives access to.
 * Steps that would take long or depend on luck are set directly: the date is moved, the clan's
 * record is edited, and the room's battle is finished for a chosen team. The order matters
 * throughout: a clan is founded first, a day passes, and only then are the boss or the rooms
 * opened. The two-player test runs its mate as a second client, and the two meet through the clan
 * chat and the room's state.
 */
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "rules/ChatRecord.h"
#include "server/battle/Room.h"
#include "server/lobby/ClanBattles.h"
#include "server/lobby/requests/Requests.h"
#include "server/records/ClanRecords.h"
#include "tests/journeys/clan/ClanJourney.h"
#include "tests/rig/ChildRole.h"
#include "tests/rig/game/ScreenShapes.h"
#include "ui/activities/matches/ActiveMatchItemUI.h"
#include "ui/activities/matches/ActiveMatchRankMgr.h"
#include "ui/clan/boss/BossBattleSceneMgr.h"
#include "ui/clan/rooms/GuildBattleItemUI.h"
#include "ui/clan/rooms/GuildBattleMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/root/OpenScreens.h"

#include <gtest/gtest.h>

namespace {

// This comes to 86,460 seconds; the extra minute carries the date clearly past the one-day limit
// instead of landing on it.
constexpr std::int64_t ADayAndAMinute = 24 * 3600 + 60;

/// Founds a clan, and waits the day after which its founder may take part in its battles.
void FoundAndWait(GameRig& rig) {
    ClanJourney::Found(rig, "Pequod", 0);
    rig.PressBack();
    rig.RunFor(1);
    // Moves the date instead of playing through the day. The short runs before and after it give
    // the screens frames in which to settle.
    rig.MoveDate(ADayAndAMinute);
    rig.RunFor(1);
}

/// A founder, a day later, in a clan-battle window, on his clan's battle rooms.
void StandInTheRooms(GameRig& rig) {
    // The gems pay for founding the clan, which comes next.
    rig.EnterMenu([](Server::Account& account) { account.mutable_player()->set_gem(500); });
    FoundAndWait(rig);
    // The date has to lie inside a clan-battle window before the clan's screen is opened on its
    // rooms.
    ClanJourney::MoveIntoClanBattle(rig);
    ClanJourney::OpenClanScene(rig);
    rig.Tap("RoomsTabBtn");
    rig.RunFor(1);
}

} // namespace

TEST(ClanBoss, ASunkBossIsClaimedOnceATokenResetBringsHimBackAndHeIsFought) {
    // The seeded players are the stock from which the test later takes two clan mates.
    GameRig rig({}, {.SeededPlayers = 60});
    rig.EnterMenu([](Server::Account& account) {
        account.mutable_player()->set_gem(500);
        // Pays for the token reset near the end, where the remainder is checked as 200 less the
        // configured cost.
        account.mutable_player()->set_rmbtoken(200);
    });
    FoundAndWait(rig);
    ClanJourney::MoveToTheBoss(rig);

    rig.Tap("BossBtn");
    rig.WaitFor("BossBattlePanel");
    rig.RunFor(1);
    rig.Shoot("clan/boss_page");
    EXPECT_EQ(rig.TextOf("BossHpText").back(), 'k');

    // The rules give the brackets of the boss's own level.
    rig.Tap("BossRules");
    rig.WaitFor("BossBattleRulesDialog/Close");
    rig.RunFor(0.5);
    // A level of 0 counts as level 1 here, so that the lookup asks for the first boss and not for
    // a level below it.
    const auto shownLevel = CfgMgr::GetRecordByLv<Config::boss_lv>(std::max(BossBattleSceneMgr::Ins->Lv, 1));
    // The dialog must draw one row per bracket in the boss's record, so the expected number
    // follows the configuration rather than being written here.
    EXPECT_EQ(rig.FindAll("BossBattleRulesDialog/Brackets/Rank").size(),
              static_cast<size_t>(shownLevel->kill_rank_size()));
    EXPECT_TRUE(rig.ShowsText(fmt::format("{}:", shownLevel->kill_rank(0))));
    rig.Shoot("clan/boss_rules");
    rig.Tap("BossBattleRulesDialog/Close");
    rig.RunUntil([&] { return !rig.IsShown("BossBattleRulesDialog"); });

    // Two seeded players have joined meanwhile, and hit the boss.
    std::vector<Server::PlayerId> mates;
    // Takes the first two seeded accounts without a clan. The ids are gathered before the clan is
    // edited, and the size is asserted because the edit reads both by index.
    for (const auto& [id, account] : rig.TheServer().Players().All()) {
        if (account.seeded() && account.player().clantag().empty() && mates.size() < 2) {
            mates.push_back(id);
        }
    }
    ASSERT_EQ(mates.size(), 2U);
    ClanJourney::EditOwnClan(rig, [&](Server::Clan& clan) {
        for (int i = 0; i < 2; ++i) {
            Server::ClanMember& member = *clan.add_members();
            member.set_player(mates.at(i));
            member.set_job(Msg::Member);
            // Gives 8000 and then 4000, together the 12000 set below as the damage taken, so the
            // members' shares and the boss's loss agree.
            member.set_boss_damage(8000 / (i + 1));
        }
        clan.mutable_boss()->set_damage_taken(12000);
    });
    // The record was changed behind the open page, so he leaves the page and enters it again
    // before the ranking is read.
    rig.Tap("BossBack");
    rig.RunFor(1);
    rig.Tap("BossBtn");
    rig.WaitFor("BossBattlePanel");
    rig.RunFor(1);
    rig.Shoot("clan/boss_ranked");
    // The higher of the two shares, 8000, stands in the first row in its shortened form.
    EXPECT_EQ(rig.TextOf("BossRow1/Damage"), "8k");
    rig.Tap("MoreRank");
    rig.WaitFor("BossBattleDamageRankDialog");
    rig.RunFor(1);
    rig.Shoot("clan/boss_ranking");
    rig.Tap("BossBattleDamageRankDialog/Close");
    rig.RunFor(1);

    const int hp = CfgMgr::GetRecordByLv<Config::boss_lv>(1)->hp();
    ClanJourney::EditOwnClan(rig, [&](Server::Clan& clan) {
        // Sinks the boss by hand: his damage equals his full strength at level 1, and the state
        // and the count of sinkings are set to match. All of them have to change together for the
        // page to show a consistent sinking.
        clan.mutable_boss()->set_damage_taken(hp);
        clan.mutable_boss()->set_state(1);
        clan.mutable_boss()->set_kills(1);
        // The founder gets what the mates left over. With 8000 and 4000 already theirs, the three
        // shares add up to exactly the boss's strength.
        clan.mutable_members(0)->set_boss_damage(hp - 12000);
    });
    rig.Tap("BossBack");
    rig.RunFor(1);
    rig.Tap("BossBtn");
    rig.WaitFor("BossBattlePanel");
    rig.RunFor(1);
    rig.Shoot("clan/boss_sunk");
    // Read before the claim, so that the check below measures what the claim alone has added.
    const int gems = rig.StoredAccount().player().gem();
    rig.Tap("BossReceive");
    // Until the last of the fifty gems has landed in the top bar.
    rig.RunFor(4);
    rig.Shoot("clan/boss_claimed");
    EXPECT_TRUE(rig.IsShown("KillCount"));
    const auto level = CfgMgr::GetRecordByLv<Config::boss_lv>(1);
    // The founder is expected to receive the award for all and the award of the first bracket, so
    // he has to lead the damage ranking set up above.
    EXPECT_EQ(rig.StoredAccount().player().gem(), gems + level->kill_award_all() + level->kill_rank_award(0));
    EXPECT_FALSE(rig.IsShown("BossReceive"));

    // A fund too low for the reset is told in a prompt, and the boss stays sunk.
    const std::int64_t fund = ClanJourney::OwnClan(rig).fund();
    ClanJourney::EditOwnClan(rig, [](Server::Clan& clan) { clan.set_fund(0); });
    rig.Tap("ResetByFund");
    // The first press confirms the reset. The refusal comes in a prompt of the same name, which
    // the later press on the same button closes.
    rig.Tap("PromptDialog/Btn1");
    rig.RunFor(1);
    EXPECT_EQ(rig.TextOf("PromptDialog/ContentText"), "公会资金不足");
    rig.Shoot("clan/boss_fund_short");
    rig.Tap("PromptDialog/Btn1");
    rig.RunFor(1);
    EXPECT_EQ(ClanJourney::OwnClan(rig).boss().state(), 1);
    ClanJourney::EditOwnClan(rig, [&](Server::Clan& clan) { clan.set_fund(fund); });

    rig.Tap("ResetByToken");
    rig.Tap("PromptDialog/Btn1");
    rig.RunFor(2);
    rig.Shoot("clan/boss_reset");
    EXPECT_TRUE(rig.IsShown("HasResetTips"));
    EXPECT_FALSE(rig.IsShown("KillCount")) << "the count of sinkings goes with the reset buttons";
    // A reset brings back a boss one level higher, from 1 to 2, and in state 0, no longer sunk.
    EXPECT_EQ(ClanJourney::OwnClan(rig).boss().level(), 2);
    EXPECT_EQ(ClanJourney::OwnClan(rig).boss().state(), 0);
    EXPECT_EQ(rig.StoredAccount().player().rmbtoken(),
              200 - CfgMgr::Settings<Config::boss_config>()->reset_cost_token());

    rig.Tap("BossChallenge");
    rig.WaitFor("BattleReadyPanel/FightBtn");
    rig.RunFor(1);
    rig.Tap("BattleReadyPanel/FightBtn");
    rig.WaitForScene("battle_boss", 10);
    // Nobody steers or fires in this test, so the wait is long enough for the battle to run to its
    // end by itself.
    rig.WaitFor("BossBattleRecordDialog/Ok", 200);
    rig.RunFor(1);
    rig.Shoot("clan/boss_fought");
    // The battle has to be counted on the account as well as reported in the dialog.
    EXPECT_EQ(rig.StoredAccount().boss().battles(), 1);
    rig.Tap("BossBattleRecordDialog/Ok");
    rig.WaitForScene("menu1", 20);
}

// Follows one room from its opening to its expiry with nobody but the creator in it, so that no
// battle can start.
TEST(ClanRooms, ALoneCreatorSeesHisRoomTalksInItAndIsToldThatTwoAreNeeded) {
    GameRig rig;
    StandInTheRooms(rig);
    rig.Shoot("clan/rooms_empty");
    ClanJourney::OpenRoom(rig);
    // Mixes a size tag, a placeholder and brackets into ordinary talk. The picture taken next
    // shows how the room draws such a line.
    rig.TypeInto("RoomInput", "<size=999>#{0}, [[quite]]");
    rig.Tap("RoomSend");
    rig.RunFor(1);
    rig.Shoot("clan/room_own");
    EXPECT_TRUE(OpenScreens::IsInClanRoom());

    // The clan's other tabs are locked while he is in the room.
    EXPECT_FALSE(rig.WaitFor("ChatTabBtn")->Get<Toggle>()->Interactable());
    EXPECT_FALSE(rig.WaitFor("MembersTabBtn")->Get<Toggle>()->Interactable());

    // With one player in the room this button brings up a prompt instead of a battle, and the
    // prompt must be closed before the test goes on.
    rig.Tap("CurRoom/RoomBtn");
    rig.RunFor(1);
    rig.Shoot("clan/room_alone");
    rig.Tap("PromptDialog/Btn1");
    rig.RunFor(0.5);

    // The room's life ends, and with it the room.
    rig.MoveDate(CfgMgr::Settings<Config::clan>()->battle_room_dur());
    // The date jumps at once, but the client learns of the room's end in later frames, hence the
    // wait before the checks.
    rig.RunUntil([] { return !OpenScreens::IsInClanRoom(); }, 10);
    rig.RunFor(1);
    EXPECT_FALSE(rig.IsShown("CurRoom"));
    EXPECT_TRUE(rig.WaitFor("ChatTabBtn")->Get<Toggle>()->Interactable());
    rig.Shoot("clan/room_expired");
}

namespace {

// Looks through all the clan chat held by this client for a room line whose second field is the
// given state. The tests wait for "2" before joining, for "1" after a win, and for "1" or "0" when
// either result will do. The size is tested first, so a line with a single field is passed over.
bool HasRoomLine(std::string_view state) {
    return std::ranges::any_of(GameData::ClanChats, [&](const auto& entry) {
        const MyClanChat& line = *entry.second;
        const std::vector<std::string> fields = ChatRecord::SplitAll(line.msg);
        return line.msgType == Msg::CCT_BattleResult && fields.size() > 1 && fields.at(1) == state;
    });
}

/// Taps from the main panel to the event matches.
void OpenEventMatches(GameRig& rig) {
    rig.Tap("MainPanel/FightBtn");
    rig.Tap(rig.WaitFor("ChooseBattleMode")->FindDeep("Btn4"));
    rig.WaitFor("ActiveMatchListPanel");
    rig.RunFor(0.5);
}

/// The card of the running clan evening.
Ref<ActiveMatchItemUI> EveningCard() {
    // Goes by the match behind the card: the card must be visible, its match of the clan-battle
    // type, and its end still ahead. Without such a card the result is null, which the caller has
    // to check.
    for (const Ref<ActiveMatchItemUI>& card :
         OpenScreens::Find(Screens::ActiveMatchList)->GetAllBelow<ActiveMatchItemUI>()) {
        const auto& match = *GameData::ActiveMatchList.at(card->Index);
        if (card->GetNode()->ActiveInScene() && match.type == Server::ClanBattles::Open &&
            match.curEndTime > DateTime::Now()) {
            return card;
        }
    }
    return nullptr;
}

/// Taps through the battle's end back to the menu.
void SailHome(GameRig& rig) {
    // Presses at most one button a round, since a press can change what is shown, and looks again
    // a second later. After 120 rounds the wait below decides whether the menu was reached.
    for (int second = 0; second < 120 && Scenes::Current() != "menu1"; ++second) {
        for (const char* button : {"GameOverStep3/Ok", "Foot/Ok"}) {
            if (rig.IsShown(button)) {
                rig.Tap(button);
                break;
            }
        }
        rig.RunFor(1);
    }
    rig.WaitForScene("menu1", 30);
    ClanJourney::CloseGreetings(rig);
}

} // namespace

/// B: joins the clan, joins A's room from its line in the clan chat, changes ship, and sails with A.
CHILD_ROLE(RoomMate) {
    GameRig rig;
    ClanJourney::JoinAsNewcomer(rig, "Starbuck", "Pequod");
    // The wait is long because the founder first has to see this member join, move the date and
    // open his room.
    rig.RunUntil([] { return HasRoomLine("2"); }, 900);
    rig.RunFor(1);
    // This tab holds the room lines within the clan chat; RoomsTabBtn, one letter longer, opens
    // the battle rooms themselves.
    rig.Tap("RoomTabBtn");
    rig.WaitFor("JoinRoomBtn");
    rig.RunFor(1);
    // Seen, the room lines no longer light the clan's chat dot.
    EXPECT_FALSE(GameData::NewGuidMessageTypes.at(GameData::BattleResultTab));
    rig.Shoot("clan/room_line_open");
    rig.Tap("JoinRoomBtn");
    // A room id of 0 means that he is in no room.
    rig.RunUntil([] { return GameData::ClanMatchRoomId != 0; }, 10);
    rig.RunFor(1);
    rig.Shoot("clan/room_joined");
    // For the member this button leads to the choice of a ship; for the creator, in the test
    // below, it starts the search for a battle.
    rig.Tap("CurRoom/RoomBtn");
    rig.WaitFor("BattleReadyPanel/FightBtn");
    rig.RunFor(1);
    rig.Tap("BattleReadyPanel/FightBtn");
    rig.WaitFor("CurRoom");
    rig.RunFor(1);
    // Once he has confirmed his ship, the button is closed to him and he waits for the creator.
    EXPECT_FALSE(rig.WaitFor("CurRoom/RoomBtn")->Get<Button>()->Interactable());
    rig.RunUntil([] { return Scenes::Current().starts_with("battle"); }, 120);
    // Accepts either result, as this client does not know which team the other one will let win.
    rig.RunUntil([] { return HasRoomLine("1") || HasRoomLine("0"); }, 600);
    SailHome(rig);
    MenuMgr::Ins->ShowChat();
    rig.WaitFor("ChatDialog");
    rig.RunFor(1);
    rig.Tap(rig.WaitFor("ChatDialog")->FindDeep("RoomsTab"));
    rig.RunFor(1);
    rig.Shoot("clan/room_line_result");
}

TEST(ClanRooms, AMemberJoinsFromTheChatChangesShipAndBothSailOneBattle) {
    GameRig rig({}, {.MatchWaitSeconds = 5});
    rig.EnterMenu([](Server::Account& account) { account.mutable_player()->set_gem(500); });
    // Repeats the steps of StandInTheRooms by hand, because the mate has to join between the
    // founding and the day's wait. The clan must exist before the second client starts looking for
    // it.
    ClanJourney::Found(rig, "Pequod", 0);
    const auto mate = rig.StartClient(RoomMate);
    // The server's record tells when the mate is in. The date moves only after that, so the day
    // passes for both of them.
    rig.RunUntil([&] { return ClanJourney::OwnClan(rig).members_size() == 2; }, 120);
    rig.PressBack();
    rig.RunFor(1);
    rig.MoveDate(ADayAndAMinute);
    rig.RunFor(1);
    ClanJourney::MoveIntoClanBattle(rig);
    ClanJourney::OpenClanScene(rig);
    rig.Tap("RoomsTabBtn");
    rig.RunFor(1);
    ClanJourney::OpenRoom(rig);
    // Makes a condition for RunUntil: the room is known, holds that many players, and the last of
    // them is in that state. The room and the size are tested before the last player is read, and
    // a player without a state counts as 0. The numbers are copied into the inner function, which
    // outlives this call.
    const auto seated = [](int players, int lastState) {
        return [=] {
            const auto room = GameData::ClanMatchRooms.ValueOr(GameData::ClanMatchRoomId);
            return room && std::ssize(room->players) == players &&
                   room->playerStates.ValueOr(room->players.back()->id(), 0) == lastState;
        };
    };
    // The creator holds back until the second player has reached state 3, and only then presses
    // the room's button.
    rig.RunUntil(seated(2, 3), 300);
    rig.RunFor(1);
    rig.Shoot("clan/room_two");
    rig.Tap("CurRoom/RoomBtn");
    rig.WaitFor("WaitBeginBattle", 10);
    const Server::PlayerId me = GameData::MyPlayerInfo->id;
    // The server sets up the battle before this client enters its scene, so the two are awaited in
    // turn.
    rig.RunUntil([&] { return rig.TheServer().Battles().RoomOf(me) != nullptr; }, 60);
    rig.RunUntil([] { return Scenes::Current().starts_with("battle"); }, 60);
    rig.RunFor(15);
    Server::Room& battle = *rig.TheServer().Battles().RoomOf(me);
    const auto own = std::ranges::find(battle.Plan().Roster, me, &Msg::PVPPlayer::id);
    // Ends the battle on the server in favour of his own team, so that the win, its gems and the
    // "1" line in the chat do not depend on how the fight would have gone.
    battle.Finish(own->teamid());
    rig.RunUntil([] { return HasRoomLine("1"); }, 30);
    const int wonGems = CfgMgr::Settings<Config::clan>()->clan_battle_win_gem();
    // The sum covers the whole test: 500 at the start, less the price of the clan, plus the prize
    // for the win.
    EXPECT_EQ(rig.StoredAccount().player().gem(), 500 - CfgMgr::Settings<Config::clan>()->create_price() + wonGems);
    // The rewards step shows what the room's battle paid.
    for (int second = 0; second < 60 && !rig.IsShown("GameOverStep3/Currency"); ++second) {
        // Steps forward with this button alone. SailHome would also press the one on the rewards
        // step and leave it before its text is read.
        if (rig.IsShown("Foot/Ok")) {
            rig.Tap("Foot/Ok");
        }
        rig.RunFor(1);
    }
    rig.RunFor(2);
    EXPECT_EQ(rig.TextOf("GameOverStep3/Currency/ClanBattleGemText"), "+" + std::to_string(wonGems));
    rig.Shoot("clan/room_rewards");
    SailHome(rig);
    ClanJourney::OpenClanScene(rig);
    rig.Tap("RoomTabBtn");
    rig.RunFor(1);
    rig.Shoot("clan/room_line_won");
    rig.PressBack();
    rig.RunFor(1);

    // The evening's clan match ranks the clan by the battle; its fight button leads back to the rooms.
    OpenEventMatches(rig);
    const Ref<ActiveMatchItemUI> card = EveningCard();
    ASSERT_TRUE(card);
    const Shared<MyActiveMatchInfo> evening = GameData::ActiveMatchList.at(card->Index);
    // Fetches the server's own record of the match, against which the client's ranking is compared
    // below.
    const Server::EventMatch* record = rig.TheServer().Records().EventMatches.Find(evening->matchId);
    ASSERT_NE(record, nullptr);
    const int points = record->player_scores().at(GameData::MyPlayerInfo->id);
    EXPECT_GT(points, 0);
    // Just the two members have scores here; the other ships of the battle add no entries.
    EXPECT_EQ(record->player_scores().size(), 2U);
    rig.Tap(card->GetNode()->FindDeep("RankBtn"));
    rig.WaitFor("ActiveMatchRankPanel");
    rig.RunFor(1);
    const auto& clans = ActiveMatchRankMgr::Ins->ClanDatas;
    // Finds the clan's row by its tag, whatever its place in the ranking.
    const auto ownClan = std::ranges::find(clans, GameData::MyPlayerInfo->clanTag, &Msg::ClanData4Rank::tag);
    ASSERT_NE(ownClan, clans.end());
    // Both sailed for the clan, and the clan's points are theirs.
    int clansPoints = 0;
    for (const auto& [player, scored] : record->player_scores()) {
        clansPoints += scored;
    }
    const int clansScore = ownClan->weekscore();
    // If the two had scored 30 and 20, the clan's row would have to show 50.
    EXPECT_EQ(clansScore, clansPoints);
    EXPECT_TRUE(rig.IsShown("ActiveMatchRankPanel/SelfClanEntry"));
    rig.Shoot("clan/room_scored");
    MenuMgr::Ins->ClearDialog();
    rig.RunFor(1);
    // Looks the card up again, as the ranking has been opened and closed since the first one was
    // found.
    rig.Tap(EveningCard());
    rig.WaitFor("ActiveMatchDetailPanel");
    rig.RunFor(0.5);
    // Despite its name, this text must show the clan's total and not the player's own points.
    EXPECT_EQ(rig.TextOf("ActiveMatchDetailPanel/SelfPoint"), std::to_string(clansScore));
    rig.Tap("ActiveMatchDetailPanel/Fight");
    rig.WaitFor("GuildPanel/RoomsPanel");
    rig.RunFor(1);
    EXPECT_FALSE(rig.IsShown("ActiveMatchDetailPanel"));
    // The mate is still on his way home and to the chat, so he gets time to finish his own checks.
    mate->Finish(300);
}

namespace {

// Runs the same walk through the screens once for each of the odd window shapes listed at the end.
class ClanRoomShapes : public testing::TestWithParam<ScreenShape> {};

/// A creator's room with its talk, the clan's talk, and then the boss's page, whole and within reach.
TEST_P(ClanRoomShapes, TheRoomAndTheBossFit) {
    // Goes into the names of the pictures, so that one shape's pictures do not replace another's.
    const std::string shape = GetParam().Name;
    GameRig rig({.Size = GetParam().Size});
    StandInTheRooms(rig);
    ClanJourney::OpenRoom(rig);
    rig.TypeInto("RoomInput", "Two hours of battle: who sails with me?");
    rig.Tap("RoomSend");
    rig.RunFor(1);
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, "RoomsPanel/RoomLines"));
    EXPECT_TRUE(ScreenShapes::InReach(rig, {"CreateRoomBtn", "CurRoom/LeaveRoom", "RoomInput", "RoomSend"}));
    rig.Shoot("clan/room_" + shape);
    // He has to leave first, as the clan's other tabs stay locked while he is in a room.
    rig.Tap("CurRoom/LeaveRoom");
    rig.RunUntil([] { return GameData::ClanMatchRoomId == 0; }, 5);
    rig.Tap("ChatTabBtn");
    rig.WaitFor("ChatPanel/BossBtn");
    rig.RunFor(1);
    EXPECT_TRUE(ScreenShapes::InReach(rig, {"ChatPanel/AskForPartsBtn", "ChatPanel/BossBtn", "ChatPanel/ClanInfoBtn",
                                            "TalkTabBtn", "RequestTabBtn", "RoomTabBtn", "MessageInput", "SendBtn"}));
    rig.Shoot("clan/chat_" + shape);
    rig.Tap("ChatPanel/BossBtn");
    rig.WaitFor("BossBattlePanel");
    rig.RunFor(1);
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, "BossBattlePanel/Panel"));
    EXPECT_TRUE(ScreenShapes::InReach(rig, {"BossBack", "BossRules", "MoreRank", "BossChallenge"}));
    rig.Shoot("clan/boss_" + shape);
}

INSTANTIATE_TEST_SUITE_P(Screens, ClanRoomShapes, ScreenShapes::Odd, ScreenShapes::NameOf);

} // namespace
