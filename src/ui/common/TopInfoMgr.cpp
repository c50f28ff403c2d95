/*
 * Passes the bar's button actions on to the menu through `MenuServices`, and places the bar's two
 * ends on a notched screen. Nearly all actions use `MenuServices::Current()` without a test, so
 * they may run only while a menu has its services installed.
 */
#include "ui/common/TopInfoMgr.h"

#include "assets/SoundMgr.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/device/ShareMediator.h"
#include "ui/common/MenuServices.h"

REGISTER(TopInfoMgr);

void TopInfoMgr::ShowMenu() {
    MenuServices::Current()->ShowLeftMenu();
}

void TopInfoMgr::BackBtnCallback() {
    // A copy, since going back sets another.
    const Callback<> back = MenuServices::Current()->BackCallBack();
    back();
}

void TopInfoMgr::ShowRename() {
    // While the team battle's room is open the tap is dropped, not put off; unlocking and the shop
    // follow the same rule.
    if (!MenuServices::Current()->IsTeamBattleOpen()) {
        MenuServices::Current()->ShowRename();
    }
}

void TopInfoMgr::ShowUnlockItem() {
    if (!MenuServices::Current()->IsTeamBattleOpen()) {
        MenuServices::Current()->ShowUnlockItem();
    }
}

void TopInfoMgr::ToShop(int index) {
    // The index is handed on as it came, with no range check here.
    if (!MenuServices::Current()->IsTeamBattleOpen()) {
        MenuServices::Current()->ChangeToShop(index);
    }
}

void TopInfoMgr::ShowSetting() {
    MenuServices::Current()->ShowSetting();
}

void TopInfoMgr::ShowMail() {
    MenuServices::Current()->ShowMail();
}

void TopInfoMgr::ShowShare() {
    MenuServices::Current()->ShowShare();
}

void TopInfoMgr::ShowChat() {
    MenuServices::Current()->ShowChat();
}

void TopInfoMgr::ToAchievement() {
    MenuServices::Current()->ChangeToAchievement();
}

void TopInfoMgr::ToFriends() {
    // This action and `ShowAr` play the button sound themselves; the other actions here play none.
    Audio::Play(SoundMgr::ButtonOn);
    MenuServices::Current()->ChangeToFriends();
}

void TopInfoMgr::ShowAr() {
    Audio::Play(SoundMgr::ButtonOn);
    // Loads a scene directly, so unlike the other actions it needs no menu services.
    Scenes::Load("TransitionScene");
}

void TopInfoMgr::OnCreate() {
    constexpr float NotchWidth = 80;
    // The signs are opposite because both ends move inward, the left one to 80 and the right one
    // to -80.
    if (ShareMediator::IsNotchScreen()) {
        GetNode()->Find<Rect>("Left")->SetAnchoredX(NotchWidth);
        GetNode()->Find<Rect>("Right")->SetAnchoredX(-NotchWidth);
    }
    ArBtn->SetActive(false);
}
