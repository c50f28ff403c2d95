#pragma once

#include "battle/ship/LocalCombat.h"
#include "engine/physics/ContactListener.h"

/// The ram that a dashing ship carries before its bow. It breaks on the first enemy, and that ends the dash.
/// Without `Init` it is only a model.
class Horns : public Component, public ContactListener {
public:
    /// In boss and chapter battles it carries its hit; elsewhere every client reports the contact.
    void Init(const Ref<ShipControl>& ship, float seconds, const std::optional<LocalHit>& hit);

    /// Where on a ship the ram of a skin sits.
    static Ref<Node> MountFor(int skinId, Node& ship);

    void OnAfterFrame() override;
    void OnContact(Collider& other) override;

private:
    REFLECT(Horns, Component, Fields(Hit), Optional(MyselfSee));

    void Follow();
    void Ram(ShipControl& enemy);
    void Break();

    /// The template of the effect when it breaks.
    Ref<Node> Hit;
    /// Shown only on the own ship's ram.
    Ref<Node> MyselfSee;

    Ref<ShipControl> sc;
    Ref<Node> followPoint;
    std::optional<LocalHit> localHit;
    /// On the monotonic clock; nothing until it is mounted.
    std::optional<double> endTime;
    bool isHidden = false;
};
