/*
 * Carries out on the local ships what the server reports about them: poses, locks, shots, skills,
 * mines and quick messages. A handler typically looks up the ships by id, drops the message if one
 * is missing or a number is not sane, and then calls the ship, its captain or the display. Shots
 * and skills that carry a send time are given their age in the same call. Shells and mines are
 * found again through `ShotBullets` and `Mines`, which lose the entry before it explodes.
 */
#include "assets/BatchModeHelper.h"
#include "battle/assets/BattleResources.h"
#include "battle/captains/Captain.h"
#include "battle/flow/PVPMgr.h"
#include "battle/skills/SkillMine.h"
#include "battle/weapons/ShotBullet.h"
#include "data/GameData.h"
#include "engine/core/Log.h"

namespace {

constexpr float NovaEffectTime = 1.5f;

constexpr int SpokenQuickMsg = 1;
constexpr float BubbleTime = 5;
constexpr float EmojiTime = 3;

/// A stamp from the future counts as now.
float AgeOf(int64_t sendTime) {
    // Zero stands first on purpose: std::max returns its first argument when the comparison fails,
    // so a delay that is NaN also gives 0.
    return std::max(0.0f, PVPClient::CalDelay(sendTime));
}

// Keeps a fire call from reaching a ship whose stats name another weapon; the caller drops the
// shot when this returns false.
bool IsArmedAs(const ShipControl& ship, ShipType type) {
    const bool isArmed = ship.Stats().Type() == type;
    if (!isArmed) {
        Log::Warning("dropped a shot of a weapon that the ship {} lacks", ship.Id());
    }
    return isArmed;
}

} // namespace

void PVPMgr::OnSyncTrans(const Msg::SyncTrans& message) {
    const Ref<ShipControl> ship = NamedShip(message.playerid());
    if (!ship ||
        !AreSane({message.posx(), message.posz(), message.rotatey(), message.movespeed(), message.rotatespeed()})) {
        return;
    }
    // With `toback` set, the pose is placed outright, for the own ship too. Other poses go through
    // SyncTrans, which the own ship skips outside batch mode.
    if (message.toback()) {
        ship->InitPos({message.posx(), 0, message.posz()}, FromYaw(message.rotatey()));
    } else if (!ship->IsOwn() || BatchModeHelper::IsBatchMode()) {
        // A late pose from the holder who sailed the own ship during a reconnect would take the helm away for good.
        ship->SyncTrans(message);
    }
}

void PVPMgr::OnSyncLock(const Msg::SyncLock& message) {
    if (const Ref<ShipControl> ship = NamedShip(message.senderid())) {
        // The target may be absent, so a target id that matches no ship clears the lock instead of
        // dropping the message.
        const Ref<ShipControl> target = FindShip(message.targetid());
        ship->ChangeTargetShip(target ? target->GetNode() : nullptr);
    }
}

void PVPMgr::OnSyncMainFire(const Msg::SyncMainFire& message) {
    const Ref<ShipControl> ship = NamedShip(message.playerid());
    const Ref<ShipControl> target = NamedShip(message.targetid());
    // Only the shooter has to be alive here. OnSyncSubFire asks the same of its target.
    if (ship && target && !ship->Die && AreSane({message.k()})) {
        ship->TargetShip = target->GetNode();
        ship->FireMain(message, AgeOf(message.sendtime()));
    }
}

void PVPMgr::OnSyncSubFire(const Msg::SyncSubFire& message) {
    const Ref<ShipControl> ship = NamedShip(message.playerid());
    const Ref<ShipControl> target = NamedShip(message.targetid());
    if (ship && target && !ship->Die && !target->Die && IsArmedAs(*ship, ShipType::Crossbow)) {
        ship->TargetShip = target->GetNode();
        // The delay comes from the ping and not from a send time: a ping of 80 is passed as 0.08.
        // The cast comes before the division, so the fraction is kept.
        ship->FireSub(static_cast<float>(PVPClient::Ins->Ping) / 1000);
    }
}

void PVPMgr::OnSyncTorpedoFire(const Msg::SyncTorpedoFire& message) {
    const Ref<ShipControl> ship = NamedShip(message.playerid());
    const float age = AgeOf(message.sendtime());
    if (!ship || !IsArmedAs(*ship, ShipType::Torpedo) ||
        !AreSane({message.ox(), message.oz(), message.tox(), message.toz(), age})) {
        return;
    }
    // Stored before the check of `Die`, so the first torpedo id follows the message even if the
    // ship has sunk and fires nothing.
    ship->Torpedoes.TorpedoIdBegin = message.torpedoidb();
    if (!ship->Die) {
        ship->FireTorpedo(message, age);
    }
}

void PVPMgr::OnMsgSyncTorpedoCollide(const Msg::SyncTorpedoCollide& message) {
    const Ref<ShipControl> first = NamedShip(message.player1id());
    const Ref<ShipControl> second = NamedShip(message.player2id());
    // Both ships must be present, or neither torpedo explodes.
    if (first && second) {
        first->TorpedoBomb(message.torpedoidxofplayer1());
        second->TorpedoBomb(message.torpedoidxofplayer2());
    }
}

void PVPMgr::OnMsgSyncTorpedoDestroy(const Msg::SyncTorpedoDestroy& message) {
    if (const Ref<ShipControl> ship = NamedShip(message.playerid())) {
        ship->TorpedoBomb(message.torpedoidx());
    }
}

