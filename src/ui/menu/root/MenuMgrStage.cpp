/*
 * Puts the player's ship and captain on the menu's stage and switches the camera panels that show
 * them. SetShip and SetCaptain keep a model that already fits and otherwise build a new one, while
 * CurShipId and CurCaptainId remember whose model stands there. Two endless loops, one for
 * gestures and one for speech, are held in CaptainActionC and CaptainTipsC, so that each can be
 * stopped before it is started again. The camera methods raise MainViewChanged with true for the
 * main view and false for the battle one.
 */
#include "ui/menu/root/MenuMgr.h"

#include "assets/MainResourceMgr.h"
#include "assets/SoundMgr.h"
#include "battle/assets/ShipResources.h"
#include "battle/ship/ShipSkin.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/core/maths/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/ClipPlayer.h"
#include "engine/ui/Rect.h"
#include "ui/menu/showroom/RotateShipMgr.h"
#include "ui/menu/showroom/ShipIdleAnimation.h"
#include "ui/widgets/BubbleUI.h"

#include <algorithm>

namespace {

constexpr Vec3 CaptainOffset{-0.2f, 0, 0};
constexpr float GestureSeconds = 6;
constexpr int MinSilenceSeconds = 10;
constexpr int MaxSilenceSeconds = 19;
constexpr float SpeechSeconds = 3;

/// The captains share this many sets of lines.
constexpr int Voices = 11;
constexpr int LinesPerVoice = 14;

std::string PickLine(int captainId) {
    if (captainId <= 0) {
        return {};
    }
    // Captains beyond the eleventh reuse the voices: id 11 gets voice 11, and id 12 gets (12 - 1)
    // % 11 + 1 = 1.
    return fmt::format("[[captain_speak{}_{}]]", (captainId - 1) % Voices + 1, Random::Range(1, LinesPerVoice + 1));
}

} // namespace

// The id must be a key of AllShips. The model is rebuilt only for another ship, but the coating is
// set on each call, so calling again with the same id also drops a coating that has run out in the
// meantime.
void MenuMgr::SetShip(int id) {
    const MyShip& owned = *GameData::AllShips.at(id);
    if (!Ship || id != CurShipId) {
        if (Ship) {
            Ship->Destroy();
        }
        CurShipId = id;
        Ship = ShipResources::ShipIns(id, ShipPos);
        Ship->Add<ShipIdleAnimation>();
        Ship->Get<ShipSkin>()->ResetToMain();
    }
    Ship->Get<ShipSkin>()->SetCoatingId(owned.CoatingOverTime > DateTime::Now() ? owned.CoatingId : 0);
}

void MenuMgr::ChangeShipSkin(const ShipSkin& ss) {
    if (!Ship) {
        return;
    }
    const Ref<ShipSkin> skin = Ship->Get<ShipSkin>();
    skin->ShipArmorSkin = ss.ShipArmorSkin;
    skin->ShipCannonSkin = ss.ShipCannonSkin;
    skin->ShipSailSkin = ss.ShipSailSkin;
    skin->UpdateSkin();
}

// For a captain the player doesn't own, the former model is hidden rather than destroyed and
// CurCaptainId stays as it was, so going back to that captain only shows it again.
void MenuMgr::SetCaptain(int id) {
    CaptainTipsC.Stop();
    const Shared<MyCaptain> record = GameData::AllCaptains.ValueOr(id);
    const bool isOwned = record && record->Owned;
    if (isOwned && (!Captain || id != CurCaptainId)) {
        ReplaceCaptain(id);
    }
    // There is no model if no owned captain was ever set, or if CaptainIns gave none for this one.
    if (!Captain) {
        Shadows->SetActive(false);
        return;
    }
    Captain->SetActive(isOwned);
    Shadows->SetActive(isOwned);
    if (isOwned) {
        CaptainTipsC = Start(ICaptainTips());
    }
}

void MenuMgr::ReplaceCaptain(int id) {
    // Read before the old model is destroyed, so that the new captain faces the way the old one
    // was turned.
    const Quat facing = Captain ? Captain->LocalRotation() : FromEuler(Vec3(0));
    if (Captain) {
        Captain->Destroy();
    }
    CurCaptainId = id;
    // Clearing this ends the loop of ICaptainAction at its next check, which matters when no new
    // model comes and the loop would otherwise reach for a null Captain.
    CaptainAnim = nullptr;
    Captain = ShipResources::CaptainIns(id, CaptainPos);
    // CurCaptainId is already set here, but SetCaptain also tests for a missing model, so the next
    // call with this id tries again.
    if (!Captain) {
        return;
    }
    Captain->SetLocalPosition(CaptainOffset);
    Captain->SetLocalRotation(facing);
    if (const Ref<Collider> box = Captain->Get<Collider>()) {
        box->SetEnabled(true);
    }
    Captain->Add<TouchCaptainMgr>();
    CaptainAnim = Captain->GetBelow<ClipPlayer>();
    RandomPlayCaptainAnim(false);
}

