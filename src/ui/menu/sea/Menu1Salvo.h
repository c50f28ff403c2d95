#pragma once

#include "engine/scene/Node.h"

class MainGun;

/// One attack of a ship in the idle sea or behind the login buttons: each gun of a list fires once in every pass.
struct Menu1Salvo {
    static Task<> IFire(Menu1Salvo salvo);

    Ref<Node> Ship;
    std::vector<Ref<MainGun>> Guns;
    Ref<Node> Target;
    /// The template of its shells.
    Ref<Node> Bullet;
    int Passes = 1;
    float ShellSpeed = 0;
    int ShipSize = 1;
    int Team = 0;
    bool Harmless = false;
};
