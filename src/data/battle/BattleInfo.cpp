/*
 * Fills and updates the state of the current battle. `MergeMsg` turns the server's remaining
 * seconds into points in time, rebuilds the roster and stores the ship snapshots. `ProcessingData`
 * then looks up the player's own entry, so it has to run after a roster merge. The remaining
 * methods keep the chapter buffs and the nodes that a level leaves behind.
 */
#include "data/battle/BattleInfo.h"

#include "assets/AutoDestroy.h"
#include "assets/SceneObjectPool.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/ServerValues.h"
#include "engine/core/time/Clock.h"
#include "engine/scene/Register.h"
#include "rules/Fleet.h"

REGISTER(BattleInfo);

void BattleInfo::OnCreate() {
    Ins = this;
    // A node that leaves by itself must drop out of the list, or `ClearNeedHides` would recycle it
    // a second time.
    AutoDestroy::Leaving.Join(this, [this](const Ref<Node>& node) { std::erase(NeedHides, node); });
    BeginTime = static_cast<float>(Clock::Monotonic());
    UnlockTime = BeginTime;
    ReConnMyRebirthTime = DateTime::Now();
}

void BattleInfo::MergeMsg(const Msg::Begin& begin) {
    // Read once so that both times share a base: at 100, with 5 seconds remaining, the countdown
    // ends at 105.
    const auto now = static_cast<float>(Clock::Monotonic());
    RoomID = begin.roomid();
    BeginTime = now + begin.beginremainsecond();
    UnlockTime = now + begin.unlockremainsecond();
    Team1KillCout = begin.team1kill();
    Team2KillCout = begin.team2kill();
    ReConnMyRebirthTime = SecondsFromNow(begin.reborth());
    MergeRoster(begin.players());
    MergeSnapshots(begin);
}

void BattleInfo::MergeRoster(const google::protobuf::RepeatedPtrField<Msg::PVPPlayer>& entries) {
    Players.clear();
    PlayerMap.clear();
    RealCnt = 0;
    for (const Msg::PVPPlayer& entry : entries) {
        const Shared<PVPPlayer> player = PVPPlayer::Parse(entry);
        // A repeated id fails the insertion and skips the whole block, so list, map and count stay
        // in step.
        if (PlayerMap.try_emplace(player->Id, player).second) {
            Players.push_back(player);
            RealCnt += player->IsAI ? 0 : 1;
        }
    }
}

// Overwrites by player id; entries of players that the message does not mention stay.
void BattleInfo::MergeSnapshots(const Msg::Begin& begin) {
    for (const Msg::SyncTrans& trans : begin.alltrans()) {
        ReConnTrans[trans.playerid()] = trans;
    }
    for (const Msg::TorpedoIdBs& torpedoes : begin.alltorpedoids()) {
        ReConnTorpedoIds[torpedoes.playerid()] = torpedoes.torpedoidb();
    }
    ByPlayer<DateTime>& item2 = ItemCds[2];
    ByPlayer<DateTime>& item3 = ItemCds[3];
    ByPlayer<DateTime>& item4 = ItemCds[4];
    for (const Msg::ReconInfo& ship : begin.allreconinfo()) {
        const int64_t id = ship.playerid();
        ReConnFrozenDurs[id] = SecondsFromNow(ship.frozendurs());
        ReConnInvisibleDurs[id] = SecondsFromNow(ship.invisibledurs());
        ReConnSealDurs[id] = SecondsFromNow(ship.sealdurs());
        item2[id] = SecondsFromNow(ship.item2durs());
        item3[id] = SecondsFromNow(ship.item3durs());
        item4[id] = SecondsFromNow(ship.item4durs());
    }
}

void BattleInfo::ProcessingData() {
    for (const Shared<PVPPlayer>& player : Players) {
        if (GameData::IsMe(player->Id)) {
            MyInfo = player;
        }
    }
}

void BattleInfo::AddCurBuffs(int id) {
    // Only the first stack lists the buff: taking 7, 7, 3 gives stacks of 2 and 1, and the list 7,
    // 3.
    if (++CurPveBuffs[id] == 1) {
        CurPveBuffList.push_back(id);
    }
}

float BattleInfo::GetBuffAdd(int id) const {
    const int stacks = CurPveBuffs.ValueOr(id);
    return stacks > 0 ? Rules::BuffStrength(CfgMgr::All(), static_cast<ChapterBuff>(id), stacks) : 0;
}

void BattleInfo::ClearNeedHides() {
    // The list is moved out first, so that the `Leaving` handler, if recycling sets it off, erases
    // from the emptied member and not from the range being walked.
    for (const Ref<Node>& pooled : std::exchange(NeedHides, {})) {
        if (pooled) {
            SceneObjectPool::GetInstance().RecycleObj(pooled);
        }
    }
    for (const Ref<Node>& node : std::exchange(NeedHides2, {})) {
        if (node) {
            node->Destroy();
        }
    }
}
