/*
 * Fills the passive skill's icon and tip, or hides the widget when there is nothing to show.
 */
#include "ui/battle/controls/status/ShipSkillControlUI.h"

#include "battle/assets/ShipResources.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(ShipSkillControlUI);

void ShipSkillControlUI::SetUp(ShipControl& ship) {
    const Row<Config::ship_skill>& skill = ship.SkillRd;
    // Without a row there is no id to find the icon or the text by, so this has to come first.
    if (Battle::IsBoss() || !skill) {
        GetNode()->SetActive(false);
        return;
    }
    const auto whole = [](float value) { return std::to_string(ToInt(value)); };
    SkillIcon->SetSprite(ShipResources::GetShipSkillById(skill->id()));
    tipsText->Show(fmt::format("[[ship_passive_skill_des{}]]", skill->id()),
                   {whole(skill->param1()), whole(skill->param2()), whole(skill->param3())});
}
