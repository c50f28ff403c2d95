/*
 * Draws one ship's tile in the list and reports clicks on it. Init keeps the ship and the screen,
 * then draws everything but the captain, who comes separately through SetCaptain and can change
 * without a redraw. A click is passed to the screen, which decides what it means.
 */
#include "ui/fleet/ready/BattleShipItemUI.h"

#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/TaskMarks.h"
#include "ui/fleet/captains/CaptainItemUI.h"
#include "ui/fleet/ready/BattleReadySceneMgr.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(BattleShipItemUI);

void BattleShipItemUI::Init(const Shared<MyShip>& shown, const Ref<BattleReadySceneMgr>& brsm) {
    ship = shown;
    Mgr = brsm;
    ChangeState();
}

void BattleShipItemUI::ChangeState() {
    Rd = CfgMgr::GetRecordById<Config::ships>(ship->CfgId);
    // Qualities count from 1 and sprites from 0, so quality 3 takes the sprite at index 2.
    Bg->SetSprite(QualitySpr.at(Rd->quality() - 1));
    ShipIcon->SetSprite(ShipResources::GetShipSprById(ship->CfgId));
    Name->UpdateValue(Rd->name());
    PRText->SetText(std::to_string(GameData::GetShipPR(*ship, false)));
    LVValue->SetText(std::to_string(ship->Lv));
    ShowGrade();
    YokeSkillBg->SetActive(GameData::GetYokeSkillLevel(ship->CfgId) > 0);
    YokeSkillBg->Find<Image>("Image")->SetSprite(ShipResources::GetYokeSkillById(Rd->yoke_skill_id()));
    TaskIcon->SetActive(TaskMarks::ForShip(*Rd));
}

void BattleShipItemUI::ShowGrade() {
    GradeIcon->SetSprite(MenuMgr::Ins->GetShipGradeSpr(GameData::GetShipGradeLv(ship->Grade) - 1));
    const int stars = GameData::GetShipGradeStar(ship->Grade);
    for (int star = 0; star < std::ssize(GradeStars); ++star) {
        // With 2 stars, the nodes at 0 and 1 are shown and the rest hidden, which also clears
        // stars left from an earlier draw.
        GradeStars[star]->SetActive(star < stars);
    }
}

void BattleShipItemUI::SetCaptain(const Shared<MyCaptain>& captain) {
    // The captain and the add button share the place: exactly one of them is shown.
    CaptainItem->GetNode()->SetActive(static_cast<bool>(captain));
    AddCaptainBtnBg->SetActive(!captain);
    if (captain) {
        CaptainItem->Init(captain);
    }
}

void BattleShipItemUI::OnClick() {
    Mgr->OnClickItem(this);
}
