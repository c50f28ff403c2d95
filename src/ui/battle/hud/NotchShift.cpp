/*
 * Adds `By` to the anchored position once, at the start, if the screen has a notch and the
 * new-player tutorial doesn't hold the element in place.
 */
#include "ui/battle/hud/NotchShift.h"

#include "battle/flow/BattleGuide.h"
#include "engine/scene/Register.h"
#include "engine/ui/Rect.h"
#include "platform/device/ShareMediator.h"

REGISTER(NotchShift);

void NotchShift::OnStart() {
    const bool stays = StaysForNewPlayers && BattleGuide::Runs(BattleGuide::Kind::NewPlayer);
    if (ShareMediator::IsNotchScreen() && !stays) {
        const Ref<Rect> area = Get<Rect>();
        area->SetAnchoredPosition(area->AnchoredPosition() + By);
    }
}
