/*
 * Ties the three cards to one set of effect nodes, which the coroutines below move from card to
 * card.
 */
#pragma once

#include "ui/common/BaseDialog.h"

class Image;
class LanguageLabel;
class SignBaseItemUI;
class Text;

/// The three-card reveal: a tap picks one of three face-down cards, a second tap turns it over with a flash.
class SignSceneMgr2 : public BaseDialog {
public:
    void Init();
    void OnClick(const Ref<SignBaseItemUI>& card);
    void OnReceive(const Ref<SignBaseItemUI>& card);
    void Close() { CloseAnim(SoundMgr::ButtonOff); }
    /// The reveal has ended.
    void EndAnimation() { isAnimationing = false; }
    // OnReceive does not start this one: the caller has to, and its end is what lets clicks in
    // again.
    Task<> CardBgAction(Ref<SignBaseItemUI> card);

    void OnCreate() override;

    std::vector<Ref<SignBaseItemUI>> Items;
    // OnClick does nothing while this is set. OnReceive sets it without testing it, so a caller
    // that must not interrupt a running effect has to check it first.
    bool isAnimationing = false;

private:
    REFLECT(SignSceneMgr2, BaseDialog,
            Fields(CaptainItem, GoldItem, PartsItem, DiamondItem, Bottom, RemainingBg, RemainingTime, LightBg, Light,
                   WhiteBg, WhiteLight, CardBg),
            Actions(Close));

    Task<> IChooseOneAction(Ref<SignBaseItemUI> card);
    Task<> IWaitReceiveAction();
    Task<> WhiteBgAction();
    Task<> WhiteLightAction();

    Ref<Node> CaptainItem;
    Ref<Node> GoldItem;
    Ref<Node> PartsItem;
    Ref<Node> DiamondItem;
    Ref<Node> Bottom;
    Ref<Node> RemainingBg;
    Ref<LanguageLabel> RemainingTime;
    Ref<Node> LightBg;
    Ref<Image> Light;
    Ref<Image> WhiteBg;
    Ref<Image> WhiteLight;
    Ref<Image> CardBg;
};
