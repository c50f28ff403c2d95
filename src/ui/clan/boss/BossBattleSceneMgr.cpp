/*
 * Runs the clan boss page from one answer of the client. `Init` spreads that answer over the
 * panels, and `IRefresh` fetches a new one after a claim, after a reset and when the countdown
 * ends. `Members`, `SelfRank` and `SelfDamage` hold the ranking, which the rows and the ranking
 * dialog read back through `Ins`. Taps start tasks that keep a `LoadingGuard` across their waits.
 * One countdown task at a time updates the clocks each frame.
 */
#include "ui/clan/boss/BossBattleSceneMgr.h"

#include "assets/SoundMgr.h"
#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/core/maths/Math.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "net/MainClient.h"
#include "protocol/MessageValues.h"
#include "rules/ClanJobs.h"
#include "ui/clan/boss/BossBattleDamageItemUI.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/PromptDialogMgr.h"
#include "ui/common/TopInfoMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/rules/BossBattleRulesMgr.h"

#include <algorithm>

REGISTER(BossBattleSceneMgr);

namespace {

// These are the values of `bossstate` in the answer, so the numbers must stay in step with it. The
// two kill states differ in whether the reward is still to be claimed; the two others after `Up`
// differ in whether the page offers OK or the wait for the next boss.
enum BossState { Up = 0, KillOpen = 1, GotAway = 2, KillTaken = 3, AwayPending = 4 };

constexpr int Thousand = 1000;
constexpr int Percent = 100;

bool IsAhead(DateTime moment) {
    return moment > DateTime::Now();
}

// A rank of 0 stands for no place.
std::string PlaceOrDash(int rank) {
    return rank == 0 ? "-" : std::to_string(rank);
}

} // namespace

std::string BossBattleSceneMgr::ThousandsText(std::int64_t value) {
    // Amounts from 1 to 999 are lifted to 1k, so that small damage does not read as none. Others
    // are cut to whole thousands: 0 gives 0k, and 1999 gives 1k.
    const bool belowAThousand = value >= 1 && value < Thousand;
    return fmt::format("{}k", belowAThousand ? 1 : value / Thousand);
}

void BossBattleSceneMgr::OnCreate() {
    Ins = this;
}

void BossBattleSceneMgr::OnEnable() {
    MenuMgr::Ins->SetBackCallBack({this, &BossBattleSceneMgr::BackMain});
    // The gems of a claim fly into the top bar, which must not offer a way back of its own.
    MenuMgr::Ins->TopMgr->BackBtn->SetActive(false);
    StartCountdown();
}

void BossBattleSceneMgr::OnDestroy() {
    // The menu or its top bar may already be gone when the page is destroyed.
    if (MenuMgr::Ins && MenuMgr::Ins->TopMgr) {
        MenuMgr::Ins->TopMgr->BackBtn->SetActive(true);
    }
}

