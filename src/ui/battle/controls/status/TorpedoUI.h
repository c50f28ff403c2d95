#pragma once

#include "ui/battle/controls/status/ReloadPip.h"

/// Shows the reload of one batch of torpedoes. It hides itself on a ship without that batch.
class TorpedoUI : public ReloadPip {
public:
    void OnAfterFrame() override;

private:
    REFLECT(TorpedoUI, ReloadPip, Fields(ReadyImg, batch));

    Ref<Node> ReadyImg;
    int batch = 0;
};
