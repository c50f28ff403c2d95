#pragma once

#include "engine/scene/Node.h"

class Image;
class LanguageLabel;
class Rect;

/// The strip that names the task of the moment, and the hand that shows how to swipe the view round.
class GuideTips : public Component {
public:
    enum class Swipe { None, Right, Left };
    /// What the task is about, for the picture beside its text.
    enum class Topic { Sail, Steer, Look, Fight, Capture };

    void Show(const std::string& text, Topic topic, Swipe swipe = Swipe::None);
    void Hide();

private:
    REFLECT(GuideTips, Component, Fields(Words, Picture, Icon, Arrow));

    Ref<LanguageLabel> Words;
    Ref<Image> Picture;
    /// The hand.
    Ref<Rect> Icon;
    Ref<Node> Arrow;
};
