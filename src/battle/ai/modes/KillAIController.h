#pragma once

#include "battle/ai/AIControllerBase.h"

/// The bot of the kill race and the free-for-all. It cruises between the way points and the items near it.
class KillAIController : public AIControllerBase {
    REFLECT(KillAIController, AIControllerBase);

    void GetDateByRd(int id) override;
    void GetTPos1() override;
    void GetTPos() override;
};
