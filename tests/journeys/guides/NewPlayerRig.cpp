/*
 * Drives the game's screens by taps as a looping player: look at what is shown, do one thing about
 * it, look again. PlayOnUntil and PlayOnUntilTheGuideIsAt run that loop, DoWhatIsAsked picks the
 * one thing, and SailAndWin enters a new battle when nothing is asked. The helpers at the top read
 * the scene and the menu's layers, and most of them need the menu to exist. Steps add a line to
 * the journal, which Stuck quotes when a wait runs out or a limit is reached.
 */
#include "tests/journeys/guides/NewPlayerRig.h"

#include "battle/flow/Battle.h"
#include "data/GameData.h"
#include "engine/core/strings/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Control.h"
#include "server/LocalServer.h"
#include "server/NewPlayerGuides.h"
#include "server/battle/Room.h"
#include "ui/common/LoadingUI.h"
#include "ui/menu/root/MenuMgr.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

/// Longer than any step of a guide, an opening dialog or a battle's loading takes.
constexpr float StepSeconds = 30;
// Waited before the screen is judged and before a dialog is touched, so that neither happens
// halfway through an opening.
constexpr float SettleSeconds = 1.2f;
constexpr float CountSeconds = 4;
/// What a player taps before he gives up on a screen that shows no change.
constexpr int MostActions = 400;

std::vector<int> ProgramGuides() {
    std::vector<int> guides{Server::FirstBattleGuide, Server::NamingGuide};
    guides.insert(guides.end(), Server::MenuGuides.begin(), Server::MenuGuides.end());
    return guides;
}

// The scene's name alone is not enough: callers go on to use MenuMgr::Ins, so it must be there
// too.
bool IsInMenu() {
    return Scenes::Current() == "menu1" && MenuMgr::Ins;
}

bool IsTraining() {
    return Scenes::Current() == "battle_guide2";
}

// "battle_guide2" also contains "battle", so the training has to be ruled out here, or it would be
// played as a battle to win.
bool IsInBattle() {
    return Contains(Scenes::Current(), "battle") && !IsTraining();
}

Ref<Node> OpenDialog() {
    if (!MenuMgr::Ins) {
        return nullptr;
    }
    for (const Ref<Node>& dialog : MenuMgr::Ins->DialogPanel->Children()) {
        if (dialog->Active()) {
            return dialog;
        }
    }
    return nullptr;
}

/// The panel that the player sees: one opened from another stands over it, and the back key leaves only that one.
Ref<Node> FrontPanel() {
    const auto& panels = MenuMgr::Ins->OtherLayer->Children();
    // Searches from the last child back, since later children stand in front. With panels A and B
    // where B is doomed, A is returned.
    const auto shown = std::ranges::find_if(
        panels.rbegin(), panels.rend(), [](const Ref<Node>& panel) { return panel->Active() && !panel->IsDoomed(); });
    // Child(0) needs at least one child, so callers check ChildCount() first, as IsPanelLeft and
    // Situation do.
    return shown != panels.rend() ? *shown : MenuMgr::Ins->OtherLayer->Child(0);
}

/// A screen over the menu that has done all that it does by itself.
bool IsPanelLeft() {
    return MenuMgr::Ins->OtherLayer->ChildCount() > 0 && !MenuMgr::Ins->Loading->IsShown();
}

/// What the player sees: the scene, and what stands over the menu.
std::string Situation() {
    // Each part is guarded by its own check, because Stuck may ask from a battle or a loading
    // scene where no menu or guide exists.
    std::string seen = std::string(Scenes::Current());
    if (const Ref<Node> dialog = OpenDialog()) {
        seen += ", dialog " + dialog->Name();
    }
    if (Guide4MainMgr::Ins) {
        seen += fmt::format(", guide at {}", MenuGuide::CurrentStep());
    }
    if (MenuMgr::Ins) {
        seen += fmt::format(", chain at {}", MenuMgr::Ins->CheckIndex());
        if (MenuMgr::Ins->Loading->IsShown()) {
            seen += ", loading";
        }
        if (MenuMgr::Ins->OtherLayer->ChildCount() > 0) {
            seen += ", panel " + FrontPanel()->Name();
        }
    }
    return seen;
}

} // namespace

NewPlayerRig::NewPlayerRig(const RigSettings& settings, const AccountChange& prepare)
    : MenuGuideRig(ProgramGuides(), prepare, settings) {}

