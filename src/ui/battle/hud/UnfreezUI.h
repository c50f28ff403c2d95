#pragma once

#include "ui/battle/OwnShipWidget.h"

class Text;

/// Counts the seconds for which the own ship stays frozen, and melts the frost on the controls towards the end.
class UnfreezUI : public OwnShipWidget {
public:
    float Num() const { return num; }
    void SetNum(float seconds);

private:
    REFLECT(UnfreezUI, OwnShipWidget, Fields(NumText));

    void Refresh(ShipControl& ship) override;

    Ref<Text> NumText;
    float num = 0;
};
