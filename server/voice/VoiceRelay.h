#pragma once

#include "protocol/VoiceFrame.h"
#include "server/links/Link.h"

#include <functional>
#include <map>
#include <set>

namespace Server {

/// Passes each speaker's packets on to the others in the same room. A room exists while someone is in it.
class VoiceRelay : public Service {
public:
    static constexpr size_t MaxRoomsPerMember = 8;
    static constexpr size_t MaxMembersPerRoom = 32;

    /// Whether a room is a battle's of this server: a member of one needs his link, and one of another room goes first
    /// when links must make room.
    using BattleRooms = std::function<bool(const std::string& room)>;

    explicit VoiceRelay(BattleRooms isBattleRoom = {}) : isBattleRoom(std::move(isBattleRoom)) {}

    void OnBody(Link& link, std::string_view body) override;
    /// Any longer frame is malformed.
    size_t LargestBody() const override { return VoiceFrame::MaxBodySize; }
    void OnClosed(Link& link) override;

    /// Ranks the members of the rooms whose names begin so again, now that the battle of that name has ended: one in no
    /// other running battle's room falls to the links that go first when links must make room.
    void BattleEnded(const std::string& roomsNamedFrom);

private:
    struct Member {
        std::uint32_t Number = 0;
        std::set<std::string> Rooms;
    };

    void Join(Link& link, const std::string& room);
    void Quit(Link& link, const std::string& room);
    void PassOn(Link& speaker, VoiceFrame speech);
    bool IsInBattleRoom(const Member& member) const;
    /// What the member shows of his need: one who only listens is rightly silent in his rooms, for a whole battle.
    Work WorkOf(const Member& member) const;

    std::map<Link*, Member> members;
    std::map<std::string, std::set<Link*>> rooms;
    std::uint32_t lastNumber = 0;
    BattleRooms isBattleRoom;
};

} // namespace Server
