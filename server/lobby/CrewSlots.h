#pragma once

#include "config/Tables.h"
#include "protocol/msg.pb.h"

#include <array>

// The slots of a crew form that a player has opened: ten in each of three colour groups, opened in order, by level or
// for gems.
namespace Server::CrewSlots {

constexpr int Groups = 3;
constexpr int PerGroup = 10;
constexpr int InForm = Groups * PerGroup;

using Open = std::array<int, Groups>;

/// Each group's count, within 0 to 10.
Open Of(const Msg::Player& player);
void Store(Msg::Player& player, const Open& open);

/// Opens the next slots of each group as far as the player's level reaches theirs.
void OpenByLevel(const Tables& tables, Msg::Player& player);

} // namespace Server::CrewSlots
