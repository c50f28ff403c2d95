/*
 * Supplies the steps of ClanExchangeDialog that turn the clan's tokens into prestige: the range,
 * the amounts shown, the check before the request, and the request itself. The clan's tokens are
 * read anew at each use, so the check sees a balance that changed while the dialog was open.
 */
#include "ui/clan/economy/ExchangeClanPrestigeMgr.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "protocol/MessageValues.h"
#include "rules/ClanExchanges.h"
#include "ui/clan/page/GuildMainMgr.h"
#include "ui/common/LoadingGuard.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(ExchangeClanPrestigeMgr);

namespace {

// Gives 0 without clan data, so that MayExchange then refuses every amount above 0.
std::int64_t ClanTokens() {
    const Shared<Msg::ClanData> clan = GameData::OwnClanData();
    return clan ? clan->token() : 0;
}

} // namespace

void ExchangeClanPrestigeMgr::OnEnable() {
    GetPrestige = CfgMgr::Settings<Config::clan>()->clan_token_buy_prestige();
    ProgressText->SetText(std::to_string(ClanTokens()));
    ShowRange(ClanTokens());
}

void ExchangeClanPrestigeMgr::ShowAmountOf(int amount) {
    // What is gained goes first and what is paid second; here the chosen amount is the payment.
    ShowAmount(ClanExchanges::PrestigeFor(CfgMgr::All(), amount), amount);
}

bool ExchangeClanPrestigeMgr::MayExchange(int amount) {
    // Spending the whole balance is allowed: with 100 tokens, 100 passes and 101 is refused.
    if (ClanTokens() < amount) {
        MenuMgr::Ins->ShowTips("[[clan_token_not_enough]]");
        Audio::Play(SoundMgr::ErrorSound);
        return false;
    }
    Audio::Play(SoundMgr::ButtonOn);
    return true;
}

Task<> ExchangeClanPrestigeMgr::IExchange(int amount) {
    const LoadingGuard loading;
    const Msg::ExchangeClanPrestigeA::Rlt result = co_await MainClient::Ins->ExchangeClanPrestige(amount);
    // Only a success closes the dialog. The token and job refusals can still come after
    // MayExchange, which sees just the cached balance and does not look at the job.
    if (result == Msg::ExchangeClanPrestigeA::Success) {
        MenuMgr::Ins->ShowTips("[[exchange_parts_tips]]");
        CloseAnim("");
    } else if (result == Msg::ExchangeClanPrestigeA::Err_NotEnoughToken) {
        MenuMgr::Ins->ShowTips("[[clan_token_not_enough]]");
    } else if (result == Msg::ExchangeClanPrestigeA::Err_NotLeader) {
        MenuMgr::Ins->ShowTips("[[job_not_match]]");
    } else {
        MenuMgr::Ins->ShowTips(ResultName(result));
    }
    if (GuildMainMgr::Ins) {
        GuildMainMgr::Ins->RefreshTokens();
    }
}
