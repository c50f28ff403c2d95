#pragma once

#include "battle/ship/ICenter.h"
#include "engine/scene/Node.h"

/// What weapons and the screen know of the clan boss. Its node has the child "ShipTopPoint".
class Boss : public Component, public ICenter {
public:
    static inline Ref<Boss> Ins;

    int HP = 0;
    int MaxHP = 0;
    bool Die = false;

private:
    REFLECT(Boss, Component);
};
