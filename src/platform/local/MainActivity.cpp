/*
 * Imitates adverts and purchases with panels, and reports their outcomes through the signals. An
 * advert has to be loaded before ShowAd can show it, and a showing uses it up. InitTollan stores
 * the session that a purchase carries. The three buying calls differ in the order data and the
 * goods text they give to AskToPay, which asks the player and passes a confirmed purchase to
 * Settle.
 */
#include "platform/local/MainActivity.h"

#include "data/LanguagesTool.h"
#include "engine/core/tasks/TaskGroup.h"
#include "platform/local/PayDeskLink.h"
#include "platform/local/PayPageGoods.h"
#include "platform/local/SystemPanel.h"

namespace {

TaskGroup& Tasks() {
    // Never deleted, so code that runs while the process exits can still reach the group.
    static auto* const tasks = new TaskGroup;
    return *tasks;
}

bool isAdvertLoaded = false;
MainActivity::PaymentSetup session;

// The wait lets the caller get its returned text before listeners hear the outcome. The text is
// taken by value because the coroutine outlives the call that started it.
Task<> IRaiseLater(const Signal<const std::string&>* signal, std::string text) {
    co_await NextFrame();
    signal->Raise(text);
}

Task<> ISettle(MainActivity::Purchase purchase) {
    // If no Settle function is set, nothing is awaited and the purchase counts as not taken.
    const bool isTaken = MainActivity::Settle && co_await MainActivity::Settle(std::move(purchase));
    MainActivity::IosPayMessage.Raise(isTaken ? "ok" : "fail");
}

std::string AskToPay(MainActivity::Purchase purchase, std::string goods) {
    if (session.OpenId.empty()) {
        Tasks().Start(IRaiseLater(&MainActivity::IosPayMessage, "need_login"));
        return "no session";
    }
    // Copied before the panel opens, so a later InitTollan does not change a purchase that is
    // already being asked about.
    purchase.Session = session;
    const PanelRequest panel{.Title = "[[local_pay_title]]",
                             .Icon = "icons/token",
                             .Text = "[[local_pay_text]]",
                             .Detail = std::move(goods),
                             .Confirm = "[[local_pay_confirm]]",
                             .Cancel = "[[local_cancel]]"};
    const auto onAnswer = [purchase](const std::string& choice, const std::string&) {
        if (choice == PanelRequest::Confirmed) {
            Tasks().Start(ISettle(purchase));
        } else {
            MainActivity::IosPayMessage.Raise("cancel");
        }
    };
    SystemPanel::Show(panel, {Object::Forever(), onAnswer});
    return "shown";
}

Task<bool> ISettleAtDesk(MainActivity::Purchase purchase) {
    co_return co_await PayDeskLink::Settle(std::move(purchase.UrlParams));
}

} // namespace

std::function<Task<bool>(MainActivity::Purchase)> MainActivity::Settle = ISettleAtDesk;

bool MainActivity::IsLoadAdOk() {
    return isAdvertLoaded;
}

std::string MainActivity::LoadAD(const std::string&, const std::string&) {
    // The advert counts as loaded at once, a frame before OnADLoad says so.
    isAdvertLoaded = true;
    Tasks().Start(IRaiseLater(&OnADLoad, "LoadOk"));
    return "loading";
}

std::string MainActivity::ShowAd() {
    // The flag is read and cleared in one step, so a second ShowAd without another LoadAD shows no
    // panel and ends in OnADClose alone.
    if (!std::exchange(isAdvertLoaded, false)) {
        Tasks().Start(IRaiseLater(&OnADClose, ""));
        return "not loaded";
    }
    const PanelRequest panel{.Title = "[[local_ad_title]]",
                             .Icon = "icons/play",
                             .Text = "[[local_ad_text]]",
                             .Confirm = "[[local_ad_confirm]]",
                             .Cancel = "[[local_ad_skip]]"};
    const auto onAnswer = [](const std::string& choice, const std::string&) {
        if (choice == PanelRequest::Confirmed) {
            // The reward is raised before the close, so a listener to the close can already know
            // of it. Skipping raises the close alone.
            OnADReward.Raise("");
        }
        OnADClose.Raise("");
    };
    SystemPanel::Show(panel, {Object::Forever(), onAnswer})->HoldConfirm(AdvertSeconds);
    return "shown";
}

std::string MainActivity::InitTollan(const PaymentSetup& setup) {
    session = setup;
    return "ready";
}

std::string MainActivity::buyGoods(const std::string& urlParams, const std::string& count) {
    return AskToPay({.UrlParams = urlParams}, PayPageGoods::OfOrder(urlParams, count));
}

std::string MainActivity::buyGame(const std::string& tokenCount, bool, const std::string& urlParams) {
    return AskToPay({.UrlParams = urlParams, .TokenCount = tokenCount}, PayPageGoods::OfTokens(tokenCount));
}

std::string MainActivity::buySubscription(const std::string& urlParams) {
    return AskToPay({.UrlParams = urlParams}, LanguagesTool::ConvertKey("local_pay_subscription"));
}

std::string MainActivity::manageSubscription() {
    const PanelRequest panel{.Title = "[[local_subscription_title]]",
                             .Icon = "icons/tick",
                             .Text = "[[local_subscription_text]]",
                             .Cancel = "[[local_ok]]"};
    SystemPanel::Show(panel, {Object::Forever(), [](const std::string&, const std::string&) {}});
    return "shown";
}
