#pragma once

#include "server/battle/BattlePlan.h"
#include "server/lobby/Matchmaker.h"
#include "server/lobby/Router.h"
#include "server/world/Pushes.h"

namespace Server {

/// The server behind the main link: logins, the players' records, matching, and what a battle earns.
class MainServer : public Service, public BattleHost {
public:
    MainServer(const ServerOptions& options, const Tables& tables, RandomGenerator& random, Database& store,
               Accounts& accounts, WorldRecords& records, BattleServer& battles);

    /// The game's longest requests come to a few kilobytes: the table versions that it holds, about 1.4 KB; the
    /// result of a whole battle, 30 players, a few KB; a login with its platform's tokens. Chat and names are held
    /// to a few hundred characters by their handlers.
    static constexpr size_t LongestRequest = 64 << 10;

    void OnBody(Link& link, std::string_view body) override;
    size_t LargestBody() const override { return LongestRequest; }
    void OnClosed(Link& link) override;
    void Tick();
    /// Logs at once the refusals and the repeated reports that wait for their minute's line, as the server stops.
    void LogGathered();

    bool MaySailAs(PlayerId player, const std::string& address) const override;
    int PickUpGems(PlayerId player, int gems) override;
    void OnBattleOver(const BattlePlan& plan, const Msg::GameOver& result, const std::set<PlayerId>& players) override;

    /// Sends a message unasked to everyone who is logged in.
    void Announce(const google::protobuf::Message& message) { Pushes::ToEveryone(world, message); }

    World& Game() { return world; }

    /// The next request of that type is refused, once.
    void RefuseNext(Msg::MsgType type) { router.RefuseNext(type); }

private:
    Matchmaker matchmaker;
    World world;
    Router router;

    /// Where each player last logged in from. It outlasts his main link, which may drop while he fights.
    std::map<PlayerId, std::string> addresses;
};

} // namespace Server
