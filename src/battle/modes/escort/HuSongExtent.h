#pragma once

#include "battle/modes/TeamTinted.h"

class HuSongShipControl;

/// The zone round the escorted ship. It wears the colour of the team in whose favour the ship is moving.
class HuSongExtent : public TeamTinted {
public:
    static inline Ref<HuSongExtent> Ins;

    void UpdateState();

    float R = 150;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    REFLECT(HuSongExtent, TeamTinted, Fields(R, ship));

    Ref<HuSongShipControl> ship;
    int nowState = 0;
};
