/*
 * Fills the panel for raising a ship's grade: how many levels the next grade opens, what each
 * module gains, and the price. At the top grade the gains and arrows are hidden and the button is
 * disabled.
 */
#include "ui/fleet/ships/states/ShipDetailStateUpGradeUI.h"

#include "config/CfgMgr.h"
#include "data/records/MyShip.h"
#include "engine/core/maths/Math.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "rules/ShipGrowth.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/widgets/ShipModules.h"

REGISTER(ShipDetailStateUpGradeUI);

namespace {

/// How many levels need exactly the next grade, or 0 once no level needs more.
int LevelsOpenedBy(int grade) {
    // The last record is taken as the highest need, so the table has to be ordered by rising need.
    // With needs 1, 1, 2, 2, 2, grade 1 opens 3 levels and grade 2 opens none.
    const auto levels = CfgMgr::GetTable<Config::ships_exp>();
    const int lastNeed = levels->records().empty() ? 0 : levels->records().rbegin()->need_q_lv();
    if (grade >= lastNeed) {
        return 0;
    }
    return static_cast<int>(std::ranges::count(levels->records(), grade + 1, &Config::ships_exp::Record::need_q_lv));
}

} // namespace

void ShipDetailStateUpGradeUI::Refresh(const MyShip& ship) {
    const Tables& tables = CfgMgr::All();
    const auto row = CfgMgr::GetRecordById<Config::ships>(ship.CfgId);
    UpLvLimitText->UpdateParams({std::to_string(LevelsOpenedBy(ship.Grade))});
    SubGunText->UpdateValue(ShipModules::SubWeaponName(*row));
    SubGunIcon->SetSprite(ShipModules::SubWeaponIcon(*row));

    const bool canUp = ship.Grade < Rules::TopGrade(tables, ship.CfgId);
    const float rate = CfgMgr::Settings<Config::game_config>()->module_up_rate();
    for (const ShipPart part : Rules::AllShipParts) {
        const int index = static_cast<int>(part) - 1;
        AddTexts.at(index)->GetNode()->SetActive(canUp);
        Arrows.at(index)->SetActive(canUp);
        if (canUp) {
            // The step is the module's value at the next grade less its value now, both taken with
            // the same other arguments.
            const int step = ShipModules::At(ship.CfgId, part, 0, ship.Grade + 1, false) -
                             ShipModules::At(ship.CfgId, part, 0, ship.Grade, false);
            // A share of the step is taken off, rounded down first: a step of 15 at a rate of 0.25
            // loses 3 and shows 12.
            AddTexts[index]->SetText(std::to_string(step - FloorToInt(rate * static_cast<float>(step))));
        }
    }
    // GradeUpPrice is asked only while there is a next grade. At the top, the label falls back to
    // the build price of the current grade.
    const int price =
        canUp ? Rules::GradeUpPrice(tables, ship.CfgId, ship.Grade) : Rules::BuildPrice(tables, ship.CfgId, ship.Grade);
    CostValue->SetText(std::to_string(price));
    Btn->SetInteractable(canUp);
}
