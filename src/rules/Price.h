#pragma once

#include "rules/Reward.h"

#include <cstdint>

/// What a paid action costs: an amount of one currency, read by the screen from its table row.
struct Price {
    ::Currency Currency = ::Currency::None;
    std::int64_t Amount = 0;

    bool IsFree() const { return Currency == ::Currency::None || Amount <= 0; }
    friend bool operator==(const Price&, const Price&) = default;
};
