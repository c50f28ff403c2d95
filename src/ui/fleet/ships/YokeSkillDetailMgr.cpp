/*
 * Shows a ship's bond skill at one chosen level above a list of all its levels. Init loads the
 * skill's row and picks the starting level, then a task fills the list a frame later and scrolls
 * to that level. The cells read the row, the level and the sprites from here through Ins, and a
 * tap on one comes back through ChangeContentByLv.
 */
#include "ui/fleet/ships/YokeSkillDetailMgr.h"

#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/strings/Format.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/RecycledList.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/widgets/BondSkillText.h"

REGISTER(YokeSkillDetailMgr);

void YokeSkillDetailMgr::OnCreate() {
    Ins = this;
}

void YokeSkillDetailMgr::OnEnable() {
    // Without a row there is nothing to list, so before Init this does nothing. Stopping the
    // earlier task keeps two fills from running side by side.
    if (YokeSkillRd) {
        toIndex.Stop();
        toIndex = Start(IToIndex());
    }
}

void YokeSkillDetailMgr::Init(int shipId) {
    ShipId = shipId;
    YokeSkillRd =
        CfgMgr::GetRecordById<Config::yoke_skill>(CfgMgr::GetRecordById<Config::ships>(shipId)->yoke_skill_id());
    if (!YokeSkillRd) {
        Log::Warning("ship {} has no bond skill", shipId);
        return;
    }
    SkillIcon->SetSprite(ShipResources::GetYokeSkillById(YokeSkillRd->id()));
    Des->UpdateValue(fmt::format("[[yoke_skill{}]]", YokeSkillRd->id()));
    // A skill that is still at level 0 opens on level 1. The cells need no refresh here, since the
    // task started below fills the list.
    ChangeContentByLv(std::max(GameData::GetYokeSkillLevel(shipId), 1), false);
    toIndex.Stop();
    toIndex = Start(IToIndex());
}

void YokeSkillDetailMgr::ChangeContentByLv(int lv, bool needRefreshList) {
    CurLv = lv;
    // A ship whose skill is at level 3 shows levels 1 to 3 as active and level 4 as not.
    const bool active = GameData::GetYokeSkillLevel(ShipId) >= lv;
    YokeSkillBg->SetSprite(active ? YokeSkillBgSpr1 : YokeSkillBgSpr2);
    TopTitle->UpdateValue(active ? "[[yoke_skill_actived]]" : "[[yoke_skill_unactive]]");
    TopTitle->GetText()->SetColor(active ? ActivedColor : UnActiveColor);
    LvText->SetText(std::to_string(lv));
    Des->UpdateParams(BondSkillValues(*YokeSkillRd, lv));
    if (needRefreshList) {
        ListView->RefreshCells();
    }
}

Task<> YokeSkillDetailMgr::IToIndex() {
    co_await NextFrame();
    // The first entry of yoke_ships is not a level, so 6 entries give 5 cells. Cells count from 0,
    // which puts level 3 in cell 2.
    ListView->Show(std::max(YokeSkillRd->yoke_ships_size() - 1, 0));
    ListView->ScrollToCell(CurLv - 1);
    co_await NextFrame();
}
