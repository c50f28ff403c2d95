#pragma once

#include "engine/core/maths/Random.h"
#include "server/battle/Fighter.h"
#include "server/links/Link.h"

namespace Server {

/// Seconds between two steps of a battle's rules.
constexpr double StepSeconds = 0.1;

/// The ships of one battle and its clock, which combat, items and the mode's rules share.
class Battlefield {
public:
    /// `random` is the battle's own generator.
    Battlefield(BattlePlan plan, Tables tables, RandomGenerator random);

    Fighter* Find(PlayerId id);

    /// The floating ship closest to a point within a radius, or null.
    Fighter* Nearest(const Vec2& point, float radius);

    int KillsOf(int team) const;

    /// The ids of that team's ships.
    std::set<PlayerId> ShipsOf(int team) const;

    /// The row of this map, or else the first. Every mode places its items by it.
    Row<Config::death_match_config> DeathmatchRow() const;

    /// Whole seconds until a moment, rounded up; 0 once it has passed.
    int SecondsUntil(double moment) const { return std::max(0, CeilToInt(moment - Now)); }
    bool Lasts(double until) const { return Now < until; }

    /// True in one step of each period of that many seconds.
    bool Every(double seconds) const { return Steps % std::max(1, RoundToInt(seconds / StepSeconds)) == 0; }

    /// A whole-numbered point at a random bearing and distance from a centre.
    Vec2 PointAround(const Vec2& centre, float near, float far);

    template <class Message>
    void Broadcast(const Message& message, const Link* except = nullptr) {
        const std::string body = Common::PackMsg(message);
        for (Link* link : Audience) {
            if (link != except) {
                link->PushBody(body);
            }
        }
    }

    const BattlePlan Plan;
    const Tables Data;
    /// The battle's own, begun at `Plan.Seed`: what it draws is the same whatever else the server draws.
    RandomGenerator Random;
    std::vector<Fighter> Fighters;
    std::vector<Link*> Audience;

    /// Seconds since the battle began; negative during the countdown.
    double Now = 0;
    int Steps = 0;
};

} // namespace Server
