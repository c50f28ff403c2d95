#pragma once

#include "tests/rig/battle/BattleRig.h"

/// Follows a battle frame by frame, and notes how its bots fare.
class BattleWatch {
public:
    /// Runs the battle until it is over, or for that long.
    void Follow(BattleRig& rig, float seconds);

    float Seconds = 0;
    /// For each sinking, the seconds for which that ship had been under fire.
    std::vector<float> SinkingTimes;
    /// The longest that a bot under way has stayed in one spot.
    float LongestStandstill = 0;
    /// The share of their time afloat that the bots spent against land, and within `Reach` of the objective.
    float ShareAground() const { return SafeDivide(aground, afloat); }
    float ShareAtObjective() const { return SafeDivide(atObjective, afloat); }
    float MedianSinkingTime() const;

    std::function<Vec3()> Objective = [] { return Vec3(0); };
    float Reach = 150;

private:
    struct Log {
        int HP = 0;
        float LastHitAt = -100;
        float UnderFire = 0;
        Vec3 Spot{0};
        float InSpot = 0;
    };

    void NoteDamage(const ShipControl& ship, Log& log);
    void NoteWay(const ShipControl& ship, Log& log);

    std::map<int64_t, Log> logs;
    float afloat = 0;
    float aground = 0;
    float atObjective = 0;
};
