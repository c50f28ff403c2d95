#pragma once

#include "engine/tween/Tween.h"
#include "ui/activities/adventure/IslandBaseMgr.h"

/// Island 8's idle play: an ice shelf that rocks and glitters.
class Island8Mgr : public IslandBaseMgr {
private:
    REFLECT(Island8Mgr, IslandBaseMgr, Fields(Part2Spr));

    void OnStart() override;
    void OnDestroy() override;
    void DoChangeAnimState(bool toPlay);

    Frames Part2Spr;
    Tween Seq;
};
