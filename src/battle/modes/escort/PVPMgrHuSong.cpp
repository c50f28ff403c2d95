/*
 * Runs the escort mode. Birth points for both halves come from the map's record; each accepted
 * progress message then goes into `BattleInfo`, to the step and to the ship. Meanwhile a task
 * reports the ship's place back to the server until the battle is over. The server's `holdstate`
 * decides when the second half begins.
 */
#include "battle/modes/escort/PVPMgrHuSong.h"

#include "battle/modes/escort/Escort.h"
#include "battle/modes/escort/HuSongPath.h"
#include "battle/modes/escort/HuSongShipControl.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Register.h"

REGISTER(PVPMgrHuSong);

namespace {

using Column = google::protobuf::RepeatedField<float>;

/// Slots count from 1, so the first entry of each column is unused.
void ReadStartLine(const Column& xs, const Column& zs, const Column& headings, OrderedMap<int, Vec3>& positions,
                   OrderedMap<int, Quat>& rotations) {
    // The x column sets the number of slots: 6 entries give slots 1 to 5, and an empty column
    // gives none.
    for (int slot = 1; slot < xs.size(); ++slot) {
        positions[slot] = {Entry(xs, slot), 0, Entry(zs, slot)};
        rotations[slot] = FromYaw(Entry(headings, slot));
    }
}

void ReadBirthPoints(const Config::mode3_config::Record& map, BattleInfo& battle) {
    battle.BirthPos.clear();
    battle.BirthRot.clear();
    ReadStartLine(map.birth_pos_s1_t1_x(), map.birth_pos_s1_t1_z(), map.birth_pos_s1_t1_r(),
                  battle.BirthPos[Escort::Escorts], battle.BirthRot[Escort::Escorts]);
    ReadStartLine(map.birth_pos_s1_t2_x(), map.birth_pos_s1_t2_z(), map.birth_pos_s1_t2_r(),
                  battle.BirthPos[Escort::Raiders], battle.BirthRot[Escort::Raiders]);
    ReadStartLine(map.birth_pos_s2_t1_x(), map.birth_pos_s2_t1_z(), map.birth_pos_s2_t1_r(),
                  battle.BirthPos2[Escort::Escorts], battle.BirthRot2[Escort::Escorts]);
    ReadStartLine(map.birth_pos_s2_t2_x(), map.birth_pos_s2_t2_z(), map.birth_pos_s2_t2_r(),
                  battle.BirthPos2[Escort::Raiders], battle.BirthRot2[Escort::Raiders]);
}

} // namespace

void PVPMgrHuSong::SetNowStep(int value) {
    // `std::exchange` stores the new step and returns the old, so the move happens once although
    // each accepted message calls this: 0 to 1 goes on, while 1 to 1 and 1 to 0 return here.
    if (std::exchange(nowStep, value) == value || value != Escort::SecondHalf) {
        return;
    }
    BattleInfo& battle = *BattleInfo::Ins;
    battle.BirthPos = battle.BirthPos2;
    battle.BirthRot = battle.BirthRot2;
    if (const Ref<HuSongPath> path = HuSongPath::Ins) {
        // The parent changes first, so that the local zero below means the path's last point.
        path->CenterFlag->SetParent(path->LastPoint());
        path->CenterFlag->SetLocalPosition(Vec3(0));
    }
}

void PVPMgrHuSong::OnCreate() {
    ReadBirthPoints(*CfgMgr::GetRecordById<Config::mode3_config>(GameData::MapID), *BattleInfo::Ins);
    PVPMgr::OnCreate();
}

void PVPMgrHuSong::OnStart() {
    PVPMgr::OnStart();
    Start(SyncHuSong());
    Handle(&PVPMgrHuSong::OnHuSongProcess);
}

void PVPMgrHuSong::OnHuSongProcess(const Msg::HuSongProcess& message) {
    // Checked before the first write, so a refused message changes neither `BattleInfo` nor the
    // ship.
    if (!AreSane({message.team1(), message.endtime(), message.strongholdx(), message.strongholdz()})) {
        return;
    }
    BattleInfo& battle = *BattleInfo::Ins;
    battle.HuSongProcess = message.team1();
    battle.HuSongIn = message.instate();
    battle.HuSongInNum = message.team1num();
    // A negative end time is kept as 0.
    battle.EndTime = std::max(0.0f, message.endtime());
    battle.HuSongStep = message.holdstate();
    battle.HuSongShipPos = {message.strongholdx(), 0, message.strongholdz()};
    SetNowStep(message.holdstate());
    HuSongShip->SyncHuSongProcess(message);
}

Task<> PVPMgrHuSong::SyncHuSong() {
    while (!Battle::IsOver()) {
        // Asked anew each round, so the duty to report can come to this client, or leave it,
        // during the battle.
        if (Battle::VotesHits()) {
            // This is the place where the ship is drawn, which trails the target of the last
            // message.
            const Vec3 position = HuSongShip->GetNode()->Position();
            Msg::HuSongGo report;
            report.set_strongholdx(position.x);
            report.set_strongholdz(position.z);
            report.set_team1(BattleInfo::Ins->HuSongProcess);
            Battle::Send(report);
        }
        // Stands outside the condition, so that a client that does not report also waits; without
        // it the loop would never yield.
        co_await Seconds(GameConfig::SyncDelta);
    }
}
