/*
 * Builds the ship list and carries the choice of ship and captain. InitList comes first, since it
 * fills the offer and the rows and makes the first selection, on which the other methods rely.
 * ChangeSelectItem passes a ship on to the title, menu, captain, ratings and forms. A new captain
 * goes through AssignCaptain or ExchangeCaptain and ends in BackFromChangeCaptain, which reloads
 * him and plays the closing clip.
 */
#include "assets/SoundMgr.h"
#include "engine/tween/ClipPlayer.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiTween.h"
#include "engine/ui/controls/ScrollView.h"
#include "ui/fleet/crew/CrewFormPicker.h"
#include "ui/fleet/ready/BattleReadyCaptainUI.h"
#include "ui/fleet/ready/BattleReadySceneMgr.h"
#include "ui/fleet/ready/BattleShipItemUI.h"
#include "ui/fleet/ready/ChangeCaptainSceneMgr.h"
#include "ui/fleet/ready/ShipRatingsUI.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/ShipTitle.h"

namespace {

/// The gap between the rows of the template's list.
constexpr float RowGap = 12;
constexpr float ListFadeSeconds = 0.12F;
constexpr float CaptainsFadeSeconds = 0.45F;

} // namespace

void BattleReadySceneMgr::InitList() {
    offer = FleetOffer(ActiveMatchInfo, entrance == Entrance::FromTraining);
    // Without ships there would be no row to select below, so the scene is left at once.
    if (offer.Ships.empty()) {
        ReturnToOpener();
        return;
    }
    int chosen = 0;
    for (const auto& ship : offer.Ships) {
        if (ship->CfgId == offer.PreferredShipId) {
            // Read before the row is added, the size is this row's own index. If the preferred
            // ship is not on offer, the first row stays chosen.
            chosen = static_cast<int>(Items.size());
        }
        const auto row = Item->GetNode()->Instantiate<BattleShipItemUI>(Item->GetNode()->Parent());
        row->GetNode()->SetName(fmt::format("Ship{}", ship->CfgId));
        row->GetNode()->SetActive(true);
        row->Init(ship, this);
        row->SetCaptain(offer.FindCaptain(ship->CaptainId));
        Items.push_back(row);
    }
    // The template goes only after the last copy has been made from it.
    Item->GetNode()->Destroy();
    ChangeSelectItem(Items[chosen]);
    ScrollTo(chosen);
}

// The row before that one stays in view.
void BattleReadySceneMgr::ScrollTo(int idex) {
    const float pitch = Items.front()->Get<Rect>()->Size().y + RowGap;
    // With rows 100 high the pitch is 112, so index 3 scrolls to 2 * 112 + 12 = 236.
    ShipList->ScrollTo({0, pitch * static_cast<float>(idex - 1) + RowGap});
}

const Shared<MyShip>& BattleReadySceneMgr::ChosenShip() const {
    return CurSelectedItem->ship;
}

void BattleReadySceneMgr::OnClickItem(const Ref<BattleShipItemUI>& item) {
    Audio::Play(SoundMgr::ButtonOn);
    ChangeSelectItem(item);
}

void BattleReadySceneMgr::ChangeSelectItem(const Ref<BattleShipItemUI>& item) {
    // Set first, because ReloadCaptain finds the ship through it.
    CurSelectedItem = item;
    SelectIcon->SetParent(item->GetNode());
    ShowShipTitle(*ShipName, *item->Rd);
    MenuMgr::Ins->SetShip(item->ship->CfgId);
    ReloadCaptain();
    Ratings->ReloadAttrs(*item->Rd);
    Forms->SetShip(item->ship->CfgId);
}

void BattleReadySceneMgr::ReloadCaptain() {
    const int id = ChosenShip()->CaptainId;
    CurSelectedItem->SetCaptain(offer.FindCaptain(id));
    CaptainUI->SetCaptain(offer.FindCaptain(id));
    MenuMgr::Ins->SetCaptain(id);
}

void BattleReadySceneMgr::ChangeCaptain() {
    if (IsUIAnimationing) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    IsChoosingChaptain = true;
    // Touch on the captain stays off until EndUiAnim runs with the choosing over.
    MenuMgr::Ins->SetCapainCanTouch(false);
    Forms->ForceHideForms();
    Get<ClipPlayer>()->Play("ShowCaptainsAnim");
}

void BattleReadySceneMgr::ChangeCaptainBack() {
    if (!IsUIAnimationing) {
        Audio::Play(SoundMgr::ButtonOff);
        BackFromChangeCaptain(false);
    }
}

void BattleReadySceneMgr::AssignCaptain(int id) {
    ChosenShip()->CaptainId = id;
    BackFromChangeCaptain(true);
}

// If the chosen ship has captain 5 and another has 8, asking for 8 gives the other ship 5 and then
// the chosen one 8. The loop has to come before AssignCaptain, or the chosen ship would match the
// id as well.
void BattleReadySceneMgr::ExchangeCaptain(int id) {
    const int former = ChosenShip()->CaptainId;
    for (const auto& row : Items) {
        if (row->ship->CaptainId == id) {
            row->ship->CaptainId = former;
            row->SetCaptain(offer.FindCaptain(former));
        }
    }
    AssignCaptain(id);
}

void BattleReadySceneMgr::BackFromChangeCaptain(bool isChange) {
    if (isChange) {
        ReloadCaptain();
    }
    // The exchange clears the flag and tells whether it was set, so the closing clip plays once
    // for each opening.
    if (std::exchange(IsChoosingChaptain, false)) {
        Get<ClipPlayer>()->Play("HideCaptainsAnim");
    }
}

void BattleReadySceneMgr::BeginUiAnim() {
    IsUIAnimationing = true;
    Get<AlphaGroup>()->Touchable = false;
}

void BattleReadySceneMgr::EndUiAnim() {
    IsUIAnimationing = false;
    Get<AlphaGroup>()->Touchable = true;
    // The scene takes touches again after a clip, but the main group stays closed to them while
    // captains are being chosen.
    Main->Touchable = !IsChoosingChaptain;
    if (!IsChoosingChaptain) {
        MenuMgr::Ins->SetCapainCanTouch(true);
    }
}

void BattleReadySceneMgr::ListFadeOut() {
    // Only the fade happens here; whether the group takes touches is set in EndUiAnim.
    UiTween::Fade(Main, 0, ListFadeSeconds);
}

void BattleReadySceneMgr::ListFadeIn() {
    UiTween::Fade(Main, 1, ListFadeSeconds);
}

void BattleReadySceneMgr::CaptainItemsFadeOut() {
    CaptainSceneMgr->SetItemsVisible(false, CaptainsFadeSeconds);
}

void BattleReadySceneMgr::CaptainItemsFadeIn() {
    CaptainSceneMgr->SetItemsVisible(true, CaptainsFadeSeconds);
}
