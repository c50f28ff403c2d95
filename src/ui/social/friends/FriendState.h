#pragma once

#include "engine/core/maths/Color.h"

#include <cstdint>
#include <vector>

class LanguageLabel;

/// A friend's or clan member's presence as the server sends it: 0 online, -1 in a team room, -2 in battle, and above 0
/// the seconds since he left.
namespace FriendState {

constexpr int Online = 0;
constexpr int InRoom = -1;
constexpr int InBattle = -2;

/// Shows it in the label, in `colors` entry 0 to 3. Offline reads as the time away, or, with `plainOffline`, as
/// merely offline.
void Show(LanguageLabel& label, const std::vector<Color>& colors, int state, bool plainOffline = false);

/// Busy players first, the one in battle before the one in a room; then everyone else, online or not, by falling score.
/// Equals keep the order of their ids.
template <class Player>
bool ComesFirst(const Player& a, const Player& b, int64_t idA, int64_t idB) {
    const int keyA = a.state < 0 ? a.state : 0;
    const int keyB = b.state < 0 ? b.state : 0;
    if (keyA != keyB) {
        return keyA < keyB;
    }
    if (a.score != b.score) {
        return a.score > b.score;
    }
    return idA < idB;
}

} // namespace FriendState
