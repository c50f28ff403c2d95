#pragma once

#include "battle/ai/AIControllerBase.h"

/// The bot of the star mode. It makes for the nearest star, and hunts the enemy that carries the most.
class StarAIController : public AIControllerBase {
    REFLECT(StarAIController, AIControllerBase);

    void GetEscs() override;
    void GetDateByRd(int id) override;
    void GetTPos1() override;
    void GetTPos() override;

    /// Keeps its course if every star is too far away.
    void HeadForNearestStar();
};
