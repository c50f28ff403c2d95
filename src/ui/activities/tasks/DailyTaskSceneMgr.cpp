/*
 * Runs the daily task dialog: the sorted task list, five daily boxes, two weekly ones and the
 * countdown to the next renewal. Init reads the player's data and draws everything, after which
 * claims, icon landings and renewals redraw only their part. Boxes are addressed in two ways: by a
 * slot from 0 in RewardItems and the claimed states, and by a `quest_award` row from 1, with row =
 * slot + 1. The daily score is drawn from CurUIScore, which trails the real score while icons fly;
 * the weekly score is drawn straight from GameData.
 */
#include "ui/activities/tasks/DailyTaskSceneMgr.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/ServerValues.h"
#include "engine/core/maths/Random.h"
#include "engine/scene/Register.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/RecycledList.h"
#include "net/MainClient.h"
#include "rules/Subscription.h"
#include "ui/activities/tasks/TaskBoxDialog.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/main_panel/MainSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/SubscribeBtnMgr.h"

REGISTER(DailyTaskSceneMgr);

namespace {

// The first four slots pay out directly; the last, slot 4, is the chest of row 5 and opens a
// dialog instead.
constexpr int DailyBoxes = 5;
constexpr int DailyChestRow = 5;
constexpr int FirstWeeklyRow = 6;
constexpr int SecondWeeklyRow = 7;
constexpr int GemBox = 2;
constexpr int SubscriptionRow = 2;
constexpr int PointsAnIcon = 5;
constexpr float ClaimedAlpha = 0.5F;
constexpr float Scatter = 0.5F;
constexpr float ScatterSeconds = 0.2F;
constexpr float Stagger = 0.1F;
constexpr float FlightSeconds = 0.5F;

Row<Config::quest_award> Box(int row) {
    return CfgMgr::GetRecordById<Config::quest_award>(row);
}

// A missing row counts as a need of 0.
int NeedScore(int row) {
    const auto box = Box(row);
    return box ? box->need_score() : 0;
}

bool IsDone(const Msg::DailyTask& task) {
    return task.process() >= task.condition();
}

void RefreshTaskButton() {
    if (MenuMgr::Ins && MainSceneMgr::Ins) {
        MainSceneMgr::Ins->RefreshTask();
    }
}

} // namespace

void DailyTaskSceneMgr::OnCreate() {
    Ins = this;
    MenuMgr::Ins->SubscribeChanged.Join(&subscriptions, [this] { RefreshSubscribe(); });
}

void DailyTaskSceneMgr::OnEnable() {
    GameData::OpenBoxType = GameData::TOpenBoxType_Menu;
    Init();
    // A chest view switches the dialog off and on, which ends the countdown: it starts again with each showing.
    if (!RmainingC) {
        RmainingC = Start(IRemainig());
    }
}

void DailyTaskSceneMgr::OnDestroy() {
    Ins = nullptr;
    for (const Ref<Node>& icon : StarIcons) {
        // The icons hang beside the main panel, outside this dialog, so they have to be removed by
        // hand. Their tweens are stopped first, because they still move the icons and would report
        // back here.
        Tween::KillOf(icon);
        icon->Destroy();
    }
    StarIcons.clear();
    if (MainSceneMgr::Ins && MainSceneMgr::Ins->GetNode()->ActiveInScene()) {
        MainSceneMgr::Ins->CheckGuide();
    }
}

// A slot beyond the end of the server's list counts as not claimed.
bool DailyTaskSceneMgr::IsClaimed(int slot) const {
    return slot < std::ssize(GameData::TaskRewardStates) && GameData::TaskRewardStates[slot];
}

// The order matters: Benefit is read by RefreshSubscribe, which comes last because it writes its
// raised amounts over those of ShowAmounts, and CurUIScore has to be set before CheckProgress
// draws it.
void DailyTaskSceneMgr::Init() {
    const auto subscription = CfgMgr::GetRecordById<Config::subscribe>(SubscriptionRow);
    Benefit = subscription ? subscription->benefit3() : 0;
    RefreshList();
    ShowAmounts();
    WeeklyRewardLabel1->UpdateParams({std::to_string(NeedScore(FirstWeeklyRow))});
    WeeklyRewardLabel2->UpdateParams({std::to_string(NeedScore(SecondWeeklyRow))});
    CurUIScore = GameData::CurTaskScore;
    CheckProgress();
    RefreshSubscribe();
}

