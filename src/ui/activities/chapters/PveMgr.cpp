/*
 * Runs the chapter screen. Enabling it takes over the back button, sets up the two run buttons
 * and, one frame later, opens the list at the chapter to show. Progress is read from
 * `GameData::PveInfo`. In the final mode OnFrame keeps a countdown on the start button until the
 * next run is due. The reward list calls Refresh when its own rows change, so that the cells here
 * follow.
 */
#include "ui/activities/chapters/PveMgr.h"

#include "assets/SoundMgr.h"
#include "data/battle/NextBattle.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/RecycledList.h"
#include "ui/activities/chapters/Chapters.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/rules/RulesMgr.h"

REGISTER(PveMgr);

namespace {

bool IsFinalMode() {
    return GameData::PveInfo->pveindex() >= Chapters::FinalMode;
}

/// The first finished chapter with a reward left, else the current one.
int ChapterToShow() {
    // Keeps the result within the list: an index of 0 gives chapter 1, and 12 gives the final
    // mode, 11.
    const int current = std::clamp(GameData::PveInfo->pveindex(), 1, Chapters::FinalMode);
    // With chapter 4 current and a reward left only in chapter 2, this returns 2. The current
    // chapter needs no test, being the answer when the loop finds nothing.
    for (int chapter = 1; chapter < current; ++chapter) {
        if (Chapters::RewardAt(chapter, Chapters::ClaimedCount(chapter))) {
            return chapter;
        }
    }
    return current;
}

} // namespace

void PveMgr::OnCreate() {
    Ins = this;
}

void PveMgr::OnEnable() {
    MenuMgr::Ins->SetBackCallBack({this, &PveMgr::BackMain});
    ShowButtons();
    Start(IToCurIndex());
}

void PveMgr::OnFrame() {
    // Runs each frame only while the final mode is closed. Less than one second left counts as
    // open, and setting the flag ends the polling; until then each call renews the countdown.
    if (IsFinalMode() && !GameData::PveInfo->iscanplayfinal()) {
        GameData::PveInfo->set_iscanplayfinal(GameData::GetNowTimeSpanSec(GameData::PveNextCanPlayFinalTime) < 1);
        CheckBtnEnable();
    }
}

// The list knows its width only once the panel has its place in the menu.
Task<> PveMgr::IToCurIndex() {
    co_await NextFrame();
    ListView->Show(Chapters::FinalMode, ChapterToShow() - 1);
}

void PveMgr::Refresh() {
    ListView->RefreshCells();
}

void PveMgr::ShowButtons() {
    const int level = GameData::PveInfo->pvesubindex();
    // A run still at level 1 has nothing to continue, and the final mode offers only the start
    // button.
    Btn1->SetActive(!IsFinalMode() && level > 1);
    if (IsFinalMode()) {
        CheckBtnEnable();
        return;
    }
    const std::string levels = std::to_string(Chapters::LevelCount(GameData::PveInfo->pveindex()));
    Btn1Text->UpdateParams({std::to_string(level), levels});
    Btn2Text->UpdateParams({levels});
}

void PveMgr::CheckBtnEnable() {
    const bool isOpen = GameData::PveInfo->iscanplayfinal();
    const int wait = GameData::GetNowTimeSpanSec(GameData::PveNextCanPlayFinalTime);
    Btn2->SetInteractable(isOpen);
    Btn2Text->UpdateValue(isOpen ? "[[fight]]" : GameData::GetRemainingTime(wait));
}

void PveMgr::Battle() {
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->ChangeToBattleReady4Pve();
}

void PveMgr::Continue() {
    Audio::Play(SoundMgr::ButtonOn);
    NextBattle::SetBattleMode(GameConfig::BM_Pve);
    GameData::UseShipId = 0; // Without a ship, the loading scene resumes the run.
    Scenes::Load("loading");
}

void PveMgr::ShowRules() {
    Audio::Play(SoundMgr::ButtonOn);
    const auto rules = MenuMgr::Ins->ShowDialog("RulesPanel")->Get<RulesMgr>();
    rules->Init("[[pve_rules]]");
    rules->SetAlign(Spot{{0, 0.5F}});
}

void PveMgr::BackMain() {
    Audio::Play(SoundMgr::ButtonOff);
    GetNode()->Destroy();
    MenuMgr::Ins->ChangeToMain(false);
}
