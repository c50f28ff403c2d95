/*
 * Fills one row of the request dialog. The index given by the list picks the ship from
 * AskForMgr::Ships, so that order must match the rows shown, and the same ship is then handed to
 * each module widget.
 */
#include "ui/clan/donations/AskForItemUI.h"

#include "config/CfgMgr.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/clan/donations/AskForAttrUI.h"
#include "ui/clan/donations/AskForMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"

#include <vector>

REGISTER(AskForItemUI);

void AskForItemUI::Init(int index) {
    if (!AskForMgr::Ins) {
        return;
    }
    const MyShip& ship = *AskForMgr::Ins->Ships.at(index);
    const auto row = CfgMgr::GetRecordById<Config::ships>(ship.CfgId);
    if (!row) {
        return;
    }
    LvValue->SetText(std::to_string(ship.Lv));
    Name->UpdateValue(row->name());
    const std::vector<Color> colors(GameConfig::ShipNameColors.begin(), GameConfig::ShipNameColors.end());
    // Quality counts from 1 and the colours from 0. With five colours, quality 7 would give 6 and
    // is held to 4, and quality 0 is held to 0.
    Name->GetText()->SetColor(colors.at(std::clamp(row->quality() - 1, 0, static_cast<int>(colors.size()) - 1)));
    Icon->SetSprite(MenuMgr::Ins->GetShipSpr(ship.CfgId - 1));
    for (const Ref<AskForAttrUI>& part : AttrUIs) {
        part->Init(ship);
    }
    GradeIcon->SetSprite(MenuMgr::Ins->GetShipGradeSpr(GameData::GetShipGradeLv(ship.Grade) - 1));
    const int stars = GameData::GetShipGradeStar(ship.Grade);
    // Stars past the count are switched off too, because a recycled row may still show those of
    // another ship.
    for (int i = 0; i < std::ssize(GradeStars); ++i) {
        GradeStars.at(i)->SetActive(i < stars);
    }
}
