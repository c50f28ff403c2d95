#pragma once

#include "engine/tween/Tween.h"
#include "ui/activities/adventure/IslandBaseMgr.h"

/// Island 3's idle play: a turtle that shakes and blinks.
class Island3Mgr : public IslandBaseMgr {
private:
    REFLECT(Island3Mgr, IslandBaseMgr, Fields(Part3Spr));

    void OnStart() override;
    void OnDestroy() override;
    void DoChangeAnimState(bool toPlay);
    Task<> IPlay();

    Frames Part3Spr;
    Tween Seq;
};
