#include "ui/battle/controls/status/YokeSkillControlUI.h"

#include "battle/assets/ShipResources.h"
#include "engine/core/strings/Format.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(YokeSkillControlUI);

void YokeSkillControlUI::SetUp(ShipControl& ship) {
    const Row<Config::yoke_skill>& skill = ship.YokeSkillRd;
    const int level = ship.Info()->YokeSkillLv;
    if (Battle::IsBoss() || !skill || level <= 0) {
        GetNode()->SetActive(false);
        return;
    }
    const auto atLevel = [level](const auto& values) {
        const float value = Entry(values, level);
        return FormatFixed(value, value > std::trunc(value) ? 1 : 0);
    };
    SkillIcon->SetSprite(ShipResources::GetYokeSkillById(skill->id()));
    LvText->SetText(std::to_string(level));
    tipsText->Show(fmt::format("[[yoke_skill{}]]", skill->id()),
                   {atLevel(skill->param1()), atLevel(skill->param2()), atLevel(skill->param3())});
}
