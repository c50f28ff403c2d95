/*
 * Shows the details of the ship selected in the shipyard and the one panel that fits its state.
 * ChangeSelectedItem is the entry point: it stores the item in CurItem, from which the skill,
 * panel, star and animation methods then read. The picture and rating are copied from the selected
 * item, so that item has to be drawn already. The two animation methods each keep their last node
 * and replace it on the next play.
 */
#include "ui/fleet/shipyard/ShipInfoUI.h"

#include "assets/Resources.h"
#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "engine/core/maths/Math.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/ships/ShipLvUpMgr.h"
#include "ui/fleet/shipyard/ShipItemUI.h"
#include "ui/fleet/shipyard/ShipsSceneMgr.h"
#include "ui/fleet/shipyard/StateAdvancedPanelMgr.h"
#include "ui/fleet/shipyard/StateBuildPanelMgr.h"
#include "ui/fleet/shipyard/StateLockedPanelMgr.h"
#include "ui/fleet/shipyard/StateUpgradePanelMgr.h"
#include "ui/menu/level_up/LvUpAnimMgr.h"
#include "ui/menu/root/Unlocks.h"
#include "ui/widgets/ShipModules.h"

REGISTER(ShipInfoUI);

namespace {

constexpr Vec3 BurstOffset{-70, 0, 0};

// Turns a quality that counts from 1 into an index within a list of count entries: with 5 entries,
// quality 3 gives 2 and quality 9 gives 4. The list must not be empty, since clamp needs its upper
// bound to be at least 1.
int QualityIndex(const Config::ships::Record& row, size_t count) {
    return std::clamp(row.quality(), 1, static_cast<int>(count)) - 1;
}

} // namespace

void ShipInfoUI::OnEnable() {
    // Joined and left together with the enabled state, so a language change reaches this component
    // only while it is shown.
    LanguagesTool::OnLanguageChange.Join(this, &ShipInfoUI::ResetLvTextPos);
}

void ShipInfoUI::OnDisable() {
    LanguagesTool::OnLanguageChange.Leave(this);
}

void ShipInfoUI::ChangeSelectedItem(const Ref<ShipItemUI>& item) {
    const MyShip& ship = *item->ship;
    const auto& row = *item->Rd;
    // The first look at a ship whose arena is reached is saved, and the flag keeps later
    // selections from saving it again. A ship seen before its arena is reached is not marked, so
    // it still counts as new once it opens.
    if (Unlocks::ArenaLevel() >= row.unlock_arena() && !ship.IsLoked) {
        GameData::SaveLooked(GameData::LookedShip, ship.CfgId);
        item->ship->IsLoked = true;
    }
    // Must be set before the Show methods below, which take the ship from CurItem and not from a
    // parameter.
    CurItem = item;
    ShipIcon->SetSprite(item->ShipIcon->GetSprite());
    Name->UpdateValue(row.name());
    Name->GetText()->SetColor(GameConfig::ShipNameColors.at(QualityIndex(row, GameConfig::ShipNameColors.size())));
    ShowSkill();
    LVValue->SetText(std::to_string(ship.Lv));
    PRText->SetText(item->PRText->GetText());
    ResetLvTextPos();
    PRBg->SetSprite(QualitySprs.at(QualityIndex(row, QualitySprs.size())));
    ShowPanel();
    ShowStars();
}

void ShipInfoUI::ShowSkill() {
    const auto skill = CfgMgr::GetRecordById<Config::ship_skill>(CurItem->Rd->skill_id());
    if (!skill) {
        return;
    }
    SkillDescrb->UpdateValue(fmt::format("[[ship_passive_skill_des{}]]", skill->id()));
    // The description takes whole numbers, so the three parameters are converted before they fill
    // its places.
    SkillDescrb->UpdateParams({std::to_string(ToInt(skill->param1())), std::to_string(ToInt(skill->param2())),
                               std::to_string(ToInt(skill->param3()))});
    SkillIcon->SetSprite(ShipResources::GetShipSkillById(skill->id()));
}

