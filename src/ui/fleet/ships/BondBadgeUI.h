#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class Image;
class Sprite;
class Text;

/// A ship's bond skill: its icon in a frame that is lit while the bond has a level, and the level.
class BondBadgeUI : public Component {
public:
    void Show(int shipId);

private:
    REFLECT(BondBadgeUI, Component, Fields(Frame, Icon, LvBg, LvText, ActiveSpr, InactiveSpr));

    Ref<Image> Frame;
    Ref<Image> Icon;
    Ref<Node> LvBg;
    Ref<Text> LvText;
    Shared<Sprite> ActiveSpr;
    Shared<Sprite> InactiveSpr;
};
