#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

#include <vector>

class Sprite;

/// A seat of a team or clan battle room, by the names of its children: "NoneIcon" while it is empty, else
/// "PlayerItem" with the player's "Avatar/Image", "LvIcon", "Name", "ShipIcon", "CaptainIcon" and power in
/// "PrBg/PrText", on the background of the own player's seat or the others'.
namespace RoomSeat {

struct Looks {
    Shared<Sprite> CellBg;
    Shared<Sprite> SelfCellBg;
    /// By ship quality, from 1.
    std::vector<Shared<Sprite>> PrBgSprs;
};

/// Null for an empty seat. The seat takes a name by its player, so that a test can find it.
void Show(const Ref<Node>& seat, const Msg::Player4ClanMatch* player, const Looks& looks);

} // namespace RoomSeat
