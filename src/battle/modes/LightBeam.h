#pragma once

#include "battle/modes/TeamTinted.h"

/// The beam over the stronghold. Coins rise in it while the holder is scoring.
class LightBeam : public TeamTinted {
public:
    void OnStart() override;
    void OnFrame() override;

private:
    REFLECT(LightBeam, TeamTinted, Fields(Coin));

    Ref<Node> Coin;
    int nowState = 0;
};
