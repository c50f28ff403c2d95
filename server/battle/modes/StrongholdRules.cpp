#include "server/battle/modes/StrongholdRules.h"

namespace Server {
namespace {

constexpr float Captured = 100;
constexpr int WinningScore = 100;
constexpr double ScorePerSecond = 1;

/// By the number of ships that a team has more in the zone; more than the last are no faster.
constexpr std::array<float, 4> CapturePerSecond = {0, 20, 27, 34};

/// Of that rate, with enemies in the zone. Ten ships hardly ever leave it to one team, so a majority must be able to
/// take it.
constexpr float ContestedShare = 0.5f;

} // namespace

double StrongholdRules::UnlocksAt() const {
    return field.Data.Settings<Config::game_config>()->stronghold_unlock();
}

std::optional<int> StrongholdRules::Step() {
    if (zone && field.Now >= UnlocksAt()) {
        inside = Attend(Vec2(zone->strongholdx(), zone->strongholdz()), static_cast<float>(zone->strongholdr()));
        Capture();
        Score();
    }
    const bool won = holder != 0 && ScoreOf(holder) >= WinningScore;
    if (won || field.Every(PushSeconds)) {
        field.Broadcast(State());
    }
    return won ? holder : LeaderAtTimeLimit();
}

void StrongholdRules::Capture() {
    if (inside.Team1 == inside.Team2) {
        return;
    }
    const int team = inside.Team1 > inside.Team2 ? 1 : 2;
    const size_t surplus = std::min<size_t>(std::abs(inside.Team1 - inside.Team2), CapturePerSecond.size() - 1);
    const float rate = CapturePerSecond.at(surplus) * (inside.State() == BothTeams ? ContestedShare : 1);
    const float goal = team == 1 ? -Captured : Captured;
    capture = MoveTowards(capture, goal, rate * static_cast<float>(StepSeconds));
    if (capture == goal) {
        holder = team;
    } else if (holder != team && capture * goal >= 0) {
        holder = 0;
    }
}

void StrongholdRules::Score() {
    if (holder == 0) {
        return;
    }
    const bool challenged = inside.State() != 0 && inside.State() != holder;
    double& score = scores.at(holder - 1);
    score = std::min<double>(score + ScorePerSecond * StepSeconds, challenged ? WinningScore - 1 : WinningScore);
}

Msg::OccupyProcess StrongholdRules::State() const {
    Msg::OccupyProcess state;
    state.set_team1(ScoreOf(1));
    state.set_team2(ScoreOf(2));
    state.set_holdstate(holder);
    state.set_process(capture);
    state.set_instate(inside.State());
    return state;
}

} // namespace Server
