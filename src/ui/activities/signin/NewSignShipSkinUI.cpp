/*
 * Answers taps on skin rewards with one of two dialogs: the skin's is filled from the id that Init
 * stored, while the token's opens as it is and needs no id.
 */
#include "ui/activities/signin/NewSignShipSkinUI.h"

#include "assets/SoundMgr.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "ui/menu/hooks/EconomyScreens.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(NewSignShipSkinUI);

void NewSignShipSkinUI::ShowSkinDes() {
    Audio::Play(SoundMgr::ButtonOn);
    if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("BpShipSkinDesDialog")) {
        MenuHooks::Economy.InitSkinDes(dialog, Id);
    }
}

void NewSignShipSkinUI::ShowSkinTokenDes() {
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->ShowDialog("BpShipSkinTokenDesDialog");
}
