#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

/// A flag on the water. The AI holder reports each ship that touches it; it stays until the server gives it away.
class Flag : public Component, public ContactListener {
public:
    /// Takes that id, and goes to that place.
    void SetInfo(const Msg::Flag& value);

    void OnContact(Collider& other) override;

private:
    REFLECT(Flag, Component);

    Msg::Flag info;
};