// The loop triggers a gesture before it waits, so restarting it brings a new one without sitting
// out the rest of the six seconds.
void MenuMgr::RandomPlayCaptainAnim(bool withSound) {
    if (withSound) {
        Audio::Play(SoundMgr::CaptainSound(CurCaptainId));
    }
    CaptainActionC.Stop();
    CaptainActionC = Start(ICaptainAction());
}

Task<> MenuMgr::ICaptainAction() {
    while (CaptainAnim) {
        // A hidden captain makes no gesture, but the loop goes on and resumes once the captain is
        // shown.
        if (Captain->ActiveInScene()) {
            CaptainAnim->SetEnabled(true);
            CaptainAnim->Trigger(Random::Range(0, 2) == 0 ? "Action" : "Skill");
        }
        co_await Seconds(GestureSeconds);
    }
}

void MenuMgr::StartCaptainTips() {
    // A loop that is already held is left alone, so its current silence isn't cut short or begun
    // anew.
    if (!CaptainTipsC && Captain && Captain->Active()) {
        CaptainTipsC = Start(ICaptainTips());
    }
    Bubble->GetNode()->SetActive(true);
}

void MenuMgr::StopCaptainTips() {
    CaptainTipsC.Stop();
    Bubble->GetNode()->SetActive(false);
}

// If something covers the menu when the silence ends, that line is dropped and a new silence of 10
// to 19 seconds is drawn. The loop never ends by itself; SetCaptain and StopCaptainTips stop it.
Task<> MenuMgr::ICaptainTips() {
    while (true) {
        co_await Seconds(static_cast<float>(Random::Range(MinSilenceSeconds, MaxSilenceSeconds + 1)));
        // One child of OtherLayer is tolerated while the battle-ready screen exists, even hidden;
        // a second one keeps the captain quiet.
        const int panelsAllowed = OpenScreens::Exists(Screens::BattleReady) ? 1 : 0;
        if (DialogPanel->ChildCount() == 0 && OtherLayer->ChildCount() <= panelsAllowed) {
            Speak();
        }
        co_await NextFrame();
    }
}

void MenuMgr::Speak() {
    // The bubble's place goes from the world through the screen into the canvas's own coordinates,
    // and is worked out anew for each line.
    const Vec2 onScreen = Cam->WorldToScreen(CaptainPos->Position() + Diff);
    Bubble->Get<Rect>()->SetLocalPosition(MainCanvas->Get<Rect>()->FromScreen(onScreen));
    Bubble->SetStr(PickLine(GameData::MyPlayerInfo->nowCaptain));
    Bubble->Show(SpeechSeconds);
}

void MenuMgr::CameraChange() {
    const int shipId = GameData::MyPlayerInfo->nowShip;
    SetShip(shipId);
    SetCaptain(GameData::AllShips.at(shipId)->CaptainId);
    MainCamPanel->SetActive(false);
    BattleReadyCamPanel->SetActive(true);
    MainViewChanged.Raise(false);
}

void MenuMgr::CameraReset() {
    // While the ship detail view is up, nothing is switched and no event is raised.
    if (ShipsDetailCamPanel->Active()) {
        return;
    }
    MainCamPanel->SetActive(true);
    BattleReadyCamPanel->SetActive(false);
    MainViewChanged.Raise(true);
}

void MenuMgr::CameraResetToMain() {
    if (RotateShipPanel->Active()) {
        RotateShipPanel->Get<RotateShipMgr>()->BackMenu();
    }
    ShipsDetailCamPanel->Find("ShipPos")->DestroyChildren();
    SetShip(GameData::MyPlayerInfo->nowShip);
    // This must come before CameraReset, which returns at once while this panel is active.
    ShipsDetailCamPanel->SetActive(false);
    PCam->GetNode()->SetActive(false);
    CameraReset();
}

void MenuMgr::SetSomethingVisible(bool visible) {
    for (const Ref<Node>& node : NeedHideSomething) {
        if (node) {
            node->SetActive(visible);
        }
    }
}

// The index counts from 0 and the ids from 1, so index 0 asks for id 1.
Shared<Sprite> MenuMgr::GetCaptainCardSpr(int idex) const {
    return ShipResources::GetCaptainCardSprById(idex + 1);
}

Shared<Sprite> MenuMgr::GetCaptainSpr(int idex) const {
    return ShipResources::GetCaptainSprById(idex + 1);
}

Shared<Sprite> MenuMgr::GetRankSprsSpr(int idex) const {
    return CRM->RankSprs.at(idex);
}

Shared<Sprite> MenuMgr::GetShipGradeSpr(int idex) const {
    // Another player's grade may lie beyond the bands that this client knows.
    return CRM->ShipGradeSprs.at(std::clamp(idex, 0, static_cast<int>(CRM->ShipGradeSprs.size()) - 1));
}

Shared<Sprite> MenuMgr::GetShipSpr(int idex) const {
    return ShipResources::GetShipSprById(idex + 1);
}
