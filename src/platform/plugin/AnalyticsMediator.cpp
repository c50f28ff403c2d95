/*
 * Turns each analytics report into one line of the debug log. The methods are static and keep no
 * state, so a report does not depend on an earlier Init or SetUserId.
 */
#include "platform/plugin/AnalyticsMediator.h"

#include "engine/core/Log.h"

void AnalyticsMediator::Init() {
    Log::Debug("analytics: started");
}

void AnalyticsMediator::SetUserId(Text userId, Text userName) {
    Log::Debug("analytics: user {} ({})", userId, userName);
}

// The two unnamed parameters are the receipt and the signature, which are left out of the log.
void AnalyticsMediator::BuyIapEvent(Text currency, double price, Text itemType, Text itemId, Text, Text,
                                    Text cartType) {
    Log::Debug("analytics: {} {} bought in {} for {} {}", itemType, itemId, cartType, price, currency);
}

void AnalyticsMediator::ExchangeEvent(TCurrency currency, TItemType itemType, float amount, Text itemId, bool cost) {
    // The enum values index the name arrays, so both must keep the same order; at throws for a
    // value outside them. Spending 2.5 gems on chest c1 logs "spent 2.5 Gem on Chest c1".
    Log::Debug("analytics: {} {} {} on {} {}", cost ? "spent" : "gained", amount, mCurrencies.at(currency),
               mItemTypes.at(itemType), itemId);
}

void AnalyticsMediator::SendMyErr(Text errContent) {
    Log::Debug("analytics: {}", errContent);
}

void AnalyticsMediator::UserBuyIapEvent(Text userId, Text itemId, Text transactionId) {
    Log::Debug("analytics: user {} bought {} in transaction {}", userId, itemId, transactionId);
}
