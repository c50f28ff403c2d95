#pragma once

#include "server/battle/modes/ModeRules.h"

namespace Server {

/// A team takes the zone by lying in it alone, and scores for as long as it holds it. The first to 100 wins, but the
/// last point waits while an enemy is in the zone.
class StrongholdRules : public ModeRules {
public:
    using ModeRules::ModeRules;

    std::optional<int> Step() override;
    void Greet(Link& client) const override { client.Send(State()); }
    int ScoreOf(int team) const override { return FloorToInt(scores.at(team - 1)); }
    double UnlocksAt() const override;
    void OnLayout(const Msg::GameConfig& layout) override { zone = zone.value_or(layout); }

private:
    void Capture();
    void Score();
    Msg::OccupyProcess State() const;

    std::optional<Msg::GameConfig> zone;
    Presence inside;
    float capture = 0; ///< From -100, team 1's, to 100, team 2's.
    int holder = 0;
    std::array<double, 2> scores{};
};

} // namespace Server
