#pragma once

#include "engine/scene/Node.h"

class ShipControl;

/// A shield with hit points, at whose edge enemy shots burst. Every client wears its own copy down.
class ShipShield : public Component {
public:
    /// 1 for a ship whose top is 12 high, and a half more for every further 12.
    static float HeightFactor(const ShipControl& ship);

    virtual void Init(const Ref<ShipControl>& ship, float seconds, float hp);

    /// Whether it stands, and belongs to an enemy of that ship.
    bool Stops(const ShipControl& shooter) const;

    /// The point of its edge that lies towards `position`.
    Vec3 HitEdgePos(Vec3 position) const;
    void BeShoot(Vec3 position, float damage);

    Ref<ShipControl> SC;
    float maxHp = 0;
    float curHp = 0;
    /// Seconds left.
    float Dur = 0;

    void OnCreate() override;
    void OnAfterFrame() override;

protected:
    virtual bool IsStanding() const { return true; }
    virtual float Radius() const = 0;
    virtual std::string_view HitSound() const = 0;

private:
    REFLECT(ShipShield, Component, Fields(BeHit));

    void DoHit(Vec3 position);
    void End();

    /// The flash where it is hit.
    Ref<Node> BeHit;
    float lastLight = 0;
};
