// Selling the parts that a ship at its top grade or a captain at his top level no longer needs, and buying parts of
// others with the tokens.

#include "server/lobby/requests/Requests.h"
#include "server/world/Wallet.h"

#include "rules/CaptainGrowth.h"
#include "rules/Fleet.h"
#include "rules/ShipGrowth.h"

namespace Server {
namespace {

// Trades parts for tokens and back, for ships and captains alike. A sale turns the whole stock of
// one ship or captain into tokens at sell_get each, and an exchange buys a chosen number at
// need_token each. Requests are checked first, against the account, the tables and the growth
// rules, and only then does the Wallet pay and grant. A refused sale leaves its answer unfilled,
// while a refused exchange returns a result code. The arena comes from the best score, so a player
// whose score falls keeps what he has unlocked.
int ArenaOf(const Caller& caller) {
    return Rules::ArenaOfScore(caller.Game.Data, caller.Player().bestscore());
}

// Prices are kept by quality, not by ship, so ships of one quality share a row. The id must be in
// the ships table, which KnownShip checks beforehand.
Row<Config::ship_cost> ShipCost(const Caller& caller, int shipId) {
    return caller.Game.Data.At<Config::ship_cost>(caller.Game.Data.At<Config::ships>(shipId)->quality());
}

Row<Config::captain_cost> CaptainCost(const Caller& caller, int captainId) {
    return caller.Game.Data.At<Config::captain_cost>(caller.Game.Data.At<Config::captains>(captainId)->quality());
}

Reward ShipParts(int shipId, int module, int count) {
    return {.Kind = RewardKind::ShipModulePart, .Id = shipId, .Count = count, .Module = module};
}

// Null unless the account has the ship and the table still lists it, so the callers can look up
// its row afterwards.
Msg::Ship* KnownShip(const Caller& caller, int shipId) {
    auto* ship = FindById(*caller.Me.mutable_ships(), shipId);
    return ship != nullptr && caller.Game.Data.Find<Config::ships>(shipId) ? ship : nullptr;
}

Msg::Captain* KnownCaptain(const Caller& caller, int captainId) {
    auto* captain = FindById(*caller.Me.mutable_captains(), captainId);
    return captain != nullptr && caller.Game.Data.Find<Config::captains>(captainId) ? captain : nullptr;
}

void SellShipParts(const Caller& caller, const Msg::SellShipPartsR& request, Msg::SellShipPartsA& answer) {
    Msg::Ship* ship = KnownShip(caller, request.shipcfgid());
    if (ship == nullptr || ship->grade() < Rules::TopGrade(caller.Game.Data, ship->cfgid())) {
        return;
    }
    // Counted before the loop below pays the parts away. The first operand is widened so that the
    // whole sum is in 64 bits. With 10, 5, 0 and 3 parts at a sell_get of 2, the gain is 18 * 2 =
    // 36 tokens.
    const std::int64_t held =
        std::int64_t{ship->armorpices()} + ship->cannonpices() + ship->torpedopices() + ship->hornspices();
    const std::int64_t gain = held * ShipCost(caller, ship->cfgid())->sell_get();
    Wallet wallet(caller);
    // Relies on the module values running without a gap from armor to horns. The inner count of 1
    // only names the kind of part; the amount paid is what Held returns.
    for (int module = Msg::MT_Armor; module <= Msg::MT_Horns; ++module) {
        wallet.Pay(ShipParts(ship->cfgid(), module, wallet.Held(ShipParts(ship->cfgid(), module, 1))));
    }
    wallet.Grant(Reward::Of(Currency::ShipPartsToken, gain));
    answer.set_shippartstoken(static_cast<int>(gain));
}

// The default stands for the horns, so the module must already be known to be in range.
bool ActiveOf(const Msg::Ship& ship, int module) {
    switch (module) {
    case Msg::MT_Armor:
        return ship.armoractive();
    case Msg::MT_Cannon:
        return ship.cannonactive();
    case Msg::MT_Torpedo:
        return ship.torpedoactive();
    default:
        return ship.hornsactive();
    }
}

Msg::ExchangeShipPartsA::Rlt TryExchangeShipParts(const Caller& caller, const Msg::ExchangeShipPartsR& request) {
    using A = Msg::ExchangeShipPartsA;
    const Tables& tables = caller.Game.Data;
    Msg::Ship* ship = KnownShip(caller, request.shipcfgid());
    const int module = request.picetype();
    // The module is checked before ActiveOf and ShipParts use it. A number below 1 would make the
    // price zero or negative.
    if (ship == nullptr || !ship->builded() || module < Msg::MT_Armor || module > Msg::MT_Horns || request.num() < 1) {
        return A::Other;
    }
    // No more can be bought than the ship still needs from its grade and the state of this module:
    // with 12 remaining, a request for 13 is refused whole, not cut down to 12.
    if (ArenaOf(caller) < tables.At<Config::ships>(ship->cfgid())->unlock_arena() ||
        request.num() > Rules::PartsRemaining(tables, ship->cfgid(), ship->grade(), ActiveOf(*ship, module))) {
        return A::Other;
    }
    Wallet wallet(caller);
    const std::int64_t price = std::int64_t{request.num()} * ShipCost(caller, ship->cfgid())->need_token();
    // Payment comes before the grant, so a player short of tokens leaves with no parts. At a
    // need_token of 3, 20 parts cost 60.
    if (!wallet.Pay(Reward::Of(Currency::ShipPartsToken, price))) {
        return A::Err_NotEnoughToken;
    }
    wallet.Grant(ShipParts(ship->cfgid(), module, request.num()));
    return A::Success;
}

void ExchangeShipParts(const Caller& caller, const Msg::ExchangeShipPartsR& request, Msg::ExchangeShipPartsA& answer) {
    answer.set_rlt(TryExchangeShipParts(caller, request));
}

// Captains have a single kind of part, so one count is sold where a ship has four. The captain
// must be owned and at his top level.
void SellCaptainParts(const Caller& caller, const Msg::SellCaptainPartsR& request, Msg::SellCaptainPartsA& answer) {
    Msg::Captain* captain = KnownCaptain(caller, request.captaincfgid());
    if (captain == nullptr || !captain->onwed() ||
        captain->lv() < Rules::CaptainTopLevel(caller.Game.Data, captain->cfgid())) {
        return;
    }
    // Worked out while the captain still has his parts, since the payment below takes them.
    const std::int64_t gain = std::int64_t{captain->pices()} * CaptainCost(caller, captain->cfgid())->sell_get();
    Wallet wallet(caller);
    wallet.Pay({.Kind = RewardKind::CaptainPart, .Id = captain->cfgid(), .Count = captain->pices()});
    wallet.Grant(Reward::Of(Currency::CaptainPartsToken, gain));
    answer.set_captainpartstoken(static_cast<int>(gain));
}

Msg::ExchangeCaptainPartsA::Rlt TryExchangeCaptainParts(const Caller& caller,
                                                        const Msg::ExchangeCaptainPartsR& request) {
    using A = Msg::ExchangeCaptainPartsA;
    const Tables& tables = caller.Game.Data;
    Msg::Captain* captain = KnownCaptain(caller, request.captaincfgid());
    // The null test must stay first, as the later conditions read the captain. The last one caps
    // the purchase at the parts he still needs from his present level.
    if (captain == nullptr || !captain->onwed() || request.num() < 1 ||
        ArenaOf(caller) < tables.At<Config::captains>(captain->cfgid())->unlock_arena() ||
        request.num() > Rules::CaptainPartsRemaining(tables, captain->cfgid(), captain->lv())) {
        return A::Other;
    }
    Wallet wallet(caller);
    const std::int64_t price = std::int64_t{request.num()} * CaptainCost(caller, captain->cfgid())->need_token();
    if (!wallet.Pay(Reward::Of(Currency::CaptainPartsToken, price))) {
        return A::Err_NotEnoughToken;
    }
    wallet.Grant({.Kind = RewardKind::CaptainPart, .Id = captain->cfgid(), .Count = request.num()});
    return A::Success;
}

void ExchangeCaptainParts(const Caller& caller, const Msg::ExchangeCaptainPartsR& request,
                          Msg::ExchangeCaptainPartsA& answer) {
    answer.set_rlt(TryExchangeCaptainParts(caller, request));
}

} // namespace

// The exchanges are registered through their wrappers, which put the result code of the Try
// functions into the answer.
void AddPartsRequests(Router& router) {
    router.Add(SellShipParts);
    router.Add(ExchangeShipParts);
    router.Add(SellCaptainParts);
    router.Add(ExchangeCaptainParts);
}

} // namespace Server
