/*
 * Chooses which guide opens over the main menu and runs the hints on the battle button.
 * `CheckGuide` goes through the player's open guide steps in order and asks `StartGuide` about
 * each; the first whose condition holds opens the overlay and ends the search. If none starts, an
 * unfinished pop-up chain is moved on. A covered menu delays the search through a waiting task,
 * while `ForceCheckGuide14` opens one guide without consulting the steps. The two hint animations
 * share `BattleTipsSeq`, so starting one ends the other.
 */
#include "ui/menu/main_panel/MainSceneMgr.h"

#include "assets/Resources.h"
#include "data/GameData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiTween.h"
#include "engine/ui/controls/Control.h"
#include "net/MainClient.h"
#include "ui/common/LoadingUI.h"
#include "ui/common/TopInfoMgr.h"
#include "ui/menu/hooks/GuideScreens.h"
#include "ui/menu/main_panel/ChestSlotUI.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/root/OpenScreens.h"
#include "ui/menu/root/Unlocks.h"
#include "ui/widgets/MenuGuide.h"

namespace {

// These numbers are compared with the entries of `GameData::GuidSteps` and passed on to
// `CompleteGuide` and the overlay, so renumbering one would start or report the wrong guide.
enum GuideType {
    ShipLvUpGuide = 3,
    BuildShipGuide = 4,
    HireCaptainGuide = 5,
    CaptainLvUpGuide = 6,
    NewChestGuide = 7,
    ClanGuide = 8,
    TrainingGuide = 9,
    CrewGuide = 10,
    AdventureGuide = 11,
    SubGunTraining = 12,
    RamTraining = 13,
    SecondChestGuide = 14,
    FightGuide = 15,
    OpenChestGuide = 16,
    FlameTraining = 17,
};

/// The ship classes that the trainings teach, by `Config::ships::type`.
constexpr int CrossbowShips = 2;
constexpr int FlameShips = 3;
// Both limits are compared with `tranningProgress`. The training guide still starts at 2, while
// the battle button's hints begin at 4, because that test is strictly greater than 3.
constexpr int LastTrainingShown = 2;
constexpr int TrainingsToFight = 3;
constexpr int FirstQuest = 1;

/// What the guide will teach, and where it begins; no guide when `Runs` is false.
struct GuideStart {
    bool Runs = false;
    // May stay null in a guide that runs: the three cases that ask `trainingPlayed` set no target.
    Ref<Node> Target;
    int ShipId = 0;
    int CaptainId = 0;
};

// For guides whose condition is that the target exists: a null node gives `Runs` false.
GuideStart On(const Ref<Node>& target) {
    return {.Runs = static_cast<bool>(target), .Target = target};
}

// A missing button, or one without a `Control`, counts as not interactable.
bool IsInteractable(const Ref<Node>& button) {
    const Ref<Control> control = button ? button->Get<Control>() : nullptr;
    return control && control->Interactable();
}

// A built ship whose row is missing from the tables is passed over, since its class cannot be
// read.
bool HasBuiltShipOf(int shipClass) {
    return std::ranges::any_of(GameData::AllShips, [shipClass](const auto& entry) {
        const auto& ship = entry.second;
        const auto row = CfgMgr::GetRecordById<Config::ships>(ship->CfgId);
        return ship->Builded && row && row->type() == shipClass;
    });
}

// True only while quest 1 is still the current one and its progress has reached the condition.
// Once another quest is current this is false again.
bool IsFirstQuestDone() {
    const Shared<Msg::Adventure>& quest = GameData::CurAdventure;
    const auto first = CfgMgr::GetRecordById<Config::adventure>(FirstQuest);
    return quest && first && quest->id() == FirstQuest && quest->progress() >= first->condition();
}

} // namespace

