#include "ui/activities/signin/NewSignShipSkinUI.h"

#include "assets/SoundMgr.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "ui/economy/pass/BpDesDialogMgr.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(NewSignShipSkinUI);

void NewSignShipSkinUI::ShowSkinDes() {
    Audio::Play(SoundMgr::ButtonOn);
    if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog(BpDesDialogMgr::TemplateOf(BpDesDialogMgr::Kind::ShipSkin))) {
        dialog->Get<BpDesDialogMgr>()->Init(Id);
    }
}

void NewSignShipSkinUI::ShowSkinTokenDes() {
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->ShowDialog(BpDesDialogMgr::TemplateOf(BpDesDialogMgr::Kind::SkinTokens));
}
