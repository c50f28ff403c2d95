// A battle draws from a generator of its own: what the lobby draws, the server's date and the number of logins leave
// its bots, its stars, its items and its hits as they are.

#include "server/world/Schedule.h"
#include "tests/server/ServerTest.h"

namespace {

constexpr int Hits = 30;
constexpr double SecondsOfStarsAndItems = 40;

class BattleChance : public ServerTest {
protected:
    /// What the server drew in a star battle of a new player: the bots, the rolls of his hits on one of them, and
    /// where the stars and the items came down. His own id and name are left out.
    std::vector<std::string> PlayOne(const std::string& name) {
        Sailor sailor = LogIn(name);
        StartBattle(Server::Mode::Star, {&sailor});
        std::vector<std::string> drawn;
        int ownTeam = 0;
        for (const Msg::PVPPlayer& entry : sailor.Begin.players()) {
            if (entry.isai()) {
                drawn.push_back(fmt::format("bot {} {}: team {} at {}, ship {}, captain {}", entry.id(), entry.name(),
                                            entry.teamid(), entry.posidx(), entry.shipcfgid(), entry.captaincfgid()));
            } else {
                ownTeam = entry.teamid();
            }
        }
        for (int hit = 0, sunk = 0; hit < Hits; ++hit) {
            const Server::PlayerId target = BotOfTeam(sailor, 3 - ownTeam, sunk);
            sailor.Battle->Send(Make<Msg::MainHitVote>("playerID: {} targetID: {}", sailor.Id, target));
            const auto result = sailor.Battle->Await<Msg::MainHit>();
            drawn.push_back(fmt::format("hit {}{}", result.damage(), result.iscrit() ? " critical" : ""));
            sunk += result.killed() ? 1 : 0;
            RunFor(0.5);
        }
        RunFor(SecondsOfStarsAndItems);
        for (const auto& stars : sailor.Battle->Take<Msg::StarsSync>()) {
            drawn.push_back("stars " + stars.ShortDebugString());
        }
        for (const auto& items : sailor.Battle->Take<Msg::ItemSync>()) {
            drawn.push_back("items " + items.ShortDebugString());
        }
        server->Battles().RoomOf(sailor.Id)->Finish(1);
        RunFor(10);
        pinging.clear();
        return drawn;
    }

    /// Everything that the lobby may do before a battle: another day and hour, other players' logins and draws.
    void BusyTheLobby(std::int64_t seconds, int draws) {
        Options().TimeOffsetSeconds += seconds;
        for (const char* other : {"flask", "stubb", "queequeg"}) {
            const Sailor sailor = LogIn(other);
            sailor.Main->Ask<Msg::RefreshDailyTaskR>();
        }
        for (int draw = 0; draw < draws; ++draw) {
            server->Random().Next();
        }
    }
};

TEST_F(BattleChance, NoLobbyDrawNoDateAndNoLoginMovesABattle) {
    const std::vector<std::string> first = PlayOne("ahab");
    ASSERT_GT(first.size(), 9U + Hits);

    Restart();
    BusyTheLobby(3 * Server::Schedule::Day + 7 * Server::Schedule::Hour, 1000);
    EXPECT_EQ(PlayOne("ishmael"), first) << "after other days, logins and draws";

    Restart();
    BusyTheLobby(-40 * Server::Schedule::Day, 137);
    EXPECT_EQ(PlayOne("starbuck"), first) << "after others still";

    // The comparison sees a battle of another seed.
    Restart();
    Options().BattleSeed = 99;
    EXPECT_NE(PlayOne("pip"), first);
}

TEST_F(BattleChance, EachBattleOfARunHasASeedOfItsOwnAndEachRunTheSameSeeds) {
    std::vector<std::uint64_t> seeds;
    for (int battle = 0; battle < 3; ++battle) {
        seeds.push_back(server->Battles().NewSeed());
    }
    EXPECT_NE(seeds.at(0), seeds.at(1));
    EXPECT_NE(seeds.at(1), seeds.at(2));
    EXPECT_NE(seeds.at(0), 1U) << "the lobby's generator starts at the bare seed";

    Restart();
    server->Random().Next();
    EXPECT_EQ(server->Battles().NewSeed(), seeds.at(0));
    Options().BattleSeed = 7;
    EXPECT_EQ(server->Battles().NewSeed(), 7U);
    EXPECT_EQ(server->Battles().NewSeed(), 7U);
}

} // namespace
