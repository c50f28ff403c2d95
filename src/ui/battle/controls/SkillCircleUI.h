#pragma once

#include "engine/scene/Node.h"

/// The ring round a button that is being aimed, with an arrow towards the finger.
class SkillCircleUI : public Component {
public:
    /// `pos` is the finger's offset, in any unit.
    void SetTouchPos(Vec2 pos);

    /// Of the arrow: degrees clockwise from straight up.
    float Angle() const { return angle; }

private:
    REFLECT(SkillCircleUI, Component, Fields(Arrow, IsSkill));

    Ref<Node> Arrow;
    /// It belongs to the captain's skill, not to the torpedoes.
    bool IsSkill = false;
    float angle = 0;
};
