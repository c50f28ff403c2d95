#pragma once

#include "engine/scene/Node.h"

class ShipControl;

/// The look of a state that a ship is in. It rides on the ship, and goes when its time is up, when the state ends or
/// when the ship sinks. The state itself is the ship's.
class StatusEffect : public Component {
public:
    virtual void Init(const Ref<ShipControl>& ship, float seconds);

    void OnAfterFrame() override;

protected:
    /// Whether the ship is still in the state.
    virtual bool Lasts() const { return true; }
    /// Whether it bobs with the hull.
    virtual bool RidesOnBody() const { return false; }
    virtual void End();

    Ref<ShipControl> TSC;

private:
    REFLECT(StatusEffect, Component);

    float remaining = 0;
};

class InvincibleFx : public StatusEffect {
    REFLECT(InvincibleFx, StatusEffect);
};

class BlessingFx : public StatusEffect {
    REFLECT(BlessingFx, StatusEffect);

    bool Lasts() const override;
};

class SealFx : public StatusEffect {
    REFLECT(SealFx, StatusEffect);

    bool Lasts() const override;
};

class SlowFx : public StatusEffect {
    REFLECT(SlowFx, StatusEffect);

    bool Lasts() const override;
    bool RidesOnBody() const override { return true; }
};

/// The ice round a frozen ship, which shatters at its end.
class FrozenMesh : public StatusEffect {
public:
    void Init(const Ref<ShipControl>& ship, float seconds) override;

private:
    REFLECT(FrozenMesh, StatusEffect);

    bool Lasts() const override;
    bool RidesOnBody() const override { return true; }
    void End() override;
};
