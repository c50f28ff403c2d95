#pragma once

#include <algorithm>
#include <cstdint>

/// The numbers under which the shared records that are not kept by player or by clan stand on their shelves.
namespace Server::RecordKeys {

/// The world chat's conversation.
constexpr std::int64_t WorldChat = 0;

/// The private chat of two players, whichever of them asks. Player ids stay below 2^31.
constexpr std::int64_t PairOf(std::int64_t one, std::int64_t other) {
    return (std::min(one, other) << 32) | std::max(one, other);
}

/// The standings at the end of a period of that length.
constexpr std::int64_t RankPeriodOf(int length, std::int64_t period) {
    return period * 1'000'000 + length / 60;
}

/// A clan's invitation of a player. Clan numbers and player ids stay below 2^31.
constexpr std::int64_t InvitationOf(std::int64_t clan, std::int64_t player) {
    return (clan << 32) | player;
}
constexpr std::int64_t ClanOfInvitation(std::int64_t key) {
    return key >> 32;
}
constexpr std::int64_t PlayerOfInvitation(std::int64_t key) {
    return key & 0xFFFF'FFFF;
}

constexpr std::int64_t EventMatchOf(int event, std::int64_t period) {
    return period * 1000 + event;
}

} // namespace Server::RecordKeys
