/*
 * Runs a battle in which ships collect stars, and a team wins when the countdown runs out for it
 * or when it leads at the time limit. Each step drops new stars, lets ships pick up those that
 * have landed, then feeds both scores to the countdown. `carried` is the only record of the score,
 * so a pick-up or a spill changes it at once.
 */
#include "server/battle/modes/StarRules.h"

#include "server/battle/Items.h"

namespace Server {
namespace {

/// As long as the clients let a new star fly.
constexpr double FlightSeconds = 2;

/// Close to the wreck, where the water is known to be open.
constexpr float SpillRadius = 15;
constexpr size_t MostLyingStars = 20;
constexpr float RatingPerStar = 0.25f;

} // namespace

StarRules::StarRules(Battlefield& field)
    : ModeRules(field),
      settings(field.Data.Settings<Config::mode5_config>()),
      countdown(settings->team_full(), settings->last_second()) {}

std::optional<int> StarRules::Step() {
    // The limit is checked before a drop, not within it: 19 lying stars and a drop of 5 make 24.
    // Spills from sunk ships do not heed it.
    if (field.Every(settings->star_interval()) && stars.size() < MostLyingStars) {
        const auto ofMap = [&](const auto& list) { return static_cast<float>(Entry(list, field.Plan.Map)); };
        const Vec2 source(ofMap(settings->star_birth_pos_x()), ofMap(settings->star_birth_pos_z()));
        Drop(source, ofMap(settings->star_birth_near()), ofMap(settings->star_birth_far()), settings->birth_count());
    }
    // The test itself credits the ship, so one pass both counts and removes, and a single state
    // then covers every pick-up of the step.
    if (std::erase_if(stars, [&](const Star& star) { return TryPickUp(star); }) > 0) {
        field.Broadcast(State());
    }
    // Kept so that a change of team is told at once, not at the next push.
    const int before = countdown.Team();
    countdown.Step(ScoreOf(1), ScoreOf(2));
    if (countdown.Team() != 0 && (countdown.Team() != before || field.Every(PushSeconds))) {
        Msg::StarProcess process;
        process.set_lastdown(countdown.SecondsLeft());
        field.Broadcast(process);
    }
    return countdown.HasRunOut() ? countdown.Team() : LeaderAtTimeLimit();
}

int StarRules::ScoreOf(int team) const {
    int total = 0;
    for (const auto& [ship, count] : carried) {
        total += field.Find(ship)->Team() == team ? count : 0;
    }
    return total;
}

void StarRules::OnSunk(Fighter& ship) {
    int& count = carried[ship.Id()];
    // Rounded up: 3 stars at 50 percent spill 2 and leave 1.
    const int spilled = std::min(count, CeilToInt(count * settings->drop_percent() / 100.0));
    if (spilled > 0) {
        // Taken off first, since `Drop` broadcasts a state that reads this count.
        count -= spilled;
        Drop(ship.Position(), 0, SpillRadius, spilled);
    }
}

void StarRules::Drop(const Vec2& centre, float near, float far, int count) {
    for (int dropped = 0; dropped < count; ++dropped) {
        stars.push_back({++lastId, field.PointAround(centre, near, far), field.Now + FlightSeconds});
    }
    field.Broadcast(State());
}

bool StarRules::TryPickUp(const Star& star) {
    Fighter* ship = field.Lasts(star.LandsAt) ? nullptr : field.Nearest(star.Position, PickUpRadius);
    if (ship == nullptr) {
        return false;
    }
    ++carried[ship->Id()];
    ship->ObjectivePoints += RatingPerStar;
    Msg::PickStar pick;
    pick.set_playerid(ship->Id());
    pick.set_starid(star.Id);
    field.Broadcast(pick);
    return true;
}

Msg::StarsSync StarRules::State() const {
    Msg::StarsSync state;
    for (const auto& [ship, count] : carried) {
        state.add_players(ship);
        state.add_counts(count);
    }
    for (const Star& star : stars) {
        Msg::Star& listed = *state.add_stars();
        listed.set_starid(star.Id);
        listed.set_x(RoundToInt(star.Position.x));
        // The y of a `Vec2` is the map's z.
        listed.set_z(RoundToInt(star.Position.y));
    }
    return state;
}

} // namespace Server
