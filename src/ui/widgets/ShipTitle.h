#pragma once

#include "config/config.pb.h"
#include "data/GameConfig.h"
#include "engine/ui/Text.h"
#include "ui/common/language/LanguageLabel.h"

/// Shows a ship's name in the colour of its quality.
inline void ShowShipTitle(LanguageLabel& label, const Config::ships::Record& ship) {
    label.UpdateValue(ship.name());
    label.GetText()->SetColor(GameConfig::ShipNameColors.at(ship.quality() - 1));
}
