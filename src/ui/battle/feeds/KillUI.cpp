/*
 * Fills one line of the kill feed with both names and the icon of the weapon used.
 */
#include "ui/battle/feeds/KillUI.h"

#include "battle/flow/Battle.h"
#include "data/GameConfig.h"
#include "data/battle/PVPPlayer.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/battle/feeds/WeaponIcon.h"

REGISTER(KillUI);

void KillUI::Init(const PVPPlayer& killer, const PVPPlayer& victim, Weapon weapon) {
    // The killer's team alone decides both colours: a kill by our side shows a blue killer and a
    // red victim.
    const bool isOurs = killer.TeamID == Battle::MyTeam();
    PlayerText->SetLiteral(killer.Name);
    PlayerText->SetColor(isOurs ? GameConfig::BlueColor : GameConfig::RedColor);
    KillImg->SetSprite(WeaponIcon(weapon, killer.CaptainCfgId));
    TargetText->SetLiteral(victim.Name);
    TargetText->SetColor(isOurs ? GameConfig::RedColor : GameConfig::BlueColor);
}
