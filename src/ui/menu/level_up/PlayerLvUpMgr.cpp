/*
 * Plays its sound on creation and leaves the texts to Init, which must be called afterwards and
 * needs MyPlayerInfo to be set.
 */
#include "ui/menu/level_up/PlayerLvUpMgr.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"

REGISTER(PlayerLvUpMgr);

void PlayerLvUpMgr::OnCreate() {
    Celebration::OnCreate();
    Audio::Play(SoundMgr::PlayerLvUp);
}

void PlayerLvUpMgr::Init(bool isOpenCrew) {
    lvText->SetText(std::to_string(GameData::MyPlayerInfo->lv));
    DesText->SetActive(isOpenCrew);
}
