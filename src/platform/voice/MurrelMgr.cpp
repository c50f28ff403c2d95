/*
 * Keeps the player's voice rooms and opens the microphone and speaker as those rooms want them.
 * Each room's wishes are stored first and applied once the room is joined, which the engine
 * announces during a Poll from OnFrame. While there is no engine, the room calls do nothing.
 */
#include "platform/voice/MurrelMgr.h"

#include "data/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/os/Device.h"
#include "engine/os/Window.h"
#include "engine/scene/Register.h"
#include "platform/device/ShareMediator.h"
#include "platform/native/NativeLibrary.h"
#include "platform/voice/CodeNames.h"
#include "platform/voice/NimbrelVoice.h"

using namespace Nimbrel::Murrel;

REGISTER(MurrelMgr);

namespace {

constexpr int RoomTimeoutMilliseconds = 10000;

void Report(std::string_view step, ErrorNo code) {
    Log::Write(code == ErrorNo::Succ ? LogLevel::Debug : LogLevel::Info, fmt::format("{}{}", step, NameOf(code)));
}

// Goes through all stored wishes, including those of rooms still being joined.
bool AnyRoomWants(const std::map<std::string, bool>& wishes) {
    return std::ranges::any_of(wishes, [](const auto& wish) { return wish.second; });
}

} // namespace

void MurrelMgr::OnCreate() {
    Ins = this;
    try {
        voiceEngine = &NimbrelVoice::GetEngine();
    } catch (const NativeError& error) {
        Log::Warning("获取 murrel 实例失败: {}", error.what());
        return;
    }
    Report("设置游戏信息",
           voiceEngine->SetAppInfo(GameConfig::VoiceAppId, GameConfig::VoiceAppKey, Device::UniqueId()));
    const ErrorNo started = voiceEngine->Init();
    // OnFrame polls only if this is true, and without polling no events arrive.
    IsInited = started == ErrorNo::Succ;
    Report("初始化", started);
    voiceEngine->Poll();
    Report("设置语音模式为实时模式", voiceEngine->SetMode(Mode::RealTime));
    Report("打开多房间支持", voiceEngine->EnableMultiRoom(true));
    voiceEngine->OnJoinRoomCompleteEvent.Join(this, &MurrelMgr::VoiceEngine_OnJoinRoomComplete);
    // Joined after the early return above, so OnFocusChanged always has an engine and needs no
    // null check.
    Window::FocusChanged.Join(this, &MurrelMgr::OnFocusChanged);
}

void MurrelMgr::OnFrame() {
    if (IsInited) {
        voiceEngine->Poll();
    }
}

void MurrelMgr::OnFocusChanged(bool hasFocus) {
    // Equal to paused == !hasFocus, the state already reached, so Pause and Resume strictly
    // alternate.
    if (paused != hasFocus) {
        return;
    }
    paused = !hasFocus;
    if (paused) {
        voiceEngine->Pause();
    } else {
        voiceEngine->Resume();
    }
}

void MurrelMgr::JoinRoom(const std::string& id, bool openMic, bool openSpeaker) {
    if (voiceEngine == nullptr) {
        return;
    }
    // False until the engine confirms, also when a joined room is joined again.
    joineds[id] = false;
    mics[id] = openMic;
    speakers[id] = openSpeaker;
    Report("开始加入房间", voiceEngine->JoinTeamRoom(id, RoomTimeoutMilliseconds));
}

void MurrelMgr::ExitRoom(const std::string& id) {
    if (voiceEngine == nullptr) {
        return;
    }
    // Forgotten before quitting, so that a late join answer for this room is ignored.
    mics.erase(id);
    speakers.erase(id);
    joineds.erase(id);
    Report(fmt::format("退出房间 {} ", id), voiceEngine->QuitRoom(id, RoomTimeoutMilliseconds));
}

void MurrelMgr::VoiceEngine_OnJoinRoomComplete(CompleteCode code, const std::string& roomName, int memberID) {
    Log::Info("{} 加入房间 {} 完成 {}", memberID, roomName, NameOf(code));
    // The room may have been left meanwhile. A room in joineds also has its entries in mics and
    // speakers, so the lookups with at below cannot throw.
    if (code != CompleteCode::JoinRoomSucc || !joineds.contains(roomName)) {
        return;
    }
    // Must come before the two calls, which stop after storing the wish if the room is not joined.
    joineds[roomName] = true;
    SetRoomMic(roomName, mics.at(roomName));
    SetRoomSpeaker(roomName, speakers.at(roomName));
}

void MurrelMgr::SetRoomMic(const std::string& id, bool openMic) {
    if (voiceEngine == nullptr) {
        return;
    }
    // Stored even before the room is joined; VoiceEngine_OnJoinRoomComplete applies it later.
    mics[id] = openMic;
    if (!IsJoined(id)) {
        return;
    }
    if (openMic) {
        ShareMediator::ReqPermission(ShareMediator::KAndroidPermission[ShareMediator::KPermissionType_麦克风]);
    }
    Report(fmt::format("设置房间麦克风{} ", id), voiceEngine->EnableRoomMicrophone(id, openMic));
    // The microphone is shared by the rooms. If A wants it and B does not, it stays open until A
    // gives it up too.
    if (AnyRoomWants(mics)) {
        voiceEngine->OpenMic();
    } else {
        voiceEngine->CloseMic();
    }
}

void MurrelMgr::SetRoomSpeaker(const std::string& id, bool openSpeaker) {
    if (voiceEngine == nullptr) {
        return;
    }
    speakers[id] = openSpeaker;
    if (!IsJoined(id)) {
        return;
    }
    Report(fmt::format("设置房间喇叭{} ", id), voiceEngine->EnableRoomSpeaker(id, openSpeaker));
    // One speaker serves the rooms as well, so it closes with the last wish.
    if (AnyRoomWants(speakers)) {
        voiceEngine->OpenSpeaker();
    } else {
        voiceEngine->CloseSpeaker();
    }
}

// Leaves the wishes untouched, so the next SetRoomMic or SetRoomSpeaker on a joined room may open
// the device again.
void MurrelMgr::CloseMicAndSpeaker() {
    if (voiceEngine != nullptr) {
        voiceEngine->CloseMic();
        voiceEngine->CloseSpeaker();
    }
}
