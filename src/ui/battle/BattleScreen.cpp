/*
 * Listens for loaded scenes from its creation on: a scene without a PVPMgr is left alone, batch
 * mode hides the top nodes of a battle scene, and otherwise the battle's screen is instantiated.
 */
#include "ui/battle/BattleScreen.h"

#include "assets/BatchModeHelper.h"
#include "assets/Resources.h"
#include "battle/flow/PVPMgr.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"

REGISTER(BattleScreen);

void BattleScreen::OnCreate() {
    Scenes::Loaded.Join(this, &BattleScreen::OnSceneLoaded);
}

void BattleScreen::OnSceneLoaded(const std::string&) {
    if (!PVPMgr::Ins) {
        return;
    }
    if (BatchModeHelper::IsBatchMode()) {
        std::ranges::for_each(Scenes::TopNodes(), &BatchModeHelper::HideSceneObject);
    } else {
        Resources::Load("Battle/BattleUI")->Instantiate();
    }
}
