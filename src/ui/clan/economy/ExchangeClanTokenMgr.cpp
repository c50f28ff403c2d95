/*
 * Supplies the steps of ClanExchangeDialog that buy clan tokens with the player's own tokens.
 * CostToken serves only to find the range; the price shown and the price checked both come from
 * ClanExchanges, so they agree.
 */
#include "ui/clan/economy/ExchangeClanTokenMgr.h"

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

#include <limits>

REGISTER(ExchangeClanTokenMgr);

void ExchangeClanTokenMgr::OnEnable() {
    CostToken = CfgMgr::Settings<Config::clan>()->clan_token_price();
    const Shared<Msg::ClanData> clan = GameData::OwnClanData();
    ProgressText->SetText(std::to_string(clan ? clan->token() : 0));
    // Whole division gives the most that he can pay for: 95 tokens at a price of 10 make 9. A
    // price below 1 is not divided by, and the range is then 1.
    ShowRange(CostToken >= 1 ? GameData::MyPlayerInfo->rmbToken / CostToken : 1);
}

void ExchangeClanTokenMgr::ShowAmountOf(int amount) {
    // Here the chosen amount is what is gained, so it goes first and its price second.
    ShowAmount(amount, ClanExchanges::ClanTokensPrice(CfgMgr::All(), amount));
}

bool ExchangeClanTokenMgr::MayExchange(int amount) {
    Audio::Play(SoundMgr::ButtonOn);
    // If the tables sell no clan tokens, the exchange stops here before a price is worked out.
    if (!ClanExchanges::SellsClanTokens(CfgMgr::All())) {
        return false;
    }
    // The price is kept in 64 bits and capped for the int that the check gets: 3000000000 is
    // checked as 2147483647, where a plain cast would turn it negative.
    const std::int64_t cost = ClanExchanges::ClanTokensPrice(CfgMgr::All(), amount);
    return MenuMgr::Ins->CheckTokenEnough(
        static_cast<int>(std::min<std::int64_t>(cost, std::numeric_limits<int>::max())));
}

Task<> ExchangeClanTokenMgr::IExchange(int amount) {
    const LoadingGuard loading;
    const Msg::ExchangeClanTokenA::Rlt result = co_await MainClient::Ins->ExchangeClanToken(amount);
    if (result == Msg::ExchangeClanTokenA::Success) {
        MenuMgr::Ins->ShowTips("[[exchange_parts_tips]]");
        CloseAnim("");
    } else if (result == Msg::ExchangeClanTokenA::Err_NotEnoughToken) {
        MenuMgr::Ins->ShowTips("[[token_not_enough]]");
    } else {
        MenuMgr::Ins->ShowTips(ResultName(result));
    }
    // Runs after a refusal as well, so that the balance shown matches the player's info again.
    MenuMgr::Ins->SetToken(GameData::MyPlayerInfo->rmbToken, true);
    if (GuildMainMgr::Ins) {
        GuildMainMgr::Ins->RefreshTokens();
    }
}
