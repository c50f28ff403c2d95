/*
 * Checks that a client which lost touch with a battle gets the mode's counters back from the
 * server. One test restarts the whole client in a death match and compares the counters and the
 * widget there. The other plays each mode for a while, cuts the link, changes the server's records
 * behind the client's back and then compares both sides frame by frame. For this it reads the
 * server's room directly, next to the client's own singletons.
 */
#include "battle/flow/PVPMgr.h"
#include "battle/modes/flag/PVPMgrFlag.h"
#include "battle/modes/star/PVPMgrStar.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/strings/Format.h"
#include "engine/core/time/Clock.h"
#include "engine/ui/Text.h"
#include "server/battle/BattleServer.h"
#include "server/battle/Battlefield.h"
#include "server/battle/Room.h"
#include "server/battle/Standings.h"
#include "tests/journeys/modes/PlainPlayer.h"
#include "tests/rig/game/GameRig.h"
#include "ui/battle/BattleUI.h"

#include <gtest/gtest.h>
#include <set>

namespace {

/// What the server records when a ship of one team sinks one of the other, while this client hears nothing of it.
/// A ship that does not stay sunk has come back before the link returns.
void SinkUnheard(Server::Battlefield& field, int attackerTeam, bool staysSunk) {
    // The player's own ship is left out, so each team needs another ship afloat when this is
    // called.
    const auto ofTeam = [&](int team) {
        return std::ranges::find_if(field.Fighters, [&](const Server::Fighter& ship) {
            return ship.Team() == team && ship.IsAfloat() && ship.Id() != Battle::MyId();
        });
    };
    Server::Fighter& attacker = *ofTeam(attackerTeam);
    Server::Fighter& target = *ofTeam(3 - attackerTeam);
    // Written straight into the records of both ships, so that kills and losses still add up.
    attacker.Record.set_kills(attacker.Record.kills() + 1);
    target.Record.set_bekills(target.Record.bekills() + 1);
    if (staysSunk) {
        target.HP = 0;
        // Counted on the field's own clock, which the server's respawns go by.
        target.RespawnAt = field.Now + 5;
    }
}

// The flag has to be seen going up before it is awaited to go down. With the second wait alone, a
// call right after the cut could return before the client had noticed anything.
void AwaitReconnect(GameRig& rig) {
    rig.RunUntil([] { return PVPMgr::Ins->WaitReconnectResult; }, 5);
    rig.RunUntil([] { return !PVPMgr::Ins->WaitReconnectResult; }, 10);
}

// Goes through ModeUI without a check, so the caller first waits until the widget is there.
std::vector<std::string> WidgetTexts() {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : BattleUI::Ins->ModeUI->GetAllBelow<Text>()) {
        texts.push_back(text->PlainText());
    }
    return texts;
}

CHILD_ROLE(BackInTheDeathMatch) {
    // A new rig on the data folder handed over as the argument: the account is the same, but the
    // kills have to be told again.
    GameRig rig({.DataFolder = argument});
    rig.Launch(GameRig::UsualAccount);
    rig.RunUntil([] { return BattleUI::Ins && BattleUI::Ins->ModeUI; }, 60);
    rig.Step(2);
    const BattleInfo& battle = *BattleInfo::Ins;
    // Without a kill, the comparisons below would hold for counters that were never filled.
    EXPECT_GT(battle.Team1KillCout + battle.Team2KillCout, 0);
    // The client keeps the kills in two places, and both have to be restored alike.
    EXPECT_EQ(battle.TeamKillNum.at(1), battle.Team1KillCout);
    EXPECT_EQ(battle.TeamKillNum.at(2), battle.Team2KillCout);
    const std::vector<std::string> shown = WidgetTexts();
    for (const int kills : {battle.Team1KillCout, battle.Team2KillCout}) {
        EXPECT_NE(std::ranges::find(shown, std::to_string(kills)), shown.end()) << kills << " is not on the widget";
    }
    rig.RunFor(1);
    rig.Shoot("play/DeathMatch_rejoined");
}

TEST(ModeRejoin, TheDeathMatchKeepsItsKillsForAPlayerWhoComesBack) {
    GameRig rig;
    rig.EnterBattle(ModeNumber::DeathMatch);
    PlainPlayer player(rig);
    rig.RunUntil(
        [&] {
            // The player acts inside the condition, so it sails and fires for as long as the wait
            // lasts.
            player.Act();
            return BattleInfo::Ins->TeamKillNum.at(1) + BattleInfo::Ins->TeamKillNum.at(2) >= 3;
        },
        120);
    player.LetGo();
    rig.Restart(BackInTheDeathMatch);
}

/// A mode's counters as this client holds them, and as the server does.
struct Counters {
    // Both lists hold two numbers in the same order, so they compare as a whole: team 1 and team
    // 2, or in a free-for-all the player's own kills and place.
    std::vector<int> Client;
    std::vector<int> Server;
};

int OfTeam(const OrderedMap<int64_t, int>& byPlayer, int team) {
    int total = 0;
    for (const auto& [id, count] : byPlayer) {
        // With counts of 3, 2 and 4, where the first and last player are of the team asked for,
        // the total is 3 + 0 + 4 = 7.
        total += BattleInfo::Ins->PlayerMap.at(id)->TeamID == team ? count : 0;
    }
    return total;
}