void NewPlayerRig::StartANewAccount() {
    LogIn();
    WaitForScene("battle_guide");
    Tap("CloseBtn");
    Tap("PromptDialog/Btn1");
    WaitForScene("menu1");
    Tap(WaitFor("RenameDialog/Save"));
    Note("skipped the first battle and took the name offered");
}

bool NewPlayerRig::IsMenuFree() const {
    const Ref<MenuMgr>& menu = MenuMgr::Ins;
    // IsInMenu must stay first: it stops the chain before `menu` is used while it is null.
    return IsInMenu() && !Guide4MainMgr::Ins && !OpenDialog() && menu->OtherLayer->ChildCount() == 0 &&
           !menu->Loading->IsShown() && menu->IsChainOver() && menu->MainPanel->ActiveInScene();
}

void NewPlayerRig::PlayOnUntil(const std::function<bool()>& isDone, int mostBattles) {
    for (int action = 0; action < MostActions; ++action) {
        // The goal is asked about after everything on the screen is dealt with, so a goal reached
        // under an open dialog counts once that dialog is closed.
        if (DoWhatIsAsked()) {
            continue;
        }
        if (isDone()) {
            return;
        }
        // `battles` counts over the rig's whole life, not per call. With a limit of 0 the player
        // never sails, and with 24 the goal is still checked after the 24th win before this fails.
        if (battles >= mostBattles) {
            Stuck(fmt::format("still not there after {} battles", battles));
        }
        // This returns as soon as the battle has begun. The next pass finds IsInBattle true and
        // wins it there.
        SailAndWin();
    }
    Stuck(fmt::format("still not there after {} actions", MostActions));
}

void NewPlayerRig::PlayOnUntilTheGuideIsAt(int step, int mostBattles) {
    for (int action = 0; action < MostActions; ++action) {
        // Checked before DoWhatIsAsked, which would otherwise carry out the very step that the
        // test wants left to itself.
        if (Guide4MainMgr::Ins && MenuGuide::CurrentStep() == step) {
            return;
        }
        if (DoWhatIsAsked()) {
            continue;
        }
        if (battles >= mostBattles) {
            Stuck(fmt::format("no guide came to step {} in {} battles", step, battles));
        }
        SailAndWin();
    }
    Stuck(fmt::format("no guide came to step {} in {} actions", step, MostActions));
}

bool NewPlayerRig::DoWhatIsAsked() {
    // A screen that still comes in, or a count that still runs, asks for nothing yet.
    RunFor(SettleSeconds);
    if (IsTraining()) {
        SkipTheTraining();
        return true;
    }
    if (IsInBattle()) {
        WinTheBattle();
        return true;
    }
    if (!IsInMenu()) {
        // Between scenes there is nothing to tap, so this waits up to 60 seconds for one that the
        // next pass can handle.
        if (!TryUntil([] { return IsInMenu() || IsInBattle() || IsTraining(); }, StepSeconds * 2)) {
            Stuck("neither the menu nor a battle came");
        }
        return true;
    }
    if (IsShown("ChestReveal")) {
        TapThroughReveal();
        Note("turned the chest's cards over");
        return true;
    }
    if (Guide4MainMgr::Ins) {
        DoWhatTheGuideAsks();
        return true;
    }
    if (const Ref<Node> dialog = OpenDialog()) {
        CloseDialog(dialog);
        return true;
    }
    if (IsPanelLeft()) {
        LeavePanel();
        return true;
    }
    if (!IsMenuFree()) {
        // Waits for the menu to come free or for something to act on. Either way true is returned,
        // and the next pass decides afresh.
        const auto asks = [this] { return IsMenuFree() || Guide4MainMgr::Ins || OpenDialog() || IsPanelLeft(); };
        if (!TryUntil(asks, StepSeconds)) {
            Stuck("the menu stays covered");
        }
        return true;
    }
    return false;
}

void NewPlayerRig::DoWhatTheGuideAsks() {
    // Read before the step is followed, since following it may move the guide on.
    const int step = MenuGuide::CurrentStep();
    try {
        FollowOneStep();
    } catch (const std::exception& error) {
        Stuck(error.what());
    }
    Note(fmt::format("did what the guide asks at {}", step));
}

