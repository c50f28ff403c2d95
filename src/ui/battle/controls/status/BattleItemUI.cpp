/*
 * Fills an item's held tip with the parameter from its config row, then rewrites the seconds left,
 * rounded up, on each refresh.
 */
#include "ui/battle/controls/status/BattleItemUI.h"

#include "config/CfgMgr.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(BattleItemUI);

void BattleItemUI::SetUp(ShipControl&) {
    tipsText->Show(fmt::format("[[battle_item{}_des]]", Id),
                   {fmt::format("{}", CfgMgr::GetRecordById<Config::battle_item>(Id)->param())});
}

void BattleItemUI::Refresh(ShipControl& ship) {
    SecondsText->SetText(std::to_string(CeilToInt(ship.GetItemCd(Id))));
}
