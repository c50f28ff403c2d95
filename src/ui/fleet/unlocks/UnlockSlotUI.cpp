/*
 * Draws a ship or a captain in one slot, with its picture, its name in the colour of its quality,
 * and grey while locked. A ship also fills the background and the power rating where the slot has
 * them, while a captain leaves both untouched.
 */
#include "ui/fleet/unlocks/UnlockSlotUI.h"

#include "config/CfgMgr.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/Fleet.h"
#include "rules/Kinds.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(UnlockSlotUI);

namespace {

/// The colours go by quality from 1.
Color QualityColour(int quality) {
    // Quality 1 takes colour 0, and a value out of range takes the nearest end.
    return GameConfig::ShipNameColors.at(std::clamp(quality, 1, QualityCount) - 1);
}

} // namespace

void UnlockSlotUI::InitShip(int id, bool locked) {
    const auto row = CfgMgr::GetRecordById<Config::ships>(id);
    // Ids count from 1 and sprites from 0, so ship 1 has sprite 0.
    Icon->SetSprite(MenuMgr::Ins->GetShipSpr(id - 1));
    Icon->Grey = locked;
    // The background and the rating are optional fields, so a slot may lack either.
    if (PrBg) {
        PrBg->SetSprite(PrBgSprs.at(std::clamp(row->quality(), 1, static_cast<int>(PrBgSprs.size())) - 1));
        PrBg->Grey = locked;
    }
    if (PrText) {
        PrText->SetText(std::to_string(Rules::NewShipPowerRating(CfgMgr::All(), id)));
    }
    NameText->UpdateValue(row->name());
    NameText->GetText()->SetColor(QualityColour(row->quality()));
}

void UnlockSlotUI::InitCaptain(int id, bool locked) {
    const auto row = CfgMgr::GetRecordById<Config::captains>(id);
    Icon->SetSprite(MenuMgr::Ins->GetCaptainCardSpr(id - 1));
    Icon->Grey = locked;
    // A captain's name comes from the id and not from the row: id 3 gives [[captain3]].
    NameText->UpdateValue(fmt::format("[[captain{}]]", id));
    NameText->GetText()->SetColor(QualityColour(row->quality()));
}
