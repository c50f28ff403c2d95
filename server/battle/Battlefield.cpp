/*
 * Builds a battle's ships from its plan and answers the questions about them that the rest of the
 * battle asks: who has an id, who is nearest, what a team has sunk. The constructor makes one
 * fighter for each roster entry and weakens the bots by their score. `Find` and `Nearest` return
 * pointers into `Fighters`, so such a pointer is good only while that vector does not grow.
 */
#include "server/battle/Battlefield.h"

namespace Server {
namespace {

// Tuning rows are looked up by the lowest score of their band.
constexpr int ScoreBand = 100;

template <class Tuning>
float DamagePercent(const Tables& tables, int score) {
    // The integer division drops the remainder first: a score of 257 reads the row of 200. A
    // missing row gives 100 percent, which leaves the damage as it is.
    const auto row = tables.Find<Tuning>(score / ScoreBand * ScoreBand);
    return row ? static_cast<float>(row->dmg()) : 100;
}

/// Bots all fire at the nearest enemy, so that at full strength they would sink it in a few seconds.
float BotDamagePercent(const Tables& tables, Mode mode, int score) {
    switch (mode) {
    case Mode::Escort:
        return DamagePercent<Config::husong_aicfg>(tables, score);
    case Mode::Star:
        return DamagePercent<Config::star_aicfg>(tables, score);
    case Mode::KillRace:
    case Mode::FreeForAll:
        return DamagePercent<Config::kill_aicfg>(tables, score);
    default:
        return DamagePercent<Config::aicfg>(tables, score);
    }
}

} // namespace

Battlefield::Battlefield(BattlePlan plan, Tables tables, RandomGenerator random)
    : Plan(std::move(plan)), Data(std::move(tables)), Random(random) {
    // Reads the member `Plan`, because the parameter `plan` has been moved from by now.
    for (const Msg::PVPPlayer& entry : Plan.Roster) {
        Fighter& ship = Fighters.emplace_back(Data, entry);
        if (entry.isai()) {
            ship.WeaponPercent = BotDamagePercent(Data, Plan.Mode, entry.score());
        }
    }
}

Fighter* Battlefield::Find(PlayerId id) {
    const auto found = std::ranges::find(Fighters, id, &Fighter::Id);
    return found != Fighters.end() ? &*found : nullptr;
}

Fighter* Battlefield::Nearest(const Vec2& point, float radius) {
    Fighter* nearest = nullptr;
    for (Fighter& fighter : Fighters) {
        // The radius shrinks to the distance of the best ship so far, so a later one must lie
        // within that to replace it.
        if (fighter.IsWithin(point, radius)) {
            nearest = &fighter;
            radius = Distance(fighter.Position(), point);
        }
    }
    return nearest;
}

int Battlefield::KillsOf(int team) const {
    int kills = 0;
    for (const Fighter& fighter : Fighters) {
        kills += fighter.Team() == team ? fighter.Record.kills() : 0;
    }
    return kills;
}

std::set<PlayerId> Battlefield::ShipsOf(int team) const {
    std::set<PlayerId> ships;
    for (const Fighter& fighter : Fighters) {
        if (fighter.Team() == team) {
            ships.insert(fighter.Id());
        }
    }
    return ships;
}

Row<Config::death_match_config> Battlefield::DeathmatchRow() const {
    const auto row = Data.Find<Config::death_match_config>(Plan.Map);
    return row ? row : Data.Settings<Config::death_match_config>();
}

Vec2 Battlefield::PointAround(const Vec2& centre, float near, float far) {
    // Drawn in a statement of its own, so that the bearing comes before the distance whatever the
    // compiler: the same seed then gives the same point.
    const float bearing = Random.Range(0.0f, 2 * Pi);
    return glm::round(centre + Random.Range(near, far) * Vec2(std::sin(bearing), std::cos(bearing)));
}

} // namespace Server
