/*
 * Fills the ratings panel of one ship from its config row. ReloadAttrs redraws the parts that
 * depend on the ship: the star rows, the speed and sub weapon texts, and the two skills. OnCreate
 * sets the note on unlocking the ram, which depends on the player's best score and not on the
 * ship.
 */
#include "ui/fleet/ready/ShipRatingsUI.h"

#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/core/strings/Format.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/widgets/BondSkillText.h"
#include "ui/widgets/ShipModules.h"

#include <array>

REGISTER(ShipRatingsUI);

namespace {

/// By the stars for speed.
constexpr std::array SpeedDesStr{"[[speed_slow]]", "[[speed_normal]]", "[[speed_fast]]"};

std::string Whole(float value) {
    return std::to_string(ToInt(value));
}

} // namespace

void ShipRatingsUI::OnCreate() {
    const int needed = CfgMgr::Settings<Config::game_config>()->ram_unlock_score();
    RamUnlockText->UpdateParams({std::to_string(needed)});
    // The note shows only below the needed score: with 500 needed, 499 shows it and 500 hides it.
    // The score is read once, on creation.
    RamUnlockText->GetNode()->Parent()->SetActive(GameData::MyPlayerInfo->bestScore < needed);
}

void ShipRatingsUI::ReloadAttrs(const Config::ships::Record& ship) {
    ShowStars(ship);
    // A first entry of 1 picks slow, 2 normal and 3 fast. Any other value makes at() throw, so a
    // ship's row has to stay within that range.
    SpeedDes->UpdateValue(SpeedDesStr.at(Entry(ship.parts_star(), 0) - 1));
    SubText->UpdateValue(GameData::GetSubStrByType(ship.type(), ship.sub_batch()));
    SubIcon->SetSprite(ShipModules::SubWeaponIcon(ship));
    ShowPassiveSkill(ship);
    ShowBondSkill(ship);
}

void ShipRatingsUI::ShowStars(const Config::ships::Record& ship) {
    // The list is emptied as it is walked, so it holds only new copies afterwards.
    for (const auto& star : std::exchange(Stars, {})) {
        star->SetActive(false);
        star->Destroy();
    }
    int rating = 0;
    // The order of the patterns is the order of the entries in parts_star, so the two must change
    // together. Entries 3 and 1 at the front give three speed stars and one armor star, each
    // copied beside its own pattern.
    for (const auto& pattern : {SpeedStar, ArmorStar, CannonStar, TorpedoStar, RamStar}) {
        for (int left = Entry(ship.parts_star(), rating++); left > 0; --left) {
            Stars.push_back(pattern->Instantiate(pattern->Parent()));
            Stars.back()->SetActive(true);
        }
    }
}

void ShipRatingsUI::ShowPassiveSkill(const Config::ships::Record& ship) {
    const auto skill = CfgMgr::GetRecordById<Config::ship_skill>(ship.skill_id());
    SkillIcon->SetSprite(ShipResources::GetShipSkillById(skill->id()));
    ShipSkillDes->Show(fmt::format("[[ship_passive_skill_des{}]]", skill->id()),
                       {Whole(skill->param1()), Whole(skill->param2()), Whole(skill->param3())});
}

void ShipRatingsUI::ShowBondSkill(const Config::ships::Record& ship) {
    const auto skill = CfgMgr::GetRecordById<Config::yoke_skill>(ship.yoke_skill_id());
    const int level = GameData::GetYokeSkillLevel(ship.id());
    YokeSkillDes->Show(fmt::format("[[yoke_skill{}]]", skill->id()), BondSkillValues(*skill, level));
    // At level 0 the badge is hidden, though its texts and the skill's description are still
    // filled in.
    YokeSkillBg->SetActive(level > 0);
    YokeSkillBg->Find<Image>("Image")->SetSprite(ShipResources::GetYokeSkillById(skill->id()));
    YokeSkillBg->Find<Text>("LvBg/Text")->SetText(std::to_string(level));
}
