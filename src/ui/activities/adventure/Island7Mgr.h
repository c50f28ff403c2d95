#pragma once

#include "engine/tween/Tween.h"
#include "ui/activities/adventure/IslandBaseMgr.h"

/// Island 7's idle play: a bobbing boat, lava, an eruption and a smoking crater.
class Island7Mgr : public IslandBaseMgr {
private:
    REFLECT(Island7Mgr, IslandBaseMgr, Fields(WaterSprs));

    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;
    void DoChangeAnimState(bool toPlay);
    Task<> IPart3Anim();
    Task<> IAnim();

    Frames WaterSprs;
    TaskHandle AnimC;
};
