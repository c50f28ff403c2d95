/*
 * Previews a chest and opens it, either as a task reward or as the training chest, with IsTask
 * choosing between them. Init stores the mode and draws the contents and the button; BtnOnclick
 * then opens the chest, starts the training battle or just closes. Both opening coroutines claim
 * from the server first, load the art next, and end in IHandOver, which shows the box panel and
 * closes this dialog.
 */
#include "ui/activities/tasks/TaskBoxDialog.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/core/maths/Math.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/art/CardResourceMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/main_panel/MainSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/MenuGuide.h"

REGISTER(TaskBoxDialog);

namespace {

constexpr int TrainingChest = 22;
constexpr int DailyChestReward = 5;
constexpr int SecondWeeklyReward = 7;
constexpr int MostBattleChests = 3;

/// Values of the player's `tranningProgress`.
constexpr int TrainingNotBegun = 0;
constexpr int TrainingChestReady = 3;

bool IsTrainingChestReady() {
    return GameData::MyPlayerInfo->tranningProgress == TrainingChestReady;
}

} // namespace

void TaskBoxDialog::OnCreate() {
    Ins = this;
    // The guide moves on to the button only when the opening animation has ended.
    AnimationEndCallBack = {this, [this] {
                                if (MenuGuide::IsAt(MenuGuide::TouchTrainingBtn)) {
                                    // The dialog's own frame is also named "Bg".
                                    MenuGuide::NextStep(GetNode()->Find("Bg/Bg/Btn"), 1);
                                }
                            }};
}

void TaskBoxDialog::OnDestroy() {
    ChestPreviewDialog::OnDestroy();
    Ins = nullptr;
    // Only the training chest resumes the menu's guide, and only while the main panel is on
    // screen.
    if (!IsTask && MainSceneMgr::Ins && MainSceneMgr::Ins->GetNode()->ActiveInScene()) {
        MainSceneMgr::Ins->CheckGuide2();
    }
}

void TaskBoxDialog::Init(bool isTask, int rewardId, bool canOpen) {
    // The three fields are set before anything is drawn, because ChestId and ShowButton read them.
    IsTask = isTask;
    CanOpen = canOpen;
    RewardId = rewardId;
    const int chestId = ChestId();
    ShowContents(chestId);
    ShowButton();
    PromptText->SetActive(!IsTask);
}

int TaskBoxDialog::ChestId() const {
    // A task's row has to exist, as the result is used without a check; the same goes for the
    // chest row when opening.
    return IsTask ? CfgMgr::GetRecordById<Config::quest_award>(RewardId)->award_chest_id() : TrainingChest;
}

void TaskBoxDialog::ShowButton() {
    if (IsTask) {
        // Row 6 matches neither case and keeps the icon it has.
        if (RewardId == DailyChestReward) {
            BoxIcon->SetSprite(BoxSpr3);
        } else if (RewardId == SecondWeeklyReward) {
            BoxIcon->SetSprite(BoxSpr2);
        }
        if (CanOpen) {
            BtnText->UpdateValue("[[open]]");
        }
        return;
    }
    BoxIcon->SetSprite(BoxSpr2);
    const int progress = GameData::MyPlayerInfo->tranningProgress;
    // At progress 0 and 3 the player has to use the main button, so closing is turned off. At 1
    // and 2 the dialog can be closed, and the button still offers the fight.
    const bool mustAnswer = progress == TrainingChestReady || progress == TrainingNotBegun;
    CloseBtn->SetActive(!mustAnswer);
    CanClose = !mustAnswer;
    BalloonRoom->SetActive(progress == TrainingNotBegun);
    BtnText->UpdateValue(progress == TrainingChestReady ? "[[open]]" : "[[fight]]");
}

// Follows the same states as ShowButton, so the two have to be changed together. A task chest that
// can't be opened yet, or training progress past 3, makes the button close the dialog.
void TaskBoxDialog::BtnOnclick() {
    if (!IsTask && IsTrainingChestReady()) {
        Audio::Play(SoundMgr::ButtonOn);
        Start(IOpen());
    } else if (!IsTask && GameData::MyPlayerInfo->tranningProgress < TrainingChestReady) {
        StartTraining();
    } else if (IsTask && CanOpen) {
        Audio::Play(SoundMgr::ButtonOn);
        Start(RewardId == DailyChestReward ? IOpen() : IOpenTaskChest());
    } else {
        CloseAnim(SoundMgr::ButtonOff);
    }
}

void TaskBoxDialog::StartTraining() {
    if (GameData::IsMaintaining) {
        Audio::Play(SoundMgr::ErrorSound);
        MenuMgr::Ins->ShowPromptDialog("[[will_maintain]]", 1);
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    GameData::IsGuildBattle = false;
    GameData::IsTraning = true;
    GameData::IsTraning2 = false;
    // Three waiting chests still allow the battle; a fourth brings up the prompt instead.
    if (GameData::BattleChests.size() > MostBattleChests) {
        MenuMgr::Ins->ShowDialog("BoxFullPrompt");
        return;
    }
    if (MenuGuide::IsAt(MenuGuide::TrainingE)) {
        MenuGuide::NextStep(nullptr, 1);
        GameData::IsGuide = false;
    }
    GameData::IsReconnectBattle = false;
    Scenes::Load("loading");
}

// Claims the daily or the training chest. The guard lasts until the hand-over is done, and a
// refused claim leaves the dialog open for another try.
Task<> TaskBoxDialog::IOpen() {
    const LoadingGuard loading;
    CardResourceMgr& cards = *CardResourceMgr::Ins;
    cards.ClearCards();
    const int quality = Entry(CfgMgr::GetRecordById<Config::chest>(ChestId())->quality(), GameData::MyArenaLv());
    if (co_await MainClient::Ins->PickTaskChest(!IsTask) != Msg::PickTaskChestA::Success) {
        co_return;
    }
    co_await cards.LoadBoxObjs(IsTask ? CardResourceMgr::CaptainChest : 0, quality);
    co_await cards.LoadCardObjs();
    co_await IHandOver();
}

// Differs from IOpen in its request, which names the weekly row, and in loading the box with 0.
Task<> TaskBoxDialog::IOpenTaskChest() {
    const LoadingGuard loading;
    CardResourceMgr& cards = *CardResourceMgr::Ins;
    cards.ClearCards();
    const int quality = Entry(CfgMgr::GetRecordById<Config::chest>(ChestId())->quality(), GameData::MyArenaLv());
    if (co_await MainClient::Ins->PickTaskWeeklyChest(RewardId) != Msg::PickTaskWeeklyChestA::Success) {
        co_return;
    }
    co_await cards.LoadBoxObjs(0, quality);
    co_await cards.LoadCardObjs();
    co_await IHandOver();
}

Task<> TaskBoxDialog::IHandOver() {
    if (IsTask) {
        // Set before the box panel is shown. DailyTaskSceneMgr sets it back to the menu's value
        // when it is enabled again.
        GameData::OpenBoxType = GameData::TOpenBoxType_Task;
    }
    MenuMgr::Ins->ShowOpenBoxPanel();
    if (IsTask) {
        MainSceneMgr::Ins->RefreshTask();
    } else if (const Ref<Node> offer = MainSceneMgr::Ins->GetNode()->Find("Right/TrainingPanel")) {
        // The training chest has been taken, so its offer leaves the main panel.
        offer->Destroy();
    }
    CloseAnim("");
    // With no co_await in the body, this line is what makes the function a coroutine.
    co_return;
}
