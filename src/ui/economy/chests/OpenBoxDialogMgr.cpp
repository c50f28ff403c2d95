/*
 * Draws one chest slot and runs what the player chooses to do with it. Init must come first: it
 * stores the slot's index, state and ready time, from which the buttons, timer and gem price are
 * set. OnFrame then keeps these current until the time is up. The button handlers ignore presses
 * during the dialog's animation, and the tasks they start read the slot again after the server
 * answers, because its record may have been replaced.
 */
#include "ui/economy/chests/OpenBoxDialogMgr.h"

#include "app/App.h"
#include "data/GameData.h"
#include "data/PassProgress.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "net/AskUntilAnswered.h"
#include "net/MainClient.h"
#include "protocol/MessageValues.h"
#include "rules/Chests.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/TextTipsMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/economy/chests/BattleChestView.h"
#include "ui/menu/main_panel/MainSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/MenuGuide.h"
#include "ui/widgets/RewardedAdvert.h"

REGISTER(OpenBoxDialogMgr);

namespace {

/// The main panel's look of a slot whose chest unlocks.
constexpr int ShownUnlocking = 2;
// These two values go to MenuMgr::OpenBox and must stay equal to the pair in BoxFullDialogMgr.cpp.
constexpr int OpenedWithGems = 1;
constexpr int OpenedWhenOver = 2;
/// From an hour on, the player is offered a reminder.
constexpr int LongestUnreminded = 3599;

void HidePreview() {
    if (MenuMgr::Ins && MenuMgr::Ins->PCam) {
        MenuMgr::Ins->PCam->GetNode()->SetActive(false);
    }
}

void RedrawSlots() {
    if (MainSceneMgr::Ins) {
        MainSceneMgr::Ins->InitBoxList();
    }
}

} // namespace

void OpenBoxDialogMgr::OnCreate() {
    Ins = this;
    // The guide moves on once the dialog's animation has ended, since the buttons ignore presses
    // until then. It points at Btn2 for the first chest and at Btn1 for the second.
    AnimationEndCallBack = {this, [this] {
                                if (MenuGuide::IsAt(MenuGuide::TouchChest)) {
                                    MenuGuide::NextStep(Btn2, 1);
                                } else if (MenuGuide::IsAt(MenuGuide::TouchChest2)) {
                                    MenuGuide::NextStep(Btn1, 1);
                                }
                            }};
}

void OpenBoxDialogMgr::OnDestroy() {
    HidePreview();
}

// Looked up anew on each call, as a kept pointer could be a record that the server's answer has
// since replaced. Gives null for an empty slot.
Shared<MyChest> OpenBoxDialogMgr::SlotChest() const {
    return GameData::BattleChests.ValueOr(Index);
}

void OpenBoxDialogMgr::Init(int index) {
    OpeningBox = nullptr;
    // Looks for a chest in another slot whose time is still running; one whose time is up does not
    // stand in the way of this one.
    for (const auto& [slot, chest] : GameData::BattleChests) {
        if (chest->Idx != index && chest->State == MyChest::Unlocking && chest->OpenTime > DateTime::Now()) {
            OpeningBox = chest;
            break;
        }
    }
    Index = index;
    const Shared<MyChest> chest = SlotChest();
    if (!chest) {
        Log::Warning("Chest slot {} is empty", index);
        CloseWithoutSound();
        return;
    }
    State = chest->State;
    Btn1->SetActive(State == MyChest::Locked);
    Btn1Text->UpdateValue("[[unlock]]");
    Btn2->SetActive(State == MyChest::Unlocking);
    ShowAdvertButton(State == MyChest::Unlocking && chest->AdOpenTimes >= 1);
    // An unlocking chest with no adverts left is watched by OnFrame, in case a later record grants
    // some.
    NeedCheckAdBtn = State == MyChest::Unlocking && chest->AdOpenTimes < 1;

    // Queued chests come through here as well, so with time remaining Btn2 is shown for them too,
    // although it was hidden above.
    if (State != MyChest::Locked) {
        OpenTime = chest->OpenTime;
        const int seconds = GameData::GetNowTimeSpanSec(OpenTime);
        NeedRefresh = seconds > 0;
        ShowTimer(seconds);
        TimeLabel->UpdateValue("[[remaining_time]]");
        if (NeedRefresh) {
            Btn2->SetActive(true);
        } else {
            ShowReady();
        }
    } else {
        NeedRefresh = false;
        ShowTimer(chest->OpenNeed);
        TimeLabel->UpdateValue("[[required_time]]");
    }
    Chest->Show(*chest);
    // This has to follow the drawing of the chest's own state, because it overrides the buttons
    // and the time. The guide's case below overrides the buttons once more.
    if (OpeningBox) {
        CheckOpeningBox();
    }
    CheckLineUpState();
    if (MenuGuide::IsAt(MenuGuide::TouchChest)) {
        // The first chest is opened at once, for gems. With the unlock and advert buttons gone, the button column
        // stands the finish button in the unlock button's place.
        Btn1->SetActive(false);
        Btn2->SetActive(true);
        Btn3->SetActive(false);
    }
}

