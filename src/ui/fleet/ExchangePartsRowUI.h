#pragma once

#include "engine/scene/Node.h"
#include "ui/fleet/PartsOffer.h"

class Image;
class LanguageLabel;
class Text;

/// Parts that the exchange offers: of one module of a ship or of a captain, with those held against the next need and
/// the price of one. A tap asks how many.
class ExchangePartsRowUI : public Component {
public:
    void Init(const PartsOffer& offer);
    void OnClick();

    /// A ship row's module, set in its template; 0 for a captain.
    int Module = 0;

private:
    REFLECT(ExchangePartsRowUI, Component, Fields(Icon, Bg, Name, ProgressText, Cost, Module),
            Optional(SkillBg, SkillIcon), Actions(OnClick));

    Ref<Image> Icon;
    Ref<Image> Bg;
    Ref<Image> SkillBg;
    Ref<Image> SkillIcon;
    Ref<LanguageLabel> Name;
    Ref<Text> ProgressText;
    Ref<Text> Cost;
    PartsOffer offer;
};
