/*
 * Handles the sign-in, the sending of wages and the receipt of one: button handlers start tasks
 * that await the server. The tasks write what an answer proves into GameData, then call the Check
 * methods, which redraw texts and buttons from that shared data. OnEnable draws everything, and
 * OnNotice redraws the wage parts when the server reports a change. SignCount and CurCount keep
 * what was last shown, so that a sign-in can raise the one and measure its gain against the other.
 */
#include "ui/clan/economy/ClanSignMgr.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "net/MainClient.h"
#include "protocol/MessageValues.h"
#include "rules/ClanJobs.h"
#include "rules/ClanWages.h"
#include "rules/Contributions.h"
#include "ui/clan/economy/ClanSignListMgr.h"
#include "ui/clan/economy/OwnClanActivity.h"
#include "ui/clan/page/GuildMainMgr.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/PromptDialogMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/HaveNeedText.h"
#include "ui/widgets/RewardFlight.h"

REGISTER(ClanSignMgr);

namespace {

constexpr std::string_view CountdownTask = "countdown";
/// What a refused sending leaves, so that the button greys.
constexpr int NoRoundsLeft = 99;

bool IsOwnPageShown() {
    return GuildMainMgr::Ins && GuildMainMgr::Ins->GetNode()->ActiveInScene();
}

// Looks up the level in the player's info, not the one in the clan's data. The row may be missing,
// so test it before use.
Row<Config::clan_lvup> OwnLevel() {
    return ClanWages::LevelRow(CfgMgr::All(), GameData::MyPlayerInfo->clanLv);
}

} // namespace

void ClanSignMgr::OnCreate() {
    // Joined once at creation; in OnEnable each new showing would join again.
    MainClient::Ins->OnNotice.Join(this, &ClanSignMgr::OnNotice);
}

void ClanSignMgr::OnEnable() {
    const Shared<Msg::ClanData> clan = GameData::OwnClanData();
    // Counts the cached members flagged as signed in, or 0 without clan data.
    SignCount = clan ? static_cast<int>(std::ranges::count_if(clan->members(), &Msg::Player4Clan::hassign)) : 0;
    HasSignText->UpdateParams({std::to_string(SignCount)});
    const Contributions::SignInReward reward = Contributions::SignInRewardOf(CfgMgr::All());
    const bool maySend = ClanJobs::HasLeadersRights(CfgMgr::All(), GameData::MyPlayerInfo->clanJob);
    // Exactly one of the two shows: ContitionBg for a member without the leader's rights, the send
    // button for one who has them.
    ContitionBg->SetActive(!maySend);
    SendBtn->GetNode()->SetActive(maySend);
    AddPrestige->SetText("+" + std::to_string(reward.Prestige));
    AddContribution->SetText("+" + std::to_string(reward.ClanTokens));
    CheckSignBtn();
    CheckSendBtn(true);
    CheckReceiveWageBtn();
}

void ClanSignMgr::CheckSignBtn() {
    const MyPlayer& player = *GameData::MyPlayerInfo;
    // Both must hold: no sign-in yet, and clanActiveTime reached. Otherwise a countdown takes the
    // place of the button's text.
    const bool open = !player.hasClanSign && player.clanActiveTime <= DateTime::Now();
    SignBtn->SetInteractable(open);
    SignBtnText->SetActive(open);
    SignRemainigTime->GetNode()->SetActive(!open);
    if (!open) {
        // This method runs after many events, so the old countdown is stopped first to leave just
        // one writing the text.
        StopTask(CountdownTask);
        Start(IRemaining(), CountdownTask);
    }
}

