/*
 * Stages a scripted fight round the own ship. OnStart moves that ship to its starting place and
 * adds the ships of Extras through NewShip, then starts IDo, which makes the two enemies fire at
 * the friend in turn. The ids in Extras tie the two halves together, since IDo finds its ships by
 * them.
 */
#include "battle/captains/CaptainSkillMgr.h"

#include "battle/ai/WayPoints.h"
#include "battle/captains/Captain.h"
#include "battle/flow/BattleDisplay.h"
#include "battle/flow/PVPMgr.h"
#include "battle/pve/chapter/PVEShip.h"
#include "data/GameData.h"
#include "engine/scene/Register.h"

REGISTER(CaptainSkillMgr);

namespace {

constexpr Vec3 OwnStart{-200, 0, -200};
constexpr int OwnTeam = 1;
constexpr int EnemyTeam = 2;

constexpr int64_t FriendId = 11;
constexpr int64_t FreezerId = 21;
constexpr int64_t SealerId = 22;

struct Extra {
    int64_t Id;
    int Team;
    int Ship;
    CaptainSkill Skill;
    /// As seen from the own ship.
    Vec3 Place;
};

constexpr Extra Extras[] = {
    {FriendId, OwnTeam, 9, CaptainSkill::Heal, {0, 0, 200}},
    {FreezerId, EnemyTeam, 10, CaptainSkill::Freeze, {60, 0, 80}},
    {SealerId, EnemyTeam, 11, CaptainSkill::Seal, {-60, 0, 80}},
};

} // namespace

void CaptainSkillMgr::OnCreate() {
    Ins = this;
}

void CaptainSkillMgr::OnStart() {
    ShipControl& own = *PVPMgr::Ins->MyShipControl;
    // The places in Extras are turned into world positions through this ship's node, so it has to
    // be moved first.
    own.InitPos(OwnStart, own.GetNode()->Rotation());
    own.GetNode()->GetOrAdd<PVEShip>();
    for (const Extra& extra : Extras) {
        NewShip(own.GetNode()->ToWorld(extra.Place), extra.Id, extra.Team, extra.Ship, static_cast<int>(extra.Skill));
    }
    AIMgrPVE::Ins->Init();
    Start(IDo());
}

void CaptainSkillMgr::NewShip(Vec3 position, int64_t id, int teamId, int shipId, int captainId) {
    const MyPlayer& me = *GameData::MyPlayerInfo;
    const Shared<PVPPlayer> entry = PVPMgr::OwnEntry(shipId);
    entry->Id = id;
    entry->Name = teamId == OwnTeam ? "Npc" : "Enemy";
    entry->ClanTag = me.clanTag;
    entry->ClanName = me.clanName;
    entry->ClanIcon = me.clanIcon;
    entry->TeamID = teamId;
    entry->PosIdx = 1;
    entry->IsAI = true;
    // The skill's number serves as the captain's id: OnStart passes the CaptainSkill value cast to
    // an int.
    entry->CaptainCfgId = captainId;
    entry->CaptainLv = 1;

    const Quat heading = PVPMgr::Ins->MyShipControl->GetNode()->Rotation();
    const Ref<ShipControl> ship = PVPMgr::Ins->AddShip(entry, position, heading);
    ship->GetNode()->Add<PVEShip>();
    BattleDisplay::Current().AddAiUI(ship);
}

Task<> CaptainSkillMgr::IDo() {
    const PVPMgr& battle = *PVPMgr::Ins;
    co_await Seconds(1);
    battle.FindShip(FreezerId)->Cap->Fire(FriendId, 0);
    // There is no time limit here: until the friend is blessed, the sealer holds its fire. The
    // friend is looked up anew at each test, so it must stay in the battle.
    co_await Until([&battle] { return battle.FindShip(FriendId)->Status.BeBlessingDur > 0; });
    co_await Seconds(1);
    battle.FindShip(SealerId)->Cap->Fire(FriendId, 0);
}