/// Each team's score on the server, as the mode's rules count it.
std::vector<int> Scores(const Server::Room& room) {
    return {room.Rules().ScoreOf(1), room.Rules().ScoreOf(2)};
}

struct ReconnectCase {
    const char* Name;
    int Mode;
    // Takes only the server's room, as the client's half comes from its singletons; both are read
    // in one call, with no frame between them.
    std::function<Counters(const Server::Room&)> Read;
};

// googletest finds this by its name and prints the case with it in messages, instead of the bytes
// of the struct.
void PrintTo(const ReconnectCase& reconnect, std::ostream* out) {
    *out << reconnect.Name;
}

const ReconnectCase ReconnectCases[] = {
    {"DeathMatch", ModeNumber::DeathMatch,
     [](const Server::Room& room) {
         const BattleInfo& battle = *BattleInfo::Ins;
         return Counters{{battle.TeamKillNum.at(1), battle.TeamKillNum.at(2)}, Scores(room)};
     }},
    {"KillRace", ModeNumber::KillRace,
     [](const Server::Room& room) {
         const BattleInfo& battle = *BattleInfo::Ins;
         return Counters{{battle.Team1KillCout, battle.Team2KillCout}, Scores(room)};
     }},
    {"FreeForAll", ModeNumber::FreeForAll,
     [](const Server::Room& room) {
         const BattleInfo& battle = *BattleInfo::Ins;
         const std::vector<const Server::Fighter*> ranking = Server::ByKills(room.Field());
         const auto own = std::ranges::find(ranking, Battle::MyId(), &Server::Fighter::Id);
         // The second number is a place counted from 1: a ship at index 2 of the ranking is third.
         return Counters{{battle.Team1KillCout, battle.Team2KillCout},
                         {(*own)->Record.kills(), static_cast<int>(own - ranking.begin()) + 1}};
     }},
    {"Stronghold", ModeNumber::Stronghold,
     [](const Server::Room& room) {
         const BattleInfo& battle = *BattleInfo::Ins;
         return Counters{{battle.Team1Process, battle.Team2Process}, Scores(room)};
     }},
    {"Star", ModeNumber::Star,
     [](const Server::Room& room) {
         const auto& stars = PVPMgr::Ins->Get<PVPMgrStar>()->playerStars;
         return Counters{{OfTeam(stars, 1), OfTeam(stars, 2)}, Scores(room)};
     }},
    {"Flag", ModeNumber::Flag,
     [](const Server::Room& room) {
         const auto& flags = PVPMgr::Ins->Get<PVPMgrFlag>()->playerFlags;
         return Counters{{OfTeam(flags, 1), OfTeam(flags, 2)}, Scores(room)};
     }},
};

class ModeReconnect : public testing::TestWithParam<ReconnectCase> {};

// Ships sink on the server while the link is down: one is still on the sea bed when it returns, one has come back.
TEST_P(ModeReconnect, TheCountersAreTheServersAgainAfterTheLinkReturns) {
    GameRig rig;
    rig.EnterBattle(GetParam().Mode);
    PlainPlayer player(rig);
    rig.RunUntil(
        [&] {
            player.Act();
            return Clock::Monotonic() > BattleInfo::Ins->BeginTime + 40;
        },
        60);
    player.LetGo();

    Server::Room& room = *rig.TheServer().Battles().RoomOf(Battle::MyId());
    // Starts with what the client holds before the cut, since that may still stand for some frames
    // after the link returns.
    std::set<std::vector<int>> told{GetParam().Read(room).Client};
    rig.CutBattleLink();
    const bool isFreeForAll = GetParam().Mode == ModeNumber::FreeForAll;
    SinkUnheard(room.Field(), 1, true);
    // Each team sinks one ship of the other, but in a free-for-all both kills go to the side of
    // team 1.
    SinkUnheard(room.Field(), isFreeForAll ? 1 : 2, false);
    AwaitReconnect(rig);

    // From the Begin on, the counters hold what the server has told, never a mixture, and soon what it holds now.
    const float until = Clock::Monotonic() + 1.5f;
    while (Clock::Monotonic() < until) {
        const Counters now = GetParam().Read(room);
        // The server's numbers go in before the client's are checked, so a client that is up to
        // date in this very step passes. If the server went from 4 and 6 straight to 5 and 7,
        // either pair is accepted, but 5 and 6 is a mixture and fails.
        told.insert(now.Server);
        EXPECT_TRUE(told.contains(now.Client)) << testing::PrintToString(now.Client);
        rig.Step(1);
    }
    const Counters counters = GetParam().Read(room);
    // An older state was good enough during the 1.5 s; from here on only the present one is.
    EXPECT_EQ(counters.Client, counters.Server);
    if (!isFreeForAll) {
        const int own = Battle::MyTeam();
        // The first label belongs to the player's own team, whichever number it has.
        EXPECT_EQ(rig.TextOf("VsPanel/Kill1"), std::to_string(room.Field().KillsOf(own)));
        EXPECT_EQ(rig.TextOf("VsPanel/Kill2"), std::to_string(room.Field().KillsOf(3 - own)));
    }
    rig.Shoot(fmt::format("play/{}_reconnected", GetParam().Name));
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeReconnect, testing::ValuesIn(ReconnectCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
