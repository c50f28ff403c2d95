/*
 * Shows the clan's level with the price of the next one, and sends level-ups and contributions to
 * the server. CheckLvUpBtnEnable redraws the level half and CheckContributionBtnEnable the buttons
 * of the contribution rows, both from the player's record and the clan's data, so those are
 * changed first and the redraw follows. While contributions are closed a countdown task runs and
 * calls the check again at its end. An advert contribution passes through the advert's callbacks
 * before it joins the path of the paid ones.
 */
#include "ui/clan/economy/ClanLvUpMgr.h"

#include "assets/SoundMgr.h"
#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "net/MainClient.h"
#include "platform/adverts/ADMorvane.h"
#include "protocol/MessageValues.h"
#include "rules/ClanJobs.h"
#include "rules/ClanLevels.h"
#include "rules/Contributions.h"
#include "ui/clan/economy/ContributionRankMgr.h"
#include "ui/clan/economy/OwnClanActivity.h"
#include "ui/clan/page/GuildMainMgr.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/rules/RulesMgr.h"
#include "ui/widgets/HaveNeedText.h"
#include "ui/widgets/RewardFlight.h"

REGISTER(ClanLvUpMgr);

namespace {

using Contributions::Advert;
// The countdown is started under this name so that a later check can stop it before starting
// another.
constexpr std::string_view CountdownTask = "countdown";

int ClanLevel() {
    // A recorded level below 1 counts as 1, for the icons as for the price.
    return std::max(1, GameData::MyPlayerInfo->clanLv);
}

bool IsOwnPageShown() {
    return GuildMainMgr::Ins && GuildMainMgr::Ins->GetNode()->ActiveInScene();
}

Ref<Node> ChildOf(const Ref<Node>& row, std::string_view path) {
    return row->Find(path);
}

/// The menu's check of the balance that the price is in, which offers the shop on a shortfall.
bool Affords(const Price& price) {
    switch (price.Currency) {
    case Currency::Gold:
        return MenuMgr::Ins->CheckGoldEnough(static_cast<int>(price.Amount));
    case Currency::Gems:
        return MenuMgr::Ins->CheckDiamondEnough(static_cast<int>(price.Amount));
    case Currency::RmbToken:
        return MenuMgr::Ins->CheckTokenEnough(static_cast<int>(price.Amount));
    // Any other currency has no balance to check here, so the contribution goes ahead; Pay
    // likewise takes nothing for it.
    default:
        return true;
    }
}

/// Takes the price from the player's record, as the server did, and shows the new balance in the top bar.
void Pay(const Price& price) {
    MyPlayer& player = *GameData::MyPlayerInfo;
    switch (price.Currency) {
    case Currency::Gold:
        player.gold -= price.Amount;
        MenuMgr::Ins->SetGold(player.gold, true);
        break;
    case Currency::Gems:
        player.gem -= static_cast<int>(price.Amount);
        MenuMgr::Ins->SetGem(player.gem, true);
        break;
    case Currency::RmbToken:
        player.rmbToken -= price.Amount;
        MenuMgr::Ins->SetToken(player.rmbToken, true);
        break;
    default:
        break;
    }
}

} // namespace

void ClanLvUpMgr::OnCreate() {
    MainClient::Ins->OnNotice.Join(this, &ClanLvUpMgr::OnNotice);
}

void ClanLvUpMgr::OnEnable() {
    CheckLvUpBtnEnable(true);
    ShowRowTexts();
    CheckContributionBtnEnable();
}

// With changeProgress false the fund text keeps its old number. IContribution uses that after a
// success, so that the number changes only when the flying icons have landed.
void ClanLvUpMgr::CheckLvUpBtnEnable(bool changeProgress) {
    const int lv = ClanLevel();
    // No next price means the top level: the panel with the price gives way to the one that shows
    // just the level's icon.
    const Config::clan_lvup::Record* next = ClanLevels::NextPrice(CfgMgr::All(), lv);
    const Shared<Msg::ClanData> clan = GameData::OwnClanData();
    UnTopPanel->SetActive(next != nullptr);
    HasTopPanel->SetActive(next == nullptr);
    if (next != nullptr) {
        const Config::clan_lvup::Record& price = *next;
        // Without clan data both balances count as 0.
        const std::int64_t fund = clan ? clan->fund() : 0;
        const std::int64_t token = clan ? clan->token() : 0;
        CurLvIcon->SetSprite(ShipResources::GetGuildLvSpr(lv));
        NextLvIcon->SetSprite(ShipResources::GetGuildLvSpr(lv + 1));
        if (changeProgress) {
            FundText->SetText(HaveNeedText::Format(fund, price.cost_fund()));
        }
        TokenText->SetText(HaveNeedText::Format(token, price.cost_token()));
        const bool mayLevel = ClanJobs::HasLeadersRights(CfgMgr::All(), GameData::MyPlayerInfo->clanJob);
        // Members whose job lacks the right see the condition in place of the button.
        LvUpBtn->GetNode()->SetActive(mayLevel);
        LvUpCondition->SetActive(!mayLevel);
        // Both balances must cover the price: a fund of 500 against 400 does not help while the
        // tokens are 30 against 50.
        LvUpBtn->SetInteractable(fund >= price.cost_fund() && token >= price.cost_token());
    } else {
        CurLvIcon2->SetSprite(ShipResources::GetGuildLvSpr(lv));
    }
    Tips1->UpdateParams({std::to_string(GameData::MyPlayerInfo->contributionTimes)});
}

