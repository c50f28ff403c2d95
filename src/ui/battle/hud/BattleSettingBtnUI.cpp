/*
 * Plays the button's sound and places a new settings panel beside the button, under the same
 * parent.
 */
#include "ui/battle/hud/BattleSettingBtnUI.h"

#include "assets/Resources.h"
#include "assets/SoundMgr.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"

REGISTER(BattleSettingBtnUI);

void BattleSettingBtnUI::Onclick() {
    Audio::Play(SoundMgr::ButtonOn);
    Resources::Load("Scenes/BattleSettingPanel")->Instantiate(GetNode()->Parent());
}