Task<> ClanSignMgr::IRemaining() {
    const MyPlayer& player = *GameData::MyPlayerInfo;
    // The day's renewal counts only for a member who has signed in, and only if it is the later of
    // the two times. Signed in, with the renewal at 24:00 and clanActiveTime at 18:00, he sees the
    // time to 24:00; not signed in, the time to 18:00.
    const bool waitsForDay = player.hasClanSign && player.clanRefreshTime > player.clanActiveTime;
    const DateTime target = waitsForDay ? player.clanRefreshTime : player.clanActiveTime;
    for (int left = GameData::GetNowTimeSpanSec(target); left > 0; left = GameData::GetNowTimeSpanSec(target)) {
        SignRemainigTime->SetText(GameData::GetRemainingTime(left));
        co_await NextFrame();
    }
    // Needed when the target is already past but hasClanSign is still set: the loop above is
    // skipped, and without this wait the task and CheckSignBtn could restart each other with no
    // frame between.
    co_await NextFrame();
    // Keep this call last: if the button is still closed, CheckSignBtn stops the countdown, which
    // is this very task, and starts a new one.
    CheckSignBtn();
}

void ClanSignMgr::CheckSendBtn(bool refreshProgressText) {
    const auto level = OwnLevel();
    const Shared<Msg::ClanData> clan = GameData::OwnClanData();
    // Without the level's row or the clan's data, the texts and the button stay as they were.
    if (!level || !clan) {
        return;
    }
    // CurCount changes only together with the text, so it is always the prestige that the member
    // sees. ISign passes false to keep both old while the reward is still flying.
    if (refreshProgressText) {
        CurCount = clan->prestige();
        ProgressText->SetText(HaveNeedText::Format(clan->prestige(), level->wage_need_min_prestige()));
    }
    RemainingTimes->UpdateParams({std::to_string(ClanWages::RoundsLeft(*level, clan->wagetimes()))});
    // Judges prestige and rounds but not the job, since OnEnable hides the button from those who
    // may not send.
    const ClanWages::Verdict verdict = ClanWages::Judge(*level, clan->prestige(), clan->wagetimes());
    SendBtn->SetInteractable(verdict == ClanWages::Verdict::Sendable);
}

void ClanSignMgr::CheckReceiveWageBtn() {
    const int waiting = GameData::MyPlayerInfo->canReceiveWage;
    WageNum->SetText("+" + std::to_string(waiting));
    ReceiveWageBtn->SetInteractable(waiting > 0);
}

void ClanSignMgr::Sign() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(ISign());
}

Task<> ClanSignMgr::ISign() {
    const LoadingGuard loading;
    const Msg::ClanDailySignA::Rlt result = co_await MainClient::Ins->ClanSign();
    // Read after the await, as the clan's data may have changed or gone while the answer was on
    // its way.
    const Shared<Msg::ClanData> clan = GameData::OwnClanData();
    // A sign-in that the server already has leaves the same state as a new one, so both mark the
    // member. Only a new one flies a reward and raises the activity.
    if (result == Msg::ClanDailySignA::Success || result == Msg::ClanDailySignA::HasSigned_Err) {
        GameData::MyPlayerInfo->hasClanSign = true;
        if (const auto own = GameData::GetClanMemberById(GameData::MyPlayerInfo->id)) {
            own->set_hassign(true);
        }
        HasSignText->UpdateParams({std::to_string(++SignCount)});
        CheckSignBtn();
        if (result == Msg::ClanDailySignA::Success && clan) {
            // Flies the gain over the prestige last shown: with 120 on show and 150 now, 30. The
            // callback then redraws the text, which brings CurCount up to 150.
            RewardFlight::FlyAmount(PrestigeIcon, SignFrom, PrestigeIcon, clan->prestige() - CurCount,
                                    {this, [this] { CheckSendBtn(true); }});
            OwnClanActivity::Raise(Contributions::SignInRewardOf(CfgMgr::All()).ClanTokens);
        }
    } else {
        MenuMgr::Ins->ShowTips(ResultName(result));
    }
    // After a success only the rounds and the button are redrawn here; the progress text waits for
    // the flight's callback.
    CheckSendBtn(result != Msg::ClanDailySignA::Success);
    if (IsOwnPageShown()) {
        GuildMainMgr::Ins->CheckDot();
        GuildMainMgr::Ins->RefreshTokens();
    }
}

