#pragma once

#include "protocol/msg.pb.h"
#include "rules/Reward.h"

#include <vector>

namespace Server {

/// What an opened chest held, as the answers carry it: its parts as pieces, and its gold and gems.
struct ChestPieces {
    google::protobuf::RepeatedPtrField<Msg::Pice> Pieces;
    std::int64_t Gold = 0;
    std::int64_t Gems = 0;

    /// Of what `Wallet::Grant` gave for a chest.
    static ChestPieces Of(const std::vector<Reward>& contents);
};

} // namespace Server
