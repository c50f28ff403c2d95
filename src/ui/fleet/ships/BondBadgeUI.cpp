/*
 * Draws the bond badge from a ship id alone: the level decides the frame and the level plate, and
 * the ship's config row names the icon.
 */
#include "ui/fleet/ships/BondBadgeUI.h"

#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER(BondBadgeUI);

void BondBadgeUI::Show(int shipId) {
    const int level = GameData::GetYokeSkillLevel(shipId);
    Frame->SetSprite(level >= 1 ? ActiveSpr : InactiveSpr);
    // The id must have a row in the ships table.
    Icon->SetSprite(ShipResources::GetYokeSkillById(CfgMgr::GetRecordById<Config::ships>(shipId)->yoke_skill_id()));
    LvBg->SetActive(level > 0);
    LvText->SetText(std::to_string(level));
}