void ShipInfoUI::ShowPanel() {
    const int state = CurItem->State;
    // Splits the built state in two: with all modules active the ship is ready for its next grade,
    // otherwise its modules are still to be upgraded.
    const bool allActive = ShipModules::ProgressOf(*CurItem->ship).AllActive();
    LockPaper->SetActive(state == ShipItemUI::Locked);
    LockIcon->SetActive(state == ShipItemUI::Locked);
    StateLockedPanel->GetNode()->SetActive(state == ShipItemUI::Locked);
    StateBuildPanel->GetNode()->SetActive(state == ShipItemUI::Unbuilt);
    StateAdvancedPanel->GetNode()->SetActive(state == ShipItemUI::Built && allActive);
    StateUpgradePanel->GetNode()->SetActive(state == ShipItemUI::Built && !allActive);
    // Black turns the picture of a locked ship into a silhouette, and white gives the other states
    // their own colours back.
    ShipIcon->SetColor(state == ShipItemUI::Locked ? Color::Black : Color::White);
    // Only the panel that was just switched on is refreshed; the hidden ones keep their old
    // content until their state comes up. The order of the tests matches the conditions above.
    if (state == ShipItemUI::Locked) {
        StateLockedPanel->Refresh(*CurItem);
    } else if (state == ShipItemUI::Unbuilt) {
        StateBuildPanel->Refresh(*CurItem);
    } else if (allActive) {
        StateAdvancedPanel->Refresh(*CurItem);
    } else {
        StateUpgradePanel->Refresh(CurItem);
    }
}

void ShipInfoUI::ShowStars() {
    // The copies made for the previous ship go first, or the stars would add up with each
    // selection.
    for (const auto& star : Stars) {
        star->Destroy();
    }
    Stars.clear();
    // SpeedStar is the template. It stays hidden, and its copies are placed under the same parent.
    SpeedStar->SetActive(false);
    const auto& speeds = CurItem->Rd->parts_star();
    // Only the first value of parts_star counts here: 4, 2, 3 gives four stars, and an empty list
    // gives none.
    const int count = speeds.empty() ? 0 : speeds[0];
    for (int index = 0; index < count; ++index) {
        const Ref<Node> star = SpeedStar->Instantiate(SpeedStar->Parent());
        star->SetActive(true);
        Stars.push_back(star);
    }
}

void ShipInfoUI::ResetLvTextPos() {
    LVText->UpdateValue("[[lv]]");
}

void ShipInfoUI::PlayLvupAnim() {
    // An animation left from an earlier level-up is removed, so two never lie on top of each
    // other.
    if (LvUpAnim) {
        LvUpAnim->Destroy();
    }
    // Over the whole scene, not only the info.
    LvUpAnim = Resources::Load("Scenes/ShipLvUpPanel")->Instantiate(CurItem->Mgr->GetNode());
    const auto& row = *CurItem->Rd;
    // The background comes from the sprites of the upgrade panel, chosen by quality, and the sub
    // weapon's picture from the advanced panel, so both panels lend their art even while hidden.
    const Shared<Sprite> background = StateUpgradePanel->BgSprs.at(QualityIndex(row, StateUpgradePanel->BgSprs.size()));
    LvUpAnim->Get<ShipLvUpMgr>()->Init(StateAdvancedPanel->SubGunIcon->GetSprite(), background, *CurItem);
    LvUpAnim->SetLocalPosition(Vec3(0));
}

void ShipInfoUI::PlayItemLvupAnim() {
    if (ItemLvUpAnim) {
        ItemLvUpAnim->Destroy();
    }
    // Placed under the ship's picture, so the offset of 70 to the left is measured from that
    // picture and not from the scene.
    ItemLvUpAnim = Resources::Load("Scenes/LvUpAnimPanel")->Instantiate(ShipIcon->GetNode());
    ItemLvUpAnim->Get<LvUpAnimMgr>()->NewLv(0);
    ItemLvUpAnim->SetLocalPosition(BurstOffset);
}