// Writes the needed score of each box and, except on the chest, its amount for the player's arena
// level. A gem box prefers the server's amount and falls back to the config when the list is too
// short.
void DailyTaskSceneMgr::ShowAmounts() {
    const std::vector<int> amounts = ParseNumbersOrZero(GameData::TaskRewardAmount);
    const int lv = GameData::MyArenaLv();
    for (int slot = 0; slot < std::ssize(RewardItems); ++slot) {
        const Ref<Node>& item = RewardItems[slot];
        const auto box = Box(slot + 1);
        if (!box) {
            continue;
        }
        item->Find<Text>("ProgressText")->SetText(std::to_string(box->need_score()));
        if (slot == DailyBoxes - 1) {
            continue;
        }
        int amount = Entry(box->award_gold(), lv);
        if (box->award_type() == GemBox) {
            amount = slot < std::ssize(amounts) ? amounts[slot] : Entry(box->award_gem(), lv);
            item->Find<Image>("Image")->SetSprite(RewardIconGem);
        }
        item->Find<Text>("Num")->SetText(std::to_string(amount));
    }
}

void DailyTaskSceneMgr::RefreshList() {
    TaskList.clear();
    for (const auto& [id, task] : GameData::MyTaskList) {
        TaskList.push_back(task);
    }
    // Claimable tasks come first, then those in progress, then the claimed ones, each group by id.
    // With task 3 claimed, 5 done and 2 in progress, the order is 5, 2, 3.
    std::ranges::sort(TaskList, [](const Shared<Msg::DailyTask>& a, const Shared<Msg::DailyTask>& b) {
        return std::tuple(a->isreceived(), !IsDone(*a), a->id()) < std::tuple(b->isreceived(), !IsDone(*b), b->id());
    });
    // Shown only after sorting, because the cells look up their task by index in TaskList.
    ListView->Show(static_cast<int>(TaskList.size()));
}

// Redraws the bar, the dimming of claimed boxes and the lights from the current scores. It changes
// no score, so it can be called after any change.
void DailyTaskSceneMgr::CheckProgress() {
    // The bar is full at the need of the chest row, and a higher score does not stretch it.
    Progress->SetFill(
        std::min(1.0F, SafeDivide(static_cast<float>(CurUIScore), static_cast<float>(NeedScore(DailyChestRow)))));
    for (int slot = 0; slot < std::ssize(RewardItems); ++slot) {
        const Ref<Node>& item = RewardItems[slot];
        const bool claimed = IsClaimed(slot);
        const float alpha = claimed ? ClaimedAlpha : 1.0F;
        item->Find<Image>("Image")->SetColor({1, 1, 1, alpha});
        if (slot != DailyBoxes - 1) {
            const Ref<Text> num = item->Find<Text>("Num");
            Color color = num->GetColor();
            color.a = alpha;
            num->SetColor(color);
        }
        item->Find("CompletedIcon")->SetActive(claimed);
        item->Find("Light")->SetActive(!claimed && CurUIScore >= NeedScore(slot + 1));
    }
    const int weekly = GameData::CurWeeklyTaskScore;
    WeeklyScoreLabel->UpdateParams({std::to_string(weekly)});
    // IsClaimed takes a slot and NeedScore a row, hence the - 1: weekly row 6 is slot 5.
    Light1->SetActive(!IsClaimed(FirstWeeklyRow - 1) && weekly >= NeedScore(FirstWeeklyRow));
    Light2->SetActive(!IsClaimed(SecondWeeklyRow - 1) && weekly >= NeedScore(SecondWeeklyRow));
    Light1->Parent()->Find("CompletedIcon")->SetActive(IsClaimed(FirstWeeklyRow - 1));
    Light2->Parent()->Find("CompletedIcon")->SetActive(IsClaimed(SecondWeeklyRow - 1));
}

void DailyTaskSceneMgr::RefreshSubscribe() {
    if (!GameConfig::ShowSubscribe || Benefit == 0) {
        if (SBM) {
            SBM->Destroy();
        }
        return;
    }
    const bool subscribed = GameData::SubscribeEndTime > DateTime::Now();
    const std::vector<int> amounts = ParseNumbersOrZero(GameData::TaskRewardAmount);
    // The chest is left out, as it shows no amount to raise.
    for (int slot = 0; slot < DailyBoxes - 1 && slot < std::ssize(RewardItems); ++slot) {
        const Ref<Node>& item = RewardItems[slot];
        const Ref<Node> tag = item->Find("SubscribeBg");
        tag->SetActive(subscribed);
        tag->Find<Text>("Text")->SetText(fmt::format("+{}%", Benefit));
        // A box that the server did not price keeps what Init showed.
        if (slot < std::ssize(amounts)) {
            const int amount = amounts[slot];
            // Worked out from the server's amount and not from the label, so repeated calls do not
            // add the bonus twice.
            item->Find<Text>("Num")->SetText(
                std::to_string(subscribed ? Rules::Subscription::Raised(amount, Benefit) : amount));
        }
    }
    if (SBM) {
        SBM->Get<SubscribeBtnMgr>()->Check();
    }
}