// Runs again on every refresh, so each panel and button is switched both on and off here, or the
// last state's would stay in view.
void BossBattleSceneMgr::Init(const Msg::GetClanBossInfoA& info) {
    Lv = std::max(info.lv(), 1);
    const auto settings = CfgMgr::Settings<Config::boss_config>();
    const auto level = CfgMgr::GetRecordByLv<Config::boss_lv>(Lv);
    if (level) {
        KillRewardGemNum->SetText(std::to_string(level->kill_award_all()));
        KillRewardPrestigeNum->SetText(std::to_string(level->kill_award_prestige()));
        // The rate is a fraction: 0.15 is shown as 15.
        KillRewardToken->UpdateParams({std::to_string(RoundToInt(level->drop_rate() * Percent))});
    }
    CheckReset(info.hasbekilltimes(), info.hasreset());
    Reset1Cost->SetText(std::to_string(settings->reset_cost_token()));
    Reset2Cost->SetText(std::to_string(settings->reset_cost_fund()));

    // `lastbattletime` is used as the seconds since the last battle. With a cooldown of 600 and
    // 200 gone by, the next battle is 400 seconds away; with 700 gone by the moment is already
    // past, and the button opens.
    CanBattleTime = DateTime::Now() + Duration::FromSeconds(settings->battle_free_cd() - info.lastbattletime());
    BattleText2->SetText(GameData::GetRemainingTime(GameData::GetNowTimeSpanSec(CanBattleTime)));
    CheckCanBattle();
    // Once the free battles are used up this is 0 or less, and the button then drops its counter.
    const int freeLeft = settings->battle_free_count() - info.battletimes();
    BattleText->UpdateValue(freeLeft > 0
                                ? fmt::format("[[boss_battle_attack]] ({}/{})", freeLeft, settings->battle_free_count())
                                : "[[boss_battle_attack]]");
    RewardText->SetText(std::to_string(settings->battle_award()));
    SelfRank = info.damagerank();
    SelfDamage = info.damage();

    const MyPlayer& player = *GameData::MyPlayerInfo;
    // These two times come from the player's data, not from `info`. When both are past there is
    // nothing to count down to, and the clock is hidden.
    const bool timed = IsAhead(player.clanBossRemainingTime) || IsAhead(player.clanBossNextRefreshTime);
    RemainingTime->GetNode()->SetActive(timed);
    RemainingLabel->SetActive(timed);

    BossHpText->SetText(ThousandsText(info.bosscurhp()) + "/" + ThousandsText(info.bossmaxhp()));
    // A maximum of 0 gives an empty bar instead of a division by zero.
    BossHp->SetFill(info.bossmaxhp() > 0 ? static_cast<float>(info.bosscurhp()) / info.bossmaxhp() : 0);

    const int state = info.bossstate();
    const bool killed = state == KillOpen || state == KillTaken;
    DamageRankPanel->SetActive(state == Up);
    BattleBtn->GetNode()->SetActive(state == Up);
    RewardPanel->SetActive(state == Up);
    SuccessPanel->SetActive(killed);
    FailPanel->SetActive(state == GotAway || state == AwayPending);
    WaitNextBossText->SetActive(state == KillTaken || state == AwayPending);
    // An open kill reward shows one of two buttons: claim when there are gems, OK when there are
    // none.
    ReceiveBtn->SetActive(state == KillOpen && info.rewardgem() > 0);
    OkBtn->SetActive(state == GotAway || (state == KillOpen && info.rewardgem() < 1));

    Members.assign(info.players().begin(), info.players().end());
    // Must come before `RefreshPlayers`, since rows take their place number from the position in
    // `Members`. Members of equal rank keep the order of the answer.
    std::ranges::stable_sort(Members, {}, &Msg::Player4BossRank::rank);
    if (killed) {
        KillSelfRank->SetText(PlaceOrDash(SelfRank));
        KillRewardNum->GetNode()->Parent()->SetActive(state == KillOpen);
        SuccessPanel->Find("HasReceived")->SetActive(state == KillTaken);
        KillRewardNum->SetText(std::to_string(info.rewardgem()));
    } else if (state != Up) {
        UnKillSelfRank->SetText(PlaceOrDash(SelfRank));
    } else {
        RefreshPlayers();
    }
    LvIcon->SetSprite(ShipResources::GetGuildLvSpr(info.lv()));
}

// Either the attack label or the waiting texts are shown, never both. The countdown calls this too
// when the cooldown runs out, so the button opens without a new fetch.
void BossBattleSceneMgr::CheckCanBattle() {
    const bool rested = !IsAhead(CanBattleTime);
    BattleText->GetNode()->SetActive(rested);
    BattleText2->GetNode()->SetActive(!rested);
    BattleText1->SetActive(!rested);
    BattleBtn->SetInteractable(rested);
}

void BossBattleSceneMgr::CheckReset(int beKilltimes, bool hasRest) {
    // One reset is allowed, and only after a kill. Both outcomes of a reset that leave it used up
    // call this with 0 and true, which swaps the buttons for the notice.
    const bool canReset = beKilltimes > 0 && !hasRest;
    ResetBtn2->Parent()->SetActive(canReset);
    HasResetTips->SetActive(!canReset);
    // This hides only the one button from members without leader's rights; its parent, switched
    // above, stays as it is.
    ResetBtn2->SetActive(ClanJobs::HasLeadersRights(CfgMgr::All(), GameData::MyPlayerInfo->clanJob));
    BeKillTimesLabel->UpdateParams({std::to_string(beKilltimes)});
}

