/*
 * Opens a team room from the battle mode card, once alone and once with a second client that joins
 * by invitation. TeamBattleMgr holds the game's view of the room, while the server's records say
 * whether it exists and who sits in it. With two clients the order matters: the friend reports his
 * id, the host befriends and invites him, he joins and readies, and only then can the start lead
 * both into one battle.
 */
#include "data/GameData.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "net/MainClient.h"
#include "server/LocalServer.h"
#include "server/battle/Room.h"
#include "server/records/FriendRecords.h"
#include "tests/rig/ChildRole.h"
#include "tests/rig/game/GameRig.h"
#include "ui/common/TextTipsMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/social/rooms/TeamBattleMgr.h"

#include <gtest/gtest.h>

TEST(TeamRoom, AHostOpensARoomFromTheTeamCardAndLeavesIt) {
    GameRig rig({}, {.SeededPlayers = 60});
    rig.EnterMenu();
    MenuMgr::Ins->ShowChooseBattleMode();
    rig.Tap(rig.WaitFor("ChooseBattleMode")->FindDeep("Btn2"));
    rig.WaitFor("TeamBattlePanel");
    // The panel can be up before the room has its number; 0 means that it is not yet known.
    rig.RunUntil([] { return TeamBattleMgr::Ins && TeamBattleMgr::Ins->RoomId != 0; });
    const int64_t room = TeamBattleMgr::Ins->RoomId;
    EXPECT_NE(rig.TheServer().Records().Rooms.Find(room), nullptr);
    rig.RunFor(1);
    rig.Shoot("social/team_room");
    rig.Tap("TeamBack");
    rig.RunUntil([] { return !TeamBattleMgr::Ins; });
    // The host was alone, so his leaving must also remove the room from the server's records.
    EXPECT_EQ(rig.TheServer().Records().Rooms.Find(room), nullptr);
}

namespace {

/// B: logs in, says who he is, agrees to the invitation, readies himself, and waits with the room for its match.
CHILD_ROLE(InvitedFriend) {
    GameRig rig;
    rig.LogIn("Starbuck");
    rig.WaitForScene("menu1");
    // The host needs this id to make the friendship, and only this client knows it. The word in
    // front lets the host tell the message from other questions.
    ChildRole::Ask("player " + std::to_string(GameData::MyPlayerInfo->id));
    rig.Tap(rig.WaitFor("InviteJoinTeamDialog/InviteAgree", 60));
    rig.WaitFor("TeamBattlePanel");
    rig.RunUntil([] { return TeamBattleMgr::Ins && TeamBattleMgr::Ins->Players.size() == 2; });
    rig.RunFor(1);
    rig.Shoot("social/team_room_joined");
    rig.Tap("StartOrReady");
    rig.WaitFor("CancelReady");
    // Once ready he may not change his ship, so the button is either out of reach or disabled. The
    // reach is tested first, so a missing button isn't waited for.
    EXPECT_FALSE(rig.CanReach("ChangeShip") && rig.WaitFor("ChangeShip")->Get<Button>()->Interactable());
    rig.WaitFor("WaitBeginBattle", 60);
    rig.RunUntil([] { return Scenes::Current() != "menu1"; }, 60);
}

} // namespace

TEST(TeamRoom, AFriendIsInvitedReadiesAndBothWaitForOneMatch) {
    GameRig rig({}, {.MatchWaitSeconds = 20});
    rig.EnterMenu();
    const auto friendB = rig.StartClient(InvitedFriend);
    Server::PlayerId other = 0;
    // The earlier answerer is copied into served before the assignment replaces it, and it still
    // gets all questions except the one naming the player. Calling friendB->Answer inside would
    // call this same function without end.
    friendB->Answer = [&, served = friendB->Answer](const std::string& question) {
        if (!question.starts_with("player ")) {
            return served(question);
        }
        other = std::stoll(question.substr(std::string_view("player ").size()));
        return std::string();
    };
    // The id stays 0 until the friend has reported it, and the friendship below can't be made
    // without it.
    rig.RunUntil([&] { return other != 0; }, 60);
    Server::FriendRecords::Befriend(rig.TheServer().Records(), GameData::MyPlayerInfo->id, other);
    rig.Await(MainClient::Ins->GetFriendsList(""));
    MenuMgr::Ins->ShowChooseBattleMode();
    rig.Tap(rig.WaitFor("ChooseBattleMode")->FindDeep("Btn2"));
    rig.WaitFor(fmt::format("Invitee{}/Act", other));
    rig.RunFor(1);
    rig.Tap(fmt::format("Invitee{}/Act", other));
    rig.RunUntil([] { return TeamBattleMgr::Ins->Players.size() == 2; }, 60);
    // This start comes before the friend is ready, so it must not begin a match; both seats have
    // to be still taken.
    rig.Tap("StartOrReady");
    EXPECT_EQ(rig.TheServer().Records().Rooms.RoomOf(other)->Seats.size(), 2U);
    rig.RunUntil([&] { return TeamBattleMgr::Ins->States[other]; }, 60);
    // The toast of the start pressed too early goes before the picture.
    rig.RunUntil([] { return !TextTipsMgr::Ins; }, 10);
    rig.Shoot("social/team_room_two");
    rig.Tap("StartOrReady");
    rig.WaitFor("WaitBeginBattle");
    const Server::PlayerId me = GameData::MyPlayerInfo->id;
    rig.RunUntil([&] { return rig.TheServer().Battles().RoomOf(me) != nullptr; }, 60);
    const Server::Room& battle = *rig.TheServer().Battles().RoomOf(me);
    // Addresses are compared, so both players must be in the very same battle and not in two that
    // look alike.
    EXPECT_EQ(rig.TheServer().Battles().RoomOf(other), &battle);
    int teamA = 0;
    int teamB = 0;
    for (const Msg::PVPPlayer& seat : battle.Plan().Roster) {
        // Each variable changes only at the seat of its own player and otherwise keeps its value,
        // so after the loop they hold the two team numbers.
        teamA = seat.id() == me ? seat.teamid() : teamA;
        teamB = seat.id() == other ? seat.teamid() : teamB;
    }
    EXPECT_EQ(teamA, teamB);
    // The friend's client still has its own waits and checks to complete, so the test ends only
    // after it has finished.
    friendB->Finish(60);
}
