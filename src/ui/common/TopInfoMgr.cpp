#include "ui/common/TopInfoMgr.h"

#include "assets/SoundMgr.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/device/ShareMediator.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(TopInfoMgr);

void TopInfoMgr::ShowMenu() {
    MenuMgr::Ins->ShowLeftMenu();
}

void TopInfoMgr::BackBtnCallback() {
    // A copy, since going back sets another.
    const Callback<> back = MenuMgr::Ins->BackCallBack;
    back();
}

void TopInfoMgr::ShowRename() {
    if (!OpenScreens::Exists(Screens::TeamBattle)) {
        MenuMgr::Ins->ShowRename();
    }
}

void TopInfoMgr::ShowUnlockItem() {
    if (!OpenScreens::Exists(Screens::TeamBattle)) {
        MenuMgr::Ins->ShowUnlockItem();
    }
}

void TopInfoMgr::ToShop(int index) {
    if (!OpenScreens::Exists(Screens::TeamBattle)) {
        MenuMgr::Ins->ChangeToShop(index);
    }
}

void TopInfoMgr::ShowSetting() {
    MenuMgr::Ins->ShowSetting();
}

void TopInfoMgr::ShowMail() {
    MenuMgr::Ins->ShowMail();
}

void TopInfoMgr::ShowShare() {
    MenuMgr::Ins->ShowShare();
}

void TopInfoMgr::ShowChat() {
    MenuMgr::Ins->ShowChat();
}

void TopInfoMgr::ToAchievement() {
    MenuMgr::Ins->ChangeToAchievement();
}

void TopInfoMgr::ToFriends() {
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->ChangeToFriends();
}

void TopInfoMgr::ShowAr() {
    Audio::Play(SoundMgr::ButtonOn);
    Scenes::Load("TransitionScene");
}

void TopInfoMgr::OnCreate() {
    constexpr float NotchWidth = 80;
    if (ShareMediator::IsNotchScreen()) {
        GetNode()->Find<Rect>("Left")->SetAnchoredX(NotchWidth);
        GetNode()->Find<Rect>("Right")->SetAnchoredX(-NotchWidth);
    }
    ArBtn->SetActive(false);
}
