/*
 * Gives the tutorials the player's ship and the view, and sets up the ships they aim at.
 * TargetEntry builds the player record that SpawnTarget passes to PVPMgr. The battle's managers
 * and the player's own ship must exist before these helpers are called, as they are used
 * unchecked.
 */
#include "battle/camera/CameraCenter.h"
#include "battle/flow/PVPMgr.h"
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "ui/guide/battle/GuideDriver.h"

namespace {

constexpr int EnemyTeam = 2;

} // namespace

ShipControl& GuideDriver::Own() {
    return *PVPMgr::Ins->MyShipControl;
}

Node& GuideDriver::View() {
    return *CameraCenter::Ins->GetNode();
}

void GuideDriver::PlaceOwn(Vec3 position, Quat rotation) {
    Own().InitPos(position, rotation);
    // The view takes the ship's rotation too, so both start out facing the same way.
    View().SetLocalRotation(rotation);
}

float GuideDriver::DistanceTo(const Ref<Node>& place) {
    return Distance(Own().Position(), place->Position());
}

Shared<PVPPlayer> GuideDriver::TargetEntry(int64_t id, int shipCfgId, int64_t nameNumber) {
    const MyPlayer& me = *GameData::MyPlayerInfo;
    const Shared<MyShip> ship = GameData::AllShips.ValueOr(shipCfgId);
    const auto entry = MakeShared<PVPPlayer>();
    entry->Id = id;
    // Name number 2 looks up the key guide_ship2.
    entry->Name = LanguagesTool::ConvertKey(fmt::format("guide_ship{}", nameNumber));
    entry->Score = me.score;
    entry->Region = me.region;
    entry->Lv = me.lv;
    entry->ShipCfgId = shipCfgId;
    // The target copies the level and grade the player has for this ship, and a ship without an
    // entry counts as level 1 and grade 1.
    entry->ShipLv = ship ? ship->Lv : 1;
    entry->ShipGrade = ship ? ship->Grade : 1;
    entry->ClanTag = me.clanTag;
    entry->ClanName = me.clanName;
    entry->ClanIcon = me.clanIcon;
    entry->TeamID = EnemyTeam;
    entry->PosIdx = 1;
    entry->IsAI = true;
    entry->CaptainCfgId = me.nowCaptain;
    entry->CaptainLv = 1;
    return entry;
}

Ref<ShipControl> GuideDriver::SpawnTarget(const Shared<PVPPlayer>& entry, Vec3 position) {
    // Only the yaw of the own ship is taken, so its pitch and roll don't carry over to the target.
    return PVPMgr::Ins->AddShip(entry, Flat(position), FromYaw(Own().GetNode()->Yaw()));
}
