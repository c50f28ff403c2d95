/*
 * Works out which ships and captains the player can act on, from his records, the config rows and
 * his gold. A record is wrapped in a Priced, which looks up its rows, and small predicates over
 * that wrapper each answer one question. CheckCanLvUp turns the records into News and shows the
 * greatest on each mark, while the other four checks return the id of the first record that
 * passes, or 0.
 */
#include "ui/menu/main_panel/MainSceneMgr.h"

#include "data/GameData.h"
#include "ui/menu/main_panel/UpgradeMarkUI.h"
#include "ui/menu/root/Unlocks.h"

namespace {

using News = UpgradeMarkUI::News;

/// A ship or captain beside his rows.
template <class Record, class Table, class CostTable>
struct Priced {
    // Own is a reference, so a Priced must not outlive its record. Without a Kind there is no
    // quality to look up, and Cost stays empty too.
    explicit Priced(const Record& own)
        : Own(own),
          Kind(CfgMgr::GetRecordById<Table>(own.CfgId)),
          Cost(Kind ? CfgMgr::GetRecordByQuality<CostTable>(Kind->quality()) : Row<CostTable>()) {}

    // Has to hold before the other questions are asked, since they read through Kind and Cost
    // without a check.
    bool IsKnown() const { return Kind && Cost; }
    bool IsOpen() const { return Unlocks::ArenaLevel() >= Kind->unlock_arena(); }
    // The last entry has no step after it: with 5 entries, step 3 passes and step 4 does not.
    bool HasStepAfter(int step) const { return step < Cost->lv_pices_size() - 1; }
    int PiecesFor(int step) const { return Entry(Cost->lv_pices(), step); }

