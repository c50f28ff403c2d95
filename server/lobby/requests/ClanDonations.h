#pragma once

#include "server/world/World.h"

#include <string>
#include <string_view>

// A request for parts as the clan's chat shows it, and the player's moments of asking and giving.
namespace Server::ClanDonations {

/// Seconds a member rests after each piece that he gives.
constexpr int GiveCooldown = 60;
/// The adventure's quest of receiving parts from clan mates.
constexpr int ReceiveQuestKind = 26;

/// "asker,ship,module,wanted,given,own gifts", the text of a request's line.
std::string LineOf(std::string_view asker, const PartRequest& request, int ownGifts);
std::string AskerOf(std::string_view line);

/// A line of the clan's chat as that member is sent it: a request's line counts his own gifts to it.
Msg::ClanChat ChatFor(const Clan& clan, const ChatLine& line, PlayerId viewer);

int SecondsUntilGiving(const Account& account);
/// The moments of asking and giving, as the player's record counts them.
void FillTimes(const Account& account, Msg::Player& player);

} // namespace Server::ClanDonations
