/*
 * Shows the level and keeps the callback from NewLv, which End runs before it destroys the node.
 */
#include "ui/menu/level_up/LvUpAnimMgr.h"

#include "engine/scene/Register.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(LvUpAnimMgr);

void LvUpAnimMgr::NewLv(int newLv, Callback<> cb) {
    EndCallback = std::move(cb);
    Text->GetNode()->SetActive(newLv > 0);
    Text->UpdateValue(fmt::format("[[lv]]{}", newLv));
}

void LvUpAnimMgr::End() {
    EndCallback();
    GetNode()->Destroy();
}
