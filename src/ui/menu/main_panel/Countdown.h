#pragma once

#include "data/GameData.h"
#include "engine/ui/Text.h"

/// Writes the time that is left until then, as "01:02:03".
inline void ShowTimeUntil(Text& label, DateTime time) {
    label.SetText(GameData::GetRemainingTime(GameData::GetNowTimeSpanSec(time)));
}
