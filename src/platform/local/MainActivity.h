#pragma once

#include "engine/core/Signal.h"
#include "engine/core/tasks/Task.h"

#include <string>

/// Stands in for the edition's main activity, which shows rewarded adverts and payment pages. Both are panels that
/// say that no advert and no money is involved, and that the player can complete or cancel.
/// Each call returns a text for the log; outcomes arrive in a later frame, through the signals.
class MainActivity {
public:
    struct PaymentSetup {
        std::string OfferId;
        std::string OpenId;
        std::string OpenKey;
        std::string SessionId;
        std::string SessionType;
        std::string Pf;
        std::string PfKey;
        std::string ZoneId;
        int Environment = 0;
    };

    /// What the player has agreed to pay for: an order's page parameters, or else a number of tokens.
    struct Purchase {
        PaymentSetup Session;
        std::string UrlParams;
        std::string TokenCount;
    };

    static constexpr int AdvertSeconds = 3;

    static bool IsLoadAdOk();
    static std::string LoadAD(const std::string& appId, const std::string& positionId);
    static std::string ShowAd();

    /// With "LoadOk", or else what went wrong.
    static inline Signal<const std::string&> OnADLoad;
    static inline Signal<const std::string&> OnADReward;
    static inline Signal<const std::string&> OnADClose;

    static std::string InitTollan(const PaymentSetup& setup);
    static std::string buyGoods(const std::string& urlParams, const std::string& count);
    /// `urlParams` are those of the game server's order for the pack.
    static std::string buyGame(const std::string& tokenCount, bool canChangeCount, const std::string& urlParams = "");

    static std::string buySubscription(const std::string& urlParams);
    /// What the store shows for a subscription that runs: its state, and nothing to pay.
    static std::string manageSubscription();

    /// Tells the server of a completed payment, and gives whether it has taken it: by default through the server's
    /// payment desk. While there is none, every payment fails.
    static std::function<Task<bool>(Purchase)> Settle;

    /// With "ok", "cancel", "fail" or "need_login".
    static inline Signal<const std::string&> IosPayMessage;
};