// The page has a fixed set of rows: it shows the first members, hides rows left over, and leaves
// the rest to the ranking dialog.
void BossBattleSceneMgr::RefreshPlayers() {
    for (int i = 0; i < std::ssize(Items); ++i) {
        Items.at(i)->GetNode()->SetActive(i < std::ssize(Members));
        if (i < std::ssize(Members)) {
            Items.at(i)->Init(i);
        }
    }
    EmptyText->SetActive(Members.empty());
    const MyPlayer& player = *GameData::MyPlayerInfo;
    // The player may be missing from `Members`, so his own row is put together from his local data
    // and the rank and damage last fetched.
    Msg::Player4BossRank own;
    own.set_id(player.id);
    own.set_name(player.name);
    own.set_region(player.region);
    own.set_score(player.score);
    own.set_damage(SelfDamage);
    own.set_rank(SelfRank);
    SelfItem->Show(own, SelfRank);
}

// While the boss's remaining time runs, that is the target; after it, the next refresh is, even if
// that is past as well.
DateTime BossBattleSceneMgr::CountdownTarget() {
    const MyPlayer& player = *GameData::MyPlayerInfo;
    return IsAhead(player.clanBossRemainingTime) ? player.clanBossRemainingTime : player.clanBossNextRefreshTime;
}

void BossBattleSceneMgr::StartCountdown() {
    // Without this, a second start would leave two loops writing the same texts.
    RemainingC.Stop();
    if (!IsAhead(CountdownTarget())) {
        return;
    }
    RemainingTime->SetText(GameData::GetRemainingTime(GameData::GetNowTimeSpanSec(CountdownTarget())));
    RemainingC = Start(IRemainig());
}

Task<> BossBattleSceneMgr::IRemainig() {
    while (true) {
        // The target is asked for anew each frame, so the clock moves on to the next refresh once
        // the remaining time has passed.
        const int left = GameData::GetNowTimeSpanSec(CountdownTarget());
        RemainingTime->SetText(GameData::GetRemainingTime(left));
        if (IsAhead(GameData::MyPlayerInfo->clanBossRemainingTime)) {
            if (IsAhead(CanBattleTime)) {
                BattleText2->SetText(GameData::GetRemainingTime(GameData::GetNowTimeSpanSec(CanBattleTime)));
            } else if (BattleText2->GetNode()->Active()) {
                CheckCanBattle();
            }
        }
        if (left < 1 && MenuMgr::Ins) {
            // The refresh starts a countdown of its own for the new times, so this loop has to end
            // here.
            co_await IRefresh();
            co_return;
        }
        co_await NextFrame();
    }
}

Task<> BossBattleSceneMgr::IRefresh() {
    const LoadingGuard loading;
    const Msg::GetClanBossInfoA answer = co_await MainClient::Ins->GetClanBossInfo();
    // Without a valid answer there is no boss to show, so the page closes and the main menu
    // returns.
    if (answer.rlt() != Msg::GetClanBossInfoA::Success) {
        GetNode()->Destroy();
        MenuMgr::Ins->ChangeToMain(false);
        co_return;
    }
    Init(answer);
    // When the countdown runs this refresh, stopping it ends it once the refresh is over.
    StartCountdown();
}

void BossBattleSceneMgr::ToBattle() {
    if (GameData::IsMaintaining) {
        Audio::Play(SoundMgr::ErrorSound);
        MenuMgr::Ins->ShowPromptDialog("[[will_maintain]]", 1);
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->ChangeToBattleReady4Boss();
}

void BossBattleSceneMgr::ReceiveReward() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IGetReward());
}

