#pragma once

#include "battle/modes/TeamTinted.h"

/// The stronghold's zone. It tells the server where it lies, and shows who holds it.
class Stronghold : public TeamTinted {
public:
    float R = 0;

    void OnStart() override;
    void OnFrame() override;

private:
    REFLECT(Stronghold, TeamTinted, Fields(R));

    int nowState = 0;
};
