#pragma once

#include "protocol/msg.pb.h"

#include <cstdint>

/// One reward, as the opening of a chest shows it.
struct MyCard {
    /// The values of `Type` besides the four of `Msg::ModuleType`, which are ship parts.
    enum { Gem = -1, Gold = 0, CaptainPice = 5 };

    void MergeMsg(const Msg::Pice& pice);

    int Type = Gold;
    int Id = 0; ///< The ship or captain.
    int64_t Num = 0;
    int Index = 0; ///< The card's model, once that is loaded.
};