// Time and price come from the same seconds, and Btn2Onclick reads the price back from this label,
// so the player is charged against the figure on screen.
void OpenBoxDialogMgr::ShowTimer(int seconds) {
    TimeValue->SetText(GameData::GetRemainingTime(seconds));
    NeedDiamond->SetText(std::to_string(Rules::GemsToFinish(seconds)));
}

// Btn1 changes from unlocking to opening here. Btn1Onclick tells the two apart by State, which is
// no longer Locked.
void OpenBoxDialogMgr::ShowReady() {
    Btn1->SetActive(true);
    Btn1Text->UpdateValue("[[open]]");
    Btn2->SetActive(false);
    ShowAdvertButton(false);
    TimeBox->SetActive(false);
}

void OpenBoxDialogMgr::ShowAdvertButton(bool shown) {
    Btn3->SetActive(shown && GameConfig::IsSupportAd);
}

// While the other chest runs, a notice replaces this one's time and Btn1 gives way to Btn2, so
// finishing for gems stays possible. Once the other's time has passed, the time and Btn1 return.
// OnFrame repeats this, so the change needs no reopening.
void OpenBoxDialogMgr::CheckOpeningBox() {
    ShowAdvertButton(false);
    const bool isOtherDone = OpeningBox->OpenTime < DateTime::Now();
    PromptLabel->SetActive(!isOtherDone);
    TimeValue->GetNode()->Parent()->SetActive(isOtherDone);
    TimeLabel->GetNode()->SetActive(isOtherDone);
    Btn1->SetActive(isOtherDone);
    Btn2->SetActive(!isOtherDone);
}

void OpenBoxDialogMgr::OnFrame() {
    // The back key does not close this dialog, so the base's step is left out.
    const Shared<MyChest> chest = SlotChest();
    if (NeedRefresh && chest) {
        const int seconds = GameData::GetNowTimeSpanSec(OpenTime);
        // The pass that finds no seconds left is the last one: it shows the open button and writes
        // the final timer values.
        NeedRefresh = seconds > 0;
        if (seconds == 0) {
            // Btn3 is switched just when it disagrees with the record's allowance, not on each
            // frame.
            ShowReady();
        } else if (NeedCheckAdBtn) {
            if (chest->AdOpenTimes < 1 && Btn3->Active()) {
                Btn2->SetActive(true);
                ShowAdvertButton(false);
            } else if (chest->AdOpenTimes >= 1 && !Btn3->Active()) {
                Btn2->SetActive(true);
                ShowAdvertButton(true);
            }
        }
        ShowTimer(seconds);
    }
    if (OpeningBox) {
        CheckOpeningBox();
    }
}

void OpenBoxDialogMgr::Btn1Onclick() {
    if (Animationing) {
        return;
    }
    // A locked chest can start if no other is still unlocking; otherwise the press does nothing. A
    // chest in any other state is opened.
    if (State == MyChest::Locked && (!OpeningBox || OpeningBox->OpenTime < DateTime::Now())) {
        Audio::Play(SoundMgr::UnLockBox);
        Start(IUnlockBox());
    } else if (State != MyChest::Locked) {
        Audio::Play(SoundMgr::ButtonOn);
        MenuMgr::Ins->OpenBox(Index, OpenedWhenOver);
    }
}