void ClanLvUpMgr::ShowRowTexts() {
    for (int id = 1; id <= std::ssize(Items); ++id) {
        const auto row = CfgMgr::GetRecordById<Config::contribution>(id);
        // Row ids count from 1 and the tiles from 0, hence id - 1 here and in IContribution.
        const Ref<Node> item = Items.at(id - 1);
        if (!row) {
            item->SetActive(false);
            continue;
        }
        ChildOf(item, "AddFund")->Get<Text>()->SetText("+" + std::to_string(row->get_fund()));
        ChildOf(item, "AddContribution")->Get<Text>()->SetText("+" + std::to_string(row->get_clan_token()));
        // The advert's row is not paid from a balance, so its button text is left as it is.
        if (id != Advert) {
            ChildOf(item, "Btn/Text")->Get<Text>()->SetText(std::to_string(row->cost()));
        }
    }
}

void ClanLvUpMgr::CheckContributionBtnEnable() {
    const MyPlayer& player = *GameData::MyPlayerInfo;
    // Two conditions must hold: a contribution left, and the rest after the last one over. With 3
    // left and clanActiveTime ten minutes ahead, the buttons stay closed and count down.
    const bool open = player.contributionTimes >= 1 && player.clanActiveTime <= DateTime::Now();
    for (const Ref<Node>& item : Items) {
        item->Find("Btn")->Get<Button>()->SetInteractable(open);
        item->Find("Btn/Text")->SetActive(open);
        item->Find("Btn/Icon")->SetActive(open);
        item->Find("Btn/RemainingTime")->SetActive(!open);
    }
    if (!open) {
        // The check may run again while a countdown is under way, so the old one is stopped and
        // two never write the same texts.
        StopTask(CountdownTask);
        Start(IRemaining(), CountdownTask);
    }
}

Task<> ClanLvUpMgr::IRemaining() {
    const MyPlayer& player = *GameData::MyPlayerInfo;
    // The later time is the one that matters when no contributions are left: with a refresh at
    // midnight and the rest over at 22:30, the countdown runs to midnight. With some left, only
    // the rest counts.
    const bool waitsForDay = player.contributionTimes < 1 && player.clanRefreshTime > player.clanActiveTime;
    const DateTime target = waitsForDay ? player.clanRefreshTime : player.clanActiveTime;
    for (int left = GameData::GetNowTimeSpanSec(target); left > 0; left = GameData::GetNowTimeSpanSec(target)) {
        for (const Ref<Node>& item : Items) {
            item->Find("Btn/RemainingTime")->Get<Text>()->SetText(GameData::GetRemainingTime(left));
        }
        co_await NextFrame();
    }
    // When the target has already passed, the loop above does not run at all. Without this frame
    // the check and the countdown could then start each other with no pause, for instance with no
    // contributions left and both times gone by.
    co_await NextFrame();
    CheckContributionBtnEnable();
}

void ClanLvUpMgr::Contribution(int type) {
    Audio::Play(SoundMgr::ButtonOn);
    const auto row = CfgMgr::GetRecordById<Config::contribution>(type);
    if (!row) {
        return;
    }
    // The advert leaves before the balance check; its contribution is sent from
    // AdCompleteCallback.
    if (type == Advert) {
        Start(IGetAdB());
        return;
    }
    if (Affords(Contributions::PriceOf(*row))) {
        Start(IContribution(type));
    }
}

Task<> ClanLvUpMgr::IGetAdB() {
    // The loading screen has to outlast this task, since the advert goes on loading after it ends.
    // So it is switched by hand here and taken down in AdLoadResult, not held by a LoadingGuard.
    MenuMgr::Ins->ShowLoading(true);
    const auto channel = co_await MainClient::Ins->GetChestAdChannel(Msg::GetChestAdChannelR::Contribution);
    const Ref<ADMorvane> adverts = ADMorvane::Instance();
    // Both callbacks are in place before LoadAd, so an answer that comes at once still finds them.
    adverts->CompleteCallback = {this, &ClanLvUpMgr::AdCompleteCallback};
    adverts->LoadCallback = {this, &ClanLvUpMgr::AdLoadResult};
    adverts->LoadAd(channel.appid(), channel.adposid());
}

void ClanLvUpMgr::AdLoadResult(bool success) {
    MenuMgr::Ins->ShowLoading(false);
    ADMorvane::Instance()->LoadCallback = nullptr;
    if (!success) {
        MenuMgr::Ins->ShowTips("[[ad_loading_tips]]");
    }
}