    const Record& Own;
    Row<Table> Kind;
    Row<CostTable> Cost;
};

using PricedShip = Priced<MyShip, Config::ships, Config::ship_cost>;
using PricedCaptain = Priced<MyCaptain, Config::captains, Config::captain_cost>;

struct Module {
    bool IsActive;
    int Pieces;
};

std::array<Module, 4> ModulesOf(const MyShip& ship) {
    return {{{ship.ArmorActived, ship.ArmorPices},
             {ship.CannonActived, ship.CannonPices},
             {ship.TorpedoActived, ship.TorpedoPices},
             {ship.RamActived, ship.RamPices}}};
}

bool CanPay(int64_t price) {
    return GameData::MyPlayerInfo->gold >= price;
}

// Building takes the entry of the present grade, improving that of the next one. Here all four
// modules must have the pieces.
bool HasPiecesToBuild(const PricedShip& ship) {
    const int need = ship.PiecesFor(ship.Own.Grade);
    return std::ranges::all_of(ModulesOf(ship.Own), [need](Module module) { return module.Pieces >= need; });
}

/// Whether a module could be fitted, or all four are.
bool HasPiecesToImprove(const PricedShip& ship) {
    if (!ship.HasStepAfter(ship.Own.Grade)) {
        return false;
    }
    const int need = ship.PiecesFor(ship.Own.Grade + 1);
    const auto modules = ModulesOf(ship.Own);
    // With a need of 20, one unfitted module that holds 25 pieces is enough, whatever the others
    // hold. Once all are fitted, no pieces are asked for.
    return std::ranges::all_of(modules, &Module::IsActive) ||
           std::ranges::any_of(modules, [need](Module module) { return !module.IsActive && module.Pieces >= need; });
}

bool HasPiecesToPromote(const PricedCaptain& captain) {
    return captain.HasStepAfter(captain.Own.Lv) && captain.Own.Pices >= captain.PiecesFor(captain.Own.Lv + 1);
}

bool HasPiecesToHire(const PricedCaptain& captain) {
    return captain.Own.Pices >= captain.PiecesFor(captain.Own.Lv);
}

template <class Item>
News NewsOf(const Item& item, bool isOwned, bool (*canUpgrade)(const Item&), bool (*canAcquire)(const Item&)) {
    if (!item.IsKnown() || !item.IsOpen()) {
        return News::Nothing;
    }
    // An item that is not owned and whose IsLoked is false counts as Unseen before its pieces are
    // looked at. After that, IsLoked2 silences the item, owned or not.
    if (!isOwned && !item.Own.IsLoked) {
        return News::Unseen;
    }
    if (item.Own.IsLoked2) {
        return News::Nothing;
    }
    if (isOwned) {
        return canUpgrade(item) ? News::CanUpgrade : News::Nothing;
    }
    return canAcquire(item) ? News::CanAcquire : News::Nothing;
}

// Stricter than HasPiecesToImprove: every unfitted module must have its pieces, and the gold must
// cover fitting them all as well as the ship's own step.
bool CanGradeUp(const PricedShip& ship) {
    if (!ship.Own.Builded || !ship.HasStepAfter(ship.Own.Grade)) {
        return false;
    }
    const int grade = ship.Own.Grade + 1;
    int64_t price = Entry(ship.Cost->ship_prices(), grade);
    for (const Module module : ModulesOf(ship.Own)) {
        if (module.IsActive) {
            continue;
        }
        if (module.Pieces < ship.PiecesFor(grade)) {
            return false;
        }
        // With a ship price of 1000, a module price of 200 and two modules unfitted, the total
        // comes to 1400.
        price += Entry(ship.Cost->moudle_prices(), grade);
    }
    return CanPay(price);
}

bool CanBuild(const PricedShip& ship) {
    return !ship.Own.Builded && ship.IsOpen() && HasPiecesToBuild(ship) &&
           CanPay(Entry(ship.Cost->ship_prices(), ship.Own.Grade));
}

bool CanHire(const PricedCaptain& captain) {
    return !captain.Own.Owned && captain.IsOpen() && captain.HasStepAfter(captain.Own.Lv) && HasPiecesToHire(captain) &&
           CanPay(Entry(captain.Cost->lv_prices(), captain.Own.Lv));
}

bool CanPromote(const PricedCaptain& captain) {
    return captain.Own.Owned && HasPiecesToPromote(captain) &&
           CanPay(Entry(captain.Cost->lv_prices(), captain.Own.Lv + 1));
}

// Item is deduced from the predicate, which so decides how the records are wrapped. The first
// match in the container's order wins, and 0 means none, so 0 cannot serve as a record's id.
template <class Records, class Item>
int FirstId(const Records& records, bool (*qualifies)(const Item&)) {
    for (const auto& [id, record] : records) {
        if (const Item item(*record); item.IsKnown() && qualifies(item)) {
            return id;
        }
    }
    return 0;
}

} // namespace

// Unlike the guides' questions, the marks do not ask for the gold.
void MainSceneMgr::CheckCanLvUp() {
    // std::max relies on the order in which News is declared: a single Unseen ship outranks any
    // number of ships that can be built or upgraded.
    News ships = News::Nothing;
    for (const auto& [id, ship] : GameData::AllShips) {
        ships = std::max(ships, NewsOf(PricedShip(*ship), ship->Builded, HasPiecesToImprove, HasPiecesToBuild));
    }
    ShipMark->Show(ships);

    News captains = News::Nothing;
    for (const auto& [id, captain] : GameData::AllCaptains) {
        captains =
            std::max(captains, NewsOf(PricedCaptain(*captain), captain->Owned, HasPiecesToPromote, HasPiecesToHire));
    }
    CaptainMark->Show(captains);
}

int MainSceneMgr::CheckShipCanBuild() {
    return FirstId(GameData::AllShips, CanBuild);
}

int MainSceneMgr::CheckShipCanLvUp() {
    return FirstId(GameData::AllShips, CanGradeUp);
}

int MainSceneMgr::CheckCaptainCanHire() {
    return FirstId(GameData::AllCaptains, CanHire);
}

int MainSceneMgr::CheckCaptainCanLvUp() {
    return FirstId(GameData::AllCaptains, CanPromote);
}
