#pragma once

#include "protocol/msg.pb.h"

/// What the player is told after asking someone for friendship; nothing for a refusal without a reason.
namespace FriendTips {

void Show(Msg::MakeFriendA::Rlt result);

} // namespace FriendTips
