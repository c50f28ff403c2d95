/*
 * Lays out three cards and plays the timed effects for choosing one and then receiving it. OnClick
 * dims the other cards and starts a pulsing light on the chosen one; OnReceive moves the flash
 * images onto the card and runs two overlapping flashes, the first of which ends the pulse. The
 * effects are coroutines on shared nodes, so isAnimationing shuts out clicks while a choice or a
 * reveal runs. A choice clears that flag itself, while a reveal leaves it to CardBgAction or
 * EndAnimation.
 */
#include "ui/activities/signin/SignSceneMgr2.h"

#include "engine/core/maths/Math.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "ui/activities/signin/LinearTween.h"
#include "ui/activities/signin/SignBaseItemUI.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(SignSceneMgr2);

namespace {

constexpr std::array CardPlaces{Vec2{-410, 52}, Vec2{0, 52}, Vec2{410, 52}};
constexpr float DimmedAlpha = 0.2F;
constexpr float Overshoot = 1.2F;

void SetAlpha(const Ref<Image>& image, float alpha) {
    image->SetAlpha(alpha);
}

} // namespace

void SignSceneMgr2::OnCreate() {
    Init();
}

void SignSceneMgr2::Init() {
    for (const Vec2& place : CardPlaces) {
        const Ref<Node> card = DiamondItem->Instantiate(Bottom);
        card->SetActive(true);
        card->Get<Rect>()->SetAnchoredPosition(place);
        const Ref<SignBaseItemUI> item = card->Get<SignBaseItemUI>();
        item->Init(this, false);
        Items.push_back(item);
    }
}

void SignSceneMgr2::OnClick(const Ref<SignBaseItemUI>& card) {
    if (isAnimationing) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    // Set before the coroutine starts, so that another click during the 0.48 seconds of the choice
    // (0.3 + 0.1 + 0.08) is dropped.
    isAnimationing = true;
    const Ref<Rect> remaining = RemainingBg->Get<Rect>();
    remaining->SetLocalX(card->GetNode()->Get<Rect>()->LocalPosition().x);
    RemainingTime->SetEnabled(false);
    RemainingTime->GetText()->SetText("09:08");
    Start(IChooseOneAction(card));
    LightBg->SetActive(true);
    Light->GetNode()->SetActive(true);
    LightBg->SetLocalPosition(card->GetNode()->LocalPosition());
    Light->GetNode()->SetLocalPosition(card->GetNode()->LocalPosition());
    RemainingTime->SetEnabled(true);
    card->Get<Button>()->SetInteractable(true);
    // The pulse has no end of its own, so one left from an earlier choice is stopped by name
    // first; otherwise two loops would set the alpha of the same light.
    StopTask("IWaitReceiveAction");
    Start(IWaitReceiveAction(), "IWaitReceiveAction");
}

// The card is taken by value because the coroutine outlives the call that passed it. Every card
// loses its button, but only the cards not chosen fade: halfway through, their background alpha is
// 0.6.
Task<> SignSceneMgr2::IChooseOneAction(Ref<SignBaseItemUI> card) {
    const std::vector<Ref<SignBaseItemUI>> cards = Items;
    co_await LinearTween(0.3F, [cards, card](float t) {
        for (const Ref<SignBaseItemUI>& other : cards) {
            if (other != card) {
                other->SetBgColorA(Lerp(1.0F, DimmedAlpha, t));
            }
            other->SetBtnColorA(Lerp(1.0F, 0.0F, t));
        }
    });
    const Ref<Node> remaining = RemainingBg;
    co_await LinearTween(0.1F, [remaining](float t) { remaining->SetLocalScale(Lerp(0.0F, Overshoot, t)); });
    co_await LinearTween(0.08F, [remaining](float t) { remaining->SetLocalScale(Lerp(Overshoot, 1.0F, t)); });
    isAnimationing = false;
}

Task<> SignSceneMgr2::IWaitReceiveAction() {
    const Ref<Image> light = Light;
    while (true) {
        co_await LinearTween(0.8F, [light](float t) { SetAlpha(light, t); });
        co_await LinearTween(0.8F, [light](float t) { SetAlpha(light, 1 - t); });
    }
}

void SignSceneMgr2::OnReceive(const Ref<SignBaseItemUI>& card) {
    isAnimationing = true;
    const Vec3 place = card->GetNode()->LocalPosition();
    for (const Ref<Image>& flash : {WhiteBg, WhiteLight, CardBg}) {
        flash->GetNode()->SetActive(true);
        flash->GetNode()->SetLocalPosition(place);
    }
    WhiteLight->GetNode()->MoveToFront();
    WhiteBg->GetNode()->MoveToFront();
    CardBg->GetNode()->MoveToFront();
    // Both flashes wait 0.12 seconds before their first fade, so the images have to start out
    // transparent or they would cover the card at once.
    for (const Ref<Image>& flash : {WhiteBg, WhiteLight, CardBg}) {
        SetAlpha(flash, 0);
    }
    Start(WhiteBgAction());
    Start(WhiteLightAction());
}

Task<> SignSceneMgr2::WhiteBgAction() {
    co_await Seconds(0.12F);
    // The pulse stops before its light is hidden. RemainingBg returns to scale 0, the size from
    // which the next choice grows it.
    StopTask("IWaitReceiveAction");
    LightBg->SetActive(false);
    Light->GetNode()->SetActive(false);
    RemainingBg->SetLocalScale(0);
    const Ref<Image> flash = WhiteBg;
    co_await LinearTween(0.15F, [flash](float t) { SetAlpha(flash, t); });
    co_await LinearTween(0.3F, [flash](float t) { SetAlpha(flash, 1 - t); });
    flash->GetNode()->SetActive(false);
}

Task<> SignSceneMgr2::WhiteLightAction() {
    co_await Seconds(0.12F);
    const Ref<Image> flash = WhiteLight;
    co_await LinearTween(0.3F, [flash](float t) { SetAlpha(flash, t); });
    co_await LinearTween(0.41F, [flash](float t) { SetAlpha(flash, 1 - t); });
    flash->GetNode()->SetActive(false);
}

// The ghost of the card's back grows and fades.
Task<> SignSceneMgr2::CardBgAction(Ref<SignBaseItemUI> card) {
    CardBg->SetSprite(card->Background());
    const Ref<Image> ghost = CardBg;
    // Halfway through, the ghost has scale 1.25 and alpha 0.1.
    co_await LinearTween(0.23F, [ghost](float t) {
        ghost->GetNode()->SetLocalScale(Lerp(1.0F, 1.5F, t));
        SetAlpha(ghost, Lerp(DimmedAlpha, 0.0F, t));
    });
    ghost->GetNode()->SetActive(false);
    isAnimationing = false;
}
