/*
 * Runs the voyage of the escorted ship as a progress from 0 to 1. Clients supply the layout and
 * the ship's position, and each step counts the ships around it and moves the progress on or back.
 * Nothing moves until a layout has come and the unlock time has passed, though the deadline holds
 * regardless.
 */
#include "server/battle/modes/EscortRules.h"

namespace Server {
namespace {

constexpr int Escorts = 1;
constexpr int Defenders = 2;
constexpr int MostEscortsThatCount = 3;

/// Of the speed that one escort gives. At full speed one lost fight would undo the whole voyage.
constexpr float DriftShare = 0.4f;

} // namespace

EscortRules::EscortRules(Battlefield& field)
    : ModeRules(field),
      route(field.Data.At<Config::mode3_config>(field.Plan.Map)),
      endsAt(EscortRules::UnlocksAt() + route->start_time()) {}

double EscortRules::UnlocksAt() const {
    return field.Data.Settings<Config::game_config>()->stronghold_unlock();
}

void EscortRules::OnLayout(const Msg::HuSongGameConfig& layout) {
    // The first layout fixes the radius and the middle; a later one must not put the position
    // back.
    if (!radius) {
        radius = layout.strongholdr();
        middle = Clamp01(SafeDivide(layout.midtime(), layout.alltime()));
        position = {layout.strongholdx(), layout.strongholdz()};
    }
}

void EscortRules::OnReport(const Msg::HuSongGo& report) {
    position = {report.strongholdx(), report.strongholdz()};
}

std::optional<int> EscortRules::Step() {
    if (radius && field.Now >= UnlocksAt()) {
        inside = Attend(position, *radius);
        Sail();
    }
    // If the ship arrives on the very step when time runs out, the escorts win.
    const bool over = progress >= 1 || field.Now >= endsAt;
    if (over || field.Every(PushSeconds)) {
        field.Broadcast(State());
    }
    return over ? std::optional(progress >= 1 ? Escorts : Defenders) : std::nullopt;
}

void EscortRules::Sail() {
    float speed = 0;
    if (inside.State() == Escorts) {
        speed = Entry(route->speed_factor(), std::min(inside.Team1, MostEscortsThatCount));
    } else if (inside.State() != BothTeams) {
        // The ship drifts back when nobody is near or only defenders are, and stands still when
        // both teams are. If one escort gives speed 1 and the full path takes 200 s, drifting all
        // the way back would take 500 s.
        speed = -DriftShare * Entry(route->speed_factor(), 1);
    }
    const float step = SafeDivide(speed * static_cast<float>(StepSeconds), static_cast<float>(route->full_path_time()));
    progress = Clamp(progress + step, pastMiddle ? middle : 0, 1);
    if (!pastMiddle && progress >= middle) {
        // Set once and never cleared, so the time is added only once and the middle is the lower
        // bound from the next step on.
        pastMiddle = true;
        endsAt += route->add_time();
    }
}

Msg::HuSongProcess EscortRules::State() const {
    Msg::HuSongProcess state;
    state.set_team1(progress);
    state.set_holdstate(pastMiddle ? 1 : 0);
    state.set_instate(inside.State());
    state.set_team1num(inside.Team1);
    state.set_strongholdx(position.x);
    state.set_strongholdz(position.y);
    // Until the unlock the clock stands at the full start_time instead of running down.
    state.set_endtime(static_cast<float>(endsAt - std::max(field.Now, UnlocksAt())));
    return state;
}

} // namespace Server
