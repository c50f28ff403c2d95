/*
 * Runs the chain of pop-ups on the main menu, one step at a time. `CheckPopWindows` maps the
 * chain's index to a check, which either shows its dialog or moves the chain on; a check that does
 * neither holds the chain at its step. Simple checks go through `PopUp`, which ties the dialog to
 * the current step, while those that need the server first run as tasks under a loading screen.
 * `ResumePopUps` starts the chain if it has not run yet, and otherwise looks for messages and
 * guides that are due.
 */
#include "ui/menu/main_panel/MainSceneMgr.h"

#include "assets/Resources.h"
#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "data/PassProgress.h"
#include "engine/audio/Audio.h"
#include "engine/core/maths/Random.h"
#include "engine/core/strings/UrlText.h"
#include "net/MainClient.h"
#include "platform/plugin/MorvanePlugin.h"
#include "rules/PassLevels.h"
#include "ui/common/LoadingGuard.h"
#include "ui/menu/hooks/ActivitiesScreens.h"
#include "ui/menu/hooks/EconomyScreens.h"
#include "ui/menu/hooks/GuideScreens.h"
#include "ui/menu/level_up/PlayerLvUpMgr.h"
#include "ui/menu/root/CloseWatch.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/root/Unlocks.h"

#include <map>

namespace {

using Step = TPopWindowsType;

// `StartGuide` has no case for this number and skips it; `CheckNewGuide` answers it with the
// rename dialog.
constexpr int NamingGuide = 2;
constexpr int LevelThatOpensCrew = 2; ///< A value of the player's `isLvUp`.
constexpr int AnniversaryDailyLimit = 10;
constexpr int IdleLevelOfPopUp = 2;

void Advance() {
    MenuMgr::Ins->AdvanceChain();
}

// A whole number from 0 to 99: the upper bound of `Range` is left out, as the pick from `holidays`
// below also relies on.
float RollPercent() {
    return static_cast<float>(Random::Range(0, 100));
}

// `rate` is a fraction. At 0.25 the rolls 0 to 24 pass, which is 25 in 100; at 0 none passes, and
// at 1 all do.
bool HappensAtRate(float rate) {
    return rate * 100 > RollPercent();
}

// `pending` must not be null. It is emptied before the dialog opens, so the same message is not
// shown again by a later check. The serial is reported once the dialog has been set up.
template <class Message>
Ref<Node> ShowOperatorMessage(Shared<Message>& pending, bool needLogout) {
    const Shared<Message> message = std::exchange(pending, nullptr);
    const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("YiriPrompt");
    MenuHooks::Activities.InitOperatorPrompt(dialog, message->title(), message->msg(), needLogout);
    MorvanePlugin::Instance()->ReportSelvan(message->serial());
    return dialog;
}

} // namespace

void MainSceneMgr::CheckPopWindows(int index) {
    // A step without a row has nothing to show on this platform.
    static const std::map<Step, std::function<void(MainSceneMgr&)>> Checks{
        {Step::PlayerLvUp, [](MainSceneMgr& panel) { panel.CheckLvUp(true); }},
        {Step::CuplvUp, [](MainSceneMgr& panel) { panel.CheckLvUp(false); }},
        {Step::WeeklyRankRewards, &MainSceneMgr::CheckWeekRankRewards},
        {Step::OtherAccountTips, &MainSceneMgr::CheckShowOtherAccountTips},
        {Step::NewGuide, &MainSceneMgr::CheckNewGuide},
        {Step::NewSeason, &MainSceneMgr::CheckShowNewSeason},
        {Step::VipReward, &MainSceneMgr::CheckShowVipReward},
        {Step::YiriPrompt, &MainSceneMgr::CheckShowYiriPrompt},
        {Step::NotifyDialog, &MainSceneMgr::CheckShowNotifyDialog},
        {Step::ExtraChest, &MainSceneMgr::CheckShowExtraChest},
        {Step::NewSign, &MainSceneMgr::CheckShowNewSign},
        {Step::Anniversary, &MainSceneMgr::CheckShowAnniversary},
        {Step::TimeLimitSign, &MainSceneMgr::CheckShowTimeLimitSign},
        {Step::TopUpDialog, &MainSceneMgr::CheckShowTopUp},
        {Step::NewPlayerScore, &MainSceneMgr::CheckShowNewPlayerScore},
        {Step::Sign, &MainSceneMgr::CheckShowSign},
        {Step::OnHook, &MainSceneMgr::CheckShowOnHook},
        {Step::BpActiveDialog, &MainSceneMgr::CheckShowBpActive},
        {Step::PromotionDialog, &MainSceneMgr::CheckShowPromotionDialog},
        {Step::TeamBattleInvite, &MainSceneMgr::CheckShowInviteTeamBattle},
        {Step::Guide, &MainSceneMgr::CheckGuide},
        {Step::Training, &MainSceneMgr::CheckShowTraining},
    };
    // Set before the early return below, so after any call `ResumePopUps` no longer starts the
    // chain from its first step.
    IsInit = true;
    const auto step = static_cast<Step>(index);
    // An inactive panel or an index outside the steps leaves the chain where it is, without
    // advancing it.
    if (!GetNode()->Active() || step < Step::PlayerLvUp || step > Step::Training) {
        return;
    }
    if (const auto check = Checks.find(step); check != Checks.end()) {
        check->second(*this);
    } else {
        Advance();
    }
}

