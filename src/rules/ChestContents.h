#pragma once

#include "config/Tables.h"

#include <array>
#include <cstdint>
#include <string>

/// What a chest holds at an arena level, as its contents view shows it: the gold, the number of parts, and for each
/// quality the parts it promises and the drop rate to show ("N" where that quality cannot drop).
struct ChestContents {
    struct Tier {
        float Parts = 0;
        std::string DropRate;
        bool CanDrop = false;
    };

    int ChestId = 0;
    /// 1 ship parts, 2 captain parts.
    int Type = 0;
    int Quality = 1;
    std::int64_t Gold = 0;
    int PartCount = 0;
    /// By quality, from the ordinary ones.
    std::array<Tier, 4> Tiers;

    /// Empty (`ChestId` 0) when the tables lack that chest. Levels past the lists take their last entry.
    static ChestContents Of(const Tables& tables, int chestId, int arenaLevel);
};
