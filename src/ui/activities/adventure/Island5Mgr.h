#pragma once

#include "engine/tween/Tween.h"
#include "ui/activities/adventure/IslandBaseMgr.h"

/// Island 5's idle play: wrecks whose sails flap.
class Island5Mgr : public IslandBaseMgr {
private:
    REFLECT(Island5Mgr, IslandBaseMgr, Fields(Part2Spr, Part3Spr));

    void OnStart() override;
    void DoChangeAnimState(bool toPlay);

    Frames Part2Spr;
    Frames Part3Spr;
};
