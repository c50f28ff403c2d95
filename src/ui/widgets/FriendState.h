#pragma once

#include "data/records/MyFriend.h"
#include "engine/core/maths/Color.h"
#include "protocol/msg.pb.h"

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
struct InOrder {
    bool operator()(const Shared<MyFriend>& a, const Shared<MyFriend>& b) const;
    bool operator()(const Msg::Player4Clan& a, const Msg::Player4Clan& b) const;
};

} // namespace FriendState
