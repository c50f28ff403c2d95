#pragma once

#include "battle/ai/AIControllerBase.h"

/// The bot of the stronghold, which roams round it, and of the flag mode, which sails from way point to way point.
class AIController : public AIControllerBase {
    REFLECT(AIController, AIControllerBase);

    void GetDateByRd(int id) override;
    void GetTPos1() override;
    void GetTPos2() override;
    void GetTPos() override;
    bool CheckCanSpeedup() const override;

    Vec3 NextStrongholdPlace() const;
    bool IsStrongholdSafe() const;
};
