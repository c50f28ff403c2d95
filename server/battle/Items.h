#pragma once

#include "server/battle/Combat.h"

namespace Server {

/// How near a ship's centre has to pass an item or a star to take it.
constexpr float PickUpRadius = 22;

/// The items that float at fixed points of the sea, in every mode.
class Items {
public:
    Items(Battlefield& field, Combat& combat, BattleHost& host);

    void Step();
    Msg::ItemSync List() const;

private:
    void Spawn();
    int DrawKind();
    void PickUp(Fighter& ship, const Msg::Item& item);

    Battlefield& field;
    Combat& combat;
    BattleHost& host;
    Row<Config::death_match_config> layout;
    std::map<int, Msg::Item> itemsByPoint;
    std::int64_t lastId = 0;
};

} // namespace Server
