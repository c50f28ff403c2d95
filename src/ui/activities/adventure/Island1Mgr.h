#pragma once

#include "engine/tween/Tween.h"
#include "ui/activities/adventure/IslandBaseMgr.h"

/// Island 1's idle play: a spinning whirl, a flag that waves and a chest lid that pops.
class Island1Mgr : public IslandBaseMgr {
private:
    REFLECT(Island1Mgr, IslandBaseMgr, Fields(Part4Spr, Part6Spr));

    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;
    void DoChangeAnimState(bool toPlay);
    Task<> IPart2Anim();
    Task<> IPlay();

    Frames Part4Spr;
    Frames Part6Spr;
};
