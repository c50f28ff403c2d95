/*
 * Turns taps on the main panel's buttons into calls on MenuMgr, which opens the screens and
 * dialogs. Many handlers go through Clicked, so that the sound starts before the menu acts; the
 * others play a sound by themselves or play none here. MenuMgr::Ins must therefore be set before a
 * button can be tapped.
 */
#include "ui/menu/main_panel/MainSceneMgr.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "net/MainClient.h"
#include "ui/menu/root/MenuMgr.h"

namespace {

/// The menu, after the sound of a button.
MenuMgr& Clicked() {
    Audio::Play(SoundMgr::ButtonOn);
    return *MenuMgr::Ins;
}

} // namespace

void MainSceneMgr::Match() {
    // During maintenance the tap ends here with an error sound and a prompt, so it is neither
    // reported to the server nor leads to the choice of mode.
    if (GameData::IsMaintaining) {
        Audio::Play(SoundMgr::ErrorSound);
        MenuMgr::Ins->ShowPromptDialog("[[will_maintain]]", 1);
        return;
    }
    // Reported before the choice opens, so the tap counts even if the player then picks no mode.
    MainClient::Ins->PlayerActionToS(GameConfig::PAT_TapBattleBtn);
    Clicked().ShowChooseBattleMode();
}

void MainSceneMgr::Quest() {
    // Has a sound of its own, and so does not go through Clicked.
    Audio::Play(SoundMgr::ButtonQuest);
    MenuMgr::Ins->ShowTask();
}

void MainSceneMgr::ChangeBattlePass() {
    Clicked().ChangeToBattlePass();
}

void MainSceneMgr::ChangeCaptain() {
    Clicked().ChangeToCaptains();
}

void MainSceneMgr::ChangeShip() {
    Clicked().ChangeToShips();
}

void MainSceneMgr::GetAdGem() {
    Clicked().ShowDialog("MainAdDialog");
}

void MainSceneMgr::ShowAndroidSp() {
    MenuMgr::Ins->ShowAndroidSp();
}

void MainSceneMgr::ShowChannelSign() {
    MenuMgr::Ins->ShowChannelSign();
}

void MainSceneMgr::ShowChat() {
    MenuMgr::Ins->ShowChat();
}

void MainSceneMgr::ShowIosSp() {
    MenuMgr::Ins->ShowIosSp();
}

void MainSceneMgr::ShowNotifyDialog() {
    Clicked().ChangeToActive();
}

void MainSceneMgr::ShowOnHookReward() {
    MenuMgr::Ins->ShowOnHookReward(true);
}

void MainSceneMgr::ShowSubscribeDialog() {
    Clicked().ShowSubscribeDialog();
}

void MainSceneMgr::ToAdventure() {
    Clicked().ChangeToAdventure();
}

void MainSceneMgr::ToBossBattle() {
    Clicked().ChangeToBossBattle(false);
}

void MainSceneMgr::ToCrew() {
    Clicked().ChangeToCrew();
}

void MainSceneMgr::ToGuild() {
    Clicked().ChangeToGuild();
}

void MainSceneMgr::ToLeague() {
    Clicked().ChangeToLeague();
}

void MainSceneMgr::ToSetting() {
    Clicked().ShowDialog("SettingPanel");
}

void MainSceneMgr::ToShop() {
    MenuMgr::Ins->ChangeToShop(0);
}

void MainSceneMgr::ToGift() {
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->ShowGift();
}

void MainSceneMgr::ToVipShop() {
    MenuMgr::Ins->ToVipShop();
}