void ClanLvUpMgr::AdCompleteCallback() {
    // The callback is dropped before the contribution starts, so one advert counts once.
    ADMorvane::Instance()->CompleteCallback = nullptr;
    Start(IContribution(Advert));
}

Task<> ClanLvUpMgr::IContribution(int type) {
    const LoadingGuard loading;
    // The row is used unchecked below, because both ways into this task begin in Contribution,
    // which returns early for a type without a row.
    const auto row = CfgMgr::GetRecordById<Config::contribution>(type);
    const Msg::ContributionA::Rlt result = co_await MainClient::Ins->Contribution(type);
    MyPlayer& player = *GameData::MyPlayerInfo;
    if (result == Msg::ContributionA::Success) {
        // The record is brought in line with what the server has just booked, the count and the
        // price, before the buttons are checked against it.
        --player.contributionTimes;
        Pay(Contributions::PriceOf(*row));
        CheckContributionBtnEnable();
        // The icons fly from the tile to the fund icon, and their arrival redraws the fund text
        // with the new sum.
        RewardFlight::FlyAmount(FundIcon, Items.at(type - 1)->Find("Icon1"), FundIcon, row->get_fund(),
                                {this, [this] { CheckLvUpBtnEnable(true); }});
        OwnClanActivity::Raise(row->get_clan_token());
    } else {
        if (result == Msg::ContributionA::Err_NotHasTimes) {
            // The server's count wins over the local one: setting it to 0 closes the buttons and
            // starts the countdown.
            player.contributionTimes = 0;
            CheckContributionBtnEnable();
        }
        MenuMgr::Ins->ShowTips(ResultName(result));
    }
    // After a success this redraws all but the fund text, which waits for the flight; after a
    // refusal nothing flies, so the text is redrawn now.
    CheckLvUpBtnEnable(result != Msg::ContributionA::Success);
    // The clan page may be missing or hidden, and is refreshed only while it is on screen.
    if (IsOwnPageShown()) {
        GuildMainMgr::Ins->CheckDot();
        GuildMainMgr::Ins->RefreshTokens();
    }
}

void ClanLvUpMgr::LvUp() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(ILvUp());
}

Task<> ClanLvUpMgr::ILvUp() {
    const LoadingGuard loading;
    // The level is read before the request because the record may change during the wait. From
    // level 3, a notice may have set 4 by then; the larger of 4 and 3 + 1 is still 4, where a
    // plain increment would give 5.
    const int before = ClanLevel();
    const Msg::ClanLvUpA::Rlt result = co_await MainClient::Ins->ClanLvUp();
    MyPlayer& player = *GameData::MyPlayerInfo;
    if (result == Msg::ClanLvUpA::Success) {
        // The notice of the new level may have come first and set it already.
        player.clanLv = std::max(player.clanLv, before + 1);
    } else if (result == Msg::ClanLvUpA::NotLeader_Err) {
        MenuMgr::Ins->ShowTips("[[job_not_match]]");
    } else if (result == Msg::ClanLvUpA::FullLv_Err) {
        // The refusal shows that the local level lagged behind, so it is set to the number of rows
        // in clan_lvup, taken as the top level.
        player.clanLv = CfgMgr::GetTable<Config::clan_lvup>()->records_size();
        MenuMgr::Ins->ShowTips("[[captain_skill_up_top]]");
    } else {
        MenuMgr::Ins->ShowTips(ResultName(result));
    }
    CheckLvUpBtnEnable(true);
    if (IsOwnPageShown()) {
        GuildMainMgr::Ins->RefreshTokens();
    }
}

void ClanLvUpMgr::ShowRules() {
    Audio::Play(SoundMgr::ButtonOn);
    const Ref<RulesMgr> rules = MenuMgr::Ins->ShowDialog("RulesPanel")->Get<RulesMgr>();
    rules->Init("[[clan_lvup_benefit_des]]");
    rules->SetAlign(Spot{{0, 0.5F}});
}

void ClanLvUpMgr::ShowRank() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IGetRank());
}

Task<> ClanLvUpMgr::IGetRank() {
    // The answer is declared outside the block so that it outlives the loading screen, which ends
    // before the dialog opens.
    Msg::TodayContributionRankA answer;
    {
        const LoadingGuard loading;
        answer = co_await MainClient::Ins->TodayContributionRank();
    }
    const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("ContributionRankPanel");
    dialog->Get<ContributionRankMgr>()->Init(answer);
    dialog->Get<BaseDialog>()->SetPreUI(GetNode());
}

void ClanLvUpMgr::OnNotice(const Msg::Notice& notice) {
    const Msg::NoticeType kind = notice.msgtype();
    // The level and the balances shown here can change through other members too, so each of these
    // notices redraws them, the fund text included.
    if (kind == Msg::NT_ClanLvUp || kind == Msg::NT_FundChange || kind == Msg::NT_TokenChange ||
        kind == Msg::NT_PrestigeChange) {
        CheckLvUpBtnEnable(true);
    }
}
