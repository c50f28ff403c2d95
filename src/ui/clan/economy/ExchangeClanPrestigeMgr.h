#pragma once

#include "ui/clan/economy/ClanExchangeDialog.h"

/// A deputy or the leader turns the clan's tokens into prestige.
class ExchangeClanPrestigeMgr : public ClanExchangeDialog {
private:
    REFLECT(ExchangeClanPrestigeMgr, ClanExchangeDialog);

    void OnEnable() override;
    void ShowAmountOf(int amount) override;
    bool MayExchange(int amount) override;
    Task<> IExchange(int amount) override;

    int GetPrestige = 0;
};
