#pragma once

#include "protocol/msg.pb.h"

/// What the player is told of the answers that bring players into team rooms; nothing for a refusal without a reason.
namespace RoomTips {

void Tell(Msg::InviteJoinTeamBattleRoomA::Rlt result);
void Tell(Msg::ApplyJoinTeamBattleRoomA::Rlt result);
void Tell(Msg::JoinTeamBattleRoomA::Rlt result);

} // namespace RoomTips
