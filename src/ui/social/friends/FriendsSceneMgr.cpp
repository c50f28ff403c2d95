/*
 * Switches the friends screen between its panels and leads back to the main menu, also through the
 * menu's back action.
 */
#include "ui/social/friends/FriendsSceneMgr.h"

#include "assets/SoundMgr.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(FriendsSceneMgr);

void FriendsSceneMgr::OnEnable() {
    MenuMgr::Ins->SetBackCallBack({this, &FriendsSceneMgr::BackMain});
}

void FriendsSceneMgr::OnDestroy() {
    // The menu may already be gone when everything is torn down.
    if (MenuMgr::Ins) {
        MenuMgr::Ins->CheckFriendDot();
    }
}

void FriendsSceneMgr::SetBtnSelect(int index) {
    for (int i = 0; i < std::ssize(Panels); ++i) {
        // At most one panel is active; an index outside the list hides them all.
        Panels[i]->SetActive(i == index);
    }
}

void FriendsSceneMgr::BtnOnClick(int index) {
    Audio::Play(SoundMgr::ButtonOn);
    SetBtnSelect(index);
}

void FriendsSceneMgr::BackMain() {
    Audio::Play(SoundMgr::ButtonOff);
    GetNode()->Destroy();
    MenuMgr::Ins->ChangeToMain(false);
}