// The first matching branch wins: the postponed chest guide, then a chain that has not started,
// then operator messages, then the tips with their invitations and guides. The season and
// validation checks at the end run whichever branch was taken.
void MainSceneMgr::ResumePopUps() {
    if (!MenuMgr::Ins->HasOpenDialog() && NeedCheckGuide14) {
        ForceCheckGuide14();
    } else if (!IsInit) {
        MenuMgr::Ins->SetCheckIndex(static_cast<int>(Step::PlayerLvUp));
    } else if (GameData::Yiri4Forbid || GameData::Yiri4Remind) {
        CheckShowYiriPrompt();
    } else if (!MenuMgr::Ins->HasOpenDialog()) {
        CheckShowOtherAccountTips();
    }
    // Not shown over an open guide. A season whose end has passed counts even without stored
    // information, because `ShowNewSeason` then fetches it.
    if (!OpenScreens::Exists(Screens::MenuGuide) && (GameData::SeasonChangeInfo || IsSeasonOver())) {
        ShowNewSeason();
    }
    CheckShowYiriValid();
}

// Returns null when the dialog is not wanted or could not be shown, so callers test the result
// before filling the dialog in. The chain is told of the outcome in both cases.
Ref<Node> MainSceneMgr::PopUp(std::string_view dialog, bool isWanted) {
    MenuMgr& menu = *MenuMgr::Ins;
    // Read before the dialog opens, so the chain is given the step that asked for it even if the
    // index changes meanwhile.
    const auto step = static_cast<Step>(menu.CheckIndex());
    const Ref<Node> shown = isWanted ? menu.ShowDialog(dialog) : nullptr;
    menu.AdvanceChainAfter(shown, step);
    return shown;
}

// True checks the player's own level, held as a number in `isLvUp`; false checks the
// `isNewUpgrade` flag. Both continue in `ILvUp`.
void MainSceneMgr::CheckLvUp(bool isLvUp) {
    if (isLvUp ? GameData::MyPlayerInfo->isLvUp > 0 : GameData::MyPlayerInfo->isNewUpgrade) {
        Start(ILvUp(isLvUp));
    } else {
        Advance();
    }
}

// The guard lives until the task ends and so covers the whole request. If the request is not
// granted, the mark on the player stays set for a later check and the chain is handed a null
// panel.
Task<> MainSceneMgr::ILvUp(bool isLvUp) {
    const LoadingGuard loading;
    const bool isGranted = co_await MainClient::Ins->PlayUpgradeAnim(isLvUp);
    // Taken after the wait, so that it refers to the player data as it stands when the answer
    // arrives.
    MyPlayer& player = *GameData::MyPlayerInfo;
    Ref<Node> panel;
    if (isGranted && isLvUp) {
        panel = Resources::Load("Scenes/PlayerLvUpPanel")->Instantiate(MenuMgr::Ins->MainCanvas);
        // `exchange` reads the old value and resets it in one step: a stored 2 passes true, a 1 or
        // 3 passes false, and the next check finds 0.
        panel->Get<PlayerLvUpMgr>()->Init(std::exchange(player.isLvUp, 0) == LevelThatOpensCrew);
    } else if (isGranted) {
        // Until this is cleared, `CheckGuide` and `CheckShowTraining` do nothing.
        player.isNewUpgrade = false;
        panel = Resources::Load("Scenes/LvUpPanel")->Instantiate(MenuMgr::Ins->MainCanvas);
    }
    // The step is named here rather than read from the menu, whose index may have moved during the
    // request.
    MenuMgr::Ins->AdvanceChainAfter(panel, isLvUp ? Step::PlayerLvUp : Step::CuplvUp);
}

