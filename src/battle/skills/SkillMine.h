#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Node.h"

class ShipControl;

/// A floating mine. Whatever sets it off only tells the server; it explodes when that report comes back.
class SkillMine : public Component, public ContactListener {
public:
    void Init(const Ref<ShipControl>& ship, int mineId);

    bool IsEnemyOf(const ShipControl& ship) const;
    void SendBomb() const;
    void Bomb();

    void OnStep() override;
    void OnContact(Collider& other) override;

private:
    REFLECT(SkillMine, Component, Fields(Mine));

    bool IsSetOffBy(const Collider& other) const;
    Task<> IHide();

    /// All that one sees of it.
    Ref<Node> Mine;

    Ref<ShipControl> owner;
    int MineId = 0;
    float radian = 0;
};
