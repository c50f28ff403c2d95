#pragma once

#include "ui/common/BaseDialog.h"

class Image;
class LanguageLabel;

/// The gift of the channel that the player logged in through, with the way to its store page and to the gift-code
/// page. Seeing it counts as the day's channel sign-in.
class YiriChannelSignDialogMgr : public BaseDialog {
public:
    static inline Ref<YiriChannelSignDialogMgr> Ins;

    void Init();
    void ToZelmarShop();
    void ToCDkey();
    void Close();

    void OnCreate() override;
    void OnDestroy() override;

private:
    REFLECT(YiriChannelSignDialogMgr, BaseDialog, Fields(Icon, Title, Des, Btn1, Btn2, Content),
            Actions(ToZelmarShop, ToCDkey, Close));

    Ref<Image> Icon;
    Ref<Image> Title;
    Ref<LanguageLabel> Des;
    Ref<Node> Btn1;
    Ref<Node> Btn2;
    Ref<Image> Content;
};