// `ShowWeekRankReward` hands nothing back here, so the list of open screens tells whether there
// was anything to show.
void MainSceneMgr::CheckWeekRankRewards() {
    MenuMgr::Ins->ShowWeekRankReward();
    if (!OpenScreens::Exists(Screens::WeekRankReward)) {
        Advance();
    }
}

// Runs as a step of the chain, but also from `ResumePopUps` and `ForceCheckGuide14`. That is why
// it advances only when the chain stands at this very step; at other times it goes on to a waiting
// team invitation or, without one, to the guides.
void MainSceneMgr::CheckShowOtherAccountTips() {
    MenuMgr& menu = *MenuMgr::Ins;
    if (GameData::IsOtherAccount) {
        const Ref<Node> dialog = menu.ShowDialog("OtherAccountPanel");
        CloseWatch::Add(dialog, {this, &MainSceneMgr::CheckGuide2});
        menu.AdvanceChainAfter(dialog, Step::OtherAccountTips);
    } else if (menu.IsChainAt(Step::OtherAccountTips)) {
        Advance();
    } else if (menu.InviteJoinTeamList.empty()) {
        CheckGuide();
    } else {
        menu.ShowInviteJoinTeamBattleDialog();
    }
}

// Closing the rename dialog leads to `CheckGuide`, which either starts the next guide or moves the
// unfinished chain on, so there is no separate advance for that path.
void MainSceneMgr::CheckNewGuide() {
    if (std::ranges::count(GameData::GuidSteps, NamingGuide) == 0) {
        Advance();
        return;
    }
    CloseWatch::Add(MenuMgr::Ins->ShowDialog("RenameDialog"), {this, [this] {
                                                                   // `CheckShowYiriPrompt` holds messages back while
                                                                   // this is set, so it has to be cleared once the
                                                                   // naming is over.
                                                                   GameData::IsGuide = false;
                                                                   MenuMgr::Ins->SetGem(GameData::MyPlayerInfo->gem,
                                                                                        true);
                                                                   MenuMgr::Ins->RefereshName();
                                                                   CheckGuide();
                                                               }});
}

void MainSceneMgr::CancelBind() {
    Audio::Play(SoundMgr::ButtonOff);
    Advance();
}

// An end time equal to the present already counts as over.
bool MainSceneMgr::IsSeasonOver() {
    return GameData::MyPlayerInfo->seasonEndTime <= DateTime::Now();
}

// With no new season to show, the menu moves the chain on.
void MainSceneMgr::CheckShowNewSeason() {
    ShowNewSeason();
}

// While the stored end of the season lies ahead, the dialog can be asked for at once; otherwise
// the change is fetched first. The task's name prevents a second request, since both the chain and
// `ResumePopUps` come through here.
void MainSceneMgr::ShowNewSeason() {
    if (!IsSeasonOver()) {
        MenuMgr::Ins->ShowNewSeasonDialog();
    } else if (!IsTaskRunning("IGetSeasonChangeInfo")) {
        Start(IGetSeasonChangeInfo(), "IGetSeasonChangeInfo");
    }
}

Task<> MainSceneMgr::IGetSeasonChangeInfo() {
    const LoadingGuard loading;
    co_await MainClient::Ins->GetSeasonChangeInfo();
    MenuMgr::Ins->ShowNewSeasonDialog();
}

void MainSceneMgr::CheckShowVipReward() {
    if (const Ref<Node> dialog = PopUp("VipDialog", GameData::MyPlayerInfo->vipRewardNum > 0)) {
        MenuHooks::Economy.InitVipClaim(dialog);
    }
}

// A push calls this too, at any step of the chain.
void MainSceneMgr::CheckShowYiriPrompt() {
    // The messages stay pending during a guide, and the chain is not moved from here.
    if (GameData::IsGuide) {
        return;
    }
    // A forbidding message comes before a reminder. It requires logging out, so the chain is not
    // continued after it.
    if (GameData::Yiri4Forbid) {
        ShowOperatorMessage(GameData::Yiri4Forbid, true);
        return;
    }
    const Ref<Node> reminder = GameData::Yiri4Remind ? ShowOperatorMessage(GameData::Yiri4Remind, false) : nullptr;
    // The step is given by name because a push can arrive while the chain stands elsewhere.
    MenuMgr::Ins->AdvanceChainAfter(reminder, Step::YiriPrompt);
}