void DailyTaskSceneMgr::AnimationGetScore(int score, Vec3 fromPos) {
    RefreshTaskButton();
    const Vec3 target = ScoreIcon->Position();
    // One icon stands for 5 points, so a score of 20 sends four. Each starts 0.1 seconds after the
    // one before and lands 0.8 seconds after its start (0.2 scatter, 0.1 pause, 0.5 flight), here
    // at 0.8, 0.9, 1.0 and 1.1 seconds.
    for (int k = 0; k < score / PointsAnIcon; ++k) {
        const Ref<Node> icon = ScoreIcon->Instantiate(MenuMgr::Ins->MainPanel->Parent());
        icon->SetActive(true);
        icon->SetPosition(fromPos);
        StarIcons.push_back(icon);
        const Vec3 scattered = fromPos + Vec3(Random::Range(-Scatter, Scatter), Random::Range(-Scatter, Scatter), 0);
        Tween::Sequence(icon)
            .Wait(static_cast<float>(k) * Stagger)
            .Then(Tween::Move(icon, scattered, ScatterSeconds))
            .Wait(Stagger)
            .Then(Tween::Move(icon, target, FlightSeconds))
            .OnComplete(this, [this, icon] { ScoreArrived(icon); });
    }
}

// Each landing adds its 5 points to the shown score, so the bar climbs in steps and a box lights
// up when the icon that reaches its need arrives. The icon leaves StarIcons here, so OnDestroy
// handles only those still in flight.
void DailyTaskSceneMgr::ScoreArrived(const Ref<Node>& icon) {
    CurUIScore += PointsAnIcon;
    CheckProgress();
    std::erase(StarIcons, icon);
    icon->Destroy();
}

void DailyTaskSceneMgr::ReceiveReward(int index) {
    Audio::Play(SoundMgr::ButtonOn);
    if (index == DailyBoxes - 1) {
        ShowBoxDialog(DailyChestRow);
        return;
    }
    Start(IReceiveReward(index), "IReceiveReward");
}

Task<> DailyTaskSceneMgr::IReceiveReward(int index) {
    const LoadingGuard loading;
    // The server counts boxes from 1, like the config rows.
    const auto result = co_await MainClient::Ins->ReceiveTaskReward(index + 1);
    if (result == Msg::ReceiveDailyTaskRewardA::Success) {
        const Ref<Node> image = RewardItems.at(index)->Find("Image");
        MenuMgr::Ins->AnimationGetDiamond(image, 0, false);
        MenuMgr::Ins->AnimationGetGold(image, false);
    }
    RefreshTaskButton();
    // Runs after a failure too, so the boxes match whatever the claimed states now say.
    CheckProgress();
}

void DailyTaskSceneMgr::ShowBoxDialog(int id) {
    Audio::Play(SoundMgr::ButtonOn);
    const bool isDaily = id == DailyChestRow;
    // The daily chest goes by the shown score, so it opens only once enough icons have landed. The
    // dialog appears even when the chest can't be opened yet, as a preview.
    const int score = isDaily ? CurUIScore : GameData::CurWeeklyTaskScore;
    const bool canOpen = !IsClaimed(id - 1) && score >= NeedScore(id);
    if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("TaskBoxPanel")) {
        dialog->Get<TaskBoxDialog>()->Init(true, id, canOpen);
    }
}

// Updates the countdown once a frame for as long as the dialog is active. When the time is up it
// fetches new tasks, sets the shown score to the new one without icons, and redraws.
Task<> DailyTaskSceneMgr::IRemainig() {
    while (GetNode()->ActiveInScene()) {
        RefreshTime->SetText(GameData::GetRemainingTime(GameData::GetNowTimeSpanSec(GameData::TaskRefreshTime)));
        if (GameData::TaskRefreshTime <= DateTime::Now() && MenuMgr::Ins) {
            {
                // The inner scope drops the guard as soon as the reply is in, before the redraw
                // and the pause.
                const LoadingGuard loading;
                co_await MainClient::Ins->RefreshTask();
            }
            CurUIScore = GameData::CurTaskScore;
            RefreshList();
            CheckProgress();
            RefreshTaskButton();
            // An open chest dialog was set up with the score and claims from before the renewal,
            // so it is closed.
            if (TaskBoxDialog::Ins) {
                TaskBoxDialog::Ins->GetNode()->Destroy();
            }
            // A renewal that brings a time still past is tried again after a pause, as the main panel does.
            if (GameData::TaskRefreshTime <= DateTime::Now()) {
                co_await Seconds(1);
            }
        }
        // Hands control back each frame; without it the loop would block the game.
        co_await NextFrame();
    }
}
