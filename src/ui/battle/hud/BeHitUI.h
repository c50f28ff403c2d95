#pragma once

#include "engine/scene/Node.h"

class ClipPlayer;

/// The flash at the screen's edges when the own ship is hit. It hides itself.
class BeHitUI : public Component {
public:
    void OnEnable() override;

private:
    REFLECT(BeHitUI, Component, Fields(DarkBanUI));

    Task<> Hide();

    Ref<ClipPlayer> DarkBanUI;
};
