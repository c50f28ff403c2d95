/*
 * Keeps the moment of the return and works out the remaining seconds anew each frame, so uneven
 * frames add no error.
 */
#include "ui/battle/hud/RebirthUI.h"

#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"

REGISTER(RebirthUI);

void RebirthUI::SetNum(int seconds) {
    RebirthTime = DateTime::Now() + Duration::FromSeconds(seconds);
}

void RebirthUI::OnAfterFrame() {
    NumText->SetText(std::to_string(GameData::GetNowTimeSpanSec(RebirthTime)));
}
