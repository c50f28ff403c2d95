#pragma once

#include "server/battle/modes/ModeRules.h"

namespace Server {

/// Team 1 moves a ship along its path by staying near it, and wins if it arrives; team 2 wins when the time is up.
/// Passing the middle adds time, and the ship never drifts back behind it.
class EscortRules : public ModeRules {
public:
    explicit EscortRules(Battlefield& field);

    std::optional<int> Step() override;
    void Greet(Link& client) const override { client.Send(State()); }
    int ScoreOf(int team) const override { return team == 1 ? FloorToInt(progress * 100) : 0; }
    double UnlocksAt() const override;
    void OnLayout(const Msg::HuSongGameConfig& layout) override;
    void OnReport(const Msg::HuSongGo& report) override;

private:
    void Sail();
    Msg::HuSongProcess State() const;

    Row<Config::mode3_config> route;
    std::optional<float> radius;
    float middle = 0;
    Vec2 position{0};
    Presence inside;
    float progress = 0;
    bool pastMiddle = false;
    double endsAt = 0;
};

} // namespace Server
