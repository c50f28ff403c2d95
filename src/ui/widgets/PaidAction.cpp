#include "ui/widgets/PaidAction.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/PromptDialogMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/Wallet.h"

REGISTER(PaidAction);

namespace {

/// The way to the shop's tab of a currency, or nothing where the shop sells none.
Callback<> ShopOf(Currency currency) {
    MenuMgr* menu = MenuMgr::Ins.Get();
    if (!menu) {
        return {};
    }
    switch (currency) {
    case Currency::Gold:
        return {menu, &MenuMgr::ToGoldShop};
    case Currency::Gems:
        return GameConfig::ShowDiamond ? Callback<>(menu, &MenuMgr::ToDiamondShop) : Callback<>();
    case Currency::RmbToken:
        return {menu, &MenuMgr::ToTokenShop};
    default:
        return {};
    }
}

void SayShort(Currency currency, const Callback<>& toShop) {
    if (!MenuMgr::Ins) {
        return;
    }
    const std::string_view prompt = Wallet::ShortfallKey(currency);
    if (toShop && MenuMgr::Ins->IsChainOver()) {
        const Ref<PromptDialogMgr> offer = MenuMgr::Ins->ShowPromptDialog(prompt, 2);
        offer->SetBtn1Text("[[goto_shop]]");
        offer->SetBtn1ClickedEvent(toShop);
    } else {
        MenuMgr::Ins->ShowPromptDialog(prompt, 1);
    }
}

} // namespace

bool PaidAction::Run(Request request) {
    if (Busy() || !request.Send || !CheckBalance(request.Cost, request.WhenShort)) {
        return false;
    }
    running = Start(IRun(std::move(request)));
    return true;
}

bool PaidAction::CheckBalance(const ::Price& cost, Shortfall whenShort) {
    if (cost.IsFree() || Wallet::CanPay(cost.Currency, cost.Amount)) {
        return true;
    }
    const Callback<> toShop = ShopOf(cost.Currency);
    if (whenShort == Shortfall::OpenShop && toShop) {
        toShop();
    } else {
        SayShort(cost.Currency, whenShort == Shortfall::Notice ? Callback<>() : toShop);
    }
    return false;
}

void PaidAction::ShowRefusal(const PaidOutcome& outcome, const std::map<int, std::string>& refusals) {
    if (!MenuMgr::Ins) {
        return;
    }
    const auto prompt = refusals.find(outcome.Code);
    if (prompt != refusals.end()) {
        MenuMgr::Ins->ShowPromptDialog(prompt->second, 1);
    } else {
        MenuMgr::Ins->ShowTips(outcome.Name);
    }
}

void PaidAction::RefreshTopBar() {
    if (!MenuMgr::Ins || !GameData::MyPlayerInfo) {
        return;
    }
    const MyPlayer& player = *GameData::MyPlayerInfo;
    MenuMgr::Ins->SetGem(player.gem, true);
    MenuMgr::Ins->SetGold(player.gold, true);
    MenuMgr::Ins->SetToken(player.rmbToken, true);
}

Task<> PaidAction::IRun(Request request) {
    PaidOutcome outcome;
    {
        const LoadingGuard loading;
        outcome = co_await request.Send();
    }
    // The answer carries the true balances whatever its result.
    RefreshTopBar();
    if (!outcome.Success) {
        ShowRefusal(outcome, request.Refusals);
        request.OnRefusal(outcome);
        co_return;
    }
    request.OnSuccess();
}
