/*
 * Runs the dialog in which the player chooses a kind of battle. OnCreate takes over the menu's
 * back action, locks the cards whose conditions are not met and lights the reward dots. Each
 * card's callback then only asks the menu to change screen, while Close hands the back action back
 * and destroys the dialog.
 */
#include "ui/menu/match/ChooseBattleModeMgr.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/os/Input.h"
#include "engine/scene/Register.h"
#include "engine/ui/controls/Button.h"
#include "ui/common/DialogLayer.h"
#include "ui/common/PromptDialogMgr.h"
#include "ui/common/TopInfoMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/match/ActiveMatchCardUI.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/root/Unlocks.h"
#include "ui/widgets/MenuGuide.h"

#include <algorithm>

REGISTER(ChooseBattleModeMgr);

namespace {

// The text is filled in even for an open card, but is seen only while its parent is active.
void ShowLock(Button& card, LanguageLabel& condition, bool isLocked, std::string need) {
    card.SetInteractable(!isLocked);
    condition.UpdateParams({std::move(need)});
    condition.GetNode()->Parent()->SetActive(isLocked);
}

} // namespace

void ChooseBattleModeMgr::OnCreate() {
    Ins = this;
    PlayAnimation = false;
    MenuMgr::Ins->SetBackCallBack({this, &ChooseBattleModeMgr::Close});
    MenuMgr::Ins->TopMgr->BackBtn->SetActive(false);
    ShowLocks();
    // One event match whose settlement time has passed is enough to light the dot.
    Dot->SetActive(std::ranges::any_of(GameData::ActiveMatchList,
                                       [](const auto& match) { return match->settlementTime <= DateTime::Now(); }));
    Dot2->SetActive(GameData::CheckPveCanReveice());
    if (MenuGuide::IsAt(MenuGuide::FightB)) {
        Start(ICheckGuide());
    }
}

// Looks up the guide's target one frame after OnCreate, and points the guide at the first card,
// which has no lock.
Task<> ChooseBattleModeMgr::ICheckGuide() {
    co_await NextFrame();
    MenuGuide::NextStep(GetNode()->Find("Bg/Btn1/GuideRect"), 1);
}

void ChooseBattleModeMgr::OnFrame() {
    // The key is ignored during the guide, while CanClose is false, or when DialogLayer does not
    // give it to this dialog.
    if (Input::WasBackPressed() && CanClose && !GameData::IsGuide && DialogLayer::GivesBackKeyTo(*GetNode())) {
        Close();
    }
}

// Each card has its own measure: battles fought, arena level reached by the best score, and player
// level. The need itself is enough: if team_battle is 10, the card is locked at 9 battles and open
// at 10.
void ChooseBattleModeMgr::ShowLocks() {
    const auto needs = CfgMgr::Settings<Config::unlock_sys>();
    const MyPlayer& player = *GameData::MyPlayerInfo;
    ShowLock(*Btn2, *UnlockText, player.fightTimes < needs->team_battle(), std::to_string(needs->team_battle()));
    ShowLock(*Btn3, *UnlockText2, GameData::GetArenaLvByScore(player.bestScore) < needs->pve(),
             Unlocks::LeagueName(needs->pve()));
    // Stored on the card first, because the same answer hides its countdown and locks its button.
    EventCard->IsLocked = player.lv < needs->guild();
    ShowLock(*Btn4, *UnlockText3, EventCard->IsLocked, Unlocks::LevelText(needs->guild()));
}

void ChooseBattleModeMgr::Btn1Callback() {
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->ChangeToBattleReady(false, true, false);
}

void ChooseBattleModeMgr::Btn2Callback() {
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->ChangeToTeamBattle();
}

void ChooseBattleModeMgr::Btn3Callback() {
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->ChangeToPve();
}

void ChooseBattleModeMgr::Btn4Callback() {
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->ChangeToActiveMatch();
}

// Only asks. The change of screen happens in ConfirmToTraining, once the prompt's first button is
// clicked.
void ChooseBattleModeMgr::ToTraining() {
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->ShowPromptDialog("[[training_mode_des]]", 2)
        ->SetBtn1ClickedEvent({this, &ChooseBattleModeMgr::ConfirmToTraining});
}

void ChooseBattleModeMgr::ConfirmToTraining() {
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->ChangeToBattleReady4Training();
}

void ChooseBattleModeMgr::Close() {
    Audio::Play(SoundMgr::ButtonOff);
    // Cleared before the node goes, so that the menu's back action no longer leads to this dialog.
    MenuMgr::Ins->SetBackCallBack(nullptr);
    GetNode()->Destroy();
}
