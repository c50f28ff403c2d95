#pragma once

#include "engine/core/maths/Color.h"
#include "engine/scene/Node.h"

/// The base of a mode's markers that wear the colour of the team that holds them, as the local player sees it.
class TeamTinted : public Component {
protected:
    /// Tints all that is drawn on and below this node, each part keeping its opacity. Team 0 is nobody.
    /// Nodes with the tag "OwnColor" are spared.
    void TintFor(int team) const;

    /// Adds rings that run out to the edge of a zone.
    void AddAuraWave(float radius) const;

private:
    REFLECT(TeamTinted, Component, Fields(IdleColor, OurColor, TheirColor));

    Color IdleColor;
    Color OurColor;
    Color TheirColor;
};
