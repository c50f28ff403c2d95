#pragma once

#include "engine/core/Shared.h"
#include "ui/common/BaseDialog.h"
#include "ui/widgets/BubbleToggle.h"

#include <vector>

class ChestContentsView;
class Image;
class LanguageLabel;
class Sprite;

/// One free gift chest: what it holds, and its claim, after a rewarded advert where the build has them. The gift
/// panel and the shop's free gift row open it.
class GiftBoxDialog : public BaseDialog {
public:
    static inline Ref<GiftBoxDialog> Ins;

    void Init(int index, bool canReceive);
    void BtnOnclick();
    /// Pops in or out the bubble that tells how the gift's parts and gold grow.
    void ShowTips(bool show);

private:
    REFLECT(GiftBoxDialog, BaseDialog, Fields(BoxIcon, Sprs, BoxName, Contents, BtnText, BtnText2, AdIcon, Tips),
            Actions(BtnOnclick, ShowTips));

    void OnCreate() override;
    Task<> IOpen();

    Ref<Image> BoxIcon;
    std::vector<Shared<Sprite>> Sprs;
    Ref<LanguageLabel> BoxName;
    Ref<ChestContentsView> Contents;
    Ref<Node> BtnText;
    Ref<Node> BtnText2;
    Ref<Node> AdIcon;
    Ref<Node> Tips;
    BubbleToggle TipsToggle;
    bool CanReceive = false;
};
