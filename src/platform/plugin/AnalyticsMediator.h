#pragma once

#include <array>
#include <string_view>

/// The front of the analytics service. This edition has none, so a report goes no further than the debug log.
class AnalyticsMediator {
public:
    using Text = std::string_view;

    enum TCurrency { ECurrency_Gold, ECurrency_Gem };
    enum TItemType { EItemType_Gold, EItemType_Chest };

    static constexpr std::array<Text, 2> mCurrencies{"Gold", "Gem"};
    static constexpr std::array<Text, 2> mItemTypes{"Gold", "Chest"};

    static void Init();
    static void SetUserId(Text userId, Text userName);
    static void BuyIapEvent(Text currency, double price, Text itemType, Text itemId, Text receipt, Text signature,
                            Text cartType);
    /// `cost` is whether the amount was spent rather than gained.
    static void ExchangeEvent(TCurrency currency, TItemType itemType, float amount, Text itemId, bool cost);
    static void SendMyErr(Text errContent);
    static void UserBuyIapEvent(Text userId, Text itemId, Text transactionId);
};
