#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Shared.h"
#include "engine/core/time/DateTime.h"
#include "protocol/msg.pb.h"

#include <cstdint>
#include <vector>

/// A room in which clan members gather for a battle. Its first player is its host.
struct MyClanMatchRoom {
    static Shared<MyClanMatchRoom> ParseFrom(const Msg::ClanMatchRoom& message);

    /// Null for a player who is not in the room.
    Shared<Msg::Player4ClanMatch> GetPlayerById(int64_t playerId) const;

    /// Replaces the entry of that player, if there is one.
    void SetPlayer(const Msg::Player4ClanMatch& player);

    int64_t id = 0;
    int mode = 0; ///< 1 is a global room, anything else a local one.
    int mapType = 0;
    DateTime createTime;
    std::vector<Shared<Msg::Player4ClanMatch>> players;
    OrderedMap<int64_t, int> playerStates;
};
