#pragma once

#include "server/battle/BattlePlan.h"
#include "server/world/World.h"

namespace Server {

/// Puts players into rooms. Those who wait at the same time share one, and bots take the seats that are left.
class Matchmaker {
public:
    explicit Matchmaker(World& world) : world(world) {}

    /// Answers with `JoinMatchA` once the room is made.
    void Join(PlayerId player, int score);

    /// Players who wait as one party, as a team room does: they sail in one battle, on one team.
    void JoinTogether(const std::vector<PlayerId>& party);

    /// Returns whether he was waiting.
    bool Leave(PlayerId player);
    void Tick();

    double WaitSeconds(int score) const;

    /// A battle of one player among bots, a stronghold unless `plan` names another mode. It takes the place of
    /// whatever he had under way.
    const BattlePlan& OpenAlone(Account& account, Msg::PVPPlayer entry, BattleKind kind, BattlePlan plan = {});

    /// Fills in where a client finds a battle. The five messages that say so have these fields in common.
    template <class Message>
    void Direct(const Link& client, const BattlePlan& plan, Message& message) const {
        message.set_pvphost(client.OwnAddress());
        message.set_pvpport(world.Options.BattlePort);
        message.set_mode(static_cast<int>(plan.Mode));
        message.set_mapid(plan.Map);
        message.set_roomid(plan.RoomId);
    }

private:
    struct Ticket {
        PlayerId Player = 0;
        double DueAt = 0;
    };

    void StartBattle();
    /// `random` is the battle's own, which has drawn its mode and map, draws its bots and goes on into its room.
    const BattlePlan& Open(BattlePlan plan, std::vector<Msg::PVPPlayer> players, RandomGenerator& random);
    Mode DrawMode(RandomGenerator& random, const Msg::Player& player, bool withParty) const;
    bool IsInParty(PlayerId player) const;
    int DrawMap(RandomGenerator& random, const Msg::Player& player) const;
    void Release(PlayerId player);
    /// Puts each party that sails on the team of its first member.
    void SeatParties(std::vector<Msg::PVPPlayer>& roster);

    World& world;
    std::vector<Ticket> waiting;
    std::vector<std::vector<PlayerId>> parties;
};

} // namespace Server
