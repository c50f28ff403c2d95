#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class Image;
class LanguageLabel;
class Sprite;
class Text;

/// A ship or a captain that an arena opens, grey while the arena is not reached.
class UnlockSlotUI : public Component {
public:
    void InitShip(int id, bool locked);
    void InitCaptain(int id, bool locked);

private:
    REFLECT(UnlockSlotUI, Component, Fields(Icon, NameText), Optional(PrBg, PrText, PrBgSprs));

    Ref<Image> Icon;
    Ref<LanguageLabel> NameText;
    Ref<Image> PrBg;
    Ref<Text> PrText;
    std::vector<Shared<Sprite>> PrBgSprs;
};
