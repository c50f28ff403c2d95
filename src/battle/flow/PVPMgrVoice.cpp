/*
 * Connects the player to two voice rooms, one for the whole battle and one for his team, and
 * switches mic and speaker in both. A choice of Off closes both rooms, Team opens only the team's,
 * and Everyone opens the two. The setters do nothing until IJoinMurrelRoom has stored the room
 * names.
 */
#include "battle/flow/PVPMgr.h"
#include "config/CfgMgr.h"
#include "data/battle/BattleInfo.h"
#include "platform/device/ShareMediator.h"
#include "platform/voice/MurrelMgr.h"

namespace {

bool IsChoice(int state) {
    // This relies on Off being the lowest choice and Everyone the highest.
    return state >= VoiceChoice::Off && state <= VoiceChoice::Everyone;
}

bool ReachesBattle(int state) {
    return state == VoiceChoice::Everyone;
}

bool ReachesTeam(int state) {
    return state == VoiceChoice::Team || state == VoiceChoice::Everyone;
}

} // namespace

void PVPMgr::SetSpeaker(int speakerState) {
    if (IsChoice(speakerState) && IsInVoiceRooms()) {
        MurrelMgr::Ins->SetRoomSpeaker(RoomID, ReachesBattle(speakerState));
        MurrelMgr::Ins->SetRoomSpeaker(teamRoomID, ReachesTeam(speakerState));
    }
}

void PVPMgr::SetMic(int micState) {
    // Switching off needs no permission, so it goes through even if the microphone has been
    // denied.
    if (micState == VoiceChoice::Off || ShareMediator::IsPermissionAccept(ShareMediator::KPermissionType_麦克风)) {
        RealSetMic(micState);
    } else {
        BattleDisplay::Current().ExplainPermission("[[voice_premission_tips]]",
                                                   {this, [this, micState] { RealSetMic(micState); }});
    }
}

void PVPMgr::RealSetMic(int micState) {
    if (IsChoice(micState) && IsInVoiceRooms()) {
        MurrelMgr::Ins->SetRoomMic(RoomID, ReachesBattle(micState));
        MurrelMgr::Ins->SetRoomMic(teamRoomID, ReachesTeam(micState));
    }
}

Task<> PVPMgr::IJoinMurrelRoom() {
    co_await NextFrame();
    // Checked after the wait, as either object may be gone a frame later.
    if (!BattleInfo::Ins || !MurrelMgr::Ins) {
        co_return;
    }
    const auto defaults = CfgMgr::Settings<Config::team_battle_config>();
    const int mic = defaults->battle_mic_state();
    const int speaker = defaults->battle_voice_state();
    RoomID = std::to_string(BattleInfo::Ins->RoomID);
    // The team's number is appended to the battle's: room 57 and team 2 give "572".
    teamRoomID = RoomID + std::to_string(Battle::MyTeam());
    MurrelMgr::Ins->JoinRoom(RoomID, ReachesBattle(mic), ReachesBattle(speaker));
    MurrelMgr::Ins->JoinRoom(teamRoomID, ReachesTeam(mic), ReachesTeam(speaker));
}

bool PVPMgr::IsInVoiceRooms() const {
    return MurrelMgr::Ins && !RoomID.empty();
}

void PVPMgr::LeaveVoiceRooms() {
    if (IsInVoiceRooms()) {
        MurrelMgr::Ins->ExitRoom(RoomID);
        MurrelMgr::Ins->ExitRoom(teamRoomID);
    }
    // Mic and speaker are closed even if no room was ever joined.
    if (MurrelMgr::Ins) {
        MurrelMgr::Ins->CloseMicAndSpeaker();
    }
}
