/*
 * Sends the player's ships, captains, skins and crew, and changes which of them are in use. All of
 * it lives in the account, and the handlers edit it in place. The changes of ship, captain and
 * crew form go through BuiltShip, HasHired or both, so that nothing unbuilt or unhired is put to
 * use. ChangeShip and ChangeCaptain also tell the player's room, after the account has changed.
 */
#include "server/WorldClock.h"
#include "server/lobby/requests/Requests.h"
#include "server/world/Wallet.h"

namespace Server {
namespace {

/// 0 once it has worn off, which the ship screens read as no coating.
std::int64_t CoatingSecondsLeft(const Caller& caller, int shipId) {
    const auto end = caller.Me.coating_ends().find(shipId);
    // With an end at 1000 and the clock at 1030 the difference is -30, which is told as 0, as is a
    // ship without any coating.
    return end != caller.Me.coating_ends().end() ? std::max<std::int64_t>(0, end->second - WorldClock::Now()) : 0;
}

// Null stands for an unknown ship and for an unbuilt one alike. Otherwise the result points into
// the account, so what a caller sets on it is kept there.
Msg::Ship* BuiltShip(const Caller& caller, std::int64_t id) {
    auto* ship = FindById(*caller.Me.mutable_ships(), id);
    return ship != nullptr && ship->builded() ? ship : nullptr;
}

bool HasHired(const Caller& caller, std::int64_t id) {
    const auto* captain = FindById(caller.Me.captains(), id);
    return captain != nullptr && captain->onwed();
}

void SendShips(const Caller& caller, const Msg::AllShipsR&, Msg::AllShipsA& answer) {
    for (const Msg::Ship& ship : caller.Me.ships()) {
        *answer.add_ships() = Wallet::AsSent(caller.Me, ship);
    }
}

void SendCaptains(const Caller& caller, const Msg::AllCaptainsR&, Msg::AllCaptainsA& answer) {
    *answer.mutable_captains() = caller.Me.captains();
}

void SendSkins(const Caller& caller, const Msg::AllShipSkinsR&, Msg::AllShipSkinsA& answer) {
    *answer.mutable_shipskins() = caller.Me.skins();
}

void SendCrew(const Caller& caller, const Msg::GetCrewInfoR&, Msg::GetCrewInfoA& answer) {
    *answer.mutable_crews() = caller.Me.crews();
}

void UseCoating(const Caller& caller, const Msg::UseCoatingR& request, Msg::UseCoatingA& answer) {
    const auto coating = caller.Game.Data.Find<Config::coating>(request.coatingid());
    const Msg::Ship* ship = BuiltShip(caller, request.shipid());
    Wallet wallet(caller);
    // The payment stands last, so no gems are taken for an unknown coating or a ship that is not
    // built.
    if (coating && ship != nullptr && wallet.Pay(Reward::Of(Currency::Gems, coating->price()))) {
        answer.set_success(wallet.GrantCoating(request.coatingid(), request.shipid()));
    }
    // The balance and the time left are sent after a refusal too, and must be read after the
    // payment.
    answer.set_curgem(caller.Player().gem());
    answer.set_overtime(CoatingSecondsLeft(caller, request.shipid()));
}

void LookAtSkin(const Caller& caller, const Msg::LookShipSkin& notice) {
    // This notice has no answer, and an id that the player does not own is passed over.
    if (auto* skin = FindById(*caller.Me.mutable_skins(), notice.cfgid())) {
        skin->set_isnew(false);
    }
}

void UseShip(const Caller& caller, const Msg::UseThisShipR& request, Msg::UseThisShipA& answer) {
    // BuiltShip cannot tell a missing ship from an unbuilt one, so this check comes first to pick
    // the right error.
    if (FindById(caller.Me.ships(), request.shipcfgid()) == nullptr) {
        answer.set_rlt(Msg::UseThisShipA::Err_NotExist);
    } else if (BuiltShip(caller, request.shipcfgid()) == nullptr) {
        answer.set_rlt(Msg::UseThisShipA::Err_NotBuilded);
    } else {
        caller.Player().set_nowship(request.shipcfgid());
        answer.set_rlt(Msg::UseThisShipA::Success);
    }
}

void ChangeShip(const Caller& caller, const Msg::ChangeShipR& request, Msg::ChangeShipA& answer) {
    if (const auto* ship = BuiltShip(caller, request.shipid())) {
        caller.Player().set_nowship(ship->cfgid());
        // The ship brings its own captain along, unlike in UseShip, which leaves the current
        // captain as he is.
        caller.Player().set_nowcaptain(ship->nowcaptain());
        answer.set_ok(true);
        TellRoomOfChange(caller);
    }
}

void ChangeCaptain(const Caller& caller, const Msg::ChangeCaptainR& request, Msg::ChangeCaptainA& answer) {
    if (HasHired(caller, request.captainid())) {
        caller.Player().set_nowcaptain(static_cast<int>(request.captainid()));
        answer.set_ok(true);
        TellRoomOfChange(caller);
    }
}

void AssignCaptain(const Caller& caller, const Msg::ChangeCaptain4ShipR& request, Msg::ChangeCaptain4ShipA& answer) {
    auto* ship = BuiltShip(caller, request.shipid());
    if (ship == nullptr || !HasHired(caller, request.captaincfgid())) {
        return;
    }
    ship->set_nowcaptain(request.captaincfgid());
    // If the ship is the one in use, the player's current captain has to follow, or the two would
    // disagree until the next change of ship.
    if (ship->cfgid() == caller.Player().nowship()) {
        caller.Player().set_nowcaptain(request.captaincfgid());
    }
    answer.set_ok(true);
}

void AssignCrewForm(const Caller& caller, const Msg::ChangeCrewForm4ShipR& request, Msg::ChangeCrewForm4ShipA& answer) {
    auto* ship = BuiltShip(caller, request.shipid());
    const int form = request.crewformindex();
    // Forms are numbered from 1: with three of them, 1 to 3 are accepted, while 0 and 4 leave the
    // ship as it was and the answer without its ok.
    if (ship != nullptr && form >= 1 && form <= caller.Player().crewforms_size()) {
        ship->set_crewformindex(form);
        answer.set_ok(true);
    }
}

} // namespace

void AddFleetRequests(Router& router) {
    router.Add(SendShips);
    router.Add(SendCaptains);
    router.Add(SendSkins);
    router.Add(SendCrew);
    router.Add(LookAtSkin);
    router.Add(UseCoating);
    router.Add(UseShip);
    router.Add(ChangeShip);
    router.Add(ChangeCaptain);
    router.Add(AssignCaptain);
    router.Add(AssignCrewForm);
}

} // namespace Server
