#pragma once

#include "engine/core/time/DateTime.h"

#include <optional>

class Text;

/// When the offer under `key` ends, as the last shop refresh set it; none while the refresh has named no end.
template <class Ends, class Key>
std::optional<DateTime> OfferEnd(const Ends& ends, const Key& key) {
    if (const auto end = ends.find(key); end != ends.end()) {
        return end->second;
    }
    return std::nullopt;
}

/// Writes the time left until `end` on `text`; leaves it as it was while there is no end.
void ShowOfferTimeLeft(Text& text, std::optional<DateTime> end);

/// Whether an offer has ended: its end has passed, and no purchase of it waits. An offer does not end while its own
/// purchase waits, but after the answer.
bool HasOfferEnded(std::optional<DateTime> end, bool isPurchaseWaiting);
