#pragma once

#include "server/battle/modes/LeadCountdown.h"
#include "server/battle/modes/ModeRules.h"

namespace Server {

/// Flags appear at the map's producers and ships carry them. A ship that sinks drops its own, and those that nobody
/// takes go back to their producers.
class FlagRules : public ModeRules {
public:
    explicit FlagRules(Battlefield& field);

    std::optional<int> Step() override;
    void Greet(Link& client) const override;
    int ScoreOf(int team) const override;
    void OnSunk(Fighter& ship) override;
    void OnLayout(const Msg::GameConfigM2& layout) override;
    void OnReport(const Msg::PickFlag& contact) override;

private:
    struct Flag {
        Msg::Flag Record() const;
        bool IsAtHome() const { return Carrier == 0 && !ReturnsAt; }

        int Id = 0;
        Vec2 Home{0};
        Vec2 Position{0};
        PlayerId Carrier = 0;
        std::optional<double> ReturnsAt;
    };

    void Generate();
    void ReturnDropped();
    Msg::PickFlagA PickOf(const Flag& flag) const;

    std::vector<Vec2> producers;
    std::vector<Flag> flags;
    LeadCountdown countdown;
};

} // namespace Server
