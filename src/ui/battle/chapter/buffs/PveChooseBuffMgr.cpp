/*
 * Makes a copy of `Item` under `Panel` for each id in `WaitChooseBuffs`, and `Init` then fills it
 * with that buff.
 */
#include "ui/battle/chapter/buffs/PveChooseBuffMgr.h"

#include "data/battle/BattleInfo.h"
#include "engine/scene/Register.h"
#include "ui/battle/chapter/buffs/PveChooseBuffItemUI.h"

REGISTER(PveChooseBuffMgr);

void PveChooseBuffMgr::OnCreate() {
    for (const int id : BattleInfo::Ins->WaitChooseBuffs) {
        const auto item = Item->Instantiate<PveChooseBuffItemUI>(Panel);
        item->GetNode()->SetActive(true);
        item->Init(id);
    }
}
