#pragma once

#include "platform/local/murrel/RelayLink.h"
#include "platform/local/murrel/SpeechCodec.h"
#include "platform/voice/Codes.h"

#include <deque>

/// The state of the local voice library: the rooms, and the speech that flows between the devices and the relay.
/// It has no thread; all of its work is done in `Poll`.
class VoiceSession {
public:
    using ErrorNo = Nimbrel::Murrel::ErrorNo;

    struct Room {
        /// When a join that is still unanswered fails.
        double Deadline = 0;
        bool IsJoined = false;
        int Member = 0;
        bool Microphone = false;
        bool Speaker = false;
    };

    ErrorNo Join(const std::string& name, int timeoutMilliseconds);
    ErrorNo Quit(const std::string& name);

    /// Sets one of a joined room's two switches.
    ErrorNo Enable(const std::string& name, bool Room::* device, bool enable);

    /// Gives the oldest notification's record; empty if there is none.
    std::string Poll();

    MurrelHost Host;
    bool HasAppInfo = false;
    bool AllowsSeveralRooms = false;
    bool IsPaused = false;
    bool IsMicrophoneOpen = false;
    bool IsSpeakerOpen = false;

private:
    void Receive(const VoiceFrame& frame);
    void Speak();
    void DropLostRooms();
    void Notify(Nimbrel::Murrel::NoticeMessageType kind, Nimbrel::Murrel::CompleteCode code, const std::string& room,
                int member = 0);

    std::map<std::string, Room> rooms;
    std::optional<RelayLink> link;
    SpeechCodec codec;
    std::uint32_t lastSequence = 0;
    bool isRecording = false;
    std::deque<std::string> notifications;
};
