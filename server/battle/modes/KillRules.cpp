/*
 * Decides the modes won by sinking ships: deathmatch can end early at a number of kills, while the
 * other two run to the time limit and push the state to the clients as they go.
 */
#include "server/battle/modes/KillRules.h"

#include "server/battle/Standings.h"

namespace Server {

std::optional<int> DeathmatchRules::Step() {
    const int leader = Leader();
    // Checking the leader is enough, because Leader compares scores before anything else.
    return ScoreOf(leader) >= field.DeathmatchRow()->win_point() ? leader : LeaderAtTimeLimit();
}

std::optional<int> KillRaceRules::Step() {
    if (field.Every(PushSeconds)) {
        field.Broadcast(State());
    }
    return LeaderAtTimeLimit();
}

Msg::KillSync KillRaceRules::State() const {
    Msg::KillSync state;
    state.set_endtime(static_cast<float>(SecondsLeft()));
    state.set_team1kill(ScoreOf(1));
    state.set_team2kill(ScoreOf(2));
    return state;
}

std::optional<int> FreeForAllRules::Step() {
    if (field.Every(PushSeconds)) {
        field.Broadcast(State());
    }
    // Needs at least one ship in the battle, as front() of an empty order is undefined.
    return SecondsLeft() > 0 ? std::nullopt : std::optional(ByKills(field).front()->Team());
}

Msg::AloneSync FreeForAllRules::State() const {
    Msg::AloneSync state;
    state.set_endtime(static_cast<float>(SecondsLeft()));
    for (const Fighter& ship : field.Fighters) {
        Msg::AloneItem& row = *state.add_items();
        row.set_player(ship.Id());
        row.set_kills(ship.Record.kills());
        row.set_damage(ship.Record.dps());
    }
    return state;
}

} // namespace Server
