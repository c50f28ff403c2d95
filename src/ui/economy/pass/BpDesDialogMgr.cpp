/*
 * Explains a pass reward in a dialog whose template is chosen by kind. The caller gets the
 * template's name from TemplateOf, opens it and calls Init with the reward's id, and Init fills in
 * only what varies: a skin's bonuses or a package's experience.
 */
#include "ui/economy/pass/BpDesDialogMgr.h"

#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/LanguagesTool.h"
#include "data/ServerValues.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(BpDesDialogMgr);

namespace {

constexpr float Percent = 100;

} // namespace

// Each kind has a template of its own, so a new kind needs a case here as well.
std::string_view BpDesDialogMgr::TemplateOf(Kind kind) {
    switch (kind) {
    case Kind::ShipExpPackage:
        return "BpShipExpPackageDesDialog";
    case Kind::ShipSkin:
        return "BpShipSkinDesDialog";
    case Kind::CrewTokens:
        return "BpCrewTokenDesDialog";
    case Kind::SkinTokens:
        return "BpShipSkinTokenDesDialog";
    case Kind::PassVip:
        return "BpVipDesDialog";
    }
    return "";
}

void BpDesDialogMgr::Init(int id) {
    if (Shows == Kind::ShipSkin) {
        ShowSkin(id);
        return;
    }
    // Tokens and the VIP have nothing that depends on the id, so their templates stay as they are.
    if (Shows != Kind::ShipExpPackage) {
        return;
    }
    if (HasEntry(Sprs, id)) {
        // Ids count from 1: id 3 takes Sprs[2].
        Icon->SetSprite(Sprs[id - 1]);
    }
    if (const auto package = CfgMgr::GetRecordById<Config::ship_exp_package>(id)) {
        Des->UpdateParams({std::to_string(package->exp())});
    }
}

// The bonuses that the skin gives, one a line: fractions as percents, the speed as it stands.
void BpDesDialogMgr::ShowSkin(int id) {
    const auto skin = CfgMgr::GetRecordById<Config::ship_skin>(id);
    if (!skin) {
        return;
    }
    Name->UpdateValue(skin->name());
    // A fraction of 0.05 becomes 5.0 in the text, while a speed of 1.5 stays 1.5.
    const std::pair<const char*, float> bonuses[] = {{"bp_add_hp", skin->add_hp() * Percent},
                                                     {"bp_add_main_damage", skin->add_main_damage() * Percent},
                                                     {"bp_add_speed", skin->add_speed()},
                                                     {"bp_add_ram_damage", skin->add_ram_damage() * Percent}};
    std::string lines;
    for (const auto& [key, value] : bonuses) {
        // Bonuses of zero are left out, so a skin without any gets an empty text.
        if (value > 0) {
            lines += (lines.empty() ? "" : "\n") + LanguagesTool::ConvertKey(key, {fmt::format("{:.1f}", value)});
        }
    }
    Des->GetText()->SetText(lines);
    // Ship id 0 means that the skin names no ship: the picture is hidden and no sprite is looked
    // up.
    ShipIcon->GetNode()->SetActive(skin->ship_id() != 0);
    if (skin->ship_id() != 0) {
        ShipIcon->SetSprite(ShipResources::GetShopShipSprById(skin->ship_id()));
    }
    Icon->SetSprite(ShipResources::GetShipSkin(skin->icon()));
    Bg->SetSprite(ShipResources::GetShipAttrBgSprByQ(skin->quality()));
}
