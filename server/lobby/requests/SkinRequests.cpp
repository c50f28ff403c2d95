// Skins: bought with tokens, exchanged for skin tokens, and worn by the ships that they fit.

#include "server/lobby/requests/Requests.h"
#include "server/world/Wallet.h"

namespace Server {
namespace {

// Compared with a row's `from()`: TryBuy accepts only ForTokens and TryExchange only
// ForSkinTokens, so both refuse a FromThePass skin.
enum Source { ForSkinTokens = 0, FromThePass = 1, ForTokens = 2 };

// Also the highest slot that TryEquip accepts, so slots run from 1 to 4.
constexpr int HornsSkin = 4;

// An entry in the player's list is not enough, since its own flag may still be false.
bool Owns(const Caller& caller, int skinId) {
    const auto* skin = FindById(caller.Me.skins(), skinId);
    return skin != nullptr && skin->own();
}

// An entry that is already there is reused, so a skin is not listed twice.
void Own(const Caller& caller, int skinId) {
    auto* skin = FindById(*caller.Me.mutable_skins(), skinId);
    if (skin == nullptr) {
        skin = caller.Me.add_skins();
        skin->set_cfgid(skinId);
    }
    skin->set_own(true);
    skin->set_isnew(true);
}

/// A ram is offered to every ship, whatever ship its row names; the other parts only to their own.
bool FitsShip(const Config::ship_skin::Record& skin, int shipId) {
    return skin.type() == HornsSkin || skin.ship_id() == 0 || skin.ship_id() == shipId;
}

// Every type but 1, 2 and 3 lands in the horns slot, so the caller has to check the range first,
// as TryEquip does.
void SetSkin(Msg::Ship& ship, int type, int skinId) {
    switch (type) {
    case 1:
        return ship.set_armorskin(skinId);
    case 2:
        return ship.set_cannonskin(skinId);
    case 3:
        return ship.set_sailskin(skinId);
    default:
        return ship.set_hornsskin(skinId);
    }
}

Msg::EquipShipSkinA::Rlt TryEquip(const Caller& caller, const Msg::EquipShipSkinR& request) {
    using A = Msg::EquipShipSkinA;
    auto* ship = FindById(*caller.Me.mutable_ships(), request.shipid());
    const int type = request.skintype();
    if (ship == nullptr || !ship->builded() || type < 1 || type > HornsSkin) {
        return A::Other;
    }
    // Skin 0 skips the table and ownership checks and is written as it is, which clears the slot.
    if (request.skinid() != 0) {
        const auto skin = caller.Game.Data.Find<Config::ship_skin>(request.skinid());
        // The type must match the requested slot; otherwise a sail skin's id could be stored as a
        // cannon skin.
        if (!skin || skin->type() != type || !FitsShip(*skin, ship->cfgid())) {
            return A::Err_NotMatch;
        }
        if (!Owns(caller, request.skinid())) {
            return A::Err_NotOwn;
        }
    }
    SetSkin(*ship, type, request.skinid());
    return A::Success;
}

void EquipSkin(const Caller& caller, const Msg::EquipShipSkinR& request, Msg::EquipShipSkinA& answer) {
    answer.set_rlt(TryEquip(caller, request));
}

Msg::BuyShipSkinA::Rlt TryBuy(const Caller& caller, const Msg::BuyShipSkinR& request) {
    using A = Msg::BuyShipSkinA;
    const auto skin = caller.Game.Data.Find<Config::ship_skin>(request.skinid());
    if (!skin || skin->from() != ForTokens) {
        return A::Err_NotExist;
    }
    if (Owns(caller, skin->id())) {
        return A::Err_HasOwn;
    }
    // Payment comes after the other checks, so a refused request does not reach the wallet, and
    // the skin is given only once Pay has succeeded.
    if (!Wallet(caller).Pay(Reward::Of(Currency::RmbToken, skin->price()))) {
        return A::Err_TokenNotEnough;
    }
    Own(caller, skin->id());
    return A::Success;
}

void BuySkin(const Caller& caller, const Msg::BuyShipSkinR& request, Msg::BuyShipSkinA& answer) {
    answer.set_rlt(TryBuy(caller, request));
}

Msg::ExchangeSkinA::Rlt TryExchange(const Caller& caller, const Msg::ExchangeSkinR& request) {
    using A = Msg::ExchangeSkinA;
    const auto skin = caller.Game.Data.Find<Config::ship_skin>(request.skinid());
    // Unlike TryBuy, an unknown skin, one from another source and one already owned all get the
    // same answer.
    if (!skin || skin->from() != ForSkinTokens || Owns(caller, skin->id())) {
        return A::Other;
    }
    if (!Wallet(caller).Pay(Reward::Of(Currency::SkinToken, skin->cost_token()))) {
        return A::Err_TokenNotEnough;
    }
    Own(caller, skin->id());
    return A::Success;
}

void ExchangeSkin(const Caller& caller, const Msg::ExchangeSkinR& request, Msg::ExchangeSkinA& answer) {
    answer.set_rlt(TryExchange(caller, request));
}

} // namespace

void AddSkinRequests(Router& router) {
    router.Add(EquipSkin);
    router.Add(BuySkin);
    router.Add(ExchangeSkin);
}

} // namespace Server
