/*
 * Keeps the pickups in `Items` in step with the server: a sync message brings the whole list, a
 * pickup message takes out one entry.
 */
#include "battle/assets/BattleResources.h"
#include "battle/flow/PVPMgr.h"
#include "battle/pickups/Item.h"
#include "engine/core/Log.h"

void PVPMgr::OnMsgItemSync(const Msg::ItemSync& message) {
    Pickup::RemoveUnlisted(Items, message.items(), &Msg::Item::itemid);
    for (const Msg::Item& listed : message.items()) {
        // An item that is already afloat keeps its node, so a repeated list creates nothing twice.
        if (Items.contains(listed.itemid())) {
            continue;
        }
        if (const Ref<Node> item = BattleResources::ItemIns(listed.type())) {
            Items[listed.itemid()] = item;
            item->Get<Item>()->Init(static_cast<float>(listed.x()), static_cast<float>(listed.z()));
        } else {
            Log::Warning("there is no battle item {}", listed.type());
        }
    }
}

void PVPMgr::OnMsgPickupItem(const Msg::PickupItem& message) {
    const Ref<ShipControl> ship = NamedShip(message.playerid());
    if (!ship) {
        return;
    }
    // The node may be missing from `Items`; the ship still gets the effect below, which depends on
    // the message alone.
    if (const Ref<Node> item = Items.ValueOr(message.itemid())) {
        item->Get<Item>()->BeCatche(ship);
        Items.erase(message.itemid());
    }
    if (message.type() != BattleItem::Diamonds) {
        ship->PickItem(message.type());
    } else if (ship->IsOwn()) {
        // For the own ship a param of 0 shows the first text, and 5 shows "[[diamond]]+5".
        BattleDisplay::Current().ShowTip(message.param() < 1 ? "[[today_max_num]]"
                                                             : fmt::format("[[diamond]]+{}", message.param()));
    }
}
