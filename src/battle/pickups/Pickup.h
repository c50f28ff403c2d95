#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Node.h"

#include <algorithm>

class ShipControl;

/// The base of what lies on the sea until the server gives it to a ship. The battle's end freezes it where it is.
class Pickup : public Component {
public:
    /// Destroys and forgets those that a snapshot of the server no longer lists.
    template <class List, class IdOf>
    static void RemoveUnlisted(OrderedMap<int64_t, Ref<Node>>& lying, const List& listed, IdOf idOf) {
        for (auto entry = lying.begin(); entry != lying.end();) {
            if (std::ranges::count(listed, entry->first, idOf) == 0) {
                entry->second->Destroy();
                entry = lying.erase(entry);
            } else {
                ++entry;
            }
        }
    }

protected:
    /// The height of a throw that goes from one height to another in `length` seconds.
    static float ThrowHeight(float from, float to, float gravity, float length, float elapsed);

    /// Arcs over to the ship in a second, to arrive at that height.
    Task<> IFlyTo(Ref<ShipControl> ship, float height);

    /// Goes with the ship for a while, and then destroys its node.
    Task<> IRideWith(Ref<ShipControl> ship, float seconds);

private:
    REFLECT(Pickup, Component);
};
