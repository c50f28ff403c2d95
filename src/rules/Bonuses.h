#pragma once

#include <array>
#include <cstddef>

#include "rules/Kinds.h"

/// An amount for each value of an enumeration that counts from 1 to Last. All start at 0.
template <auto Last>
class Bonuses {
public:
    using Kind = decltype(Last);
    static constexpr int Count = static_cast<int>(Last);

    float& operator[](Kind kind) { return amounts.at(static_cast<std::size_t>(kind) - 1); }
    float operator[](Kind kind) const { return amounts.at(static_cast<std::size_t>(kind) - 1); }

private:
    std::array<float, Count> amounts{};
};

/// The sums over the cards of a crew form.
using CrewBonuses = Bonuses<CrewAttribute::FlameSpeed>;

/// The strength of each buff held in a chapter run.
using ChapterBuffs = Bonuses<ChapterBuff::Ambush>;
