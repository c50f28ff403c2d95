/*
 * Fetches the clan shop's stock, builds a tile for each good, and runs a countdown that fetches
 * the stock again when it runs out. Opening, the countdown and the reset by hand all end in Init,
 * which redraws the whole dialog from one answer. The countdown reads RefreshTime anew on each
 * pass, so an Init from elsewhere moves it without a restart. Busy is what the reset and the
 * countdown share: while it is above 0, the countdown does not fetch.
 */
#include "ui/clan/economy/ClanShopMgr.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "protocol/MessageValues.h"
#include "rules/ClanJobs.h"
#include "ui/clan/economy/ClanShopItemUI.h"
#include "ui/clan/page/GuildMainMgr.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/PromptDialogMgr.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(ClanShopMgr);

namespace {

constexpr std::string_view CountdownTask = "countdown";
/// A renewal that comes as 0 or less is asked for again only after this long, not every frame.
constexpr float RetrySeconds = 5;

} // namespace

Task<> ClanShopMgr::IOpen() {
    Msg::ClanShopA answer;
    {
        // The inner scope ends the guard before the dialog is shown; the answer is declared
        // outside it to live on.
        const LoadingGuard loading;
        answer = co_await MainClient::Ins->GetClanShop();
    }
    if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("ClanShopDialog")) {
        dialog->Get<ClanShopMgr>()->Init(answer);
    }
}

void ClanShopMgr::OnCreate() {
    Ins = this;
}

void ClanShopMgr::OnEnable() {
    // A second enabling replaces the running countdown, as two loops would both fetch once the
    // time is up.
    StopTask(CountdownTask);
    Start(IRemainig(), CountdownTask);
}

void ClanShopMgr::Init(const Msg::ClanShopA& answer) {
    // The answer gives the seconds that are left, kept here as a point in time: 3600 received at
    // 10:00 becomes 11:00.
    RefreshTime = DateTime::Now() + Duration::FromSeconds(answer.refreshtime());
    const auto settings = CfgMgr::Settings<Config::clan>();
    const bool mayReset = ClanJobs::HasLeadersRights(CfgMgr::All(), GameData::MyPlayerInfo->clanJob);
    ResetGroup->SetActive(!answer.isrefreshed() && mayReset);
    ResetCost->SetText(std::to_string(settings->refresh_shop_cost()));
    // The tiles of the last answer are destroyed before the list is cleared; otherwise they would
    // stay in Content beside the new ones.
    for (const Ref<ClanShopItemUI>& tile : ItemUIs) {
        tile->GetNode()->Destroy();
    }
    ItemUIs.clear();
    for (const Msg::ClanShopItem& item : answer.shopitems()) {
        const Ref<ClanShopItemUI> tile = Item->Instantiate(Content)->Get<ClanShopItemUI>();
        tile->GetNode()->SetActive(true);
        if (tile->Init(item.cfgid(), item.remainingnum(), item.todayhasbuy())) {
            ItemUIs.push_back(tile);
        } else {
            // This tile never entered ItemUIs, so the next Init does not destroy it a second time.
            tile->GetNode()->Destroy();
        }
    }
    RefreshToken();
    RemainingTime->SetText(GameData::GetRemainingTime(GameData::GetNowTimeSpanSec(RefreshTime)));
}

void ClanShopMgr::RefreshToken() {
    TokenValue->SetText(std::to_string(GameData::MyPlayerInfo->clanToken));
}

Task<> ClanShopMgr::IRemainig() {
    while (true) {
        const int left = GameData::GetNowTimeSpanSec(RefreshTime);
        if (left > 0) {
            RemainingTime->SetText(GameData::GetRemainingTime(left));
            co_await NextFrame();
            continue;
        }
        co_await Until([this] { return Busy == 0; });
        Msg::ClanShopA answer;
        {
            const LoadingGuard loading;
            answer = co_await MainClient::Ins->GetClanShop();
        }
        Init(answer);
        if (answer.refreshtime() <= 0) {
            co_await Seconds(RetrySeconds);
        }
    }
}

void ClanShopMgr::Refresh() {
    const Shared<Msg::ClanData> clan = GameData::OwnClanData();
    // Missing clan data counts as too little fund. This check only spares a request: IRefresh
    // still handles a refusal for the fund.
    if (!clan || clan->fund() < CfgMgr::Settings<Config::clan>()->refresh_shop_cost()) {
        MenuMgr::Ins->ShowTips("[[clan_fund_not_enough]]");
        Audio::Play(SoundMgr::ErrorSound);
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->ShowPromptDialog("[[reset_clan_shop_tips]]", 2)
        ->SetBtn1ClickedEvent({this, &ClanShopMgr::SureRefresh});
}

void ClanShopMgr::SureRefresh() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IRefresh());
}

Task<> ClanShopMgr::IRefresh() {
    Msg::RefreshClanShopManuallyA::Rlt result = Msg::RefreshClanShopManuallyA::Other;
    {
        const LoadingGuard loading;
        // A counter and not a flag, so that requests which overlap hold the countdown back until
        // the last one has its answer.
        ++Busy;
        result = co_await MainClient::Ins->RefreshClanShop();
        --Busy;
    }
    // After either result the stock on show is out of date; other refusals leave it as it is, and
    // nothing is fetched.
    const bool refetch =
        result == Msg::RefreshClanShopManuallyA::Success || result == Msg::RefreshClanShopManuallyA::HasRefreshed_Err;
    if (result == Msg::RefreshClanShopManuallyA::HasRefreshed_Err) {
        // Another deputy has reset it meanwhile: the stock shown is no longer the clan's.
        MenuMgr::Ins->ShowTips("[[shop_has_reset]]");
    } else if (result == Msg::RefreshClanShopManuallyA::NotLeader_Err) {
        // Said as the job that it lacks, not as a buying limit that has nothing to do with it.
        MenuMgr::Ins->ShowTips("[[job_not_match]]");
        ResetGroup->SetActive(false);
    } else if (result == Msg::RefreshClanShopManuallyA::NotEnoughFund_Err) {
        MenuMgr::Ins->ShowTips("[[clan_fund_not_enough]]");
        // Hidden only until the next Init, which goes by isrefreshed and the member's job and does
        // not look at the fund.
        ResetGroup->SetActive(false);
    } else {
        // Success comes here too, and is told by its result name like the remaining refusals.
        MenuMgr::Ins->ShowTips(ResultName(result));
    }
    if (refetch) {
        Msg::ClanShopA answer;
        {
            const LoadingGuard loading;
            answer = co_await MainClient::Ins->GetClanShop();
        }
        Init(answer);
    }
    // Runs after every result, but the clan's page is redrawn only if it exists and is in the
    // scene.
    if (GuildMainMgr::Ins && GuildMainMgr::Ins->GetNode()->ActiveInScene()) {
        GuildMainMgr::Ins->RefreshTokens();
    }
}
