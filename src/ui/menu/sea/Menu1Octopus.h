#pragma once

#include "engine/scene/Node.h"
#include "ui/menu/sea/Menu1Target.h"

/// The sea monster of the idle sea and of the login screen. It stays where it has surfaced.
class Menu1Octopus : public Component, public Menu1Target {
public:
    /// A random point on or near it, from its position, for a shell to aim at.
    static Vec3 DrawAimOffset();

    void BeShoot(int damage) override;

private:
    REFLECT(Menu1Octopus, Component, Fields(PaoFx, LangFx));

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    Task<> IArrive();
    Task<> IDie();

    Ref<Node> PaoFx;  ///< Bubbles.
    Ref<Node> LangFx; ///< Waves.
    int hp = 0;
};
