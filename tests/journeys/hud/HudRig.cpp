/*
 * Brings a battle to a known starting position and gives the tests hold of its ships. Fight builds
 * on Match and settles the own ship and the view; Place then sets other ships around the own one
 * and sends the server the new position.
 */
#include "tests/journeys/hud/HudRig.h"

#include "data/GameData.h"

void HudRig::Match(int shipId, CaptainSkill captain, int mode) {
    EnterMenu([=](Server::Account& account) {
        account.mutable_player()->set_nowship(shipId);
        account.mutable_player()->set_nowcaptain(static_cast<int>(captain));
    });
    EnterBattle(mode);
}

void HudRig::Fight(int shipId, CaptainSkill captain, int mode) {
    Match(shipId, captain, mode);
    RunUntil(Battle::VotesHits, 15);
    for (const auto& [id, ship] : PVPMgr::Ins->Ships) {
        // The holder takes its hands off the ship of a player who is back.
        Msg::BackPlayer back;
        back.set_playerid(id);
        Receive(back);
    }
    WaitFor("cannon");
    RunFor(2);
    Own().InitPos({0, 0, -120}, FromYaw(90));
    View().SetRotation(FromYaw(0));
    Step(2);
}

void HudRig::Place(ShipControl& ship, float bearing, float distance, float yaw) {
    // The bearing is a world yaw, not an angle off the own bow: after Fight the bow points to 90,
    // and bearing 0 is still north.
    ship.InitPos(Own().Position() + FromYaw(bearing) * Axis::Forward * distance, FromYaw(yaw));
    Battle::Send(ship.GetTrans());
    Step(10);
}

Server::Fighter& HudRig::FighterOf(const ShipControl& ship) {
    return *TheServer().Battles().RoomOf(Battle::MyId())->Field().Find(ship.Id());
}

ShipControl& HudRig::Other(bool isEnemy, int index) {
    for (const auto& [id, ship] : PVPMgr::Ins->Ships) {
        // The index counts down only on ships of the asked side, since the earlier tests cut the
        // condition short: index 1 passes one match over and returns the second.
        if (!ship->IsOwn() && ship->IsEnemyOf(Own()) == isEnemy && index-- == 0) {
            return *ship;
        }
    }
    throw std::out_of_range("the battle has no such ship");
}