void PVPMgr::OnMsgSyncShotFire(const Msg::SyncShotFire& message) {
    const Ref<ShipControl> ship = NamedShip(message.playerid());
    // The target lists can have any length, so each coordinate is tested by itself. An empty list
    // passes, because all_of is true for it.
    const auto isSane = [](float coordinate) { return AreSane({coordinate}); };
    if (ship && IsArmedAs(*ship, ShipType::Flame) && std::ranges::all_of(message.targetx(), isSane) &&
        std::ranges::all_of(message.targety(), isSane)) {
        ship->FireShot(message, AgeOf(message.sendtime()));
    }
}

void PVPMgr::OnMsgShotBomb(const Msg::SyncShotBomb& message) {
    // The entry leaves the map before the shell explodes, so a second message with the same index
    // finds nothing. An entry whose shell is already gone is simply removed.
    const auto entry = ShotBullets.extract(message.index());
    if (entry && entry.mapped()) {
        entry.mapped()->Bomb(false);
    }
}

void PVPMgr::OnMsgSyncSpeedUp(const Msg::SyncSpeedUp& message) {
    if (const Ref<ShipControl> ship = NamedShip(message.playerid())) {
        ship->SkillSpeedUp(AgeOf(message.sendtime()));
    }
}

void PVPMgr::OnMsgSyncUnFrozen(const Msg::SyncUnFrozen& message) {
    const Ref<ShipControl> ship = NamedShip(message.playerid());
    if (ship && AreSane({message.reducetime()})) {
        // The message holds the time to take off, not the time left: 3 seconds frozen and a
        // reduction of 0.5 leave 2.5.
        ship->SetFrozenDur(ship->FrozenDur() - message.reducetime());
    }
}

void PVPMgr::OnMsgCaptainLock(const Msg::CaptainLock& message) {
    const Ref<ShipControl> ship = NamedShip(message.playerid());
    // The own captain is aimed by the button. A late echo would bring back an aim that has been given up.
    if (ship && ship->Cap && !ship->IsOwn() && AreSane({message.tx(), message.tz()})) {
        ship->Cap->Lock({message.tx(), 0, message.tz()});
    }
}

void PVPMgr::OnMsgCaptainFire(const Msg::CaptainFire& message) {
    const Ref<ShipControl> ship = NamedShip(message.playerid());
    // The own ship is not left out here, unlike in OnMsgCaptainLock. Lock comes before Fire so
    // that the captain is aimed at the point in this message when he fires.
    if (ship && ship->Cap && AreSane({message.tx(), message.tz()})) {
        ship->Cap->Lock({message.tx(), 0, message.tz()});
        ship->Cap->Fire(message.targetid(), AgeOf(message.sendtime()));
    }
}

void PVPMgr::OnMsgPutMine(const Msg::PutMine& message) {
    const Ref<ShipControl> ship = NamedShip(message.playerid());
    // A mine id that is already known is ignored, since a second node would take over the entry
    // and the first could no longer be exploded by its id.
    if (!ship || !AreSane({message.x(), message.z()}) || Mines.contains(message.mineid())) {
        return;
    }
    // The colour depends on who is watching: the same mine is blue for its owner's team and red
    // for the other.
    const bool isFriendly = ship->Team() == Battle::MyTeam();
    const Ref<Node> node = isFriendly ? BattleResources::SkillMineBlue() : BattleResources::SkillMineRed();
    node->SetPosition({message.x(), 0, message.z()});
    const Ref<SkillMine> mine = node->Get<SkillMine>();
    mine->Init(ship, message.mineid());
    Mines[message.mineid()] = mine;
}

void PVPMgr::OnMsgMineBomb(const Msg::MineBomb& message) {
    if (const Ref<SkillMine> mine = Mines.ValueOr(message.mineid())) {
        // `mine` still holds the reference, so the entry can go first and a repeated message does
        // nothing.
        Mines.erase(message.mineid());
        mine->Bomb();
    }
}

void PVPMgr::OnMsgSyncNovaTreatment(const Msg::SyncNovaTreatment& message) {
    if (const Ref<ShipControl> ship = NamedShip(message.target())) {
        ship->JustShowTreatmentFx(NovaEffectTime);
    }
}

void PVPMgr::OnMsgSyncSkillBlessing(const Msg::SyncSkillBlessing& message) {
    const Ref<ShipControl> sender = NamedShip(message.sender());
    const Ref<ShipControl> target = NamedShip(message.target());
    // If the target is an enemy of the sender, the blessing goes to the sender instead. Its
    // strength is taken from the sender's captain in both cases.
    if (sender && target) {
        (target->IsEnemyOf(*sender) ? sender : target)->BeBlessing(sender->Stats().CaptainValues().Param1);
    }
}

void PVPMgr::OnMsgBattleQuickMsg(const Msg::BattleQuickMsg& message) {
    // Messages are dropped if the player has turned them off, or if their sender has no ship here.
    if (!GameData::ReceiveEmoji() || !NamedShip(message.id())) {
        return;
    }
    if (message.type() == SpokenQuickMsg) {
        BattleDisplay::Current().ShowCapBubble(message.id(), message.index(), BubbleTime);
    } else {
        // Any type other than SpokenQuickMsg ends up here.
        BattleDisplay::Current().ShowEmoji(message.id(), message.index(), EmojiTime);
    }
}
