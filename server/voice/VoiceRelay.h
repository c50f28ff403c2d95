#pragma once

#include "server/links/Link.h"

#include <map>
#include <set>

struct VoiceFrame;

namespace Server {

/// Passes each speaker's packets on to the others in the same room. A room exists while someone is in it.
class VoiceRelay : public Service {
public:
    static constexpr size_t MaxRoomsPerMember = 8;
    static constexpr size_t MaxMembersPerRoom = 32;

    void OnBody(Link& link, std::string_view body) override;
    void OnClosed(Link& link) override;

private:
    struct Member {
        std::uint32_t Number = 0;
        std::set<std::string> Rooms;
    };

    void Join(Link& link, const std::string& room);
    void Quit(Link& link, const std::string& room);
    void PassOn(Link& speaker, VoiceFrame speech);

    std::map<Link*, Member> members;
    std::map<std::string, std::set<Link*>> rooms;
    std::uint32_t lastNumber = 0;
};

} // namespace Server
