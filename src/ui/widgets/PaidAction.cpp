#include "ui/widgets/PaidAction.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/MenuServices.h"
#include "ui/common/PromptDialogMgr.h"
#include "ui/common/TextTipsMgr.h"
#include "ui/widgets/Wallet.h"

REGISTER(PaidAction);

namespace {

/// The way to the shop's tab of a currency, or nothing where the shop sells none.
Callback<> ShopOf(Currency currency) {
    MenuServices* menu = MenuServices::Current();
    return menu ? menu->ShopOf(currency) : Callback<>();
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
    const bool offerShop = whenShort == Shortfall::Prompt && toShop && MenuServices::Current()->IsChainOver();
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
    if (MenuServices* menu = MenuServices::Current()) {
        menu->ShowTips(text);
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
    if (MenuServices* menu = MenuServices::Current()) {
        return menu->ShowPromptDialog(key, buttons);
    }
    return PromptDialogMgr::Create(PromptHost(), key, buttons);
}

void PaidAction::RefreshTopBar() {
    MenuServices* menu = MenuServices::Current();
    if (!menu || !GameData::MyPlayerInfo) {
        return;
    }
    const MyPlayer& player = *GameData::MyPlayerInfo;
    menu->SetGem(player.gem, true);
    menu->SetGold(player.gold, true);
    menu->SetToken(player.rmbToken, true);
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
    MenuServices* menu = MenuServices::Current();
    const TopBarWrites before = menu ? menu->Writes() : TopBarWrites{};
    request.OnSuccess();
    // The success step may leave the menu.
    menu = MenuServices::Current();
    if (menu && GameData::MyPlayerInfo) {
        menu->RefreshUnwritten(before);
    }
}
