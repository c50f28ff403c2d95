/*
 * Spreads torpedoes evenly about the aimed line.
 */
#include "battle/weapons/TorpedoFan.h"

std::vector<FanSlot> TorpedoFan(float count, float angleStep, float spacing) {
    std::vector<FanSlot> fan;
    // Three give places 0, 1, -1; four give 0.5, -0.5, 1.5, -1.5.
    float place = std::fmod(count, 2.0f) == 0 ? 0.5f : 0;
    for (int torpedo = 0; torpedo < CeilToInt(count); ++torpedo) {
        fan.push_back({place * angleStep, place * spacing});
        place = place > 0 ? -place : 1 - place;
    }
    return fan;
}
