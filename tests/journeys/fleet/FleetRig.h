#pragma once

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/core/strings/Parse.h"
#include "engine/core/strings/Strings.h"
#include "server/store/Accounts.h"
#include "tests/rig/game/GameRig.h"
#include "ui/menu/root/MenuMgr.h"

/// A game whose fleet has a ship at every stage of its growth, and the means to raise them.
class FleetRig : public GameRig {
public:
    using GameRig::GameRig;

    enum SeededShip {
        TopGrade = 1, ///< at the top grade, with parts to sell
        Modules = 2,  ///< two modules done, one ready
        GradeUpReady = 3,
        Buildable = 4,
        PartsShort = 5,
        AtGradeCap = 7, ///< at the last level of grade 0, its experience full
    };

    enum SeededCaptain {
        TopCaptain = 1, ///< hired, at the top level, with parts to sell
        Hireable = 3,   ///< not hired, with the parts for it
        Raisable = 5,   ///< hired at level 2, with the parts for the next
        NeverSeen = 8,
    };

    static void GiveFleet(Server::Account& account) {
        account.mutable_player()->set_exppackagenums("6,3,1");
        for (Msg::Ship& ship : *account.mutable_ships()) {
            Seed(ship);
        }
        for (Msg::Captain& captain : *account.mutable_captains()) {
            Seed(captain);
        }
        account.mutable_player()->set_crewopenstate("3,2,1");
        for (const int card : {CardOfColour(1, 0), CardOfColour(1, 1), CardOfColour(2, 0)}) {
            Msg::Crew& crew = *account.add_crews();
            crew.set_id(card);
            crew.set_ownnum(2);
        }
    }

    /// The `skip`-th card of that colour in the table.
    static int CardOfColour(int colour, int skip) {
        for (const auto& card : CfgMgr::GetTable<Config::sailor>()->records()) {
            if (card.color() == colour && skip-- == 0) {
                return card.id();
            }
        }
        return 0;
    }

    std::vector<int> StoredForm(int index) {
        std::vector<int> ids;
        for (const auto& id : Split(StoredAccount().player().crewforms(index).formstr(), ',')) {
            ids.push_back(Parse<int>(id));
        }
        return ids;
    }

    /// Enters the menu, and closes the pop-ups of a login.
    void StandInMenu(const AccountChange& change = GiveFleet) {
        EnterMenu(change);
        RunUntil([] {
            MenuMgr::Ins->DialogPanel->DestroyChildren();
            return MenuMgr::Ins->IsChainOver();
        });
    }

    void OpenShips() {
        Tap("MainPanel/DockBtn");
        WaitFor("ShipsViewPanel/Ship15");
    }

    void OpenShip(int id) {
        Tap(ScrollTo("ShipsViewPanel/Ship" + std::to_string(id)));
        WaitFor("ShipsDetailPanel");
        RunFor(0.5f);
    }

    /// No entry of the menu opens the ships scene.
    void OpenShipsScene() {
        MenuMgr::Ins->ChangeToShipsScene();
        WaitFor("ShipsScenePanel/Ship15");
        RunFor(0.5f);
    }

    void ChooseInShipsScene(int id) {
        Tap(ScrollTo("ShipsScenePanel/Ship" + std::to_string(id)));
        RunFor(0.3f);
    }

    const Msg::Ship& StoredShip(int id) { return *Server::FindById(StoredAccount().ships(), id); }

    /// Once the animations have come to rest.
    void Photograph(const std::string& name) {
        RunFor(0.9F);
        Shoot("fleet/" + name);
    }

    const Msg::Captain& StoredCaptain(int id) { return *Server::FindById(StoredAccount().captains(), id); }

    void OpenCaptains() {
        Tap("MainPanel/TavernBtn");
        WaitFor("CaptainsPanel/Captain16");
        RunFor(1);
    }

private:
    static void Seed(Msg::Captain& captain) {
        switch (captain.cfgid()) {
        case TopCaptain:
            captain.set_onwed(true);
            captain.set_lv(CfgMgr::GetRecordById<Config::captains>(TopCaptain)->sp1_size() - 1);
            captain.set_pices(15);
            break;
        case Hireable:
            captain.set_pices(10);
            break;
        case Raisable:
            captain.set_onwed(true);
            captain.set_lv(2);
            captain.set_pices(20);
            break;
        default:
            break;
        }
    }

    static void Seed(Msg::Ship& ship) {
        const auto parts = [&](int armor, int cannon, int sub, int ram) {
            ship.set_armorpices(armor);
            ship.set_cannonpices(cannon);
            ship.set_torpedopices(sub);
            ship.set_hornspices(ram);
        };
        switch (ship.cfgid()) {
        case TopGrade:
            ship.set_builded(true);
            ship.set_grade(9);
            ship.set_lv(185);
            parts(30, 12, 0, 5);
            break;
        case Modules:
            ship.set_builded(true);
            ship.set_grade(1);
            ship.set_lv(25);
            ship.set_armoractive(true);
            ship.set_cannonactive(true);
            parts(0, 0, 8, 2);
            break;
        case GradeUpReady:
            ship.set_builded(true);
            ship.set_grade(2);
            ship.set_lv(42);
            ship.set_armoractive(true);
            ship.set_cannonactive(true);
            ship.set_torpedoactive(true);
            ship.set_hornsactive(true);
            break;
        case Buildable:
            parts(3, 3, 3, 3);
            break;
        case PartsShort:
            parts(1, 0, 1, 0);
            break;
        case AtGradeCap:
            ship.set_builded(true);
            ship.set_grade(0);
            ship.set_lv(18);
            ship.set_exp(CfgMgr::GetRecordByLv<Config::ships_exp>(18)->exp());
            break;
        default:
            break;
        }
    }
};
