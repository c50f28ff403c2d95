/*
 * Puts items on free points of the sea at an interval and gives each to the nearest ship in reach.
 * They are kept by point, so a point holds one at most. A spawn broadcasts the whole list, a
 * pick-up only its own message.
 */
#include "server/battle/Items.h"

#include "server/Draw.h"

namespace Server {

Items::Items(Battlefield& field, Combat& combat, BattleHost& host)
    : field(field), combat(combat), host(host), layout(field.DeathmatchRow()) {}

void Items::Step() {
    if (field.Every(layout->item_birth_interval())) {
        Spawn();
    }
    // PickUp must leave this map alone while it is being walked; the entry goes once the predicate
    // returns true.
    std::erase_if(itemsByPoint, [&](const auto& entry) {
        const Msg::Item& item = entry.second;
        Fighter* ship = field.Nearest(Vec2(item.x(), item.z()), PickUpRadius);
        if (ship != nullptr) {
            PickUp(*ship, item);
        }
        return ship != nullptr;
    });
}

Msg::ItemSync Items::List() const {
    Msg::ItemSync list;
    for (const auto& [point, item] : itemsByPoint) {
        *list.add_items() = item;
    }
    return list;
}

void Items::Spawn() {
    std::vector<int> freePoints;
    for (int point = 0; point < layout->item_point_x_size(); ++point) {
        if (!itemsByPoint.contains(point)) {
            freePoints.push_back(point);
        }
    }
    const int kind = DrawKind();
    if (freePoints.empty() || kind == 0) {
        return;
    }
    const int point = field.Random.Pick(freePoints);
    Msg::Item& item = itemsByPoint[point];
    item.set_itemid(++lastId);
    item.set_type(kind);
    item.set_x(Entry(layout->item_point_x(), point));
    item.set_z(Entry(layout->item_point_z(), point));
    field.Broadcast(List());
}

int Items::DrawKind() {
    // Index 0 weighs nothing, so that a drawn index is the row's id. A barred row keeps its place
    // with weight 0, or the later ones would shift.
    std::vector<int> weights = {0};
    for (const auto& row : field.Data.Get<Config::battle_item>()->records()) {
        const bool barred =
            static_cast<ItemKind>(row.id()) == ItemKind::Gems && field.Plan.Kind == BattleKind::Practice;
        weights.push_back(barred ? 0 : Entry(row.rate(), static_cast<int>(field.Plan.Mode)));
    }
    return DrawByWeight(field.Random, weights);
}

void Items::PickUp(Fighter& ship, const Msg::Item& item) {
    const auto row = field.Data.At<Config::battle_item>(item.type());
    const auto kind = static_cast<ItemKind>(item.type());
    Msg::PickupItem pickUp;
    pickUp.set_playerid(ship.Id());
    pickUp.set_itemid(item.itemid());
    pickUp.set_type(item.type());
    if (kind == ItemKind::Repair) {
        combat.Heal(ship, static_cast<float>(row->param()));
    } else if (kind != ItemKind::Gems) {
        // Time left is kept: with 10 s to run and a duration of 15, the effect ends in 25 s.
        ship.Until.Items[kind] = std::max(ship.ItemEnd(kind), field.Now) + row->dur();
    } else if (!ship.Entry.isai()) {
        // The amount that the host returns is recorded and broadcast. A bot gets no gems, yet
        // still uses up the item.
        pickUp.set_param(host.PickUpGems(ship.Id(), row->param()));
        ship.Record.set_addgembyitem(ship.Record.addgembyitem() + pickUp.param());
    }
    field.Broadcast(pickUp);
}

} // namespace Server
