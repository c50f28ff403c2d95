#pragma once

#include "server/battle/modes/LeadCountdown.h"
#include "server/battle/modes/ModeRules.h"

namespace Server {

/// Stars fall round a source and ships collect them. A ship that sinks spills a share of its own.
class StarRules : public ModeRules {
public:
    explicit StarRules(Battlefield& field);

    std::optional<int> Step() override;
    void Greet(Link& client) const override { client.Send(State()); }
    int ScoreOf(int team) const override;
    void OnSunk(Fighter& ship) override;

private:
    struct Star {
        std::int64_t Id = 0;
        Vec2 Position{0};
        double LandsAt = 0;
    };

    void Drop(const Vec2& centre, float near, float far, int count);
    bool TryPickUp(const Star& star);
    Msg::StarsSync State() const;

    Row<Config::mode5_config> settings;
    LeadCountdown countdown;
    std::vector<Star> stars;
    std::map<PlayerId, int> carried;
    std::int64_t lastId = 0;
};

} // namespace Server