// The request is taken out of `GameData` as it is read, so it is shown once. Its text arrives
// URL-encoded and is decoded before it goes to the plugin.
void MainSceneMgr::CheckShowYiriValid() {
    if (const Shared<Msg::Validation4KORVA> request = std::exchange(GameData::Yiri4Valid, nullptr)) {
        MorvanePlugin::Instance()->ShowYiriValid(UrlDecode(request->jsonstr()));
        MorvanePlugin::Instance()->ReportSelvan(request->serial());
    }
}

void MainSceneMgr::CheckShowNotifyDialog() {
    // An unseen notice makes the dialog wanted whatever the roll gives. A return from battle or an
    // empty list of notices still prevents it.
    const bool isWanted =
        HappensAtRate(CfgMgr::Settings<Config::popup_window>()->active_rate()) || Unlocks::HasUnseenNotice();
    if (isWanted && !GameData::IsBackFormBattle && !MorvanePlugin::Instance()->GameNotices.empty()) {
        MenuMgr::Ins->CheckShowNotifyDialog();
    } else {
        Advance();
    }
}

void MainSceneMgr::CheckShowExtraChest() {
    PopUp("ExtraBoxPanel", static_cast<bool>(GameData::ExtraChest));
}

void MainSceneMgr::CheckShowNewSign() {
    PopUp("NewSignDialog", Unlocks::CanReceiveNewSign());
}

void MainSceneMgr::CheckShowAnniversary() {
    const Shared<Msg::AnniversaryActive>& anniversary = GameData::AnniversaryInfo;
    // Without anniversary data nothing is shown. With it, a count of 9 for today still opens the
    // dialog and 10 does not.
    PopUp("AnniversaryDialog", anniversary && anniversary->todayhasget() < AnniversaryDailyLimit);
}

void MainSceneMgr::CheckShowTimeLimitSign() {
    PopUp("TimeLimitSignDialog", Unlocks::CanReceiveTimeLimitSign());
}

void MainSceneMgr::CheckShowTopUp() {
    // At least one reward must still be unreceived; an empty list counts none and shows nothing.
    PopUp("TopUpDialog", std::ranges::count(GameData::TopUpHasReceivedState, false) > 0 &&
                             Unlocks::ArenaLevel() >= Unlocks::Thresholds()->shop());
}

void MainSceneMgr::CheckShowNewPlayerScore() {
    PopUp("NewPlayerScoreDialog", GameData::MyPlayerInfo->bestScore >= Unlocks::Thresholds()->pop_window() &&
                                      Unlocks::CanReceiveNewPlayerScore());
}

void MainSceneMgr::CheckShowSign() {
    const MyPlayer& player = *GameData::MyPlayerInfo;
    PopUp(Screens::Sign, player.signRemainingTimes > 0 && player.fightTimes >= Unlocks::Thresholds()->sign());
}

void MainSceneMgr::CheckShowOnHook() {
    if (Unlocks::HasIdledFor(IdleLevelOfPopUp)) {
        MenuMgr::Ins->ShowOnHookReward(false);
    } else {
        Advance();
    }
}

// `ShowDialog` stands last in the condition, so it runs only when the other tests pass. If it
// gives no dialog, the chain is advanced as if there were nothing to offer.
void MainSceneMgr::CheckShowBpActive() {
    // The dialog moves the chain on itself, unless it is left for the VIP offers: then the chain waits.
    if (PassProgress::IsKnown() && PassProgress::VipState() == PassLevels::NoVip &&
        GameData::BpActiveEndTime > DateTime::Now() && !GameData::HasLookedBpActive &&
        MenuMgr::Ins->ShowDialog("BpActiveDialog")) {
        return;
    }
    Advance();
}

