#include "app/ActiveController.h"

#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"

REGISTER(ActiveController);

void ActiveController::OnCreate() {
    GetNode()->KeepAlive();
}

void ActiveController::OnFrame() {
    const auto isIn = [](std::string_view fragment) { return Contains(Scenes::Current(), fragment); };
    // A new player's first battle is set up while the login scene still runs.
    const bool awaitsGuideBattle = GameData::IsGuide && Contains(GetNode()->Name(), "PVP") && isIn("login");
    if (!awaitsGuideBattle && std::ranges::none_of(ActiveScenes, isIn)) {
        GetNode()->Destroy();
    }
}
