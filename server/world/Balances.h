#pragma once

#include "protocol/msg.pb.h"
#include "rules/Reward.h"

/// Where a player's balances stand in his record, and in the answers that repeat them.
namespace Server::Balances {

/// The field of `Msg::Player` that holds the currency, or null for `Currency::None`.
const char* FieldOf(Currency currency);

/// Writes the player's balances into those fields of the answer that repeat them, whatever its result. The router
/// does this for every answer to a logged-in player, after the handler has run, so a handler never has to. An
/// answer that gains such a field gets a row in the table in Balances.cpp.
void Fill(const Msg::Player& player, google::protobuf::Message& answer);

} // namespace Server::Balances