// Slots count from 1, and 0 stands for no chest. Slot 3 gives `BoxList.at(2)`; a slot outside the
// list gives null, which `On` turns into no guide.
Ref<Node> MainSceneMgr::ChestTarget(int slot) const {
    return slot > 0 && slot <= std::ssize(BoxList) ? BoxList.at(slot - 1)->GetNode() : nullptr;
}

// Can be called at any time: it does nothing without player data, during an unshown upgrade, with
// a guide open or on an inactive panel. While `NeedCheckGuide14` is set, the choice is left to
// `ForceCheckGuide14`.
void MainSceneMgr::CheckGuide() {
    if (!GameData::MyPlayerInfo || GameData::MyPlayerInfo->isNewUpgrade || OpenScreens::Exists(Screens::MenuGuide) ||
        !GetNode()->Active() || NeedCheckGuide14) {
        return;
    }
    // A panel that covers the menu brings it back on closing, which looks again; one still on its way may not come.
    if (IsMenuCovered()) {
        // One wait is enough; without this test each call on a covered menu would add another task
        // that ends in `CheckGuide`.
        if (!GuideWaitC) {
            GuideWaitC = Start(ICheckGuideWhenUncovered());
        }
        return;
    }
    // Iterates over a copy, so a change to `GuidSteps` while a guide starts cannot invalidate the
    // loop.
    for (const int type : std::vector<int>(GameData::GuidSteps)) {
        if (StartGuide(type)) {
            return;
        }
    }
    // This method is also the check of the chain's guide step. With no guide to show, the chain
    // would stop there if it were not moved on.
    if (!MenuMgr::Ins->IsChainOver()) {
        MenuMgr::Ins->AdvanceChain();
    }
}

bool MainSceneMgr::IsMenuCovered() const {
    const MenuMgr& menu = *MenuMgr::Ins;
    return !menu.MainPanel->ActiveInScene() || menu.Loading->IsShown();
}

Task<> MainSceneMgr::ICheckGuideWhenUncovered() {
    co_await Until([this] { return !IsMenuCovered(); });
    // Cleared before the call, because `CheckGuide` starts a new wait only when this handle is
    // empty.
    GuideWaitC = {};
    CheckGuide();
}