void NewPlayerRig::CloseDialog(const Ref<Node>& dialog) {
    // Copied now, because the dialog may be gone by the time the name goes into a message.
    const std::string name = dialog->Name();
    // A dialog that still opens lets no close through.
    RunFor(SettleSeconds);
    if (!dialog) {
        return;
    }
    // This leaves the dialog as the tap left it. If it still stands open, the next pass closes it
    // the usual way, as the entry is erased.
    if (const auto wanted = tapsOnce.find(name); wanted != tapsOnce.end()) {
        Tap(dialog->FindDeep(wanted->second));
        Note(fmt::format("tapped {} in {}", wanted->second, name));
        tapsOnce.erase(wanted);
        return;
    }
    ClaimIn(dialog);
    if (!dialog) {
        return;
    }
    if (const Ref<Node> close = dialog->FindDeep("Close"); close && CanReach(close)) {
        Tap(close);
    } else {
        PressBack();
    }
    if (!TryUntil([&] { return !dialog || !dialog->ActiveInScene(); }, StepSeconds)) {
        Stuck("the dialog " + name + " does not close");
    }
    Note("closed " + name);
}

void NewPlayerRig::ClaimIn(const Ref<Node>& dialog) {
    // Takes the first of these that can be reached and pressed, then stops, so one call claims at
    // most once.
    for (const char* claim : {"Collect", "SignBtn", "ReceiveBtn"}) {
        const Ref<Node> button = dialog->FindDeep(claim);
        if (!button || !CanReach(button) || !button->Get<Control>()->Interactable()) {
            continue;
        }
        Tap(button);
        Note(fmt::format("claimed in {}", dialog->Name()));
        RunFor(SettleSeconds);
        if (IsShown("ChestReveal")) {
            TapThroughReveal();
        }
        // The rewards fly to the bar, and the bar counts them in.
        RunFor(CountSeconds);
        return;
    }
}

void NewPlayerRig::LeavePanel() {
    // Holds its own Ref and waits for it to turn null, so the panel must be destroyed, not just
    // hidden, before the step counts as done.
    const Ref<Node> panel = FrontPanel();
    const std::string name = panel->Name();
    PressBack();
    if (!TryUntil([&] { return !panel; }, StepSeconds)) {
        Stuck("the back key does not leave " + name);
    }
    Note("went back from " + name);
}

void NewPlayerRig::SailAndWin() {
    Tap("FightBtn");
    const auto asks = [this] { return IsShown("ChooseBattleMode/Btn1") || IsShown("BoxFullPrompt/Continue"); };
    if (!TryUntil(asks, StepSeconds)) {
        Stuck("the battle button leads nowhere");
    }
    // With every chest slot taken he sails all the same, and the chest of the win is lost.
    if (IsShown("BoxFullPrompt/Continue")) {
        RunFor(SettleSeconds);
        Tap("BoxFullPrompt/Continue");
    }
    Tap(WaitFor("ChooseBattleMode/Btn1"));
    Tap(WaitFor("BattleReadyPanel/FightBtn"));
    if (!TryUntil(IsInBattle, StepSeconds * 2)) {
        Stuck("no battle began");
    }
    Note("sailed out from the menu");
}

void NewPlayerRig::WinTheBattle() {
    RunFor(2);
    // The win is decided on the server: the player's room is finished in favour of his team, and
    // the client then shows the results to tap through.
    Server::Room* room = TheServer().Battles().RoomOf(GameData::MyPlayerInfo->id);
    if (room == nullptr) {
        Stuck("a battle without a room");
    }
    room->Finish(Battle::MyTeam());
    TapThroughResults();
    // Skipped tutorials do not pass here, so they use up none of the battles allowed.
    ++battles;
    Note(fmt::format("won battle {}", battles));
}

void NewPlayerRig::SkipTheTraining() {
    Tap(WaitFor("CloseBtn", StepSeconds));
    Tap("PromptDialog/Btn1");
    if (!TryUntil(IsInMenu, StepSeconds * 2)) {
        Stuck("the training does not lead back to the menu");
    }
    Note("skipped a training");
}

void NewPlayerRig::Note(std::string what) {
    journal.push_back(std::move(what));
}

void NewPlayerRig::Stuck(const std::string& where) {
    ShootForThisTest("guides/new_player_stuck");
    // Quotes the last 12 entries: of 15, the 4th to the 15th. A shorter journal is quoted whole,
    // since stepping back 12 would pass its beginning.
    const auto last = journal.size() > 12 ? journal.end() - 12 : journal.begin();
    throw std::runtime_error(fmt::format("the new player is stuck: {} ({}); before that he {}", where, Situation(),
                                         Join(std::vector<std::string>(last, journal.end()), "; ")));
}
