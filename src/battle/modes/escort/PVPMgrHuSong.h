#pragma once

#include "battle/flow/PVPMgr.h"

class HuSongShipControl;

/// Team 1 escorts a ship along its path, and team 2 holds it back. The server keeps the progress, and the AI holder
/// tells it where the ship is.
class PVPMgrHuSong : public PVPMgr {
public:
    int NowStep() const { return nowStep; }
    /// The second half moves the birth points up, and the halfway flag to the path's end.
    void SetNowStep(int value);

    Ref<HuSongShipControl> HuSongShip;

    void OnCreate() override;
    void OnStart() override;

private:
    REFLECT(PVPMgrHuSong, PVPMgr, Fields(HuSongShip));

    void OnHuSongProcess(const Msg::HuSongProcess& message);
    Task<> SyncHuSong();

    int nowStep = 0;
};