// Returns true once the guide's overlay has been opened. `MyPlayerInfo` must be set, which
// `CheckGuide` has tested. A type without a case leaves `Runs` false and is skipped.
bool MainSceneMgr::StartGuide(int type) {
    const MyPlayer& player = *GameData::MyPlayerInfo;
    const auto thresholds = Unlocks::Thresholds();
    // A stored value of 1 means the training has been played: its guide is reported as complete
    // instead of being shown. Because this call stands first in the conditions below, the report
    // goes out even when the second half is false.
    const auto trainingPlayed = [this, type](int kind) {
        if (GameData::LoadGuideBattle(kind) == 1) {
            Start(ICompleteGuide(type));
            return true;
        }
        return false;
    };
    GuideStart start;
    switch (type) {
    case ShipLvUpGuide:
        // The check returns the ship's id, or 0 for none, so it serves both as the condition and
        // as the id handed to the guide.
        start = {.Runs = CheckShipCanLvUp() != 0, .Target = DockBtn, .ShipId = CheckShipCanLvUp()};
        break;
    case BuildShipGuide:
        start = {.Runs = CheckShipCanBuild() != 0, .Target = DockBtn, .ShipId = CheckShipCanBuild()};
        break;
    case HireCaptainGuide:
        start = {.Runs = CheckCaptainCanHire() != 0, .Target = TavernBtn, .CaptainId = CheckCaptainCanHire()};
        break;
    case CaptainLvUpGuide:
        start = {.Runs = CheckCaptainCanLvUp() != 0, .Target = TavernBtn, .CaptainId = CheckCaptainCanLvUp()};
        break;
    case NewChestGuide:
        start = On(ChestTarget(CheckNewChest()));
        break;
    case ClanGuide:
        start = {.Runs = player.lv >= thresholds->guild() && IsInteractable(GuildBtn), .Target = GuildBtn};
        break;
    case TrainingGuide: {
        const Ref<Node> panel = GetNode()->Find("Right/TrainingPanel");
        start = {.Runs = player.tranningProgress <= LastTrainingShown && panel, .Target = panel};
        break;
    }
    case CrewGuide:
        start = {.Runs = player.lv >= thresholds->crew() && IsInteractable(CrewBtn), .Target = CrewBtn};
        break;
    case AdventureGuide:
        start = {.Runs = player.fightTimes >= thresholds->adventure() && IsFirstQuestDone(), .Target = AdventureBtn};
        break;
    case SubGunTraining:
        start.Runs = !trainingPlayed(1) && HasBuiltShipOf(CrossbowShips);
        break;
    case RamTraining:
        start.Runs =
            !trainingPlayed(2) && player.bestScore >= CfgMgr::Settings<Config::game_config>()->ram_unlock_score();
        break;
    case SecondChestGuide:
        start = On(ChestTarget(CheckNewChest2()));
        break;
    case FightGuide:
        start = {.Runs = player.fightTimes <= 0, .Target = FightBtn};
        break;
    case OpenChestGuide:
        start = On(ChestTarget(CheckNewChest3()));
        break;
    case FlameTraining:
        start.Runs = !trainingPlayed(3) && HasBuiltShipOf(FlameShips);
        break;
    default:
        break;
    }
    if (!start.Runs) {
        return false;
    }
    // A target without a `Rect` is replaced by null; the guide still begins, with nothing to point
    // at.
    const Ref<Node> target = start.Target && start.Target->Get<Rect>() ? start.Target : nullptr;
    // `GetGuidMgr` creates the overlay as this argument is evaluated, so every condition has to be
    // settled before this line.
    MenuHooks::Guide.BeginMenuGuide(GetGuidMgr(), type, target, start.ShipId, start.CaptainId);
    if (type == ShipLvUpGuide) {
        MenuGuide::SetTempTarget(MenuMgr::Ins->TopMgr->BackBtn);
    }
    return true;
}

// Not a plain getter: each call instantiates a new overlay. Entering it in `OpenScreens` is what
// makes `CheckGuide` return early while the guide is open.
Ref<Guide4MainMgr> MainSceneMgr::GetGuidMgr() {
    const Ref<Node> layer = MenuMgr::Ins->MainPanel->Parent();
    const Ref<Node> overlay = Resources::Load(Screens::PathOf(Screens::MenuGuide))->Instantiate(layer);
    overlay->SetSiblingIndex(MenuMgr::Ins->DialogPanel->SiblingIndex());
    overlay->Get<Rect>()->SetLocalPosition(Vec2(0));
    OpenScreens::Enter(Screens::MenuGuide, overlay);
    return MenuHooks::Guide.MenuGuideOf(overlay);
}

void MainSceneMgr::ForceCheckGuide14() {
    // Cleared first, because the branch below can lead to `CheckGuide`, which does nothing while
    // the flag is set.
    NeedCheckGuide14 = false;
    if (const int slot = CheckNewChest2()) {
        MenuHooks::Guide.BeginMenuGuide(GetGuidMgr(), SecondChestGuide, ChestTarget(slot), 0, 0);
    } else if (!MenuMgr::Ins->HasOpenDialog()) {
        CheckShowOtherAccountTips();
    }
}

// Reports a guide as finished without opening it; `StartGuide` uses it for trainings already
// played.
Task<> MainSceneMgr::ICompleteGuide(int index) {
    co_await MainClient::Ins->CompleteGuide(index);
    // The report ends the player's guide, which may by now be another one that has started meanwhile.
    if (OpenScreens::Exists(Screens::MenuGuide)) {
        GameData::IsGuide = true;
    }
}

// Used when the other-account dialog closes. While the chain is still running, its own guide step
// will look for guides, so nothing is done here.
void MainSceneMgr::CheckGuide2() {
    if (MenuMgr::Ins->IsChainOver()) {
        CheckGuide();
    }
}

