#pragma once

#include "engine/core/Shared.h"
#include "ui/common/BaseDialog.h"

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

private:
    REFLECT(GiftBoxDialog, BaseDialog, Fields(BoxIcon, Sprs, BoxName, Contents, BtnText, BtnText2, AdIcon),
            Actions(BtnOnclick));

    void OnCreate() override;
    Task<> IOpen();

    Ref<Image> BoxIcon;
    std::vector<Shared<Sprite>> Sprs;
    Ref<LanguageLabel> BoxName;
    Ref<ChestContentsView> Contents;
    Ref<Node> BtnText;
    Ref<Node> BtnText2;
    Ref<Node> AdIcon;
    bool CanReceive = false;
};
