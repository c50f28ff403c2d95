/*
 * Connects the menu to the fleet's screens by filling its hooks with lambdas, which spares the
 * menu their types. The hooks that receive a node find the screen's component on it; the others
 * look up the current instance at the time of the call.
 */
#include "ui/fleet/FleetHooks.h"

#include "ui/fleet/crew/CrewCardDialogMgr.h"
#include "ui/fleet/ready/BattleReadySceneMgr.h"
#include "ui/fleet/ships/ShipsDetailSceneMgr.h"
#include "ui/menu/hooks/FleetScreens.h"

namespace {

// Dereferenced unchecked, so the ready scene must exist before one of its hooks is called.
BattleReadySceneMgr& Ready() {
    return *BattleReadySceneMgr::Ins;
}

} // namespace

void FillFleetHooks() {
    FleetScreens& hooks = MenuHooks::Fleet;
    hooks.InitShipDetail.Fill(
        [](const Ref<Node>& panel, int shipId) { panel->Get<ShipsDetailSceneMgr>()->Init(shipId); });
    hooks.ReadyFromClan.Fill([](bool isSelfCreate) { Ready().FromGuild(isSelfCreate); });
    hooks.ReadyFromTeam.Fill([] { Ready().FromTeamIn(); });
    hooks.ReadyFromMatch.Fill([](int index) { Ready().FromActiveMatch(index); });
    hooks.ReadyFromClanBoss.Fill([] { Ready().FromGuildBoss(); });
    hooks.ReadyFromPve.Fill([] { Ready().FromPveIn(); });
    hooks.ReadyFromTraining.Fill([] { Ready().FromTrainingIn(); });
    hooks.InitCrewCard.Fill(
        [](const Ref<Node>& dialog, int crewId) { dialog->Get<CrewCardDialogMgr>()->Init(crewId); });
    // With no detail screen open the answer is false.
    hooks.IsShipDetailAnimating.Fill([] { return ShipsDetailSceneMgr::Ins && ShipsDetailSceneMgr::Ins->IsAnimation; });
}
