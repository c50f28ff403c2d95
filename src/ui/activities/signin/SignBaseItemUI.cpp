/*
 * Plays one card of the reveal. OnReceive tells the manager, switches off the card's button and
 * starts a coroutine that swells the card, turns it face up, shrinks it back and then hands over
 * to the manager. OnCreate must have run before Init, which already uses the image and content
 * found there.
 */
#include "ui/activities/signin/SignBaseItemUI.h"

#include "assets/SoundMgr.h"
#include "engine/audio/Audio.h"
#include "engine/core/maths/Math.h"
#include "engine/scene/Register.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "ui/activities/signin/LinearTween.h"
#include "ui/activities/signin/SignSceneMgr2.h"

REGISTER(SignBaseItemUI);

namespace {

constexpr float Swell = 1.5F;
constexpr float Burst = 1.6F;

} // namespace

void SignBaseItemUI::OnCreate() {
    Bg = Get<Image>();
    Content = GetNode()->Find("Content");
    BtnCanvasGroup = GetNode()->Find("Btn")->Get<AlphaGroup>();
}

void SignBaseItemUI::Init(const Ref<SignSceneMgr2>& mgr, bool isOpen) {
    Mgr = mgr;
    Open(isOpen);
}

void SignBaseItemUI::Open(bool open) {
    IsOpen = open;
    Bg->SetSprite(Background());
    Content->SetActive(open);
}

Shared<Sprite> SignBaseItemUI::Background() const {
    return IsOpen ? OpenSpr : CloseSpr;
}

void SignBaseItemUI::SetBgColorA(float alpha) {
    Bg->SetAlpha(alpha);
}

// An alpha of exactly 0 also switches the button off, and raising the alpha later doesn't switch
// it on again.
void SignBaseItemUI::SetBtnColorA(float alpha) {
    BtnCanvasGroup->Alpha = alpha;
    if (alpha == 0) {
        BtnCanvasGroup->Get<Button>()->SetInteractable(false);
    }
}

void SignBaseItemUI::OnClick() {
    if (Mgr) {
        Mgr->OnClick(this);
    }
}

void SignBaseItemUI::OnReceive() {
    Audio::Play(SoundMgr::ButtonOn);
    if (Mgr) {
        Mgr->OnReceive(this);
    }
    // This is the button on the card's own node, not the one on the child "Btn" that SetBtnColorA
    // handles.
    Get<Button>()->SetInteractable(false);
    Start(IReveive());
}

Task<> SignBaseItemUI::IReveive() {
    const Ref<Node> card = GetNode();
    co_await LinearTween(0.2F, [card](float t) { card->SetLocalScale(Lerp(1.0F, Swell, t)); });
    co_await Seconds(0.07F);
    // The face changes while the card rests at 1.5 times its size; the waits and tweens add up to
    // about 1.65 seconds.
    Open(true);
    co_await Seconds(1);
    co_await LinearTween(0.13F, [card](float t) { card->SetLocalScale(Lerp(Swell, Burst, t)); });
    co_await LinearTween(0.25F, [card](float t) { card->SetLocalScale(Lerp(Burst, 1.0F, t)); });
    if (Mgr) {
        co_await Mgr->CardBgAction(this);
    }
}
