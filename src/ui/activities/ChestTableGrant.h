#pragma once

#include "engine/core/tasks/Task.h"
#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

#include <cstdint>

/// The reward of a row of the tables that number their kinds as chests above the currencies (new-player score,
/// anniversary exchange): 1 gems and 2 gold fly from `from`, 3 crew tokens (and 7 skin tokens where `skinTokens`)
/// show a toast, and any other kind applies the answer's chest pieces and loads the chest to open.
struct ChestTableRow {
    int Kind = 0;
    int RewardId = 0;
    std::int64_t Num = 0;
    bool SkinTokens = false;
};

Task<> GrantChestTableRow(ChestTableRow row, google::protobuf::RepeatedPtrField<Msg::Pice> pices, Ref<Node> from);
