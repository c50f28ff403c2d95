/*
 * Draws one level of a bond skill as a cell of a recycled list. The list hands over a zero-based
 * index, and Init turns it into a level and reads all else from the open dialog, so the cell keeps
 * nothing but its index between calls. A tap sends the level back to the dialog, which then
 * refreshes the list so that the highlight moves.
 */
#include "ui/fleet/ships/YokeSkillDetailItemUI.h"

#include "battle/assets/ShipResources.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/core/strings/Parse.h"
#include "engine/core/strings/Strings.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/ships/YokeSkillDetailMgr.h"

REGISTER(YokeSkillDetailItemUI);

void YokeSkillDetailItemUI::ScrollCellIndex(int idx) {
    Init(idx);
}

void YokeSkillDetailItemUI::Init(int index) {
    Index = index;
    const Ref<YokeSkillDetailMgr> dialog = YokeSkillDetailMgr::Ins;
    if (!dialog) {
        return;
    }
    const int level = index + 1;
    // Ships and levels are matched by position: "3:7" with "5:8" asks for ship 3 at level 5 and
    // ship 7 at level 8. The second list must be at least as long as the first, or at() throws.
    const auto ids = Split(Entry(dialog->YokeSkillRd->yoke_ships(), level), ':');
    const auto levels = Split(Entry(dialog->YokeSkillRd->yoke_ships_lv(), level), ':');
    bool met = true;
    for (int slot = 0; slot < std::ssize(Items); ++slot) {
        const bool shown = slot < std::ssize(ids);
        Items[slot]->SetActive(shown);
        if (!shown) {
            continue;
        }
        const int shipId = Parse<int>(ids[slot]);
        const int needed = Parse<int>(levels.at(slot));
        const auto ship = GameData::AllShips.ValueOr(shipId);
        const bool reached = ship && ship->Lv >= needed;
        // One ship that is not in AllShips or is below its level makes the whole level unmet.
        met = met && reached;
        Items[slot]->Find<Image>("ShipIcon")->SetSprite(ShipResources::GetShipSprById(shipId));
        const Ref<LanguageLabel> label = Items[slot]->Find<LanguageLabel>("LvBg/Text");
        label->UpdateValue(fmt::format("[[lv]]{}", needed));
        label->GetText()->SetColor(reached ? GreenColor : RedColor);
    }
    // The two backgrounds are independent: Bg marks the level chosen in the dialog, YokeSkillBg
    // whether the ships meet this level.
    Bg->SetSprite(level == dialog->CurLv ? BgSpr2 : BgSpr1);
    YokeSkillBg->SetSprite(met ? dialog->YokeSkillBgSpr1 : dialog->YokeSkillBgSpr2);
    YokeSkillIcon->SetSprite(dialog->SkillIcon->GetSprite());
    YokeLvText->UpdateValue(fmt::format("[[lv]]{}", level));
}

void YokeSkillDetailItemUI::OnClick() {
    if (YokeSkillDetailMgr::Ins) {
        Audio::Play("ButtonOn");
        YokeSkillDetailMgr::Ins->ChangeContentByLv(Index + 1, true);
    }
}
