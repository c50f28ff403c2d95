/*
 * Runs the battle pass screen: it turns the season's level table into Rewards, shows them in a
 * recycled list and keeps the season, score and remaining time around it current. OnCreate
 * publishes Ins, fills Rewards and only then calls Init, which reads them; the cells reach the
 * same vector through Ins. After a claim or a purchase, RefreshList redraws the cells and Init the
 * header, while the level table is built only once. Each enabling scrolls to the first level with
 * something to take.
 */
#include "ui/economy/pass/BattlePassSceneMgr.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/PassProgress.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/RecycledList.h"
#include "engine/ui/controls/ScrollView.h"
#include "platform/device/ShareMediator.h"
#include "rules/PassLevels.h"
#include "ui/common/art/CrewCardResourceMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/rules/RulesMgr.h"

REGISTER(BattlePassSceneMgr);

namespace {

using PassProgress::CurScore;
using PassProgress::StateOf;
using PassProgress::VipState;

constexpr float RightMargin = 40;
constexpr float NotchedRightMargin = 120;

// Joins a level's two rows into one record. The free row must exist, as it also supplies the
// price, the better mark and the level's own score; a missing paid row leaves Reward2Type at -1.
BPRewardStruct RewardOf(const PassLevels::Level& level) {
    const Config::battle_pass_reward::Record& free = *level.Free;
    BPRewardStruct reward{.Reward1Type = free.type(),
                          .Reward1Num = free.num(),
                          .Reward1Id = free.reward_id(),
                          .Reward1ModuleType = free.module_type(),
                          .IsBetter = free.is_better() == 1,
                          .Cost = free.need_token(),
                          .NeedScore = level.NeedScore,
                          .LvNeedScore = free.need_score()};
    if (level.Paid) {
        reward.Reward2Type = level.Paid->type();
        reward.Reward2Num = level.Paid->num();
        reward.Reward2Id = level.Paid->reward_id();
        reward.Reward2ModuleType = level.Paid->module_type();
    }
    return reward;
}

} // namespace

void BattlePassSceneMgr::OnCreate() {
    // Set before the list is shown, because a cell's Init does nothing while Ins is null.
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
    for (const PassLevels::Level& level : PassLevels::Of(CfgMgr::All(), season)) {
        Rewards.push_back(RewardOf(level));
    }
    // The last level stays clear of a notch.
    ListView->Padding.High.x = ShareMediator::IsNotchScreen() ? NotchedRightMargin : RightMargin;
    // Comes last, as cells may read Rewards as soon as the list shows them.
    ListView->Show(static_cast<int>(Rewards.size()));
}

// Redraws everything outside the list and may be called repeatedly, but needs Rewards to be filled
// already.
void BattlePassSceneMgr::Init() {
    const int season = GameData::BPInfo ? GameData::BPInfo->season() : 1;
    Season->UpdateParams({std::to_string(season)});
    Title->UpdateValue("[[bp_season_name]]");
    // The icon belongs to the larger VIP and the panel to players without any, so a plain VIP sees
    // neither.
    VipIcon->SetActive(VipState() == PassLevels::LargerVip);
    GetVipPanel->SetActive(VipState() == PassLevels::NoVip);
    if (const Ref<Node> gift = GetVipPanel->Find("GiftBg")) {
        gift->SetActive(GameData::BpActiveEndTime > DateTime::Now());
    }
    const int quickLevels = CfgMgr::Settings<Config::battle_pass_config>()->vip_quick_open_num();
    // With 50 levels and 10 quick ones this is 50 - 1 - 10 = 39, the fortieth level. EnoughDays
    // turns false once the score passes that level's NeedScore, and BattlePassVipMgr then asks
    // before selling the larger offer. A list too short for the subtraction counts as enough.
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

// The current level is the first whose NeedScore exceeds the score, or the last if none does. With
// levels of 100 and 150, NeedScore is 100 and 250; a score of 180 shows level 2 with 180 - (250 -
// 150) = 80 of 150.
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
    // The cap matters on the last level, where the score can run past the end: 400 would give 300
    // of 150.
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
    // Ends a scroll still under way, so that two do not compete for the list.
    StopTask("IToIndex");
    Start(IToIndex(), "IToIndex");
}

Task<> BattlePassSceneMgr::IToIndex() {
    co_await NextFrame();
    int target = static_cast<int>(Rewards.size()) - 1;
    for (int i = 0; i < std::ssize(Rewards); ++i) {
        if (PassLevels::HasRewardToTake(StateOf(i), i, VipState())) {
            target = i;
            break;
        }
    }
    // If nothing is left to take, the last level is the target. An empty list would give -1, hence
    // the floor of 0.
    ListView->RefillCells(std::max(target, 0));
    co_await NextFrame();
    if (const Ref<ScrollView> scroll = ListView->Get<ScrollView>()) {
        // Leftover scroll motion would carry the list away from the target.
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
