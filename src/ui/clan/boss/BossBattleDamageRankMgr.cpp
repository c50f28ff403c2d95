/*
 * Whenever the dialog is enabled, sizes its list to the boss page's `Members`, or to nothing
 * without a page.
 */
#include "ui/clan/boss/BossBattleDamageRankMgr.h"

#include "engine/scene/Register.h"
#include "engine/ui/controls/RecycledList.h"
#include "ui/clan/boss/BossBattleSceneMgr.h"

REGISTER(BossBattleDamageRankMgr);

void BossBattleDamageRankMgr::OnEnable() {
    const Ref<BossBattleSceneMgr> page = BossBattleSceneMgr::Ins;
    ListView->Show(page ? static_cast<int>(page->Members.size()) : 0);
}