// A live holiday offer is shown without a roll, picked evenly from the list. The weighted choice
// needs a successful roll, with one rate after a battle and another after login. Below the shop's
// arena level neither is tried.
void MainSceneMgr::CheckShowPromotionDialog() {
    const auto rates = CfgMgr::Settings<Config::popup_window>();
    const bool isUnlocked = Unlocks::ArenaLevel() >= Unlocks::Thresholds()->shop();
    if (const auto holidays = LiveHolidayPromotions(); isUnlocked && !holidays.empty()) {
        const int picked = holidays.at(Random::Range(0, std::ssize(holidays)))->id();
        if (const Ref<Node> dialog = PopUp("HolidayPromotionDialog")) {
            MenuHooks::Economy.InitHolidayPromotion(dialog, picked);
        }
    } else if (isUnlocked &&
               HappensAtRate(GameData::IsBackFormBattle ? rates->come_back_rate() : rates->login_rate())) {
        ShowWeightedPromotion();
    } else {
        Advance();
    }
}

// Picks one of three offers in proportion to their weights. The sale's weight depends on
// `PormotionTmpList`, which `RefreshPromotion` fills and which stays empty while holiday offers
// are live.
void MainSceneMgr::ShowWeightedPromotion() {
    const auto rates = CfgMgr::Settings<Config::popup_window>();
    // An offer weighs nothing until it is available and the player's best score has reached its
    // threshold.
    const auto weight = [](bool isOffered, int fromScore, int rate) {
        return isOffered && GameData::MyPlayerInfo->bestScore >= fromScore ? static_cast<float>(rate) : 0.0f;
    };
    const float tokenPack = weight(GameConfig::ShowDiamond && !GameData::HasDoubleToken.empty(),
                                   rates->double_gem_score(), rates->double_gem_rate());
    const float card = weight(GameConfig::ShowSubscribe && GameData::SubscribeEndTime <= DateTime::Now(),
                              rates->monthly_card_score(), rates->monthly_card_rate());
    const float sale = weight(!PormotionTmpList.empty(), rates->onsal_score(), rates->onsal_rate());
    const float total = tokenPack + card + sale;
    // With all weights at 0 the roll would be 0 too, and the last branch would pick from a list
    // that may be empty.
    if (total <= 0) {
        Advance();
        return;
    }
    // Scales the percentage to the sum of the weights. With card 10, token pack 20 and sale 20 the
    // total is 50: a 50 becomes 25, below 30, and gives the token pack; a 60 becomes 30 and gives
    // the sale. The roll stays below the total, so a sale of weight 0 is not reached.
    const float roll = RollPercent() * total / 100;
    if (roll < card) {
        PopUp("SubscribeDialog");
    } else if (roll < card + tokenPack) {
        ShowPromotionPopUp(PromotionKind::TokenPack, Random::Pick(GameData::HasDoubleToken));
    } else {
        ShowPromotionPopUp(PromotionKind::ShopPromotion, Random::Pick(PormotionTmpList)->index());
    }
}

// The popup moves the pop-ups on as it closes, unless it leads to the shop.
void MainSceneMgr::ShowPromotionPopUp(PromotionKind kind, int index) {
    if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("PromotionDialog")) {
        MenuHooks::Economy.InitPromotion(dialog, kind, index);
    } else {
        Advance();
    }
}

void MainSceneMgr::CheckShowInviteTeamBattle() {
    MenuMgr& menu = *MenuMgr::Ins;
    // The room from a link is consumed by setting the id to 0, so it is added once. It goes to the
    // front, ahead of invitations already waiting.
    if (GameData::InviteTeamBattleRoomId != 0) {
        Msg::NotifyInviteJoinTeamBattleRoom byLink;
        byLink.set_roomid(std::exchange(GameData::InviteTeamBattleRoomId, 0));
        byLink.set_playername(GameData::InviteTeamBattleName);
        menu.InviteJoinTeamList.insert(menu.InviteJoinTeamList.begin(), byLink);
    }
    if (menu.InviteJoinTeamList.empty()) {
        Advance();
    } else {
        menu.ShowInviteJoinTeamBattleDialog();
    }
}

// The last step, so it does not advance the chain. The box stays away while an upgrade, a weekly
// reward or an open guide still claims the screen.
void MainSceneMgr::CheckShowTraining() {
    if (!GameData::MyPlayerInfo->isNewUpgrade && GameData::WeeklyRankRewards.empty() &&
        !Unlocks::HasFinishedTraining() && !OpenScreens::Exists(Screens::MenuGuide)) {
        MenuHooks::Guide.ShowTrainingBox();
    }
}
