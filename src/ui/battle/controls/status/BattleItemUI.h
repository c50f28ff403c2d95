#pragma once

#include "ui/battle/controls/status/HoldTip.h"

class Text;

/// The seconds that are left of one kind of item that the own ship has picked up.
class BattleItemUI : public HoldTip {
public:
    /// Its row in `battle_item`.
    int Id = 0;

private:
    REFLECT(BattleItemUI, HoldTip, Fields(Id, SecondsText));

    void SetUp(ShipControl& ship) override;
    void Refresh(ShipControl& ship) override;

    Ref<Text> SecondsText;
};
