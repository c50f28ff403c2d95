/*
 * Keeps the rooms, and moves speech between the host's devices and the relay. Join opens the link
 * for the first room; after that each Poll takes in frames, drops lost rooms, sends what was
 * recorded and hands out one notification. The value that Join returns says only whether the
 * request was accepted, and its outcome follows as a notification. A room exists only while the
 * link does, which is why the methods that need a room use the link unchecked.
 */
#include "platform/local/murrel/VoiceSession.h"

#include <algorithm>
#include <array>
#include <utility>

using namespace Nimbrel::Murrel;

namespace {

void AppendNumber(std::string& record, std::int32_t number) {
    // The bytes go in as they lie in memory, so the reader has to use the same byte order and
    // four-byte numbers.
    record.append(reinterpret_cast<const char*>(&number), sizeof number);
}

} // namespace

ErrorNo VoiceSession::Join(const std::string& name, int timeoutMilliseconds) {
    if (Host.Seconds == nullptr) {
        return ErrorNo::NeedInit;
    }
    if (name.empty() || name.size() > VoiceFrame::MaxRoomSize) {
        return ErrorNo::ParamInvalid;
    }
    if (!AllowsSeveralRooms && !rooms.empty()) {
        return ErrorNo::AlreadyInTheRoom;
    }
    if (!link) {
        link.emplace(Host.RelayHost(), Host.RelayPort());
    }
    // Where several rooms are allowed, joining the same name again starts its entry afresh,
    // unjoined and with both switches off. A timeout of 1500 sets the deadline 1.5 seconds ahead.
    rooms[name] = {.Deadline = Host.Seconds() + timeoutMilliseconds / 1000.0};
    link->Send({.What = VoiceFrame::Kind::Join, .Room = name});
    return ErrorNo::Succ;
}

ErrorNo VoiceSession::Quit(const std::string& name) {
    // Extracting keeps the entry alive after it has left the map, so its member number can still
    // go into the notification.
    const auto room = rooms.extract(name);
    if (!room) {
        return ErrorNo::QuitRoomNameErr;
    }
    link->Send({.What = VoiceFrame::Kind::Quit, .Room = name});
    Notify(MSG_ON_QUITROOM_COMPLETE, CompleteCode::QuitRoomSucc, name, room.mapped().Member);
    return ErrorNo::Succ;
}

ErrorNo VoiceSession::Enable(const std::string& name, bool Room::* device, bool enable) {
    const auto room = rooms.find(name);
    if (room == rooms.end() || !room->second.IsJoined) {
        return ErrorNo::NotInRoom;
    }
    room->second.*device = enable;
    return ErrorNo::Succ;
}

std::string VoiceSession::Poll() {
    if (link) {
        for (const VoiceFrame& frame : link->Exchange()) {
            Receive(frame);
        }
        // Comes after the frames are received, so an answer that arrives in the same poll as the
        // deadline still counts.
        DropLostRooms();
        Speak();
        // Checked only after Speak, which has to see the empty map once in order to stop the
        // recording. Waiting for the poll also gives the frame of a last Quit another chance to
        // leave.
        if (rooms.empty()) {
            link.reset();
            codec = {};
        }
    }
    if (notifications.empty()) {
        return {};
    }
    std::string oldest = std::move(notifications.front());
    notifications.pop_front();
    return oldest;
}

void VoiceSession::Receive(const VoiceFrame& frame) {
    // Frames may still arrive for a room that was quit or that timed out; they are ignored.
    const auto found = rooms.find(frame.Room);
    if (found == rooms.end()) {
        return;
    }
    Room& room = found->second;
    const auto member = static_cast<int>(frame.Member);
    if (frame.What == VoiceFrame::Kind::Joined && !room.IsJoined) {
        room.IsJoined = true;
        room.Member = member;
        Notify(MSG_ON_JOINROOM_COMPLETE, CompleteCode::JoinRoomSucc, frame.Room, member);
    } else if (frame.What == VoiceFrame::Kind::Refused) {
        // This ends the life of the room reference, so the name below comes from the frame.
        rooms.erase(found);
        Notify(MSG_ON_JOINROOM_COMPLETE, CompleteCode::JoinRoomSVRErr, frame.Room);
    } else if (frame.What == VoiceFrame::Kind::Speech && room.Speaker && IsSpeakerOpen && !IsPaused) {
        const std::vector<std::int16_t> samples = codec.Decode(frame.Member, frame.Sequence, frame.Packet);
        Host.Play(member, samples.data(), static_cast<int>(samples.size()));
    }
}

void VoiceSession::DropLostRooms() {
    std::erase_if(rooms, [this](const auto& entry) {
        const auto& [name, room] = entry;
        // A broken link ends each room: a joined one is reported as offline, one still waiting as
        // a failed join.
        if (link->IsBroken()) {
            Notify(room.IsJoined ? MSG_ON_ROOM_OFFLINE : MSG_ON_JOINROOM_COMPLETE,
                   room.IsJoined ? CompleteCode::RoomOffline : CompleteCode::NetErr, name, room.Member);
            return true;
        }
        const bool hasTimedOut = !room.IsJoined && Host.Seconds() >= room.Deadline;
        if (hasTimedOut) {
            // The relay may yet grant the join, so it is told that the player no longer wants the
            // room.
            link->Send({.What = VoiceFrame::Kind::Quit, .Room = name});
            Notify(MSG_ON_JOINROOM_COMPLETE, CompleteCode::JoinRoomTimeout, name);
        }
        return hasTimedOut;
    });
}

void VoiceSession::Speak() {
    const bool isWanted = std::ranges::any_of(rooms, [](const auto& entry) { return entry.second.Microphone; });
    // Keeping the former value makes StopRecording run once, when recording ends, and not in each
    // silent poll.
    const bool wasRecording = std::exchange(isRecording, isWanted && IsMicrophoneOpen && !IsPaused);
    if (!isRecording) {
        if (wasRecording) {
            Host.StopRecording();
        }
        return;
    }
    // Room for 8000 samples, half a second, which Encode cuts into up to 25 packets, or one more
    // with a remainder from before.
    std::array<std::int16_t, MurrelHost::SampleRate / 2> samples{};
    const int count = Host.Record(samples.data(), samples.size());
    for (const std::string& packet : codec.Encode(std::span(samples).first(count))) {
        // The number belongs to the packet and not to the room, so that listeners in several rooms
        // can recognise the copies.
        ++lastSequence;
        for (const auto& [name, room] : rooms) {
            if (room.Microphone) {
                link->Send({.Room = name, .Sequence = lastSequence, .Packet = packet});
            }
        }
    }
}

// Lays out a record as kind, code, member, length of the name, the name and a final zero. For a
// room called "ab" that is 16 + 2 + 4 = 22 bytes.
void VoiceSession::Notify(NoticeMessageType kind, CompleteCode code, const std::string& room, int member) {
    std::string& record = notifications.emplace_back();
    AppendNumber(record, kind);
    AppendNumber(record, static_cast<int>(code));
    AppendNumber(record, member);
    AppendNumber(record, static_cast<int>(room.size()));
    record += room;
    AppendNumber(record, 0);
}
