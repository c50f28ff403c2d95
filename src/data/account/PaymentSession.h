#pragma once

#include "data/account/MorvaneIapInfo.h"
#include "engine/core/Signal.h"

#include <map>
#include <string>

/// The payment credentials that the purchase mediator prepares and the requests carry.
class PaymentSession {
public:
    /// Empty until a session has been opened, and then sent empty.
    static MorvaneIapInfo PubIapInfo;

    /// The latest order of each product, by product id.
    static std::map<std::string, MorvaneIapInfo> IapInfoMap;

    /// Asks the mediator to open the session again, after a reconnection has logged in.
    static Signal<> InitializePurchasing;
};
