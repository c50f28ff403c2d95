#pragma once

#include "data/GameData.h"
#include "tests/rig/game/GameRig.h"
#include "ui/menu/root/MenuMgr.h"

/// A game with the steps that lead from the main panel towards a battle.
class PreparationRig : public GameRig {
public:
    using GameRig::GameRig;

    /// Ships 1 to 6 are built, the last without a captain, and the captains 1 to 7 hired.
    static void GiveFleet(Server::Account& account) {
        for (Msg::Ship& ship : *account.mutable_ships()) {
            if (ship.cfgid() <= 6) {
                ship.set_builded(true);
                ship.set_lv(ship.cfgid() * 7);
                ship.set_grade(ship.cfgid() - 1);
                ship.set_nowcaptain(ship.cfgid() < 6 ? 2 : 0);
            }
        }
        for (Msg::Captain& captain : *account.mutable_captains()) {
            if (captain.cfgid() <= 7) {
                captain.set_onwed(true);
                captain.set_lv(captain.cfgid());
            }
        }
    }

    /// Enters the menu, and closes the pop-ups of a login.
    void StandInMenu(const AccountChange& change = GiveFleet) {
        EnterMenu(change);
        ClosePopUps();
    }

    void ClosePopUps() {
        RunUntil([] {
            MenuMgr::Ins->DialogPanel->DestroyChildren();
            return MenuMgr::Ins->IsChainOver();
        });
    }

    void OpenModeChoice() {
        Tap("MainPanel/FightBtn");
        WaitFor("ChooseBattleMode");
    }

    void ChooseMode(const std::string& card, std::string_view screen) {
        OpenModeChoice();
        Tap("ChooseBattleMode/" + card);
        WaitFor(screen);
        Step(2);
    }

    void PickCaptain(int id) {
        Tap("CaptainBtn");
        Tap("ChangeCaptainPanel/Captain" + std::to_string(id));
        Tap("Hire");
        RunUntil([this] { return CanReach("CaptainBtn"); });
    }

    /// Once the animations have come to rest.
    void Photograph(const std::string& name) {
        RunFor(0.9F);
        Shoot("preparation/" + name);
    }
};
