#pragma once

#include "engine/tween/Tween.h"
#include "ui/activities/adventure/IslandBaseMgr.h"

/// Island 6's idle play: mist that rises and fades.
class Island6Mgr : public IslandBaseMgr {
private:
    REFLECT(Island6Mgr, IslandBaseMgr);

    void OnStart() override;
    void OnDestroy() override;
    void DoChangeAnimState(bool toPlay);
    Task<> IPlay();

    Tween Seq;
};
