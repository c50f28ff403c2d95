#pragma once

#include "engine/core/time/DateTime.h"

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

// How the numbers and comma records that servers send become values of the data model.

/// Servers send times as seconds from the moment of the message, so that the device's clock need not be right.
DateTime SecondsFromNow(int64_t seconds);
DateTime SecondsAgo(int64_t seconds);

/// The numbers of a comma record; none for an empty text. Throws FormatError for a piece that is no number.
std::vector<int> ParseNumbers(std::string_view record);

/// For a record in which each position has a meaning: a piece that is no number is logged and counts as 0.
std::vector<int> ParseNumbersOrZero(std::string_view record);

/// For each piece of a comma record, whether it is exactly `yes`.
std::vector<bool> ParseFlags(std::string_view record, std::string_view yes);

/// Adds an amount that came from outside, and wraps round where plain addition would be undefined.
template <class Number>
void Increase(Number& total, int64_t amount) {
    total = static_cast<Number>(static_cast<uint64_t>(total) + static_cast<uint64_t>(amount));
}

/// The sum as `Increase` makes it, for a field that has a setter.
template <class Number>
Number Increased(Number total, int64_t amount) {
    Increase(total, amount);
    return total;
}

/// Whether a list has the entry of an id that counts from 1.
template <class List>
bool HasEntry(const List& list, int64_t id) {
    return id >= 1 && static_cast<uint64_t>(id) <= list.size();
}
