#pragma once

#include "engine/core/maths/Math.h"

#include <cstdint>

/// What a running subscription changes, by the percentages of the `subscribe` row that describes it.
namespace Rules::Subscription {

/// Its row of `subscribe`.
constexpr int Row = 2;

/// Which benefit column of that row a bonus reads.
enum class Benefit { IdleGold = 1, IdleCrew = 2, TaskBoxes = 3, DailyPartsPrice = 4 };

/// A reward raised by `percent` more.
inline std::int64_t Raised(std::int64_t amount, double percent) {
    return amount + RoundToInt(percent * static_cast<double>(amount) / 100);
}

/// A price cut to `percent` of itself.
inline int Discounted(double price, double percent) {
    return RoundToInt(price * percent / 100);
}

} // namespace Rules::Subscription
