#pragma once

#include "engine/tween/Tween.h"
#include "ui/activities/adventure/IslandBaseMgr.h"

/// Island 4's idle play: chimney puffs and pulsing lanterns under a turning lighthouse beam.
class Island4Mgr : public IslandBaseMgr {
private:
    REFLECT(Island4Mgr, IslandBaseMgr, Fields(Part5Spr, Part1Spr));

    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;
    void DoChangeAnimState(bool toPlay);
    Task<> IPuff(float waitTime, std::string part);
    Task<> IPulse(float waitTime, std::string part);

    Frames Part5Spr;
    Frames Part1Spr;
    TaskHandle PartAnimC1;
    TaskHandle PartAnimC2;
    TaskHandle PartAnimC3;
    TaskHandle PartAnimC4;
    bool Stop = true;
};
