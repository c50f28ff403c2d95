#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"
#include "ui/widgets/PaidOutcome.h"

class HaveNeedText;
class Image;
class LanguageLabel;
class PaidAction;
class Sprite;
class Text;

/// One parts offer of the shop: a module's parts of one ship for gold, bought once, with the parts held against what
/// the next grade needs.
class PartsItemUI : public Component {
public:
    void Init(const Msg::ShopPice& offer);
    void Buy();

private:
    REFLECT(PartsItemUI, Component,
            Fields(Icon, IconBg, TopBg, ShipIcon, Name1, Name2, UpIcon, ProgressText, Num, CostValue, Btn, Paid,
                   IconBgSprs, TopBgSprs),
            Actions(Buy));

    void ShowProgress();
    void ShowUpgrade(bool isReady);
    Task<PaidOutcome> IBuy();
    void OnBought();

    Ref<Image> Icon;
    Ref<Image> IconBg;
    Ref<Image> TopBg;
    Ref<Image> ShipIcon;
    Ref<LanguageLabel> Name1;
    Ref<LanguageLabel> Name2;
    Ref<Node> UpIcon;
    Ref<HaveNeedText> ProgressText;
    Ref<Text> Num;
    Ref<Text> CostValue;
    Ref<Node> Btn;
    Ref<PaidAction> Paid;
    /// By the ship's quality: the frame of its picture, and the band behind its name.
    std::vector<Shared<Sprite>> IconBgSprs;
    std::vector<Shared<Sprite>> TopBgSprs;
    Msg::ShopPice Pice;
};
