#pragma once

#include "config/Row.h"
#include "config/config.pb.h"
#include "engine/scene/Node.h"

#include <vector>

class Image;
class LanguageLabel;
class Sprite;
class Text;

/// A pack of tokens whose first purchase gives its count twice, shown in the promotion popup; its button leads to the
/// shop's tokens.
class PromotionDiamondUI : public Component {
public:
    void Init(int id);
    void GotoShop();

private:
    REFLECT(PromotionDiamondUI, Component, Fields(Sprs, Icon, Num, CostValue, ExtraNum, Label, ExtraLabel),
            Actions(GotoShop));

    std::vector<Shared<Sprite>> Sprs;
    Ref<Image> Icon;
    Ref<Text> Num;
    Ref<Text> CostValue;
    Ref<Text> ExtraNum;
    Ref<LanguageLabel> Label;
    Ref<LanguageLabel> ExtraLabel;
    Row<Config::token_shop> Rd;
};
