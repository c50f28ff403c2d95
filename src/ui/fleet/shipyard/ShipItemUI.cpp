/*
 * Fills one row of the ship list from the player's ship record and its config row. Init ties the
 * row to an entry of the open scene's Ships and calls ChangeState, which is called again whenever
 * the record may have changed. ChangeState runs ShowBadge before ShowNewTag, because the second
 * reads the State that the first sets. A change of language refreshes only the level caption.
 */
#include "ui/fleet/shipyard/ShipItemUI.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "rules/ShipGrowth.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/shipyard/ShipsSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/root/Unlocks.h"
#include "ui/widgets/ShipModules.h"

REGISTER(ShipItemUI);

namespace {

constexpr float GlowSeconds = 1;

} // namespace

void ShipItemUI::OnCreate() {
    LanguagesTool::OnLanguageChange.Join(this, &ShipItemUI::ResetLvTextPos);
}

void ShipItemUI::OnDestroy() {
    LightAnim.Kill();
}

void ShipItemUI::Init(int index) {
    // With no scene open the row stays unbound; Mgr is then null and OnClick does nothing.
    if (!ShipsSceneMgr::Ins) {
        return;
    }
    Mgr = ShipsSceneMgr::Ins;
    ship = Mgr->Ships.at(index);
    ChangeState();
}

void ShipItemUI::ChangeState() {
    Rd = CfgMgr::GetRecordById<Config::ships>(ship->CfgId);
    // Quality counts from 1 and is held within the sprites there are: with 5 sprites, quality 7
    // takes index 4 and quality 0 takes index 0.
    Bg->SetSprite(Mgr->QualitySpr.at(std::clamp(Rd->quality(), 1, static_cast<int>(Mgr->QualitySpr.size())) - 1));
    LVValue->SetText(std::to_string(ship->Lv));
    PRText->SetText(std::to_string(GameData::GetShipPR(*ship, false)));
    ShipIcon->SetSprite(MenuMgr::Ins->GetShipSpr(ship->CfgId - 1));
    ResetLvTextPos();
    SubGunIcon->SetSprite(ShipModules::SubWeaponIcon(*Rd));
    ShowBadge();
    ShowNewTag();
}

void ShipItemUI::ShowBadge() {
    // An earlier pass may have hidden the badge of a built ship with no step ready, so each pass
    // starts with it shown.
    StateIcon->GetNode()->SetActive(true);
    if (Unlocks::ArenaLevel() < Rd->unlock_arena()) {
        State = Locked;
        StateIcon->SetSprite(Mgr->StateLockedSpr);
        ShipIcon->SetColor(Color::Black);
        return;
    }
    ShipIcon->SetColor(Color::White);
    if (!ship->Builded) {
        State = Unbuilt;
        const bool buildable = CheckCanBuild();
        StateIcon->SetSprite(buildable ? Mgr->StateBuildSpr : Mgr->StateUnLockSpr);
        // The mark is only ever raised here: once the ship could be built it stays set.
        ship->IsLoked2 = ship->IsLoked2 || buildable;
        return;
    }
    State = Built;
    const bool ready = CheckPicesEnough();
    StateIcon->SetSprite(Mgr->StateUpSpr);
    StateIcon->GetNode()->SetActive(ready);
    ship->IsLoked2 = ship->IsLoked2 || ready;
}

void ShipItemUI::ShowNewTag() {
    const bool isNew = State == Unbuilt && !ship->IsLoked;
    NewTag->SetActive(isNew);
    // The glow loops without end, so the old sequence has to stop before a redraw starts another
    // on the same image.
    LightAnim.Kill();
    Light->GetNode()->SetActive(isNew);
    if (!isNew) {
        return;
    }
    Light->SetColor(Color(1, 1, 1, 0));
    LightAnim = Tween::Sequence(Light)
                    .Then(UiTween::Fade(Light, 1, GlowSeconds))
                    .Then(UiTween::Fade(Light, 0, GlowSeconds))
                    .SetLoops(Tween::Endless);
}

bool ShipItemUI::CheckCanBuild() const {
    return Rules::CanBuild(CfgMgr::All(), ShipModules::ProgressByLevel(*ship));
}

bool ShipItemUI::CheckPicesEnough() const {
    return Rules::HasUpgradeReady(CfgMgr::All(), ShipModules::ProgressByLevel(*ship));
}

void ShipItemUI::ResetLvTextPos() {
    // The number follows the caption in their row, whatever the language makes of its width.
    LVText->UpdateValue("[[lv]]");
}

void ShipItemUI::OnClick() {
    if (Mgr) {
        Mgr->OnClickItem(this);
    }
}
