#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

class ClipPlayer;
struct PVPPlayer;

/// Where the winners' ships lie after a battle. It has the places "Pos/1", "Pos/2"... and a camera of its own, and
/// turns slowly while it is shown.
class Podium : public Component {
public:
    /// The record of whoever came first in a free-for-all; null if nobody did.
    static const Msg::BattleRecord* FirstPlace(const Msg::GameOver& result);

    /// The best player's ship takes the first place, and the rest of his team the others.
    void Fill(const Msg::GameOver& result);

    /// Shows it on a sea cleared of the battle's pickups, and flies the camera in.
    void Show();

private:
    REFLECT(Podium, Component, Fields(Flight));

    void OnStep() override;
    void Put(const Shared<PVPPlayer>& player, int place);

    Ref<ClipPlayer> Flight;
};
