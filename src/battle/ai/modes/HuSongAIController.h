#pragma once

#include "battle/ai/AIControllerBase.h"

/// The bot of the escort. It keeps a station beside the escorted ship, and first attacks whoever is in its zone.
class HuSongAIController : public AIControllerBase {
    REFLECT(HuSongAIController, AIControllerBase);

    void GetEscs() override;
    void GetPoins() override;
    void GetDateByRd(int id) override;
    void GetTPos1() override;
    void GetTPos2() override;
    void GetTPos() override;

    /// Scales the chances of the team that stops the escort.
    float team2_zoom = 1;
    /// It stays with the escorted ship for now, that far from it.
    bool husong = true;
    Vec3 offset{0};
};
