/*
 * Declares an island component whose one frame list, Part5Spr, feeds an animation switched on
 * request.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "ui/activities/adventure/IslandBaseMgr.h"

/// Island 2's idle play: a waterfall.
class Island2Mgr : public IslandBaseMgr {
private:
    REFLECT(Island2Mgr, IslandBaseMgr, Fields(Part5Spr));

    void OnStart() override;
    void DoChangeAnimState(bool toPlay);

    Frames Part5Spr;
};
