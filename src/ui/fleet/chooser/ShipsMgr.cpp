/*
 * Shows one ship model at a time with its star ratings, pages through the ids in a ring, and puts
 * the shown ship in use. CurId is the shared state: paging changes it first and then calls SetObj,
 * which replaces the model and redraws the button and stars. Confirming waits for the client's
 * call to finish and then loads the menu scene.
 */
#include "ui/fleet/chooser/ShipsMgr.h"

#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "ui/menu/showroom/CameraRotateByDrag.h"

REGISTER(ShipsMgr);

namespace {

constexpr int StarsPerRow = 5;

} // namespace

void ShipsMgr::OnStart() {
    AtrrsMap = {
        {1, {5, 2, 2, 0, 5, 0}}, {2, {2, 3, 3, 0, 0, 5}}, {3, {3, 3, 3, 3, 0, 0}}, {4, {5, 2, 5, 0, 2, 0}},
        {5, {3, 3, 3, 0, 3, 0}}, {6, {3, 5, 2, 0, 5, 0}}, {7, {2, 5, 5, 2, 0, 0}}, {8, {5, 2, 5, 3, 0, 0}},
    };
    CurId = GameData::MyPlayerInfo->nowShip;
    // Pre and Next step through the ids from 1 to this count, so the paging relies on AllShips
    // having ids without gaps.
    MaxNum = static_cast<int>(GameData::AllShips.size());
    SetObj(CurId);
    Name->SetLiteral(GameData::MyPlayerInfo->name);
}

void ShipsMgr::SetObj(int objId) {
    if (Obj) {
        Obj->Destroy();
    }
    const auto row = CfgMgr::GetRecordById<Config::ships>(objId);
    if (!row) {
        return;
    }
    Obj = ShipResources::ShipIns(objId);
    Obj->SetParent(ShipPos);
    Obj->SetLocalPosition(Vec3(0));
    Obj->SetLocalRotation(Quat(1, 0, 0, 0));
    ShipName->SetText(row->zh_name());

    // This tests CurId, not objId, so a caller has to set CurId before calling SetObj.
    const bool inUse = CurId == GameData::MyPlayerInfo->nowShip;
    const auto ship = GameData::AllShips.ValueOr(objId);
    IsOnwed = inUse || (ship && ship->Builded);
    ConfirmBtn->SetActive(!inUse);
    BtnText->SetText(IsOnwed ? "USE" : "UNLOCK");

    // Ships without a row of ratings show them all unlit.
    const auto found = AtrrsMap.find(objId);
    const Atrr ratings = found != AtrrsMap.end() ? found->second : Atrr{};
    ShowStars(AtrrArmor, ratings.Armor);
    ShowStars(AtrrSpeed, ratings.Speed);
    ShowStars(AtrrMain, ratings.Main);
    const Ref<Image> icon = AtrrSecondary->Find<Image>("Icon");
    // Three ratings share the fourth row, and the first that is not zero wins. Ship 1 has
    // Secondary 0 and Torpedo 5, so it shows the torpedo icon with five stars.
    if (ratings.Secondary >= 1) {
        icon->SetSprite(SecondaryIcon);
        ShowStars(AtrrSecondary, ratings.Secondary);
    } else if (ratings.Torpedo >= 1) {
        icon->SetSprite(TorpedoIcon);
        ShowStars(AtrrSecondary, ratings.Torpedo);
    } else {
        icon->SetSprite(PlaneIcon);
        ShowStars(AtrrSecondary, ratings.Plan);
    }
    DragPanal->ResetRotation();
}

void ShipsMgr::ShowStars(const Ref<Node>& row, int rating) const {
    for (int star = 1; star <= StarsPerRow; ++star) {
        row->Find<Image>(fmt::format("star{}", star))->SetColor(star <= rating ? StarColor1 : StarColor2);
    }
}

void ShipsMgr::Pre() {
    // With a MaxNum of 8, stepping back from 1 gives 8.
    CurId = CurId <= 1 ? MaxNum : CurId - 1;
    SetObj(CurId);
}

void ShipsMgr::Next() {
    CurId = CurId >= MaxNum ? 1 : CurId + 1;
    SetObj(CurId);
}

void ShipsMgr::Confirm() {
    Start(ISaveChange());
}

Task<> ShipsMgr::ISaveChange() {
    co_await MainClient::Ins->ChangeMyShip(CurId);
    ReturnHome();
}

void ShipsMgr::ReturnHome() {
    // "menu" is the menu scene, menu1.
    Scenes::Load("menu1");
}
