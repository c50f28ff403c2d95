/*
 * Turns a room message into a record with its own copy of each player, which can later be looked
 * up or replaced by id. The players' states arrive apart from them, as one comma list in the same
 * order, and are joined to them by position.
 */
#include "data/records/MyClanMatchRoom.h"

#include "data/ServerValues.h"
#include "engine/core/strings/Parse.h"
#include "engine/core/strings/Strings.h"

#include <algorithm>

Shared<MyClanMatchRoom> MyClanMatchRoom::ParseFrom(const Msg::ClanMatchRoom& message) {
    const auto record = MakeShared<MyClanMatchRoom>();
    record->id = message.roomid();
    // The message's type becomes the mode here, and its mode becomes the map type.
    record->mode = message.type();
    record->mapType = message.mode();
    record->createTime = SecondsAgo(message.createat());
    const std::vector<std::string> states = Split(message.playersstatus(), ',');
    for (const Msg::Player4ClanMatch& player : message.players()) {
        // Before the push below, the size of the list is the index of this player. With two states
        // and three players, the third gets no state entry.
        if (record->players.size() < states.size()) {
            record->playerStates[player.id()] = Parse<int>(states[record->players.size()]);
        }
        record->players.push_back(MakeShared<Msg::Player4ClanMatch>(player));
    }
    return record;
}

Shared<Msg::Player4ClanMatch> MyClanMatchRoom::GetPlayerById(int64_t playerId) const {
    const auto found = std::ranges::find(players, playerId, &Msg::Player4ClanMatch::id);
    return found != players.end() ? *found : nullptr;
}

void MyClanMatchRoom::SetPlayer(const Msg::Player4ClanMatch& player) {
    const auto found = std::ranges::find(players, player.id(), &Msg::Player4ClanMatch::id);
    if (found != players.end()) {
        *found = MakeShared<Msg::Player4ClanMatch>(player);
    }
}
