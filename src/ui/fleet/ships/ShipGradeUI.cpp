/*
 * Shows a grade as its band's icon and lit stars: a star count of 3 activates nodes 0 to 2 and
 * hides the others.
 */
#include "ui/fleet/ships/ShipGradeUI.h"

#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(ShipGradeUI);

void ShipGradeUI::Show(int grade) {
    if (MenuMgr::Ins) {
        Icon->SetSprite(MenuMgr::Ins->GetShipGradeSpr(GameData::GetShipGradeLv(grade) - 1));
    }
    const int stars = GameData::GetShipGradeStar(grade);
    for (int star = 0; star < std::ssize(Stars); ++star) {
        Stars[star]->SetActive(star < stars);
    }
}
