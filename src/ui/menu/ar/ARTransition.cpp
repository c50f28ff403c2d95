/*
 * Waits one frame, then passes the player's current ship and captain to ARMediator, or 0 for both
 * without player info.
 */
#include "ui/menu/ar/ARTransition.h"

#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "ui/menu/ar/ARMediator.h"

REGISTER(ARTransition);

void ARTransition::OnStart() {
    Start(IOpen());
}

Task<> ARTransition::IOpen() {
    co_await NextFrame();
    const auto& player = GameData::MyPlayerInfo;
    ARMediator::OnLoadScene(player ? player->nowShip : 0, player ? player->nowCaptain : 0);
}
