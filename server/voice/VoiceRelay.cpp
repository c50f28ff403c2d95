/*
 * Relays voice frames between links that share a room. Two maps mirror each other: a member's
 * Rooms and the links in each room, so Join and Quit change both together. A link gains its member
 * entry with its first well-formed frame and loses it in OnClosed, which must run before the link
 * goes away, as both maps hold bare pointers to it.
 */
#include "server/voice/VoiceRelay.h"

#include "protocol/VoiceFrame.h"

#include <algorithm>

namespace Server {

void VoiceRelay::OnBody(Link& link, std::string_view body) {
    const auto frame = VoiceFrame::Decode(body);
    if (!frame) {
        throw BadInput("a malformed voice frame");
    }
    // Numbers start at 1 and stay with the link until it closes, however often it changes rooms.
    if (!members.contains(&link)) {
        members[&link].Number = ++lastNumber;
    }
    switch (frame->What) {
    case VoiceFrame::Kind::Join:
        Join(link, frame->Room);
        break;
    case VoiceFrame::Kind::Quit:
        Quit(link, frame->Room);
        // The client closes its link as it leaves its last room.
        link.Engage(members.at(&link).Rooms.empty() ? Work::Done() : WorkOf(members.at(&link)));
        break;
    case VoiceFrame::Kind::Speech:
        PassOn(link, *frame);
        break;
    default:
        throw BadInput("a voice frame that only the relay sends");
    }
}

void VoiceRelay::OnClosed(Link& link) {
    // A copy, because Quit erases from the member's own set while this loop walks it. For a link
    // that never sent a frame, the lookup makes an empty entry, which is erased again below.
    const std::set<std::string> joined = members[&link].Rooms;
    for (const std::string& room : joined) {
        Quit(link, room);
    }
    members.erase(&link);
}

void VoiceRelay::Join(Link& link, const std::string& room) {
    Member& member = members.at(&link);
    // The room is looked for first, since at() would throw for one that nobody has joined yet.
    const bool isFull = rooms.contains(room) && rooms.at(room).size() >= MaxMembersPerRoom;
    if (!isFull && member.Rooms.size() < MaxRoomsPerMember) {
        member.Rooms.insert(room);
        rooms[room].insert(&link);
    }
    // Asks for membership and not for a fresh insertion, so a member who joins again is told
    // Joined even when the room already holds 32 or he is in 8 rooms.
    const bool joined = member.Rooms.contains(room);
    if (joined) {
        link.Engage(WorkOf(member));
    }
    const auto answer = joined ? VoiceFrame::Kind::Joined : VoiceFrame::Kind::Refused;
    link.SendBody(VoiceFrame{.What = answer, .Room = room, .Member = member.Number}.Encode());
}

void VoiceRelay::Quit(Link& link, const std::string& room) {
    // Leaving a room he is not in ends here, before at() below could throw for a room that does
    // not exist.
    if (members.at(&link).Rooms.erase(room) == 0) {
        return;
    }
    rooms.at(room).erase(&link);
    if (rooms.at(room).empty()) {
        rooms.erase(room);
    }
}

void VoiceRelay::BattleEnded(const std::string& roomsNamedFrom) {
    std::set<Link*> listeners;
    // The map is sorted by name, so names with the same beginning stand together: from "7-" the
    // walk takes "7-a" and "7-b" and stops at "8-a". The set engages a link once even if it is in
    // both.
    for (auto room = rooms.lower_bound(roomsNamedFrom); room != rooms.end() && room->first.starts_with(roomsNamedFrom);
         ++room) {
        listeners.insert(room->second.begin(), room->second.end());
    }
    for (Link* listener : listeners) {
        listener->Engage(WorkOf(members.at(listener)));
    }
}

Work VoiceRelay::WorkOf(const Member& member) const {
    return {.Need = IsInBattleRoom(member) ? Standing::Listening : Standing::Brief};
}

bool VoiceRelay::IsInBattleRoom(const Member& member) const {
    // An empty function is tested first, as calling it would throw; without one, no room counts as
    // a battle's.
    return isBattleRoom && std::ranges::any_of(member.Rooms, isBattleRoom);
}

void VoiceRelay::PassOn(Link& speaker, VoiceFrame speech) {
    const Member& member = members.at(&speaker);
    if (!member.Rooms.contains(speech.Room)) {
        return;
    }
    // The relay's own number replaces whatever the speaker's frame carried, so listeners see the
    // number that Join answered with. The frame is encoded once for all of them.
    speech.Member = member.Number;
    const std::string body = speech.Encode();
    for (Link* listener : rooms.at(speech.Room)) {
        if (listener != &speaker) {
            listener->PushBody(body);
        }
    }
}

} // namespace Server
