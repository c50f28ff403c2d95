/*
 * Turns one config row into the texts of the details dialog. Init sets the figures that every ship
 * has, then hands over to ShowSubWeapon, which picks labels and figures by the type of ship and
 * writes them line by line through ShowSubLine. Figures are either put into a language text as
 * parameters or written out directly.
 */
#include "ui/fleet/ships/ShipAttrsDetailUI.h"

#include "data/GameConfig.h"
#include "data/LanguagesTool.h"
#include "engine/audio/Audio.h"
#include "engine/core/strings/Format.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/rules/RulesMgr.h"
#include "ui/widgets/ShipModules.h"

REGISTER(ShipAttrsDetailUI);

namespace {

constexpr std::array SpeedDesStr{"[[speed_slow]]", "[[speed_normal]]", "[[speed_fast]]"};
constexpr int FlameLine = 3;

std::string Number(float value) {
    return FormatShort(value, 6);
}

// A row may hold fewer entries than are asked for. A missing one counts as 0, which gives handling
// level 0 and, after the clamp in Init, the slow speed class.
int StarAt(const Config::ships::Record& ship, int index) {
    return index < ship.parts_star_size() ? ship.parts_star(index) : 0;
}

} // namespace

void ShipAttrsDetailUI::Init(const Config::ships::Record& shipRd) {
    // Ids count from 1 and the table from 0, so ship 3 reads entry 2. An id outside the table
    // takes the nearest end instead of throwing.
    const int guns =
        GameConfig::MainGunNum.at(std::clamp(shipRd.id(), 1, static_cast<int>(GameConfig::MainGunNum.size())) - 1);
    // Without a menu the icon keeps the sprite it had; the other figures do not need the menu.
    if (MenuMgr::Ins) {
        ShipIcon->SetSprite(MenuMgr::Ins->GetShipSpr(shipRd.id() - 1));
    }
    FeatureDes->UpdateValue(fmt::format("[[ship_detail_feature{}]]", shipRd.id()));
    SubGunLabel->UpdateValue(ShipModules::SubWeaponName(shipRd));
    OptLabel->UpdateValue(fmt::format("[[ship_detail_op_level{}]]", StarAt(shipRd, 5)));
    CannonValue1->UpdateParams({std::to_string(shipRd.main_cd())});
    CannonValue2->SetText(fmt::format("{}× {}", guns, shipRd.main_cnt()));
    CannonValue3->UpdateParams({std::to_string(shipRd.main_range())});
    // The row holds the part that is taken away: 30 shows as 70%.
    CannonValue4->SetText(fmt::format("{}%", 100 - shipRd.min_damage_per_dd()));
    SpeedValue1->UpdateParams({Number(shipRd.speed())});
    SpeedValue2->UpdateParams({std::to_string(shipRd.speed_up_cd())});
    SpeedValue3->UpdateParams({std::to_string(shipRd.speed_up_dur())});
    SpeedValue4->SetText(fmt::format("{}%", shipRd.speed_up_per1()));
    const int speedClass = std::clamp(StarAt(shipRd, 6), 1, static_cast<int>(SpeedDesStr.size()));
    SpeedValue5->UpdateValue(SpeedDesStr.at(speedClass - 1));
    // Critical damage is stored as a factor and critical probability as a percentage, so only the
    // first is multiplied: 1.5 shows as 150%.
    CritValue1->SetText(Number(shipRd.crit_damage() * 100) + "%");
    CritValue2->SetText(Number(shipRd.crit_probability()) + "%");
    ShowSubWeapon(shipRd);
}

void ShipAttrsDetailUI::ShowSubLine(int index, std::string_view label, std::string_view value,
                                    std::vector<std::string> params) {
    SubLabels.at(index)->UpdateValue(label);
    SubValues.at(index)->UpdateValue(value);
    // An empty list means that `value` is already a finished number, with nothing to fill in.
    if (!params.empty()) {
        SubValues[index]->UpdateParams(std::move(params));
    }
}

void ShipAttrsDetailUI::ShowSubWeapon(const Config::ships::Record& shipRd) {
    const std::string cd = std::to_string(shipRd.sub_cd());
    // Only the flame ship has a fourth line. The whole row is switched on each call, so the line
    // comes back when a flame ship follows another kind.
    SubLabels.at(FlameLine)->GetNode()->Parent()->SetActive(shipRd.type() == static_cast<int>(ShipType::Flame));
    switch (static_cast<ShipType>(shipRd.type())) {
    case ShipType::Crossbow:
        ShowSubLine(0, "[[ship_detail_label18]]", "[[ship_detail_value3]]", {cd});
        ShowSubLine(1, "[[ship_detail_label19]]", "[[ship_detail_value1]]", {std::to_string(shipRd.sub_range())});
        ShowSubLine(2, "[[ship_detail_label20]]", "[[ship_detail_value4]]", {Number(shipRd.sub_cnt())});
        break;
    case ShipType::Flame:
        ShowSubLine(0, "[[ship_detail_label21]]", "[[ship_detail_value3]]", {cd});
        ShowSubLine(1, "[[ship_detail_label22]]", Number(shipRd.sub_cnt()), {});
        ShowSubLine(2, "[[ship_detail_label24]]", "[[ship_detail_value2]]", {Number(shipRd.sub_speed())});
        ShowSubLine(3, "[[ship_detail_label23]]", "[[ship_detail_value1]]", {Number(shipRd.sub_off_angle())});
        break;
    default: {
        // A batch of 2 is written as a product and not multiplied out: a count of 4 reads "4× 2".
        const std::string count = Number(shipRd.sub_cnt()) + (shipRd.sub_batch() == 2 ? "× 2" : "");
        ShowSubLine(0, "[[ship_detail_label15]]", count, {});
        // This label names the weapon inside its own text, so the name is put into the player's
        // language first and passed as a parameter. It comes after ShowSubLine, which sets the
        // text that takes it.
        SubLabels[0]->UpdateParams({LanguagesTool::Compose(ShipModules::SubWeaponName(shipRd))});
        ShowSubLine(1, "[[ship_detail_label16]]", "[[ship_detail_value3]]", {cd});
        ShowSubLine(2, "[[ship_detail_label17]]", "[[ship_detail_value2]]", {Number(shipRd.sub_speed())});
        break;
    }
    }
}

void ShipAttrsDetailUI::ShowRules() {
    Audio::Play("ButtonOn");
    if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("RulesPanel")) {
        const Ref<RulesMgr> rules = dialog->Get<RulesMgr>();
        rules->Init("[[ship_detail_note]]");
        rules->SetAlign(Spot{Vec2(0, 0.5F)});
    }
}