// The battle button

void MainSceneMgr::CheckMaintain() {
    // Stopped before the state is read again, so a button that no longer qualifies for a hint does
    // not keep its old animation.
    BattleTipsSeq.Kill();
    // True with no chests at all, or with at least one that is not `Locked`. Two chests that are
    // both `Locked` give false, and no hint plays.
    const bool isBusy = GameData::BattleChests.empty() ||
                        std::ranges::any_of(GameData::BattleChests,
                                            [](const auto& entry) { return entry.second->State != MyChest::Locked; });
    NewBattleModeTag->SetActive(GameData::MyPlayerInfo->isNewBattle);
    const Ref<Node> tips = FightBtn->Find("TipsIcon");
    const Ref<Node> caption = FightBtn->Find("Text");
    tips->SetActive(false);
    FightBtn->Get<Image>()->Grey = GameData::IsMaintaining;
    caption->SetLocalEuler(Vec3(0));
    const MyPlayer& player = *GameData::MyPlayerInfo;
    if (isBusy && !GameData::IsMaintaining && player.tranningProgress > TrainingsToFight) {
        if (player.lv < Unlocks::Thresholds()->crew()) {
            BattleTipsAction(tips);
        } else {
            BattleTexAction(caption);
        }
    }
    const bool hasSettledMatch = std::ranges::any_of(
        GameData::ActiveMatchList, [](const auto& match) { return match->settlementTime <= DateTime::Now(); });
    FightBtn->Find("Dot")->SetActive(hasSettledMatch || GameData::CheckPveCanReveice());
}

// Waits 5 seconds, swings the caption for 1 second and starts itself again, a cycle of 6 seconds.
// The outer swings cover 15 degrees in 0.1 s and the inner ones 30 degrees in 0.2 s, so the speed
// stays even.
void MainSceneMgr::BattleTexAction(const Ref<Node>& text) {
    BattleTipsSeq.Kill();
    Tween::KillOf(text);
    text->SetLocalEuler(Vec3(0));
    BattleTipsSeq = Tween::Sequence(text).Wait(5);
    for (const auto [degrees, seconds] :
         {std::pair{-15.0f, 0.1f}, {15.0f, 0.2f}, {-15.0f, 0.2f}, {15.0f, 0.2f}, {-15.0f, 0.2f}, {0.0f, 0.1f}}) {
        BattleTipsSeq.Then(Tween::RotateLocal(text, {0, 0, degrees}, seconds));
    }
    BattleTipsSeq.OnComplete(this, [this, text] { BattleTexAction(text); });
}

void MainSceneMgr::BattleTipsAction(const Ref<Node>& tips) {
    BattleTipsSeq.Kill();
    Tween::KillOf(tips);
    tips->SetActive(true);
    tips->SetLocalScale(1);
    const Ref<Image> picture = tips->Get<Image>();
    picture->SetAlpha(0);
    constexpr float Pulse = 0.4f;
    const Tween pulses = Tween::Sequence(tips);
    for (int beat = 0; beat < 4; ++beat) {
        pulses.Then(Tween::Scale(tips, 1.2f, Pulse)).Then(Tween::Scale(tips, 1, Pulse));
    }
    // Four beats of 0.8 s last 3.2 s. The picture fades in from 0 to 0.8 s and out from 2.8 to 3.6
    // s, so the fade ends 0.4 s after the last beat.
    pulses.At(0, UiTween::Fade(picture, 1, 2 * Pulse)).At(2.8f, UiTween::Fade(picture, 0, 2 * Pulse));
    // During the 3 second wait the icon is active but fully transparent. The restart continues
    // until `BattleTipsSeq` is killed.
    BattleTipsSeq = Tween::Sequence(tips).Wait(3).Then(pulses).OnComplete(this, [this, tips] {
        tips->SetActive(false);
        BattleTipsAction(tips);
    });
}
