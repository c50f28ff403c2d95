/*
 * Fills one cell of the buff list: the index picks an id from `CurPveBuffList`, and the id finds
 * its stacks in `CurPveBuffs`, so both must hold the same ids.
 */
#include "ui/battle/chapter/buffs/PveBuffItemUI.h"

#include "data/battle/BattleInfo.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/battle/chapter/buffs/BuffLook.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(PveBuffItemUI);

void PveBuffItemUI::ScrollCellIndex(int idx) {
    if (!BattleInfo::Ins) {
        return;
    }
    const int id = BattleInfo::Ins->CurPveBuffList.at(idx);
    const int stacks = BattleInfo::Ins->CurPveBuffs.at(id);
    ShowBuff(id, stacks, *Icon, *Text);
    Num->SetText("×" + std::to_string(stacks));
}
