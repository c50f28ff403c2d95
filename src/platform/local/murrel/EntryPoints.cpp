// The entry points of the local voice library that real-time rooms need.

#include "platform/local/murrel/VoiceSession.h"

using namespace Nimbrel::Murrel;

// Declares each entry point of the list as exported. The definitions below then replace, at link
// time, the weak ones of the same name in Unsupported.cpp.
#define MURREL_ENTRY_POINT(Result, name, parameters) NATIVE_EXPORT Result name parameters;
#include "platform/voice/EntryPoints.inc"

namespace {

VoiceSession session;

std::string Given(NativeText text) {
    return text != nullptr ? text : "";
}

ErrorNo Set(bool& flag, bool value) {
    flag = value;
    return ErrorNo::Succ;
}

} // namespace

void Murrel_SetHost(const MurrelHost* host) {
    // Copied, so the caller may pass a table that lives on its stack.
    session.Host = *host;
}

ErrorNo Murrel_CreateInstance() {
    return ErrorNo::Succ;
}

ErrorNo Murrel_SetAppInfo(NativeText appID, NativeText appKey, NativeText openID) {
    // The texts themselves are not kept; the session only remembers that they were given, which
    // Murrel_Init asks for.
    const bool isWhole = appID != nullptr && appKey != nullptr && openID != nullptr;
    return isWhole ? Set(session.HasAppInfo, true) : ErrorNo::ParamNULL;
}

ErrorNo Murrel_Init() {
    if (!session.HasAppInfo) {
        return ErrorNo::NeedSetAppInfo;
    }
    // The clock stands for the whole table: it is null until Murrel_SetHost has been called.
    return session.Host.Seconds != nullptr ? ErrorNo::Succ : ErrorNo::InitErr;
}

ErrorNo Murrel_SetMode(Mode nMode) {
    return nMode == Mode::RealTime ? ErrorNo::Succ : ErrorNo::FunctionNotSupport;
}

ErrorNo Murrel_EnableMultiRoom(NativeBool enable) {
    return Set(session.AllowsSeveralRooms, enable);
}

ErrorNo Murrel_Poll(char* buffer, int capacity) {
    // This call also drives the network and the sound, so the game has to make it regularly, even
    // while it answers PollMsgNo.
    const std::string record = session.Poll();
    if (record.empty()) {
        return ErrorNo::PollMsgNo;
    }
    if (buffer == nullptr || capacity < std::ssize(record)) {
        return ErrorNo::PollBuffErr;
    }
    // Neither a terminator nor a length is handed over. The reader finds the end from the name's
    // length inside the record.
    record.copy(buffer, record.size());
    return ErrorNo::Succ;
}

ErrorNo Murrel_JoinTeamRoom(NativeText roomName, int msTimeout) {
    return session.Join(Given(roomName), msTimeout);
}

ErrorNo Murrel_QuitRoom(NativeText roomName, int) {
    // Quitting completes at once, so the timeout has no use; the notification still comes through
    // a later poll.
    return session.Quit(Given(roomName));
}

ErrorNo Murrel_EnableRoomMicrophone(NativeText roomName, NativeBool enable) {
    // The member pointer picks which of the room's two switches is set.
    return session.Enable(Given(roomName), &VoiceSession::Room::Microphone, enable);
}

ErrorNo Murrel_EnableRoomSpeaker(NativeText roomName, NativeBool enable) {
    return session.Enable(Given(roomName), &VoiceSession::Room::Speaker, enable);
}

ErrorNo Murrel_Pause() {
    // The rooms stay joined during a pause. The next poll stops the recording, and speech that
    // arrives is dropped without being decoded.
    return Set(session.IsPaused, true);
}

ErrorNo Murrel_Resume() {
    return Set(session.IsPaused, false);
}

ErrorNo Murrel_OpenMic() {
    // This switch covers the whole device. Speech is sent only if a room's own microphone switch
    // is on as well.
    return Set(session.IsMicrophoneOpen, true);
}

ErrorNo Murrel_CloseMic() {
    return Set(session.IsMicrophoneOpen, false);
}

ErrorNo Murrel_OpenSpeaker() {
    return Set(session.IsSpeakerOpen, true);
}

ErrorNo Murrel_CloseSpeaker() {
    return Set(session.IsSpeakerOpen, false);
}
