#pragma once

#include "battle/modes/TeamTinted.h"

class LineRenderer;

/// Draws the escort's route in the escorts' colour, with arrows that run along it.
class HuSongPathLine : public TeamTinted {
public:
    void OnStart() override;
    void OnAfterFrame() override;

private:
    REFLECT(HuSongPathLine, TeamTinted, Fields(Line, ScrollSpeed));

    Ref<LineRenderer> Line;
    /// Arrows a second.
    float ScrollSpeed = 1;
};
