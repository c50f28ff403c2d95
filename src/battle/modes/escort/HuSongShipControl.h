#pragma once

#include "battle/ship/Bobbing.h"
#include "engine/physics/ContactListener.h"
#include "protocol/msg.pb.h"

/// The escorted ship, which belongs to nobody. It glides towards the place on its path that the server last named.
class HuSongShipControl : public Component, public ContactListener {
public:
    void SyncHuSongProcess(const Msg::HuSongProcess& message);

    /// From 1 to 3 forward, 0 at rest, and -1 while it drifts back.
    int Velocity() const { return velocity; }
    void SetVelocity(int value);
    bool Moving() const { return velocity != 0; }

    /// How often `Velocity` has changed while the ship was not going forward.
    int forwardTimes = 0;

    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;
    void OnContact(Collider& other) override;

private:
    REFLECT(HuSongShipControl, Component, Fields(Bodys));

    Ref<Node> Bodys;

    int velocity = 0;
    Vec3 targetPos{0};
    Quat targetRotate = FromYaw(0);
    Bobbing bobbing;
};
