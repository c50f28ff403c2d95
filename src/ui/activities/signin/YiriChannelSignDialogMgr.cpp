/*
 * Fills a dialog with the title, icon, text and picture of the player's channel, and opens web
 * pages from its buttons. Init also saves the time of the showing, and both ways out then ask the
 * main menu to check its icon again.
 */
#include "ui/activities/signin/YiriChannelSignDialogMgr.h"

#include "battle/assets/ShipResources.h"
#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "platform/plugin/MorvanePlugin.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/main_panel/MainSceneMgr.h"

REGISTER(YiriChannelSignDialogMgr);

namespace {

/// A picture of its own size; a missing one leaves the template's.
void ShowNatural(Image& image, const Shared<Sprite>& sprite) {
    if (sprite) {
        image.SetSprite(sprite);
        image.GetRect()->SetSize(sprite->Size());
    }
}

} // namespace

void YiriChannelSignDialogMgr::OnCreate() {
    Ins = this;
    Init();
}

void YiriChannelSignDialogMgr::OnDestroy() {
    Ins = nullptr;
    // The back key closes the dialog without its close button, and the menu's mark must still go.
    if (MainSceneMgr::Ins && !Scenes::IsLeaving()) {
        MainSceneMgr::Ins->CheckShowChannelSignIcon();
    }
}

void YiriChannelSignDialogMgr::Init() {
    // The channel id selects everything shown: it picks the sprites and is appended to the text
    // key, so a new channel needs a matching language entry.
    const std::string channel = MorvanePlugin::Instance()->GetChannelId();
    ShowNatural(*Title, ShipResources::GetChannelTitle(channel));
    if (const Shared<Sprite> icon = ShipResources::GetChannelIcon(channel)) {
        Icon->SetSprite(icon);
    }
    Des->UpdateValue("[[channel_cdkey_des" + channel + "]]");
    ShowNatural(*Content, ShipResources::GetChannelContent(channel));
    Btn1->SetActive(channel == GameConfig::ZelmarChannelId);
    // Saved on showing, not on a tap, so the icon check at closing already sees the new time.
    GameData::SaveChannelSignTime();
}

void YiriChannelSignDialogMgr::ToZelmarShop() {
    Audio::Play(SoundMgr::ButtonOn);
    MorvanePlugin::Instance()->OpenUrl(GameConfig::ZelmarStoreUrl);
}

void YiriChannelSignDialogMgr::ToCDkey() {
    Audio::Play(SoundMgr::ButtonOn);
    MorvanePlugin::Instance()->OpenUrl(GameConfig::GiftCodeUrl);
}

void YiriChannelSignDialogMgr::Close() {
    // The menu is updated before the closing animation starts, without waiting for OnDestroy.
    if (MainSceneMgr::Ins) {
        MainSceneMgr::Ins->CheckShowChannelSignIcon();
    }
    CloseAnim(SoundMgr::ButtonOff);
}
