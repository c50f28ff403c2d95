/*
 * Fills the rows of the task dialog from the task store, counts down to the next renewal and
 * replaces rows as their tasks change. Enabling the dialog starts a loop that redraws the
 * countdown and, once the time has passed, asks the server for new tasks and hands each to a row.
 * A swap that a single row has asked for goes through the same replacement. The chest stands apart
 * from the rows: it can be previewed, or claimed, loaded and opened.
 */
#include "ui/activities/tasks/TaskSceneMgr.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/core/maths/Math.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "ui/activities/tasks/TaskBoxDialog.h"
#include "ui/activities/tasks/TaskItemUI.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/art/CardResourceMgr.h"
#include "ui/menu/main_panel/MainSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(TaskSceneMgr);

namespace {

// The anchored y of a row at rest; slides end here for the new row and begin here for the old one.
constexpr float RestHeight = 10;
constexpr float RowGap = 20;
constexpr float SlideSeconds = 0.3F;
constexpr int DailyChest = 2;
constexpr int DailyChestReward = 5;

void RefreshTaskButton() {
    if (MainSceneMgr::Ins) {
        MainSceneMgr::Ins->RefreshTask();
    }
}

} // namespace

void TaskSceneMgr::OnCreate() {
    Ins = this;
    int i = 0;
    for (const auto& [id, task] : GameData::MyTaskList) {
        if (i >= std::ssize(Items)) {
            break;
        }
        Items[i]->Get<TaskItemUI>()->Init(id, this, i);
        ++i;
    }
    // Tasks beyond the last row are not shown, and rows beyond the last task are hidden without an
    // Init.
    for (; i < std::ssize(Items); ++i) {
        Items[i]->SetActive(false);
    }
    if (GameData::IsRTLLanguage) {
        SwapForRightToLeft();
    }
}

void TaskSceneMgr::SwapForRightToLeft() {
    const Ref<Rect> time = RefreshTime->GetNode()->Get<Rect>();
    const Ref<Rect> caption = RefreshLable->Get<Rect>();
    const Vec2 timeAt = time->LocalPosition();
    time->SetLocalPosition(caption->LocalPosition());
    caption->SetLocalPosition(timeAt);
    RefreshTime->Align = Spot{{1, 0.5F}};
    if (const Ref<Text> text = RefreshLable->Get<Text>()) {
        text->Align = Spot{{0, 0.5F}};
    }
}

void TaskSceneMgr::OnEnable() {
    GameData::OpenBoxType = GameData::TOpenBoxType_Menu;
    // The handle outlives a disabling, so enabling the dialog again does not start a second loop
    // beside the first.
    if (!RmainingC) {
        RmainingC = Start(IRemainig());
    }
}

void TaskSceneMgr::OnDestroy() {
    Ins = nullptr;
    if (MainSceneMgr::Ins && MainSceneMgr::Ins->GetNode()->ActiveInScene()) {
        MainSceneMgr::Ins->CheckGuide();
    }
}

Task<> TaskSceneMgr::IRemainig() {
    while (true) {
        RefreshTime->SetText(GameData::GetRemainingTime(GameData::GetNowTimeSpanSec(GameData::TaskRefreshTime)));
        if (GameData::TaskRefreshTime <= DateTime::Now()) {
            if (MenuMgr::Ins) {
                const LoadingGuard loading;
                co_await MainClient::Ins->RefreshTask();
                int i = 0;
                for (const auto& [id, task] : GameData::MyTaskList) {
                    if (i < std::ssize(Items)) {
                        Refresh(id, i);
                    }
                    ++i;
                }
            }
            // A box dialog still open was set up before the renewal, so it is closed.
            if (TaskBoxDialog::Ins) {
                TaskBoxDialog::Ins->GetNode()->Destroy();
            }
            // A renewal that brings a time still past is tried again after a pause.
            if (GameData::TaskRefreshTime <= DateTime::Now()) {
                co_await Seconds(1);
            }
        }
        // Without this wait the endless loop would never hand control back.
        co_await NextFrame();
    }
}

void TaskSceneMgr::Refresh(int taskId, int index) {
    const Ref<Node> old = Items.at(index);
    const Ref<Rect> oldRect = old->Get<Rect>();
    const Ref<Node> row = old->Instantiate(old->Parent());
    // The copied row may be one that was hidden for want of a task.
    row->SetActive(true);
    row->Get<Rect>()->SetAnchoredPosition({oldRect->AnchoredPosition().x, RestHeight - oldRect->Height() - RowGap});
    row->Get<TaskItemUI>()->Init(taskId, this, index);
    // The list points to the new row at once; from here only the slide holds the old one, and
    // destroys it at its end.
    Items[index] = row;
    Start(ScrollAnim(old, row));
    // Hidden rows without an Init still have TaskId 0, and their redraw stops at the store lookup
    // as long as no task has that id.
    for (const Ref<Node>& item : Items) {
        item->Get<TaskItemUI>()->Refresh();
    }
    RefreshTaskButton();
}

// The old row leaves upward while the new one rises into its place.
Task<> TaskSceneMgr::ScrollAnim(Ref<Node> outItem, Ref<Node> inItem) {
    const Ref<Rect> out = outItem->Get<Rect>();
    const Ref<Rect> in = inItem->Get<Rect>();
    // A row 100 high starts at 10 - 100 - 20 = -110, which makes the distance 120: the old row
    // goes from 10 to 130 while the new one goes from -110 to 10.
    const float distance = RestHeight - in->AnchoredPosition().y;
    float elapsed = 0;
    while (elapsed < SlideSeconds && inItem) {
        const float share = elapsed / SlideSeconds;
        if (outItem) {
            out->SetAnchoredY(Lerp(RestHeight, RestHeight + distance, share));
        }
        in->SetAnchoredY(Lerp(RestHeight - distance, RestHeight, share));
        co_await NextFrame();
        elapsed += Time::Delta();
    }
    if (outItem) {
        outItem->Destroy();
    }
    // The loop ends before the share is drawn at 1, so the exact resting place is set here.
    if (inItem) {
        in->SetAnchoredY(RestHeight);
    }
}

void TaskSceneMgr::ShowBoxDialog() {
    Audio::Play(SoundMgr::ButtonOn);
    if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("TaskBoxPanel")) {
        dialog->Get<TaskBoxDialog>()->Init(true, DailyChestReward, false);
    }
}

void TaskSceneMgr::OpenBox() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IOpenBox(), "IOpenBox");
}

// The claim comes before the loading, and any answer but Success ends here with the cards cleared
// and no panel opened. The guard spans both the request and the loads, so the panel opens only
// when the box and cards are ready.
Task<> TaskSceneMgr::IOpenBox() {
    CardResourceMgr& cards = *CardResourceMgr::Ins;
    cards.ClearCards();
    const int quality = Entry(CfgMgr::GetRecordById<Config::chest>(DailyChest)->quality(), GameData::MyArenaLv());
    const LoadingGuard loading;
    if (co_await MainClient::Ins->PickTaskChest(false) != Msg::PickTaskChestA::Success) {
        co_return;
    }
    co_await cards.LoadBoxObjs(CardResourceMgr::CaptainChest, quality);
    co_await cards.LoadCardObjs();
    GameData::OpenBoxType = GameData::TOpenBoxType_Task;
    RefreshTaskButton();
    MenuMgr::Ins->ShowOpenBoxPanel();
}
