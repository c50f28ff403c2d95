#pragma once

#include "engine/scene/Node.h"

class Image;
class Text;

/// The picture of one crew card: portrait, the background and border of its colour (a fourth style for the top
/// level), and its level. Made through `CrewCardResourceMgr::InitCard`.
class CrewCardUI : public Component {
public:
    /// `type` is the card's colour; `need` lets a high card glow, as in the slots of a form.
    void Init(const std::string& iconName, int lv, int type, bool need);

private:
    REFLECT(CrewCardUI, Component, Fields(Icon, Bg, Bord, LvBg, Lv, Glow));

    Ref<Image> Icon;
    Ref<Image> Bg;
    Ref<Image> Bord;
    Ref<Image> LvBg;
    Ref<Text> Lv;
    Ref<Node> Glow;
};
