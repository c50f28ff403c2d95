#pragma once

#include "server/world/World.h"

#include <vector>

namespace Server {

/// What an opened chest gave, as the answers of the chest requests list it.
struct OpenedChest {
    std::int64_t Gold = 0;
    std::vector<Msg::Pice> Pieces;

    template <class Answer>
    void PutInto(Answer& answer) const {
        answer.set_gold(Gold);
        for (const Msg::Pice& pieces : Pieces) {
            *answer.add_pices() = pieces;
        }
    }
};

/// Draws that chest of the table at an arena, `times` over (a best player's chest counts twice), and grants it.
OpenedChest OpenChestOf(const Caller& caller, int chestId, int arena, int times = 1);

/// The arena of the player's score.
int ArenaOf(const Caller& caller);

} // namespace Server
