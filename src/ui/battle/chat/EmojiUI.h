#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

class AlphaGroup;
class Image;

/// The emoji over a ship. `ShipMarkers` shows its node while it is showing and in view.
class EmojiUI : public Component {
public:
    void Show(int index, float durTime);
    void Hide();
    bool IsShow() const { return Seq.Alive(); }

private:
    REFLECT(EmojiUI, Component, Fields(Icon, Bubble));

    Ref<Image> Icon;
    Ref<AlphaGroup> Bubble;
    Tween Seq;
};