void ClanSignMgr::SendWage() {
    Audio::Play(SoundMgr::ButtonOn);
    if (GameData::MyPlayerInfo->hasClanSign) {
        Start(ISendWage());
        return;
    }
    // A sender who has not signed in himself is asked first; the prompt's first button leads
    // through SureSend to the same task.
    const Ref<PromptDialogMgr> prompt = MenuMgr::Ins->ShowPromptDialog("[[no_clan_sign_tips]]", 2);
    prompt->SetBtn1ClickedEvent({this, &ClanSignMgr::SureSend});
}

void ClanSignMgr::SureSend() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(ISendWage());
}

Task<> ClanSignMgr::ISendWage() {
    const LoadingGuard loading;
    const Msg::SendClanWelfareA::Rlt result = co_await MainClient::Ins->SendClanWelfare();
    switch (result) {
    case Msg::SendClanWelfareA::Success:
        MenuMgr::Ins->ShowTips("[[send_clan_wage_suceess]]");
        break;
    case Msg::SendClanWelfareA::NotLeader_Err:
        // A member demoted while the dialog was open lacks the job, not the prestige.
        MenuMgr::Ins->ShowTips("[[job_not_match]]");
        break;
    case Msg::SendClanWelfareA::PrestigeNotEnough_Err:
        MenuMgr::Ins->ShowTips("[[clan_prestige_not_enough]]");
        break;
    case Msg::SendClanWelfareA::NotHasTimes_Err:
        // No tip here: the changed count makes CheckSendBtn below grey the button.
        if (const Shared<Msg::ClanData> clan = GameData::OwnClanData()) {
            clan->set_wagetimes(NoRoundsLeft);
        }
        break;
    default:
        MenuMgr::Ins->ShowTips(ResultName(result));
        break;
    }
    CheckSendBtn(true);
    if (IsOwnPageShown()) {
        GuildMainMgr::Ins->RefreshTokens();
    }
}

void ClanSignMgr::Receive() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IReceive());
}

Task<> ClanSignMgr::IReceive() {
    const LoadingGuard loading;
    const Msg::ReceiveClanWelfareA::Rlt result = co_await MainClient::Ins->ReceiveClanWelfare();
    if (result == Msg::ReceiveClanWelfareA::Success) {
        GameData::MyPlayerInfo->canReceiveWage = 0;
        MenuMgr::Ins->AnimationGetGold(WageIcon, false);
        CheckReceiveWageBtn();
    } else if (result == Msg::ReceiveClanWelfareA::HasReceived_Err) {
        // The wage was already taken, so none waits any more. The button greys as after a success,
        // but no gold flies.
        GameData::MyPlayerInfo->canReceiveWage = 0;
        CheckReceiveWageBtn();
        MenuMgr::Ins->ShowTips(ResultName(result));
    } else {
        // Other refusals leave canReceiveWage alone, so the member can try again.
        MenuMgr::Ins->ShowTips(ResultName(result));
    }
    if (IsOwnPageShown()) {
        GuildMainMgr::Ins->CheckDot();
    }
}

void ClanSignMgr::ShowSignList() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IGetSignList());
}

Task<> ClanSignMgr::IGetSignList() {
    Msg::TodaySignMemberListA answer;
    {
        const LoadingGuard loading;
        answer = co_await MainClient::Ins->TodaySignMemberList();
    }
    const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("ClanSignListPanel");
    dialog->Get<ClanSignListMgr>()->Init(answer);
    dialog->Get<BaseDialog>()->SetPreUI(GetNode());
}

void ClanSignMgr::OnNotice(const Msg::Notice& notice) {
    // A wage notice touches both sides, receipt and sending; the others only the sending. As
    // CheckSendBtn(true) also sets CurCount, a notice moves the base against which the next
    // sign-in's gain is measured.
    if (notice.msgtype() == Msg::NT_Wage) {
        CheckReceiveWageBtn();
        CheckSendBtn(true);
    } else if (notice.msgtype() == Msg::NT_FundChange || notice.msgtype() == Msg::NT_TokenChange ||
               notice.msgtype() == Msg::NT_PrestigeChange) {
        CheckSendBtn(true);
    }
}
