/*
 * Reads and writes the player's opened-slot counts as a comma-separated string, and raises them to
 * what the player's level allows.
 */
#include "server/lobby/CrewSlots.h"

#include "engine/core/strings/Parse.h"
#include "engine/core/strings/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace Server::CrewSlots {

Open Of(const Msg::Player& player) {
    Open open{};
    // A missing or unreadable count becomes 0, so a new player's empty state needs no special
    // case.
    const auto counts = Split(player.crewopenstate(), ',');
    for (int group = 0; group < Groups && group < std::ssize(counts); ++group) {
        open[group] = std::clamp(TryParse<int>(counts[group]).value_or(0), 0, PerGroup);
    }
    return open;
}

void Store(Msg::Player& player, const Open& open) {
    player.set_crewopenstate(fmt::format("{},{},{}", open[0], open[1], open[2]));
}

void OpenByLevel(const Tables& tables, Msg::Player& player) {
    Open open = Of(player);
    for (int group = 0; group < Groups; ++group) {
        while (open[group] < PerGroup) {
            // Unlock rows are numbered through the groups: group 1 with 4 open asks for row 15.
            const auto next = tables.Find<Config::sailor_unlock>(group * PerGroup + open[group] + 1);
            if (!next || next->player_level() > player.lv()) {
                break;
            }
            ++open[group];
        }
    }
    Store(player, open);
}

} // namespace Server::CrewSlots
