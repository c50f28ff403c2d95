#pragma once

#include "engine/scene/Node.h"

class Rect;
class Text;

/// One team's half of the star display: its total, and a bar of segments that fills towards what it needs.
class StarGauge : public Component {
public:
    void CheckProgress(int num, int teamFull);

    Ref<Text> HoldTxt;
    /// Shines while the team's countdown runs.
    Ref<Node> Light;

private:
    REFLECT(StarGauge, Component, Fields(HoldTxt, Light, HoldFullP, HoldPList));

    Ref<Node> HoldFullP;
    std::vector<Ref<Rect>> HoldPList;
};
