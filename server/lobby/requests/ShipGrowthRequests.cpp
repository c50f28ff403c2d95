// Building and raising ships, by the rules that the ship screens show.

#include "server/lobby/Progress.h"
#include "server/lobby/requests/Requests.h"
#include "server/world/Wallet.h"

#include "rules/Fleet.h"
#include "rules/ShipGrowth.h"

namespace Server {
namespace {

using Rules::ShipProgress;

// The result is a copy of the stored ship, so it must be taken again after the ship changes. Parts
// and Active list the modules in one fixed order, armor, cannon, torpedo, horns; swapping an entry
// in either would check the wrong module.
ShipProgress ProgressOf(const Msg::Ship& ship) {
    return {.ShipId = ship.cfgid(),
            .Built = ship.builded(),
            .Level = ship.lv(),
            .Exp = ship.exp(),
            .Grade = ship.grade(),
            .Parts = {ship.armorpices(), ship.cannonpices(), ship.torpedopices(), ship.hornspices()},
            .Active = {ship.armoractive(), ship.cannonactive(), ship.torpedoactive(), ship.hornsactive()}};
}

void SetActive(Msg::Ship& ship, ShipPart part, bool active) {
    switch (part) {
    case ShipPart::Armor:
        return ship.set_armoractive(active);
    case ShipPart::Cannon:
        return ship.set_cannonactive(active);
    case ShipPart::Sub:
        return ship.set_torpedoactive(active);
    case ShipPart::Ram:
        return ship.set_hornsactive(active);
    }
}

// The arena comes from the best score and not the present one, so a ship that has been opened is
// not locked again when a season's turn lowers the score.
int ArenaOf(const Caller& caller) {
    return Rules::ArenaOfScore(caller.Game.Data, caller.Player().bestscore());
}

Reward Gold(int amount) {
    return Reward::Of(Currency::Gold, amount);
}

// The module is stored as the plain number of the ShipPart, the same numbering that
// TryUpgradeModule relies on when it casts a request's module to a ShipPart.
Reward Parts(int shipId, ShipPart part, int count) {
    return {.Kind = RewardKind::ShipModulePart, .Id = shipId, .Count = count, .Module = static_cast<int>(part)};
}

// The amount is picked by the ship's quality and its grade at the time of the call, so
// TryUpgradeShip stores the new grade first. A grade past the end of the list takes the last
// entry: with 5 entries, grade 7 reads index 4. A cost row with no entries grants nothing.
void GrantPlayerExp(const Caller& caller, const Msg::Ship& ship) {
    const auto cost =
        caller.Game.Data.At<Config::ship_cost>(caller.Game.Data.At<Config::ships>(ship.cfgid())->quality());
    if (!cost->lv_exps().empty()) {
        AddPlayerExp(caller.Game.Data, caller.Player(),
                     Entry(cost->lv_exps(), std::min(ship.grade(), cost->lv_exps_size() - 1)));
    }
}

/// A refusal carries the same truth as a success.
template <class Answer>
void Report(const Caller& caller, const Msg::Ship* ship, Answer& answer) {
    if (ship != nullptr) {
        *answer.mutable_ship() = *ship;
    }
    answer.set_gold(caller.Player().gold());
    answer.set_playerlv(caller.Player().lv());
    answer.set_playerexp(caller.Player().exp());
}

// The pointer leads into the player's stored ships, so what the Try methods change through it is
// kept and is also what Report then copies. It is null when no ship has the id.
Msg::Ship* ShipOf(const Caller& caller, int shipId) {
    return FindById(*caller.Me.mutable_ships(), shipId);
}

// Nothing is changed until the checks have passed, so a refusal before the payment leaves the ship
// and the wallet as they were.
Msg::BuildShipA::Rlt TryBuild(const Caller& caller, Msg::Ship* ship) {
    using A = Msg::BuildShipA;
    const Tables& tables = caller.Game.Data;
    if (ship == nullptr || tables.Find<Config::ships>(ship->cfgid()) == nullptr) {
        return A::Err_NotExist;
    }
    if (ship->builded()) {
        return A::Err_Builded;
    }
    const ShipProgress progress = ProgressOf(*ship);
    if (Rules::StageOf(tables, progress, ArenaOf(caller)) == Rules::ShipStage::Locked) {
        return A::Other;
    }
    // Tested ahead of the payment, which takes gold and parts in one call and does not tell which
    // was short; past this point a refusal is reported as a lack of gold.
    if (!Rules::CanBuild(tables, progress)) {
        return A::Err_NotEnoughPice;
    }
    const int parts = Rules::BuildParts(tables, ship->cfgid(), ship->grade());
    std::vector<Reward> price{Gold(Rules::BuildPrice(tables, ship->cfgid(), ship->grade()))};
    // Each part costs the same count: if BuildParts gives 10, the price is the gold plus 10 armor
    // parts, 10 cannon parts and so on through AllShipParts.
    for (const ShipPart part : Rules::AllShipParts) {
        price.push_back(Parts(ship->cfgid(), part, parts));
    }
    if (!Wallet(caller).Pay(price)) {
        return A::Err_NotEnoughGold;
    }
    ship->set_builded(true);
    GrantPlayerExp(caller, *ship);
    return A::Success;
}

void BuildShip(const Caller& caller, const Msg::BuildShipR& request, Msg::BuildShipA& answer) {
    Msg::Ship* ship = ShipOf(caller, request.shipcfgid());
    answer.set_rlt(TryBuild(caller, ship));
    Report(caller, ship, answer);
}

Msg::UpgradeModuleA::Rlt TryUpgradeModule(const Caller& caller, Msg::Ship* ship, int module) {
    using A = Msg::UpgradeModuleA;
    const Tables& tables = caller.Game.Data;
    // The module arrives as a bare number, so its range is checked before the cast below; a number
    // outside it would match no ShipPart.
    if (ship == nullptr || !ship->builded() || module < Msg::MT_Armor || module > Msg::MT_Horns) {
        return A::Err_NotExist;
    }
    const auto part = static_cast<ShipPart>(module);
    const ShipProgress progress = ProgressOf(*ship);
    if (ship->grade() >= Rules::TopGrade(tables, ship->cfgid())) {
        return A::Err_FullLv;
    }
    if (progress.IsActive(part)) {
        return A::Err_Upgraded;
    }
    const int parts = Rules::ModuleParts(tables, ship->cfgid(), ship->grade());
    if (progress.PartsOf(part) < parts) {
        return A::Err_NotEnoughPice;
    }
    const std::vector price{Gold(Rules::ModulePrice(tables, ship->cfgid(), ship->grade())),
                            Parts(ship->cfgid(), part, parts)};
    if (!Wallet(caller).Pay(price)) {
        return A::Err_NotEnoughGold;
    }
    SetActive(*ship, part, true);
    return A::Success;
}

void UpgradeModule(const Caller& caller, const Msg::UpgradeModuleR& request, Msg::UpgradeModuleA& answer) {
    Msg::Ship* ship = ShipOf(caller, request.shipcfgid());
    answer.set_rlt(TryUpgradeModule(caller, ship, request.module()));
    Report(caller, ship, answer);
}

Msg::UpgradeShipA::Rlt TryUpgradeShip(const Caller& caller, Msg::Ship* ship) {
    using A = Msg::UpgradeShipA;
    const Tables& tables = caller.Game.Data;
    if (ship == nullptr || !ship->builded()) {
        return A::Err_NotExist;
    }
    if (ship->grade() >= Rules::TopGrade(tables, ship->cfgid())) {
        return A::Err_FullLv;
    }
    if (!ProgressOf(*ship).AllActive()) {
        return A::Err_NotUpgradeModule;
    }
    if (!Wallet(caller).Pay(Gold(Rules::GradeUpPrice(tables, ship->cfgid(), ship->grade())))) {
        return A::Err_NotEnoughGold;
    }
    ship->set_grade(ship->grade() + 1);
    // The modules are earned afresh for each grade: with the flags left set, the next grade could
    // be bought at once without upgrading a module.
    for (const ShipPart part : Rules::AllShipParts) {
        SetActive(*ship, part, false);
    }
    // Called with no exp to add once the new grade is stored, so that it works on the ship at its
    // raised grade.
    AddShipExp(tables, *ship, 0);
    GrantPlayerExp(caller, *ship);
    return A::Success;
}

void UpgradeShip(const Caller& caller, const Msg::UpgradeShipR& request, Msg::UpgradeShipA& answer) {
    Msg::Ship* ship = ShipOf(caller, request.shipcfgid());
    answer.set_rlt(TryUpgradeShip(caller, ship));
    Report(caller, ship, answer);
}

Msg::CostExpPackageA::Rlt TryUsePackage(const Caller& caller, Msg::Ship* ship, int packageId) {
    using A = Msg::CostExpPackageA;
    const Tables& tables = caller.Game.Data;
    const auto package = tables.Find<Config::ship_exp_package>(packageId);
    if (package == nullptr) {
        return A::Other;
    }
    const Reward one{.Kind = RewardKind::ShipExpPackage, .Id = packageId, .Count = 1};
    Wallet wallet(caller);
    // Only tested here; the package is taken further down, after the ship has passed its checks
    // too, so a refused request does not cost the player a package.
    if (!wallet.Affords(one)) {
        return A::Err_NoPackage;
    }
    if (ship == nullptr || !ship->builded()) {
        return A::Other;
    }
    if (Rules::StageOf(tables, ProgressOf(*ship), ArenaOf(caller)) == Rules::ShipStage::Locked ||
        !Rules::CanGainExp(tables, ProgressOf(*ship))) {
        return A::Other;
    }
    wallet.Pay(one);
    AddShipExp(tables, *ship, package->exp());
    return A::Success;
}

void UsePackage(const Caller& caller, const Msg::CostExpPackageR& request, Msg::CostExpPackageA& answer) {
    Msg::Ship* ship = ShipOf(caller, request.shipid());
    answer.set_rlt(TryUsePackage(caller, ship, request.packageid()));
    if (ship != nullptr) {
        answer.set_nowlv(ship->lv());
        answer.set_nowexp(ship->exp());
    }
}

} // namespace

void AddShipGrowthRequests(Router& router) {
    router.Add(BuildShip);
    router.Add(UpgradeModule);
    router.Add(UpgradeShip);
    router.Add(UsePackage);
}

} // namespace Server
