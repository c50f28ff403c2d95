/*
 * Picks the rules for a battle's mode and holds what the modes share: counting the ships in a
 * zone, the time left and who leads. The mode classes call these from their own steps, and ScoreOf
 * gives Leader the score to compare.
 */
#include "server/battle/modes/ModeRules.h"

#include "server/battle/modes/EscortRules.h"
#include "server/battle/modes/FlagRules.h"
#include "server/battle/modes/KillRules.h"
#include "server/battle/modes/StarRules.h"
#include "server/battle/modes/StrongholdRules.h"

namespace Server {
namespace {

constexpr float RatingPerSecondInZone = 0.02f;

} // namespace

std::unique_ptr<ModeRules> ModeRules::For(Battlefield& field) {
    switch (field.Plan.Mode) {
    case Mode::Stronghold:
        return std::make_unique<StrongholdRules>(field);
    case Mode::Flag:
        return std::make_unique<FlagRules>(field);
    case Mode::Escort:
        return std::make_unique<EscortRules>(field);
    case Mode::Deathmatch:
        return std::make_unique<DeathmatchRules>(field);
    case Mode::Star:
        return std::make_unique<StarRules>(field);
    case Mode::KillRace:
        return std::make_unique<KillRaceRules>(field);
    case Mode::FreeForAll:
        return std::make_unique<FreeForAllRules>(field);
    }
    throw std::invalid_argument("No such battle mode");
}

// Call it once a step for a zone, because each call also adds to the ratings: 50 s inside are
// worth one point. Any team other than 1 is counted as team 2.
ModeRules::Presence ModeRules::Attend(const Vec2& centre, float radius) {
    Presence presence;
    for (Fighter& ship : field.Fighters) {
        if (ship.IsWithin(centre, radius)) {
            ++(ship.Team() == 1 ? presence.Team1 : presence.Team2);
            ship.ObjectivePoints += RatingPerSecondInZone * static_cast<float>(StepSeconds);
        }
    }
    return presence;
}

double ModeRules::SecondsLeft() const {
    // A negative Now counts as 0, so the full time is shown until the clock passes zero.
    return std::max(0.0, field.Data.Settings<Config::game_config>()->stronghold_dur() - std::max(field.Now, 0.0));
}

int ModeRules::Leader() const {
    const auto standing = [&](int team) {
        int damage = 0;
        for (const Fighter& ship : field.Fighters) {
            damage += ship.Team() == team ? ship.Record.dps() : 0;
        }
        return std::tuple(ScoreOf(team), field.KillsOf(team), damage);
    };
    // Tuples compare from left to right, so kills matter only on equal scores and damage only on
    // equal kills. With scores of 5 each and kills 4 to 3, team 1 leads; it also leads when all
    // three are equal.
    return standing(1) >= standing(2) ? 1 : 2;
}

std::optional<int> ModeRules::LeaderAtTimeLimit() const {
    return SecondsLeft() > 0 ? std::nullopt : std::optional(Leader());
}

} // namespace Server
