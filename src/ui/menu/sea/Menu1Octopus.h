#pragma once

#include "battle/modes/star/StarZhangYu.h"
#include "ui/menu/sea/Menu1Target.h"

/// The sea monster of the idle sea and of the login screen. It stays where it has surfaced.
class Menu1Octopus : public StarZhangYu, public Menu1Target {
public:
    /// A random point on or near it, from its position, for a shell to aim at.
    static Vec3 DrawAimOffset();

    void BeShoot(int damage) override;

private:
    REFLECT(Menu1Octopus, StarZhangYu);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    int hp = 0;
};