Task<> OpenBoxDialogMgr::IUnlockBox() {
    const LoadingGuard loading;
    // Read before the wait, since the record may be replaced by the answer and the reminder check
    // below still needs the time.
    const int openNeed = SlotChest() ? SlotChest()->OpenNeed : 0;
    const auto result = co_await MainClient::Ins->OpenChest(Index);
    if (result != Msg::OpenChestA::Success) {
        co_return;
    }
    // The answer's slots have usually replaced the record already, with the chest's allowance of adverts.
    const Shared<MyChest> chest = SlotChest();
    // A record that is still locked is updated by hand. With a need of 3600 seconds, it becomes
    // ready an hour from now.
    if (chest && chest->State == MyChest::Locked) {
        chest->State = MyChest::Unlocking;
        chest->OpenTime = DateTime::Now() + Duration::FromSeconds(openNeed);
    }
    MenuMgr::Ins->ChangeBoxState(Index, ShownUnlocking);
    CloseWithoutSound();
    if (openNeed > LongestUnreminded) {
        App::PromptNotify();
    }
    if (MenuGuide::IsAt(MenuGuide::OpenChest2)) {
        MenuGuide::SendOverToServer();
    }
    if (MainSceneMgr::Ins) {
        MainSceneMgr::Ins->InitBoxList();
        MainSceneMgr::Ins->CheckMaintain();
    }
}

void OpenBoxDialogMgr::Btn2Onclick() {
    if (Animationing) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    // The guide's first chest is on the house.
    if (!MenuGuide::IsAt(MenuGuide::OpenChest) &&
        !MenuMgr::Ins->CheckDiamondEnough(std::stoi(NeedDiamond->GetText()))) {
        return;
    }
    MenuMgr::Ins->OpenBox(Index, OpenedWithGems);
}

void OpenBoxDialogMgr::Btn3Onclick() {
    if (Animationing) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    // The time is reduced from the callback given to the advert, not straight after this call.
    Start(RewardedAdvert::IShow(Msg::GetChestAdChannelR::BattleChest, {this, [this] { Start(IReduceTimeByAd()); }}));
}

Task<> OpenBoxDialogMgr::IReduceTimeByAd() {
    const LoadingGuard loading;
    // The request holds its own copy of the slot, so it does not depend on the dialog's field
    // while the answer is awaited.
    const int index = Index;
    co_await IAskUntilAnswered<Msg::ReduceChestTimeByAdA>(
        [index] { return MainClient::Ins->ReduceChestTimeByAd(index); });
    const Shared<MyChest> chest = SlotChest();
    if (!chest) {
        co_return;
    }
    OpenTime = chest->OpenTime;
    // Turned on even if the advert used up the remaining time: the next OnFrame then finds zero
    // seconds and shows the open button, which ShowTimer alone does not do.
    NeedRefresh = true;
    ShowTimer(GameData::GetNowTimeSpanSec(OpenTime));
    if (chest->AdOpenTimes < 1) {
        Btn2->SetActive(true);
        ShowAdvertButton(false);
        NeedCheckAdBtn = false;
    }
    MenuMgr::Ins->ChangeBoxState(Index, ShownUnlocking);
}

// LineUpBtn stands for the whole optional group, so a layout that has it must have the others too.
// Without VIP the button stays in every state and leads to the pass. With VIP it shows for a
// locked chest, and a queued one shows the tip instead.
void OpenBoxDialogMgr::CheckLineUpState() {
    if (!LineUpBtn) {
        return;
    }
    const bool isVip = PassProgress::HoldsVip();
    LineUpBtnSpr1->SetActive(!isVip);
    LineUpBtnSpr2->SetActive(isVip);
    LineUpBtnText->UpdateValue(isVip ? "[[to_line_up]]" : "[[bp_get_vip]]");
    LineUpDes->UpdateValue(isVip ? "[[line_up_des2]]" : "[[line_up_des1]]");
    LineUpBtn->SetActive(!isVip || State == MyChest::Locked);
    LineUpTips->SetActive(isVip && State == MyChest::Queued);
}

void OpenBoxDialogMgr::LineUpBtnOnclick() {
    if (Animationing) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    if (PassProgress::HoldsVip()) {
        Start(ILineUp());
    } else {
        MenuMgr::Ins->ShowDialog("BattlePassVipPanel");
    }
}

Task<> OpenBoxDialogMgr::ILineUp() {
    const LoadingGuard loading;
    const auto result = co_await MainClient::Ins->ChestLineUp(Index);
    if (result != Msg::ChestLineUpA::Success) {
        // A refusal is shown by its result name, but the dialog still closes and the slots are
        // redrawn from the current data.
        MenuMgr::Ins->ShowTips(ResultName(result));
    }
    HidePreview();
    CloseWithoutSound();
    RedrawSlots();
}

void OpenBoxDialogMgr::Close() {
    Audio::Play(SoundMgr::ButtonOff);
    // Hides the preview as closing begins; CloseWithoutSound leaves that to OnDestroy.
    HidePreview();
    CloseAnim("");
}

void OpenBoxDialogMgr::CloseWithoutSound() {
    CloseAnim("");
}
