#pragma once

#include "engine/scene/Component.h"
#include "platform/voice/Codes.h"

#include <map>

namespace Nimbrel::Murrel {
class INimbrelVoiceEngine;
}

/// The game's voice chat. It remembers for each room whether the player wants to speak and to listen, and applies that
/// once the room has been joined. Without a voice library it does nothing.
class MurrelMgr : public Component {
public:
    static inline Ref<MurrelMgr> Ins;

    void JoinRoom(const std::string& id, bool openMic, bool openSpeaker);
    void ExitRoom(const std::string& id);
    bool IsJoined(const std::string& id) const { return joineds.contains(id) && joineds.at(id); }

    /// The device's microphone, or speaker, is open while any room wants it.
    void SetRoomMic(const std::string& id, bool openMic);
    void SetRoomSpeaker(const std::string& id, bool openSpeaker);

    /// These throw for a room without a wish.
    bool GetRoomMic(const std::string& id) const { return mics.at(id); }
    bool GetRoomSpeaker(const std::string& id) const { return speakers.at(id); }

    /// The rooms keep their wishes.
    void CloseMicAndSpeaker();

    void OnFrame() override;

private:
    REFLECT(MurrelMgr, Component);

    void OnCreate() override;
    void OnFocusChanged(bool hasFocus);
    void VoiceEngine_OnJoinRoomComplete(Nimbrel::Murrel::CompleteCode code, const std::string& roomName, int memberID);

    Nimbrel::Murrel::INimbrelVoiceEngine* voiceEngine = nullptr;
    std::map<std::string, bool> mics;
    std::map<std::string, bool> speakers;
    std::map<std::string, bool> joineds;
    bool paused = false;
    bool IsInited = false;
};
