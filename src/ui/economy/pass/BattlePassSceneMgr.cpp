#include "ui/economy/pass/BattlePassSceneMgr.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/RecycledList.h"
#include "engine/ui/controls/ScrollView.h"
#include "platform/device/ShareMediator.h"
#include "ui/common/art/CrewCardResourceMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/rules/RulesMgr.h"

REGISTER(BattlePassSceneMgr);

namespace {

constexpr int LargerVip = 2;
constexpr float RightMargin = 40;
constexpr float NotchedRightMargin = 120;

int CurScore() {
    return GameData::BPInfo ? GameData::BPInfo->curscore() : 0;
}

int VipState() {
    return GameData::BPInfo ? GameData::BPInfo->vipstate() : 0;
}

int StateOf(int level) {
    return level < std::ssize(GameData::BPItemStates) ? GameData::BPItemStates[level] : 0;
}

} // namespace

void BattlePassSceneMgr::OnCreate() {
    Ins = this;
    InitList();
    Init();
}

void BattlePassSceneMgr::OnEnable() {
    MenuMgr::Ins->SetBackCallBack({this, &BattlePassSceneMgr::BackMain});
    ToCurIndex();
}

void BattlePassSceneMgr::OnDestroy() {
    Ins = nullptr;
}

void BattlePassSceneMgr::InitList() {
    Rewards.clear();
    const int season = GameData::BPInfo ? GameData::BPInfo->season() : 1;
    int sum = 0;
    for (const auto& row : CfgMgr::GetTable<Config::battle_pass_reward>()->records()) {
        if (row.season() != season) {
            continue;
        }
        if (row.is_buy() == 0) {
            sum += row.need_score();
            Rewards.push_back({.Reward1Type = row.type(),
                               .Reward1Num = row.num(),
                               .Reward1Id = row.reward_id(),
                               .Reward1ModuleType = row.module_type(),
                               .IsBetter = row.is_better() == 1,
                               .Cost = row.need_token(),
                               .NeedScore = sum,
                               .LvNeedScore = row.need_score()});
        } else if (row.index() >= 1 && row.index() <= std::ssize(Rewards)) {
            BPRewardStruct& level = Rewards[row.index() - 1];
            level.Reward2Type = row.type();
            level.Reward2Num = row.num();
            level.Reward2Id = row.reward_id();
            level.Reward2ModuleType = row.module_type();
        }
    }
    // The last level stays clear of a notch.
    ListView->Padding.High.x = ShareMediator::IsNotchScreen() ? NotchedRightMargin : RightMargin;
    ListView->Show(static_cast<int>(Rewards.size()));
}

void BattlePassSceneMgr::Init() {
    const int season = GameData::BPInfo ? GameData::BPInfo->season() : 1;
    Season->UpdateParams({std::to_string(season)});
    Title->UpdateValue("[[bp_season_name]]");
    VipIcon->SetActive(VipState() == LargerVip);
    GetVipPanel->SetActive(VipState() == 0);
    if (const Ref<Node> gift = GetVipPanel->Find("GiftBg")) {
        gift->SetActive(GameData::BpActiveEndTime > DateTime::Now());
    }
    const int quickLevels = CfgMgr::Settings<Config::battle_pass_config>()->vip_quick_open_num();
    const int last = static_cast<int>(Rewards.size()) - 1 - quickLevels;
    EnoughDays = last < 0 || Rewards.at(last).NeedScore >= CurScore();
    ShowRemaining();
    SetProgress();
}

void BattlePassSceneMgr::ShowRemaining() {
    const bool isRunning = GameData::BPEndTime > DateTime::Now();
    RemainingText->GetNode()->SetActive(isRunning);
    if (isRunning) {
        RemainingText->SetText(GameData::GetRemainingTime(GameData::GetNowTimeSpanSec(GameData::BPEndTime)));
    } else if (RemainingLabel->Value != "[[bp_has_end]]") {
        RemainingLabel->UpdateValue("[[bp_has_end]]");
    }
}

void BattlePassSceneMgr::OnFrame() {
    ShowRemaining();
}

void BattlePassSceneMgr::SetProgress() {
    if (Rewards.empty()) {
        return;
    }
    const int score = CurScore();
    int level = static_cast<int>(Rewards.size()) - 1;
    for (int i = 0; i < std::ssize(Rewards); ++i) {
        if (Rewards[i].NeedScore > score) {
            level = i;
            break;
        }
    }
    const BPRewardStruct& current = Rewards[level];
    const int need = current.LvNeedScore;
    const int have = std::min(need, score - (current.NeedScore - current.LvNeedScore));
    ProgressText->SetText(std::to_string(level + 1));
    Progress->SetFill(SafeDivide(static_cast<float>(have), static_cast<float>(need)));
    Score->SetText(fmt::format("<size=66><color=#FFC955>{}</color></size> /{}", have, need));
    const bool isComplete = level == std::ssize(Rewards) - 1 && have >= need;
    Score->GetNode()->SetActive(!isComplete);
    ScoreIcon->SetActive(!isComplete);
    CompletedPanel->SetActive(isComplete);
}

void BattlePassSceneMgr::RefreshList() {
    ListView->RefreshCells();
}

void BattlePassSceneMgr::ToCurIndex() {
    StopTask("IToIndex");
    Start(IToIndex(), "IToIndex");
}

Task<> BattlePassSceneMgr::IToIndex() {
    co_await NextFrame();
    int target = static_cast<int>(Rewards.size()) - 1;
    for (int i = 0; i < std::ssize(Rewards); ++i) {
        if (StateOf(i) == 0 || (StateOf(i) < 2 && i > 0 && VipState() >= 1)) {
            target = i;
            break;
        }
    }
    ListView->RefillCells(std::max(target, 0));
    co_await NextFrame();
    if (const Ref<ScrollView> scroll = ListView->Get<ScrollView>()) {
        scroll->StopMotion();
    }
}

void BattlePassSceneMgr::BackMain() {
    Audio::Play(SoundMgr::ButtonOff);
    GetNode()->Destroy();
    if (CrewCardResourceMgr::Ins) {
        CrewCardResourceMgr::Ins->ClearAll();
    }
    MenuMgr::Ins->UnLoadRenderTexture();
    MenuMgr::Ins->ChangeToMain(false);
}

void BattlePassSceneMgr::ShowRules() {
    Audio::Play(SoundMgr::ButtonOff);
    const Ref<RulesMgr> rules = MenuMgr::Ins->ShowDialog("RulesPanel")->Get<RulesMgr>();
    rules->Init("[[bp_rules]]");
    rules->SetAlign(Spot{{0, 0.5F}});
}

void BattlePassSceneMgr::GetVipBtnOnclick() {
    Audio::Play(SoundMgr::ButtonOn);
    ShowVipDialog();
}

void BattlePassSceneMgr::ShowVipDialog() {
    MenuMgr::Ins->ShowDialog("BattlePassVipPanel");
}
