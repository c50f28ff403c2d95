#include "ui/widgets/PaidAction.h"

#include "assets/SoundMgr.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/PromptDialogMgr.h"
#include "ui/common/TextTipsMgr.h"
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

} // namespace

bool PaidAction::Run(Request request) {
    if (Busy() || !request.Send || !CheckBalance(request.Cost, request.WhenShort)) {
        return false;
    }
    running = Start(IRun(std::move(request)));
    return true;
}

bool PaidAction::CheckBalance(const ::Price& cost, Shortfall whenShort) const {
    if (cost.IsFree() || Wallet::CanPay(cost.Currency, cost.Amount)) {
        return true;
    }
    if (whenShort == Shortfall::Toast) {
        Audio::Play(SoundMgr::ErrorSound);
        Toast(Wallet::ShortfallKey(cost.Currency));
        return false;
    }
    const Callback<> toShop = ShopOf(cost.Currency);
    if (whenShort == Shortfall::OpenShop && toShop) {
        toShop();
        return false;
    }
    // The shop is offered only once the menu's opening pop-ups are over.
    const bool offerShop = whenShort == Shortfall::Prompt && toShop && MenuMgr::Ins->IsChainOver();
    const Ref<PromptDialogMgr> prompt = Prompt(Wallet::ShortfallKey(cost.Currency), offerShop ? 2 : 1);
    if (prompt && offerShop) {
        prompt->SetBtn1Text("[[goto_shop]]");
        prompt->SetBtn1ClickedEvent(toShop);
    }
    return false;
}

void PaidAction::ShowRefusal(const PaidOutcome& outcome, const std::map<int, std::string>& refusals) const {
    const auto prompt = refusals.find(outcome.Code);
    if (prompt != refusals.end()) {
        Prompt(prompt->second, 1);
    } else {
        Toast(outcome.Name);
    }
}

void PaidAction::Toast(std::string_view text) const {
    if (MenuMgr::Ins) {
        MenuMgr::Ins->ShowTips(text);
    } else {
        TextTipsMgr::Create(PromptHost(), text);
    }
}

Ref<Node> PaidAction::PromptHost() const {
    Ref<Node> host = GetNode();
    while (host->Parent()) {
        host = host->Parent();
    }
    return host;
}

Ref<PromptDialogMgr> PaidAction::Prompt(std::string_view key, int buttons) const {
    if (MenuMgr::Ins) {
        return MenuMgr::Ins->ShowPromptDialog(key, buttons);
    }
    return PromptDialogMgr::Create(PromptHost(), key, buttons);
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
    if (!outcome.Success) {
        // The answer carries the true balances whatever its result.
        RefreshTopBar();
        if (request.ShowsRefusal) {
            ShowRefusal(outcome, request.Refusals);
        }
        request.OnRefusal(outcome);
        co_return;
    }
    // The success step writes the bar its own way, as a count-up from the old numbers or held back for later; the
    // rest is refreshed after it.
    const MenuMgr::BarWrites before = MenuMgr::Ins ? MenuMgr::Ins->Writes() : MenuMgr::BarWrites{};
    request.OnSuccess();
    if (MenuMgr::Ins && GameData::MyPlayerInfo) {
        MenuMgr::Ins->RefreshUnwritten(before);
    }
}
