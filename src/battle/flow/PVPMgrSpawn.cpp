/*
 * Creates the ships of a battle and clears them away. SpawnFleet picks the way by mode: a single
 * ship for tests and tutorials, the own ship with a boss, or the whole roster at the map's birth
 * points. Each way builds or takes a PVPPlayer entry and hands it to AddShip, which files the ship
 * in `Ships` and recognises the own one. For that, `BattleInfo::MyInfo` must be set before AddShip
 * is called.
 */
#include "battle/captains/Captain.h"
#include "battle/flow/GuideRules.h"
#include "battle/flow/PVPMgr.h"
#include "battle/pve/boss/BossShip.h"
#include "battle/pve/boss/ShipBoss.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/Log.h"
#include "engine/core/maths/Random.h"

namespace {

constexpr int TutorialShip = 5;
constexpr int CrossbowTrainingShip = 7;
constexpr int FlameTrainingShip = 14;

/// Against the boss, the player starts this far out on both axes, or up to `BossStartScatter` further.
constexpr float BossStartDistance = 200;
constexpr float BossStartScatter = 50;

int ShipOfTutorial() {
    switch (GameData::GuideBattleMode) {
    case TrainingKind::Crossbow:
        return CrossbowTrainingShip;
    case TrainingKind::Flame:
        return FlameTrainingShip;
    default:
        return TutorialShip;
    }
}

float BossStartCoordinate() {
    const float side = Random::Range(0, 2) == 1 ? 1 : -1;
    // A side of -1 and a scatter of 30 give -230, so each coordinate is at least 200 away from
    // zero.
    return side * (BossStartDistance + Random::Range(0.0f, BossStartScatter));
}

} // namespace

Ref<ShipControl> PVPMgr::AddShip(const Shared<PVPPlayer>& player, Vec3 position, Quat rotation) {
    const Ref<ShipControl> ship = ShipControl::Spawn(player, position, rotation);
    Ships[player->Id] = ship;
    // This compares the shared pointers and not the ids. A copy of the own entry would leave
    // MyShipControl unset.
    if (player == BattleInfo::Ins->MyInfo) {
        MyShipControl = ship;
    }
    return ship;
}

void PVPMgr::DestoryShips() {
    for (const Ref<Node>& prop : NeedHideTransforms) {
        prop->SetActive(false);
    }
    // The drivers sit on the ships' nodes, so they are taken off while those nodes still exist.
    RemoveDrivers();
    // `Ships` is emptied before the first node is destroyed, so nothing can look up a ship that is
    // on its way out.
    for (const auto& [id, ship] : std::exchange(Ships, {})) {
        if (ship) {
            ship->GetNode()->Destroy();
        }
    }
}

Shared<PVPPlayer> PVPMgr::OwnEntry(int shipId) {
    const MyPlayer& me = *GameData::MyPlayerInfo;
    const MyShip& ship = *GameData::AllShips.at(shipId);
    const auto entry = MakeShared<PVPPlayer>();
    entry->Id = me.id;
    entry->Name = me.name;
    entry->Region = me.region;
    entry->Lv = me.lv;
    entry->Score = me.score;
    entry->TeamID = 1;
    entry->ShipCfgId = shipId;
    entry->ShipLv = ship.Lv;
    entry->ShipGrade = ship.Grade;
    return entry;
}

void PVPMgr::Equip(PVPPlayer& entry) {
    const MyPlayer& me = *GameData::MyPlayerInfo;
    const MyShip& ship = *GameData::AllShips.at(entry.ShipCfgId);
    entry.BestScore = me.bestScore;
    entry.CaptainCfgId = me.nowCaptain;
    // If the captain is not among the player's own, the entry keeps the level it was created with.
    if (const Shared<MyCaptain> captain = GameData::AllCaptains.ValueOr(me.nowCaptain)) {
        entry.CaptainLv = captain->Lv;
    }
    entry.IsArmorActived = ship.ArmorActived;
    // The order of `Skins` is fixed: armor, cannon, sail, horns. All four places must exist.
    entry.ShipArmorSkin = ship.Skins[0];
    entry.ShipCannonSkin = ship.Skins[1];
    entry.ShipSailSkin = ship.Skins[2];
    entry.ShipHornsSkin = ship.Skins[3];
    // A coating counts only while its time runs: id 12 that ran out a minute ago is entered as 0.
    entry.CoatingId = ship.CoatingId > 0 && ship.CoatingOverTime > DateTime::Now() ? ship.CoatingId : 0;
}

void PVPMgr::SpawnFleet() {
    // The test switch comes first and so overrides the mode. If no branch fits, no ship is
    // created.
    if (GameConfig::TestCaptain) {
        SpawnAlone(TutorialShip, CaptainSkill::Blessing);
    } else if (Battle::IsTutorial()) {
        SpawnAlone(ShipOfTutorial(), CaptainSkill::CircleShield);
    } else if (Battle::IsBoss()) {
        SpawnForBoss();
    } else if (Battle::IsNormal()) {
        SpawnRoster();
        Start(IJoinMurrelRoom());
        // Started after the roster, because it walks through `Ships` to put back poses and
        // effects.
        Start(IDealReconnect());
    }
}

void PVPMgr::SpawnRoster() {
    const BattleInfo& battle = *BattleInfo::Ins;
    for (const Shared<PVPPlayer>& player : battle.Players) {
        // Only the positions are checked. ReadBirthPoints writes each rotation under the same team
        // and slot, so the lookups in BirthRot succeed as well.
        if (!battle.BirthPos.contains(player->TeamID) || !battle.BirthPos.at(player->TeamID).contains(player->PosIdx)) {
            Log::Warning("the map has no birth point {} for team {}", player->PosIdx, player->TeamID);
            continue;
        }
        // One entry that the tables cannot back must not keep the rest of the fleet from the battle.
        Contain(this, "spawning a ship", [&] {
            AddShip(player, battle.BirthPos.at(player->TeamID).at(player->PosIdx),
                    battle.BirthRot.at(player->TeamID).at(player->PosIdx));
        });
    }
}

void PVPMgr::SpawnForBoss() {
    const Shared<PVPPlayer> entry = OwnEntry(GameData::MyPlayerInfo->nowShip);
    Equip(*entry);
    BattleInfo::Ins->Players.push_back(entry);
    BattleInfo::Ins->MyInfo = entry;

    const Vec3 start{BossStartCoordinate(), 0, BossStartCoordinate()};
    // The ship faces the middle of the map: from (230, 0, -210) it looks along (-230, 0, 210).
    AddShip(entry, start, LookRotation(-start));
    if (MyShipControl->Cap) {
        MyShipControl->Cap->GetNode()->SetActive(false);
    }
    MyShipControl->GetNode()->Add<BossShip>();
    // The boss is given the own ship, so AddShip must have set MyShipControl by now.
    ShipBoss::Spawn(MyShipControl);
}

void PVPMgr::SpawnAlone(int shipId, CaptainSkill captain) {
    const MyPlayer& me = *GameData::MyPlayerInfo;
    const Shared<PVPPlayer> entry = OwnEntry(shipId);
    entry->ClanTag = me.clanTag;
    entry->ClanName = me.clanName;
    entry->ClanIcon = me.clanIcon;
    entry->PosIdx = 1;
    // Equip is not called on this path; the captain is the one passed in, at level 1, whatever the
    // player has chosen.
    entry->CaptainCfgId = static_cast<int>(captain);
    entry->CaptainLv = 1;
    BattleInfo::Ins->MyInfo = entry;
    AddShip(entry);
}
