/*
 * Loads the player's ships and sends the actions on them: building, upgrading, choosing a ship and
 * spending experience packages. Building and upgrading share MergeShipAction, which is handed to
 * DoRequest and brings the ship, the balances and the player's level up to date. The other methods
 * have small merges of their own. GameData::AllShips is the shared record: GetAllShips fills it,
 * and the later merges change the ships found there.
 */
#include "net/MainClient.h"

#include "data/GameData.h"
#include "data/ServerValues.h"
#include "net/Hotfix.h"
#include "net/requests/BalanceTable.h"
#include "net/requests/Merging.h"

namespace {

/// A refusal brings the true record and balances too.
template <class Answer>
void MergeShipAction(const Answer& answer) {
    // Reading cfgid from an answer without a ship is harmless, because protobuf then returns a
    // default message; has_ship decides whether there is anything to merge. A ship that is not in
    // AllShips is passed over and not added.
    if (const auto ship = GameData::AllShips.ValueOr(answer.ship().cfgid()); ship && answer.has_ship()) {
        ship->MergeMsg(answer.ship());
    }
    MergeBalances(answer);
    // The level and experience are totals and not gains, so they are assigned whatever the result
    // is.
    Me().lv = answer.playerlv();
    Me().exp = answer.playerexp();
}

} // namespace

Task<> MainClient::GetAllShips() {
    PATCH_POINT(MainClient::GetAllShips);
    const auto merge = [](const Msg::AllShipsA& answer) {
        for (const Msg::Ship& message : answer.ships()) {
            const Shared<MyShip> ship = MyShip::ParseMsg(message);
            // This mark comes from GameData and not from the message, so it has to be set again on
            // each newly parsed ship before that ship replaces the old entry.
            ship->IsLoked = GameData::LoadLooked(GameData::LookedShip, ship->CfgId);
            GameData::AllShips[ship->CfgId] = ship;
        }
    };
    co_await DoRequest(Msg::AllShipsR(), merge);
}

Task<Msg::BuildShipA::Rlt> MainClient::BuildShip(int shipCfgId) {
    PATCH_POINT(MainClient::BuildShip, shipCfgId);
    Msg::BuildShipR request;
    request.set_shipcfgid(shipCfgId);
    const auto answer = co_await DoRequest(request, MergeShipAction<Msg::BuildShipA>);
    co_return answer.rlt();
}

Task<Msg::UpgradeModuleA::Rlt> MainClient::UpgradeModule(int shipCfgId, Msg::ModuleType module) {
    PATCH_POINT(MainClient::UpgradeModule, shipCfgId, module);
    Msg::UpgradeModuleR request;
    request.set_shipcfgid(shipCfgId);
    request.set_module(module);
    const auto answer = co_await DoRequest(request, MergeShipAction<Msg::UpgradeModuleA>);
    co_return answer.rlt();
}

Task<Msg::UpgradeShipA::Rlt> MainClient::UpgradeShip(int shipCfgId) {
    PATCH_POINT(MainClient::UpgradeShip, shipCfgId);
    Msg::UpgradeShipR request;
    request.set_shipcfgid(shipCfgId);
    const auto answer = co_await DoRequest(request, MergeShipAction<Msg::UpgradeShipA>);
    co_return answer.rlt();
}

Task<Msg::UseThisShipA::Rlt> MainClient::UseThisShip(int shipCfgId) {
    PATCH_POINT(MainClient::UseThisShip, shipCfgId);
    Msg::UseThisShipR request;
    request.set_shipcfgid(shipCfgId);
    // The id is captured by value, so the merge does not depend on the lifetime of the parameter.
    const auto merge = [shipCfgId](const Msg::UseThisShipA& answer) {
        if (answer.rlt() == Msg::UseThisShipA::Success) {
            Me().nowShip = shipCfgId;
        }
    };
    const auto answer = co_await DoRequest(request, merge);
    co_return answer.rlt();
}

Task<> MainClient::ChangeMyShip(int shipId) {
    PATCH_POINT(MainClient::ChangeMyShip, shipId);
    Msg::ChangeShipR request;
    request.set_shipid(shipId);
    const auto answer = co_await DoRequestEasy(request);
    if (answer.ok()) {
        Me().nowShip = shipId;
        // The captain follows the ship. If the ship is not in AllShips its captain is unknown, and
        // nowCaptain keeps its value.
        if (const auto ship = GameData::AllShips.ValueOr(shipId)) {
            Me().nowCaptain = ship->CaptainId;
        }
    }
}

Task<Msg::CostExpPackageA::Rlt> MainClient::CostExpPacakge(int packageId, int shipId) {
    PATCH_POINT(MainClient::CostExpPacakge, packageId, shipId);
    Msg::CostExpPackageR request;
    request.set_packageid(packageId);
    request.set_shipid(shipId);
    const auto answer = co_await DoRequestEasy(request);
    if (const auto ship = GameData::AllShips.ValueOr(shipId)) {
        ship->Exp = answer.nowexp();
        ship->Lv = answer.nowlv();
    }
    // Package ids start at 1 and the list at 0, so package 3 is counted at index 2. HasEntry
    // guards that access.
    if (HasEntry(GameData::ExpPackageNums, packageId)) {
        int& count = GameData::ExpPackageNums[packageId - 1];
        if (answer.rlt() == Msg::CostExpPackageA::Success) {
            Increase(count, -1);
        } else if (answer.rlt() == Msg::CostExpPackageA::Err_NoPackage) {
            // The server says that there is no such package left, so the local count was too high
            // and is set to 0 instead of being lowered by one.
            count = 0;
        }
    }
    co_return answer.rlt();
}
