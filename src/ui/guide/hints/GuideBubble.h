#pragma once

#include "engine/scene/Node.h"

class LanguageLabel;
class Rect;

/// A speech bubble beside a battle control, with a hand that taps the control.
class GuideBubble : public Component {
public:
    void Show(const Ref<Node>& target, const std::string& text);

    void OnAfterFrame() override;

private:
    REFLECT(GuideBubble, Component, Fields(Words, Hand, Side));

    Ref<LanguageLabel> Words;
    Ref<Rect> Hand;
    /// -1 stands to the left of the control's middle, 1 to the right. It is always above.
    float Side = 0;

    Ref<Rect> control;
};
