#pragma once

#include "battle/captains/Captain.h"
#include "config/CfgMgr.h"
#include "tests/rig/battle/BattleRig.h"

/// Orders a ship's skill from the server as the button does, aimed at another ship or at itself.
inline void OrderSkill(const ShipControl& ship, const ShipControl& target) {
    Msg::CaptainFire order;
    order.set_playerid(ship.Id());
    order.set_targetid(target.Id());
    order.set_tx(target.Position().x);
    order.set_tz(target.Position().z);
    Battle::Send(order);

    if (ship.Cap->ID() == static_cast<int>(CaptainSkill::Mines)) {
        const Vec3 ahead = ship.Position() + ship.GetNode()->Forward() * ship.Size.z;
        Msg::PutMine mine;
        mine.set_playerid(ship.Id());
        mine.set_x(ahead.x);
        mine.set_z(ahead.z);
        Battle::Send(mine);
    }
}
