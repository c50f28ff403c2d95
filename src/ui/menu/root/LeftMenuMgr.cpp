/*
 * Slides a side menu in and out and forwards its entries to MenuMgr. Show and Hide both go through
 * Slide, and the entries end in Hide, mostly by way of Choose, which first calls the given method
 * on MenuMgr::Ins. That instance must therefore exist before an entry is pressed.
 */
#include "ui/menu/root/LeftMenuMgr.h"

#include "assets/SoundMgr.h"
#include "data/GameConfig.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiTween.h"
#include "platform/device/ShareMediator.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(LeftMenuMgr);

namespace {
constexpr float SlideSeconds = 0.3f;
constexpr float ShownX = 5;
constexpr float ShownXBesideNotch = 85;
} // namespace

void LeftMenuMgr::OnCreate() {
    VipItem->SetActive(GameConfig::ShowVip);
}

void LeftMenuMgr::Show() {
    Slide(true);
}

void LeftMenuMgr::Hide() {
    Slide(false);
}

// The panel is first put at the end that it leaves: 300 wide and with no notch, it comes in from
// -300 to 5 and goes out from 5 to -300. Until the slide completes, mIsShow keeps its former value
// and the node stays active, so that the way out is seen too.
void LeftMenuMgr::Slide(bool isIn) {
    if (IsAnimationing) {
        return;
    }
    IsAnimationing = true;
    GetNode()->SetActive(true);
    const float shown = ShareMediator::IsNotchScreen() ? ShownXBesideNotch : ShownX;
    const float hidden = -Bg->Width();
    Bg->SetAnchoredX(isIn ? hidden : shown);
    UiTween::SlideX(Bg, isIn ? shown : hidden, SlideSeconds).OnComplete(this, [this, isIn] {
        IsAnimationing = false;
        mIsShow = isIn;
        GetNode()->SetActive(isIn);
    });
}

void LeftMenuMgr::Choose(void (MenuMgr::*open)()) {
    std::invoke(open, *MenuMgr::Ins);
    Hide();
}

void LeftMenuMgr::ShowMail() {
    Choose(&MenuMgr::ShowMail);
}

void LeftMenuMgr::ShowRank() {
    // A rank screen that is already open is not opened a second time; the menu just slides away.
    if (!OpenScreens::Exists(Screens::Rank)) {
        Audio::Play(SoundMgr::ButtonOn);
        MenuMgr::Ins->ChangeToRank(false);
    }
    Hide();
}

void LeftMenuMgr::ShowRename() {
    Choose(&MenuMgr::ShowRename);
}

void LeftMenuMgr::ShowSetting() {
    Choose(&MenuMgr::ShowSetting);
}

void LeftMenuMgr::ShowShare() {
    Choose(&MenuMgr::ShowShare);
}

void LeftMenuMgr::ShowSign() {
    Audio::Play(SoundMgr::ButtonOn);
    Choose(&MenuMgr::ShowSign);
}

void LeftMenuMgr::ShowVip() {
    Choose(&MenuMgr::ToVipShop);
}

void LeftMenuMgr::ToAchievement() {
    Choose(&MenuMgr::ChangeToAchievement);
}
