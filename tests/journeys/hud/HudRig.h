#pragma once

#include "battle/camera/CameraCenter.h"
#include "battle/flow/PVPMgr.h"
#include "battle/ship/ShipControl.h"
#include "net/PVPClient.h"
#include "tests/rig/game/GameRig.h"
#include "ui/battle/BattleUI.h"

/// A real battle with its screen, in which the bots lie still.
class HudRig : public GameRig {
public:
    using GameRig::GameRig;

    /// Runs until the countdown is over. The own ship lies in open water, with the view looking north.
    void Fight(int shipId, CaptainSkill captain = CaptainSkill::CircleShield, int mode = ModeNumber::Stronghold);
    void Match(int shipId, CaptainSkill captain, int mode);

    static ShipControl& Own() { return *PVPMgr::Ins->MyShipControl; }
    static ShipControl& Enemy(int index = 0) { return Other(true, index); }
    static ShipControl& Friend(int index = 0) { return Other(false, index); }
    static Node& View() { return *CameraCenter::Ins->GetNode(); }

    /// Puts a ship at that bearing and distance from the own one, and lets the server and the lock catch up.
    void Place(ShipControl& ship, float bearing, float distance, float yaw = 90);
    Server::Fighter& FighterOf(const ShipControl& ship);

    template <class Message>
    static void Receive(const Message& message) {
        PVPClient::Ins->OnMsgReceiveDo(Common::PackMsg(message));
    }

private:
    static ShipControl& Other(bool isEnemy, int index);
};
