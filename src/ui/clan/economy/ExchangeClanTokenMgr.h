#pragma once

#include "ui/clan/economy/ClanExchangeDialog.h"

/// Any member buys clan tokens for the clan with his own tokens.
class ExchangeClanTokenMgr : public ClanExchangeDialog {
private:
    REFLECT(ExchangeClanTokenMgr, ClanExchangeDialog);

    void OnEnable() override;
    void ShowAmountOf(int amount) override;
    bool MayExchange(int amount) override;
    Task<> IExchange(int amount) override;

    int CostToken = 0;
};
