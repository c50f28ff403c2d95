#pragma once

#include "protocol/msg.pb.h"
#include "protocol/msg_type.pb.h"
#include "rules/Reward.h"

#include <vector>

/// Where a player's balances stand in his record, and in the answers that repeat them.
namespace Server::Balances {

/// The field of `Msg::Player` that holds the currency, or null for `Currency::None`.
const char* FieldOf(Currency currency);

/// A field of an answer that repeats a field of the player's record.
struct Repeated {
    const char* InAnswer;
    const char* InPlayer;
};

/// The fields of that answer that repeat a balance, from the table in Balances.cpp.
std::vector<Repeated> RepeatedIn(Msg::MsgType answer);

/// Writes the player's balances into those fields of the answer that repeat them, whatever its result. The router
/// does this for every answer to a logged-in player, after the handler has run, so a handler never has to. An
/// answer that gains such a field gets a row in the table in Balances.cpp.
void Fill(const Msg::Player& player, google::protobuf::Message& answer);

} // namespace Server::Balances
