// The shop's currencies: diamonds for tokens, gold for diamonds, and the token packs that are paid with money, whose
// first purchase gives their count twice.

#include "engine/core/strings/Strings.h"
#include "rules/TokenPacks.h"
#include "server/lobby/requests/Requests.h"
#include "server/world/Wallet.h"

namespace Server {
namespace {

void BuyDiamonds(const Caller& caller, const Msg::BuyGemR& request, Msg::BuyGemA&) {
    const auto row = caller.Game.Data.Find<Config::exchange_diamond>(request.id());
    // Pay is asked last in the condition, so an unknown id never reaches it, and the gems are
    // granted only once the tokens have been taken.
    Wallet wallet(caller);
    // The answer has no result: a refusal shows itself in the balances, which it carries.
    if (row && wallet.Pay(Reward::Of(Currency::RmbToken, row->token()))) {
        wallet.Grant(Reward::Of(Currency::Gems, row->gem()));
    }
}

void BuyGold(const Caller& caller, const Msg::ExchangeR& request, Msg::ExchangeA& answer) {
    const auto row = caller.Game.Data.Find<Config::exchange_shop>(request.idx());
    if (!row) {
        answer.set_rlt(Msg::ExchangeA::Err_NotExist);
        return;
    }
    Wallet wallet(caller);
    // The gems must be taken before the gold is granted: a refusal returns here, with nothing
    // given.
    if (!wallet.Pay(Reward::Of(Currency::Gems, row->gem()))) {
        answer.set_rlt(Msg::ExchangeA::Err_NotEnoughGem);
        return;
    }
    wallet.Grant(Reward::Of(Currency::Gold, row->gold()));
    answer.set_rlt(Msg::ExchangeA::Success);
}

void SendTokens(const Caller& caller, const Msg::GetCurTokenR&, Msg::GetCurTokenA& answer) {
    answer.set_haschargetoken(TopUp(caller).charged());
}

// An unset option counts as on. With the option off this is false for every pack, bought or not.
bool HasFirstBonus(const Caller& caller, int pack) {
    return caller.Game.Options.TokenPackBonus.value_or(true) && !Holds(caller.Me.token_packs_bought(), pack);
}

} // namespace

void GrantTokenPack(const Caller& caller, const Config::token_shop::Record& pack) {
    // This must be read before the pack is noted below, since from then on HasFirstBonus is false
    // for it.
    const bool isFirst = HasFirstBonus(caller, pack.id());
    Wallet(caller).Grant(Reward::Of(Currency::RmbToken, pack.num() + TokenPacks::BonusOf(pack, isFirst)));
    if (isFirst) {
        caller.Me.add_token_packs_bought(pack.id());
    }
    TopUpProgress& topUp = TopUp(caller);
    // The charged count grows by the pack's own number, without the bonus: a pack of 60 adds 60,
    // whatever was granted.
    topUp.set_charged(topUp.charged() + pack.num());
}

void SendBoughtTokenPacks(const Caller& caller, Msg::RefreshShopA& answer) {
    std::vector<std::string> bought;
    for (const auto& pack : caller.Game.Data.Get<Config::token_shop>()->records()) {
        // The list holds the packs that have no first bonus left, so with the option off it names
        // every pack of the table. Packs 2 and 5 are sent as "2,5".
        if (!HasFirstBonus(caller, pack.id())) {
            bought.push_back(std::to_string(pack.id()));
        }
    }
    answer.set_hasbuytoken(Join(bought, ","));
}

void AddCurrencyRequests(Router& router) {
    router.Add(BuyDiamonds);
    router.Add(BuyGold);
    router.Add(SendTokens);
}

} // namespace Server
