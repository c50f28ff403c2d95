/*
 * Turns the records of a battle into its standings and its final result. ByKills gives the order
 * of the ships, from which RatedRecords takes each place in free-for-all; in the other modes it
 * writes a rating instead. ResultOf joins those records with the best ship on each side. The field
 * is only read, so standings can be drawn up in the middle of a battle too.
 */
#include "server/battle/Standings.h"

namespace Server {
namespace {

constexpr float BaseRating = 3;
constexpr float TopRating = 16;
constexpr float RatingPerKill = 0.7f;
constexpr float RatingPerSinking = -0.4f;
constexpr float RatingPerHullOfDamage = 0.7f;

// Two kills, one sinking and damage worth 1.5 of the ship's own hulls give 3 + 1.4 - 0.4 + 1.05 =
// 5.05, before objective points. Twenty kills alone would give 17 and are cut to 16.
float RatingOf(const Fighter& ship) {
    const Msg::BattleRecord& record = ship.Record;
    const float hulls = SafeDivide(static_cast<float>(record.dps()), static_cast<float>(ship.Stats.MaxHP()));
    const float rating = BaseRating + RatingPerKill * static_cast<float>(record.kills()) +
                         RatingPerSinking * static_cast<float>(record.bekills()) + RatingPerHullOfDamage * hulls +
                         ship.ObjectivePoints;
    return Clamp(rating, 0, TopRating);
}

PlayerId BestOf(const Battlefield& field, const std::function<bool(int team)>& counts) {
    const Fighter* best = nullptr;
    for (const Fighter& ship : field.Fighters) {
        // Only a strictly higher rating replaces the best, so on a tie the ship that comes first
        // in Fighters stays. If no ship counts, the id is 0.
        if (counts(ship.Team()) && (best == nullptr || RatingOf(ship) > RatingOf(*best))) {
            best = &ship;
        }
    }
    return best != nullptr ? best->Id() : 0;
}

} // namespace

// The pointers lead into field.Fighters, so the order must not be kept beyond a change to that
// list.
std::vector<const Fighter*> ByKills(const Battlefield& field) {
    std::vector<const Fighter*> order;
    for (const Fighter& ship : field.Fighters) {
        order.push_back(&ship);
    }
    std::ranges::sort(order, {}, [](const Fighter* ship) {
        // Kills and damage are negated to put the highest first, while the id stays ascending to
        // settle ties.
        return std::tuple(-ship->Record.kills(), -ship->Record.dps(), ship->Id());
    });
    return order;
}

google::protobuf::RepeatedPtrField<Msg::BattleRecord> RatedRecords(const Battlefield& field) {
    const auto order = ByKills(field);
    google::protobuf::RepeatedPtrField<Msg::BattleRecord> records;
    for (const Fighter& ship : field.Fighters) {
        // Finds the ship by its address in the same list that ByKills pointed into. Places start
        // from 1.
        const auto place = std::ranges::find(order, &ship) - order.begin() + 1;
        Msg::BattleRecord& record = *records.Add();
        record = ship.Record;
        record.set_score(field.Plan.Mode == Mode::FreeForAll ? static_cast<float>(place) : RatingOf(ship));
        record.set_nowshiplv(ship.Entry.shiplv());
        record.set_matchscore(-1);
    }
    return records;
}

Msg::GameOver ResultOf(const Battlefield& field, int winningTeam) {
    Msg::GameOver result;
    *result.mutable_records() = RatedRecords(field);
    result.set_winteam(winningTeam);
    result.set_mvpid(BestOf(field, [&](int team) { return team == winningTeam; }));
    // Every team but the winner counts as losing, so in free-for-all this is the best rated of all
    // the other ships.
    result.set_mvpidoflose(BestOf(field, [&](int team) { return team != winningTeam; }));
    result.set_roomid(field.Plan.RoomId);
    result.set_mode(static_cast<int>(field.Plan.Mode));
    result.set_mapid(field.Plan.Map);
    result.set_istraining(field.Plan.Kind == BattleKind::Practice);
    return result;
}

} // namespace Server
