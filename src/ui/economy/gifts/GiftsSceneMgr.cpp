/*
 * Shows the cycle's three gift boxes as taken, due or waiting, with a glow on the one that is due.
 * Redraw resets floors and taken marks and then calls Refresh, which sets lights, texts and the
 * glow. OnFrame updates the countdown in use and calls one of the two when it runs out. A tap
 * opens the gift dialog, which calls Redraw after a successful claim.
 */
#include "ui/economy/gifts/GiftsSceneMgr.h"

#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/economy/gifts/FreeGifts.h"
#include "ui/economy/gifts/GiftBoxDialog.h"
#include "ui/menu/main_panel/MainSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"

#include <cmath>

REGISTER(GiftsSceneMgr);

namespace {

constexpr int SecondsPerHour = 3600;
constexpr float GlowSeconds = 0.8f;

} // namespace

void GiftsSceneMgr::OnCreate() {
    Ins = this;
    // Whole hours, rounded down: 14400 seconds gives 4, and 5400 gives 1.
    Des->UpdateParams({std::to_string(FreeGifts::SecondsApart() / SecondsPerHour)});
}

void GiftsSceneMgr::OnDestroy() {
    // A guide that waited for the menu to be free may start now.
    if (MainSceneMgr::Ins && MainSceneMgr::Ins->GetNode()->ActiveInScene()) {
        MainSceneMgr::Ins->CheckGuide();
    }
}

void GiftsSceneMgr::OnEnable() {
    GameData::OpenBoxType = GameData::TOpenBoxType_Menu;
    Redraw();
}

void GiftsSceneMgr::Redraw() {
    FreeGifts::RenewIfDue();
    const int process = GameData::MyPlayerInfo->giftProcess;
    for (int box = 1; box <= FreeGifts::Boxes; ++box) {
        // Boxes before the next one are taken: at 3, boxes 1 and 2 turn grey, and at 4 all three
        // do.
        const bool isTaken = box < process;
        // Every floor starts unlit, and Refresh below lights the one that is due.
        ShowFloor(box, false);
        Boxs.at(box - 1)->Grey = isTaken;
        Btns.at(box - 1)->Find("ReceivedIcon")->SetActive(isTaken);
    }
    Refresh();
}

void GiftsSceneMgr::ShowFloor(int box, bool lit) {
    const bool isLast = box == FreeGifts::Boxes;
    // The last box has its own pair of floor pictures, and the others share one.
    Floors.at(box - 1)->SetSprite(isLast ? (lit ? FloorSpr4 : FloorSpr3) : (lit ? FloorSpr2 : FloorSpr));
}

void GiftsSceneMgr::ShowLights(int box, bool lit) {
    const bool isLast = box == FreeGifts::Boxes;
    const Ref<Image>& light = Lights.at(box - 1);
    const Ref<Image>& lightPre = LightPres.at(box - 1);
    light->SetSprite(isLast ? LightSpr2 : LightSpr1);
    lightPre->SetSprite(isLast ? LightPreSpr2 : LightPreSpr1);
    light->GetNode()->SetActive(lit);
    lightPre->GetNode()->SetActive(lit);
}

void GiftsSceneMgr::Refresh() {
    FreeGifts::RenewIfDue();
    const int process = GameData::MyPlayerInfo->giftProcess;
    RefreshTime->GetNode()->SetActive(process == FreeGifts::AllTaken);
    RefreshTimeLabel->SetActive(process == FreeGifts::AllTaken);
    // The old glow is stopped first, so that no two coroutines set a light's alpha at once.
    WaitReceiveC.Stop();
    for (int box = 1; box <= FreeGifts::Boxes; ++box) {
        const bool isNext = box == process;
        // Only one box can equal giftProcess, so at most one glow starts in this loop.
        const bool isDue = isNext && FreeGifts::CanTake(box);
        ShowLights(box, isDue);
        ReceiveTexts.at(box - 1)->SetActive(isDue);
        TimeBgs.at(box - 1)->SetActive(isNext && !isDue);
        if (isDue) {
            ShowFloor(box, true);
            WaitReceiveC = Start(IWaitReceiveAction(Lights.at(box - 1)));
        }
    }
}

Task<> GiftsSceneMgr::IWaitReceiveAction(Ref<Image> light) {
    float elapsed = 0;
    while (light) {
        const float phase = std::fmod(elapsed, 2 * GlowSeconds);
        // Rises from 0 to 1 in 0.8 seconds and falls back in the next 0.8: the alpha is 0.5 at 0.4
        // seconds, 1 at 0.8 and 0.5 again at 1.2.
        light->SetAlpha(phase < GlowSeconds ? phase / GlowSeconds : 2 - phase / GlowSeconds);
        co_await NextFrame();
        elapsed += Time::Delta();
    }
}

void GiftsSceneMgr::OnFrame() {
    BaseDialog::OnFrame();
    const int process = GameData::MyPlayerInfo->giftProcess;
    if (process == FreeGifts::AllTaken) {
        const int left = GameData::GetNowTimeSpanSec(GameData::MyPlayerInfo->giftRefreshTime);
        RefreshTime->SetText(GameData::GetRemainingTime(left));
        if (left < 1) {
            // A new cycle clears every taken mark, which Refresh alone would leave. It is tried on
            // each frame until RenewIfDue has set giftProcess back to 1.
            Redraw();
        }
    } else if (process > 1 && process <= FreeGifts::Boxes) {
        const Ref<Node>& waiting = TimeBgs.at(process - 1);
        const int left = GameData::GetNowTimeSpanSec(FreeGifts::NextDue());
        waiting->Find<Text>("RemainingTime")->SetText(GameData::GetRemainingTime(left));
        // Refresh hides the waiting panel once the box is due, which ends these calls.
        if (left < 1 && waiting->Active()) {
            Refresh();
        }
    }
}

void GiftsSceneMgr::ReceiveGift(int index) {
    Audio::Play(SoundMgr::ButtonOn);
    // The range is tested first, as it guards the list lookup. An index outside it still opens the
    // dialog, but with nothing to claim.
    const bool isLit = index >= 1 && index <= FreeGifts::Boxes && Lights.at(index - 1)->GetNode()->Active();
    const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("GiftBoxPanel");
    // The box must be both next in turn and lit to be claimed; any other opens just to show its
    // contents.
    dialog->Get<GiftBoxDialog>()->Init(index, index == GameData::MyPlayerInfo->giftProcess && isLit);
}
