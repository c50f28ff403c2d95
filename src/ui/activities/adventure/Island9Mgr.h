#pragma once

#include "engine/tween/Tween.h"
#include "ui/activities/adventure/IslandBaseMgr.h"

/// Island 9's idle play: a skull that snaps and flashes its eyes.
class Island9Mgr : public IslandBaseMgr {
private:
    REFLECT(Island9Mgr, IslandBaseMgr, Fields(Part1Spr, Part2Spr));

    void OnStart() override;
    void DoChangeAnimState(bool toPlay);
    Task<> IAnim();

    Frames Part1Spr;
    Frames Part2Spr;
};
