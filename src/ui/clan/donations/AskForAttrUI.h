#pragma once

#include "engine/core/Shared.h"
#include "engine/core/maths/Color.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

class Image;
class LanguageLabel;
class Sprite;
class Text;
struct MyShip;

/// One module of a ship in the request dialog: the parts held against those the next grade needs. Pressing it asks
/// the clan for that module's parts.
class AskForAttrUI : public Component {
public:
    void Init(const MyShip& ship);
    void OnClick();

    /// "have/need", in the colour of enough or short.
    static std::string GetStr(int value, int need);

    /// The module that this widget asks for: 1 armour, 2 cannon, 3 the second weapon, 4 ram.
    int PartType = 0;
    int ShipId = 0;

private:
    REFLECT(AskForAttrUI, Component,
            Fields(PartType, Icon, Name, ShipName, UpIcon, ProgressText, Bg, Name1Colors, Name2OutlineColors, BgSprs),
            Actions(OnClick));

    Task<> IAskFor();

    Ref<Image> Icon;
    Ref<LanguageLabel> Name;
    Ref<LanguageLabel> ShipName;
    Ref<Node> UpIcon;
    Ref<Text> ProgressText;
    Ref<Image> Bg;
    std::vector<Color> Name1Colors;
    std::vector<Color> Name2OutlineColors;
    std::vector<Shared<Sprite>> BgSprs;
};
