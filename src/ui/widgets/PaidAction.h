#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"
#include "rules/Price.h"
#include "ui/widgets/PaidOutcome.h"

#include <functional>
#include <map>
#include <string>

class PromptDialogMgr;

/// Runs a screen's paid requests, one at a time. It checks the price against the balance and on a shortfall offers
/// the shop (or opens it, or only says so); holds the loading overlay while the request is out; shows a refusal as
/// its prompt, or as its enumeration name when it has none, and refreshes the top bar; or runs the success step, which
/// writes or counts up the currencies that it changed, and then refreshes the others.
/// A press while one runs does nothing. Put one `<PaidAction/>` on the screen's root and bind it, or have the
/// screen's component require it. A request that costs nothing uses it for the guard, the overlay and the refusal.
///
///     void ShipShop::OnBuy() {
///         Paid->Run({.Cost = {Currency::Gems, row->price()},
///                    .Send = [this] { return IBuy(); },
///                    .Refusals = {{Msg::BuyShipA::Owned, "[[ship_owned]]"}},
///                    .OnSuccess = {this, &ShipShop::Refresh}});
///     }
///
///     Task<PaidOutcome> ShipShop::IBuy() {             // a member coroutine: lambdas only hand it on
///         const auto answer = co_await MainClient::Ins->BuyShip(shipId);
///         co_return PaidOutcome::Of(answer.rlt(), Msg::BuyShipA::Success);
///     }
class PaidAction : public Component {
public:
    enum class Shortfall {
        Prompt,   ///< a prompt with a button to the shop, where there is a shop for the currency
        OpenShop, ///< straight to the shop's tab of the currency
        Notice,   ///< a prompt with only its close button
        Toast,    ///< a toast with the error sound, as for the clan's currencies
    };

    struct Request {
        ::Price Cost;
        Shortfall WhenShort = Shortfall::Prompt;
        std::function<Task<PaidOutcome>()> Send;
        /// The prompt of a refusal code; the others show their enumeration name.
        std::map<int, std::string> Refusals;
        Callback<> OnSuccess;
        /// Runs with the outcome of a refusal, after its prompt.
        Callback<const PaidOutcome&> OnRefusal;
        /// Off for the requests whose refusal the screen passes over in silence.
        bool ShowsRefusal = true;
    };

    /// False, and nothing happens, while one runs or when the player cannot pay.
    bool Run(Request request);
    bool Busy() const { return running.Running(); }

    /// The shortfall step alone, for a screen that checks before it asks anything else: true if the player can pay.
    bool CheckBalance(const ::Price& cost, Shortfall whenShort = Shortfall::Prompt) const;

    /// Shows a refusal as `Run` does.
    void ShowRefusal(const PaidOutcome& outcome, const std::map<int, std::string>& refusals = {}) const;

    /// Writes the balances of the player's record into the top bar.
    static void RefreshTopBar();

private:
    REFLECT(PaidAction, Component);

    Task<> IRun(Request request);
    /// The menu's dialog layer, or the canvas of this screen where there is no menu.
    Ref<Node> PromptHost() const;
    Ref<PromptDialogMgr> Prompt(std::string_view key, int buttons) const;
    void Toast(std::string_view text) const;

    TaskHandle running;
};
