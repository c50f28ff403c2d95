#pragma once

#include "engine/scene/Node.h"

class MainGun;

/// The ship behind the login buttons, which fires volley after volley at a sea monster, and does it no harm.
class Login2ShipAI : public Component {
private:
    REFLECT(Login2ShipAI, Component, Fields(Bullet, AttackInterval, Target));

    void OnCreate() override;
    Task<> IAttack();

    Ref<Node> Bullet;
    float AttackInterval = 2;
    Ref<Node> Target;
    std::vector<Ref<MainGun>> MainGuns;
};
