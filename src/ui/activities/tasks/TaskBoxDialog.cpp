#include "ui/activities/tasks/TaskBoxDialog.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/core/maths/Math.h"
#include "engine/core/time/Time.h"
#include "engine/render/Camera.h"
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

REGISTER(TaskBoxDialog);

namespace {

constexpr int TrainingChest = 22;
constexpr int DailyChestReward = 5;
constexpr int SecondWeeklyReward = 7;
constexpr int CaptainsChest = 2;
constexpr int MostBattleChests = 3;

/// Values of the player's `tranningProgress`.
constexpr int TrainingNotBegun = 0;
constexpr int TrainingChestReady = 3;

constexpr float CellSpacing = 160;
constexpr float CardFramePadding = 71;
constexpr float GoldFramePadding = 82;
constexpr float TipsIn = 0.15F;
constexpr float TipsOut = 0.08F;

/// The table writes "N" for a quality that this arena does not drop.
constexpr std::string_view NoDrop = "N";

bool IsTrainingChestReady() {
    return GameData::MyPlayerInfo->tranningProgress == TrainingChestReady;
}

void FitWidth(Node& frame, Text& text, float padding) {
    const Ref<Rect> rect = frame.Get<Rect>();
    rect->SetSize({text.PreferredWidth() + padding, rect->Height()});
}

void ShowRate(Text& rate, const std::string& value) {
    rate.GetNode()->Parent()->SetActive(value != NoDrop);
    rate.SetText(value);
}

} // namespace

void TaskBoxDialog::OnCreate() {
    Ins = this;
    AnimationEndCallBack = {};
}

void TaskBoxDialog::OnDestroy() {
    Ins = nullptr;
    if (MenuMgr::Ins && MenuMgr::Ins->PCam) {
        MenuMgr::Ins->PCam->GetNode()->SetActive(false);
    }
    if (!IsTask && MainSceneMgr::Ins && MainSceneMgr::Ins->GetNode()->ActiveInScene()) {
        MainSceneMgr::Ins->CheckGuide2();
    }
}

void TaskBoxDialog::Init(bool isTask, int rewardId, bool canOpen) {
    IsTask = isTask;
    CanOpen = canOpen;
    RewardId = rewardId;
    if (MenuMgr::Ins->PCam) {
        MenuMgr::Ins->PCam->GetNode()->SetActive(true);
    }
    const int chestId = ChestId();
    ShowContents(chestId);
    ShowButton();
    PromptText->SetActive(!IsTask);
}

int TaskBoxDialog::ChestId() const {
    return IsTask ? CfgMgr::GetRecordById<Config::quest_award>(RewardId)->award_chest_id() : TrainingChest;
}

void TaskBoxDialog::ShowContents(int chestId) {
    const auto chest = CfgMgr::GetRecordById<Config::chest>(chestId);
    const int lv = GameData::MyArenaLv();
    Light->SetColor(GameConfig::ChestLightColors.at(Entry(chest->quality(), lv) - 1));
    if (chest->type() == CaptainsChest) {
        CardIcon->SetSprite(CardSprs.at(0));
        for (size_t i = 0; i < CardIcons.size(); ++i) {
            CardIcons[i]->SetSprite(CardSprs.at(i));
        }
        for (size_t i = 0; i < CardIcons2.size(); ++i) {
            CardIcons2[i]->SetSprite(CardSprs.at(i + 1));
        }
    }
    const std::array least{ToInt(Entry(chest->rare_pices(), lv)), ToInt(Entry(chest->epic_pices(), lv)),
                           ToInt(Entry(chest->legend_pices(), lv))};
    const std::string cards = std::to_string(Entry(chest->pices_count(), lv));
    const std::string gold = std::to_string(ToInt(Entry(chest->gold(), lv)));
    const bool isGuaranteed = std::ranges::any_of(least, [](int count) { return count >= 1; });
    GoldBg->SetActive(!isGuaranteed);
    CardBg1->SetActive(!isGuaranteed);
    CardBg2->SetActive(isGuaranteed);
    if (isGuaranteed) {
        CardNum2->SetText(cards);
        GoldNum2->SetText(gold);
        ShowGuaranteed(least);
    } else {
        CardNum->SetText(cards);
        FitWidth(*Rt2, *CardNum, CardFramePadding);
        GoldNum->SetText(gold);
        FitWidth(*Rt1, *GoldNum, GoldFramePadding);
    }
    CardDropRate1->SetText(Entry(chest->rare_pices_dr(), lv));
    ShowRate(*CardDropRate2, Entry(chest->epic_pices_dr(), lv));
    ShowRate(*CardDropRate3, Entry(chest->legend_pices_dr(), lv));
}

// The cells that are shown stand on one line, centred, in the order rare, epic, legendary.
void TaskBoxDialog::ShowGuaranteed(const std::array<int, 3>& least) {
    const std::array cells{CardRt1, CardRt2, CardRt3};
    const std::array counts{LeastCard1Num, LeastCard2Num, LeastCard3Num};
    const auto shown = static_cast<float>(std::ranges::count_if(least, [](int count) { return count >= 1; }));
    float place = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        cells[i]->SetActive(least[i] >= 1);
        counts[i]->SetText(std::to_string(least[i]));
        if (least[i] >= 1) {
            cells[i]->Get<Rect>()->SetLocalX((place - shown / 2 + 0.5F) * CellSpacing);
            ++place;
        }
    }
}

void TaskBoxDialog::ShowButton() {
    if (IsTask) {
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
    const bool mustAnswer = progress == TrainingChestReady || progress == TrainingNotBegun;
    CloseBtn->SetActive(!mustAnswer);
    CanClose = !mustAnswer;
    BtnText->UpdateValue(progress == TrainingChestReady ? "[[open]]" : "[[fight]]");
}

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
    if (GameData::BattleChests.size() > MostBattleChests) {
        MenuMgr::Ins->ShowDialog("BoxFullPrompt");
        return;
    }
    GameData::IsReconnectBattle = false;
    Scenes::Load("loading");
}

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
        GameData::OpenBoxType = GameData::TOpenBoxType_Task;
        MainSceneMgr::Ins->RefreshTask();
    } else if (const Ref<Node> offer = MainSceneMgr::Ins->GetNode()->Find("TrainingPanel")) {
        offer->Destroy();
    }
    CloseAnim("");
    co_return;
}

void TaskBoxDialog::ShowTips(bool show) {
    IsShow = show;
    Audio::Play(show ? SoundMgr::ButtonOn : SoundMgr::ButtonOff);
    C.Stop();
    C = Start(IScaleTips(show ? 1.0F : 0.0F, show ? TipsIn : TipsOut));
}

Task<> TaskBoxDialog::IScaleTips(float target, float duration) {
    const float start = Tips->LocalScale().x;
    float elapsed = 0;
    while (elapsed < duration) {
        co_await NextFrame();
        elapsed += Time::Delta();
        Tips->SetLocalScale(Lerp(start, target, std::min(elapsed / duration, 1.0F)));
    }
    C = nullptr;
}
