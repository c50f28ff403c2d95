/*
 * Fills the bond skill's icon, level and tip, with the tip's values worked out for that level.
 */
#include "ui/battle/controls/status/YokeSkillControlUI.h"

#include "battle/assets/ShipResources.h"
#include "engine/core/strings/Format.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/widgets/BondSkillText.h"

REGISTER(YokeSkillControlUI);

void YokeSkillControlUI::SetUp(ShipControl& ship) {
    const Row<Config::yoke_skill>& skill = ship.YokeSkillRd;
    const int level = ship.Info()->YokeSkillLv;
    // A level of zero or less counts as having no bond skill even when the row exists, so the
    // widget hides.
    if (Battle::IsBoss() || !skill || level <= 0) {
        GetNode()->SetActive(false);
        return;
    }
    SkillIcon->SetSprite(ShipResources::GetYokeSkillById(skill->id()));
    LvText->SetText(std::to_string(level));
    tipsText->Show(fmt::format("[[yoke_skill{}]]", skill->id()), BondSkillValues(*skill, level));
}
