#pragma once

#include "protocol/msg.pb.h"
#include "rules/Reward.h"

#include <vector>

namespace Server {

struct Caller;

/// What an opened chest held, as the answers carry it: its parts as pieces, and its gold and gems.
struct ChestPieces {
    google::protobuf::RepeatedPtrField<Msg::Pice> Pieces;
    std::int64_t Gold = 0;
    std::int64_t Gems = 0;

    /// Of what `Wallet::Grant` gave for a chest.
    static ChestPieces Of(const std::vector<Reward>& contents);

    /// Opens a chest whose answer has room for its pieces alone, and grants the caller only those: the gold and gems
    /// of the chest's row stay in it, since the player would never see them arrive.
    static ChestPieces GrantOnly(const Caller& caller, const Reward& chest);
};

} // namespace Server
