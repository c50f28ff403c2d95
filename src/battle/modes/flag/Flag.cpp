/*
 * Remembers the flag as the server announced it, and turns a ship's touch into a request; the flag
 * itself is not changed by the touch.
 */
#include "battle/modes/flag/Flag.h"

#include "battle/ship/ShipControl.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Register.h"
#include "protocol/MessageValues.h"

REGISTER(Flag);

void Flag::SetInfo(const Msg::Flag& value) {
    info = value;
    GetNode()->SetPosition({info.x(), 0, info.z()});
}

void Flag::OnContact(Collider& other) {
    const Ref<ShipControl> ship = other.Get<ShipControl>();
    // Clients that do not vote stay silent, or one touch would be reported by each of them.
    if (!ship || !Battle::VotesHits()) {
        return;
    }
    Msg::PickFlag request;
    request.set_playerid(ship->Id());
    request.set_flagid(info.id());
    Battle::Send(request);
    Log::Debug("发送PickFlag{}", MessageText(request));
}
