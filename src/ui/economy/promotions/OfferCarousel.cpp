/*
 * Keeps the offers in a list where a removed one leaves a null slot, so that the others keep their
 * positions and every walk has to skip gaps. A timer task or an arrow calls `ToNext`, which slides
 * the shown offer out and the next one in. When the slide completes it moves `CurIndex`, hides or
 * destroys the old offer and starts the timer again. Removal cuts a running slide short and shows
 * another offer at once.
 */
#include "ui/economy/promotions/OfferCarousel.h"

#include "assets/SoundMgr.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "ui/economy/shop/ShopSceneMgr.h"

REGISTER(OfferCarousel);

namespace {

constexpr float StepSeconds = 0.13f;
constexpr float PauseSeconds = 0.08f;
constexpr float Shift = 30;

Tween SlideX(const Ref<Node>& item, float to) {
    return Tween::MoveLocalX(item, to, StepSeconds).SetEase(Ease::OutSine);
}

Ref<AlphaGroup> FadeOf(const Ref<Node>& item) {
    return item->Get<AlphaGroup>();
}

// The start value comes from the offer's own group, but each step is written through
// `SetItemColorA`, so that nested groups and text outlines follow the fade.
Tween FadeItem(const Ref<Node>& item, float to) {
    const Ref<AlphaGroup> fade = FadeOf(item);
    return Tween::To(
        fade, [fade] { return fade->Alpha; }, [item](float now) { OfferCarousel::SetItemColorA(item, now); }, to,
        StepSeconds);
}

} // namespace

void OfferCarousel::OnDestroy() {
    Anim.Kill();
}

void OfferCarousel::OnEnable() {
    ResumeAutoAnim();
    CheckBtnVisible();
}

void OfferCarousel::Init() {
    for (const Ref<Node>& item : Items) {
        if (item) {
            item->Destroy();
        }
    }
    Items.clear();
    CurIndex = 0;
    for (const Ref<Node>& item : MakeItems()) {
        // `Items` is empty only for the first offer, so that one alone starts active, matching
        // `CurIndex` 0.
        item->SetActive(Items.empty());
        Items.push_back(item);
    }
}

void OfferCarousel::Insert(const Ref<Node>& item) {
    item->SetActive(false);
    // The minimum covers an empty list: there `CurIndex` + 1 is 1, but the only valid position is
    // 0.
    Items.insert(Items.begin() + std::min<int>(CurIndex + 1, std::ssize(Items)), item);
}

void OfferCarousel::SetItemColorA(const Ref<Node>& item, float a) {
    for (const Ref<AlphaGroup>& group : item->GetAllBelow<AlphaGroup>()) {
        group->Alpha = a;
    }
    // The outline stays at 0 up to an alpha of 0.5, is 0.5 at 0.75 and reaches 1 at 1.
    const float outline = a < 0.5f ? 0 : (a - 0.5f) * 2;
    for (const Ref<Text>& text : item->GetAllBelow<Text>()) {
        text->OutlineColor.a = outline;
    }
}

int OfferCarousel::GetVisibleItemNum() const {
    return static_cast<int>(
        std::ranges::count_if(Items, [](const Ref<Node>& item) { return static_cast<bool>(item); }));
}

int OfferCarousel::NextFilled(int from, int step) const {
    const int count = std::ssize(Items);
    for (int tries = 1; tries <= count; ++tries) {
        // The second modulo brings a negative remainder back into range: from 0 with step -1 among
        // 4 slots, -1 % 4 is -1, and adding 4 gives slot 3.
        const int position = ((from + step * tries) % count + count) % count;
        if (Items.at(position)) {
            return position;
        }
    }
    return from;
}

// Shows an offer without a slide. Position and alpha are set outright, since a slide that was cut
// short may have left them halfway. The slot must be filled.
void OfferCarousel::Show(int position) {
    const Ref<Node>& item = Items.at(position);
    item->SetActive(true);
    item->Get<Rect>()->SetAnchoredPosition({0, 0});
    SetItemColorA(item, 1);
    CurIndex = position;
    CheckBtnVisible();
}

void OfferCarousel::ToNext(bool next, bool endDestry) {
    if (GetVisibleItemNum() < 2) {
        return;
    }
    Anim.Kill();
    const int target = NextFilled(CurIndex, next ? 1 : -1);
    const Ref<Node> shown = Items.at(CurIndex);
    const Ref<Node> coming = Items.at(target);
    const float side = next ? Shift : -Shift;
    coming->SetActive(true);
    coming->Get<Rect>()->SetAnchoredPosition({side, 0});
    SetItemColorA(coming, 0);
    const int left = CurIndex;
    // With `next` set, the shown offer leaves 30 to the left while fading out; after the pause the
    // coming one moves from 30 on the right to 0.
    Anim = Tween::Sequence(this)
               .Then(SlideX(shown, shown->Get<Rect>()->LocalPosition().x - side))
               .With(FadeItem(shown, 0))
               .Wait(PauseSeconds)
               .Then(SlideX(coming, 0))
               .With(FadeItem(coming, 1))
               .OnComplete(this, [this, left, target, endDestry] {
                   Anim = nullptr;
                   if (GetNode()->ActiveInScene()) {
                       ResumeAutoAnim();
                   }
                   if (const Ref<Node> behind = Items.at(left); behind && endDestry) {
                       behind->Destroy();
                       Items.at(left) = nullptr;
                   } else if (behind) {
                       behind->SetActive(false);
                   }
                   // `CurIndex` moves only here, so during the slide it still names the offer that
                   // is leaving.
                   CurIndex = target;
                   CheckBtnVisible();
               });
}

void OfferCarousel::ToNextForce() {
    if (GetVisibleItemNum() < 2) {
        return;
    }
    Anim.Kill();
    const int target = NextFilled(CurIndex, 1);
    Items.at(CurIndex)->Destroy();
    Items.at(CurIndex) = nullptr;
    Show(target);
}

void OfferCarousel::ClickToNext(bool next) {
    if (IsAnimationing()) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    StopAutoAnim();
    ToNext(next, IsNeedClean);
}

void OfferCarousel::ResumeAutoAnim() {
    AutoAnimC.Stop();
    AutoAnimC = Start(IAutoAnim());
}

// Makes a single step. The cycle goes on because the slide's completion calls `ResumeAutoAnim`;
// with fewer than two offers `ToNext` returns early and the cycle rests.
Task<> OfferCarousel::IAutoAnim() {
    co_await Seconds(WaitTime());
    ToNext(true, false);
}

void OfferCarousel::DestoryItem(const Ref<Node>& item) {
    Anim.Kill();
    const auto found = std::ranges::find(Items, item);
    // An offer that is not in the list destroys nothing, and the search for the one to show then
    // starts from the current slot.
    const int from = found != Items.end() ? static_cast<int>(found - Items.begin()) : CurIndex;
    if (found != Items.end()) {
        item->Destroy();
        *found = nullptr;
    }
    if (GetVisibleItemNum() == 0) {
        if (ShopSceneMgr::Ins) {
            ShopSceneMgr::Ins->SetIndex(ShopSceneMgr::Parts);
        }
        return;
    }
    Show(NextFilled(from, 1));
}

void OfferCarousel::CheckBtnVisible() {
    const bool several = GetVisibleItemNum() > 1;
    Btn1->SetActive(several);
    Btn2->SetActive(several);
}