Task<> BossBattleSceneMgr::IGetReward() {
    const LoadingGuard loading;
    co_await MainClient::Ins->ReceiveClanBossReward();
    // The claim button is active only when there are gems to take, so an empty reward sends none
    // flying. This has to be asked before the refresh, which sets the button anew.
    if (ReceiveBtn->Active()) {
        MenuMgr::Ins->AnimationGetDiamond(KillRewardNum->GetNode()->Parent()->Find("Icon"), 0, false);
    }
    // The result of the claim is not read; the page takes its new state from this fetch.
    co_await IRefresh();
}

void BossBattleSceneMgr::ResetBoss(int type) {
    const int price = CfgMgr::Settings<Config::boss_config>()->reset_cost_token();
    // Only the price in tokens is checked before asking; a lack of clan funds shows up in the
    // result of `IReset`.
    if (type != FundReset && GameData::MyPlayerInfo->rmbToken < price) {
        Audio::Play(SoundMgr::ErrorSound);
        MenuMgr::Ins->ShowTips("[[token_not_enough]]");
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    // The prompt's callback takes no argument, so the chosen way of paying waits here for
    // `SureReset`.
    resetType = type;
    MenuMgr::Ins->ShowPromptDialog("[[reset_boss_tips]]", 2)
        ->SetBtn1ClickedEvent({this, &BossBattleSceneMgr::SureReset});
}

void BossBattleSceneMgr::SureReset() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IReset(resetType));
}

Task<> BossBattleSceneMgr::IReset(int type) {
    const LoadingGuard loading;
    const auto result = co_await MainClient::Ins->ResetClanBoss(type);
    switch (result) {
    case Msg::ResetClanBossA::Success:
        CheckReset(0, true);
        break;
    case Msg::ResetClanBossA::NotEnoughFund_Err:
        MenuMgr::Ins->ShowPromptDialog("[[clan_fund_not_enough]]", 1);
        break;
    case Msg::ResetClanBossA::NotLeader_Err:
        MenuMgr::Ins->ShowPromptDialog("[[job_not_match]]", 1);
        // The rights seen when the page was filled no longer hold, so the button goes.
        ResetBtn2->SetActive(false);
        break;
    case Msg::ResetClanBossA::HasRest_Err:
        MenuMgr::Ins->ShowPromptDialog("[[boss_has_reset]]", 1);
        CheckReset(0, true);
        break;
    default:
        MenuMgr::Ins->ShowTips(ResultName(result));
        break;
    }
    // Runs for every result, so the token display matches the player's data after a refusal too.
    MenuMgr::Ins->SetToken(GameData::MyPlayerInfo->rmbToken, true);
    // The revived boss can be challenged only once the page knows of him.
    if (result == Msg::ResetClanBossA::Success) {
        co_await IRefresh();
    }
}

void BossBattleSceneMgr::ShowMoreRank() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IGetRankInfo());
}

Task<> BossBattleSceneMgr::IGetRankInfo() {
    const LoadingGuard loading;
    const Msg::GetClanBossDamageRankA answer = co_await MainClient::Ins->GetClanBossDamageRank();
    Members.assign(answer.players().begin(), answer.players().end());
    // The own entry is read before the sort, which moves the entries and would leave `own`
    // pointing at another member. If the player is not listed, his last rank and damage stay.
    const auto own = std::ranges::find(Members, GameData::MyPlayerInfo->id, &Msg::Player4BossRank::id);
    if (own != Members.end()) {
        SelfRank = own->rank();
        SelfDamage = own->damage();
    }
    std::ranges::stable_sort(Members, {}, &Msg::Player4BossRank::rank);
    RefreshPlayers();
    // Opened last, because the dialog takes its row count from `Members` when it is enabled.
    MenuMgr::Ins->ShowDialog("BossBattleDamageRankDialog");
}

void BossBattleSceneMgr::ShowRules() {
    Audio::Play(SoundMgr::ButtonOn);
    if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("BossBattleRulesDialog")) {
        dialog->Get<BossBattleRulesMgr>()->Init(Lv);
    }
}

void BossBattleSceneMgr::BackMain() {
    Audio::Play(SoundMgr::ButtonOff);
    // Destroying the page also gives the top bar its back button again, through `OnDestroy`.
    GetNode()->Destroy();
    MenuMgr::Ins->ChangeToMain(false);
}
