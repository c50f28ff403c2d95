#pragma once

#include "engine/tween/Tween.h"
#include "ui/activities/adventure/IslandBaseMgr.h"

/// Island 10's idle play: a bobbing galleon that fires at a tower, with its splash.
class Island10Mgr : public IslandBaseMgr {
private:
    REFLECT(Island10Mgr, IslandBaseMgr, Fields(Part2Spr, Part3Spr, Part5Spr, Part4Spr));

    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;
    void DoChangeAnimState(bool toPlay);
    Task<> IPlay();
    Task<> IDanAnim();

    Frames Part2Spr;
    Frames Part3Spr;
    Frames Part5Spr;
    Frames Part4Spr;
    TaskHandle DanAnimC;
    bool Stop = true;
};
