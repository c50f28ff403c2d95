#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/input/Pointer.h"

/// Asks the battle server for the score so far, one request at a time.
class BattleRangeBtn : public Component, public PressListener {
public:
    void OnTap(const Pointer& pointer) override;

private:
    REFLECT(BattleRangeBtn, Component);

    TaskHandle showing;
};
