#pragma once

#include "server/battle/Battlefield.h"

namespace Server {

/// The end of the collecting modes: a team wins by having enough, and more than the other, for some seconds in a row.
class LeadCountdown {
public:
    LeadCountdown(int enough, double seconds) : enough(enough), seconds(seconds), left(seconds) {}

    void Step(int team1, int team2) {
        const int ahead = team1 == team2 || std::max(team1, team2) < enough ? 0 : team1 > team2 ? 1 : 2;
        left = ahead != 0 && ahead == team ? left - StepSeconds : seconds;
        team = ahead;
    }

    /// The team for which it runs, or 0.
    int Team() const { return team; }
    float SecondsLeft() const { return static_cast<float>(std::max(left, 0.0)); }
    bool HasRunOut() const { return team != 0 && left <= 0; }

private:
    int enough;
    double seconds;
    double left;
    int team = 0;
};

} // namespace Server
