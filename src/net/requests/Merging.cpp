/*
 * Helpers that keep an empty record or a damaged entry from spoiling the rest of an answer.
 */
#include "net/requests/Merging.h"

#include "data/ServerValues.h"
#include "engine/core/Log.h"

std::vector<int> NumbersOrZeros(std::string_view record, size_t countIfEmpty) {
    return record.empty() ? std::vector<int>(countIfEmpty) : ParseNumbersOrZero(record);
}

// Whatever `merge` changed before it threw stays changed, so it should parse first and store last.
void SkipIfDamaged(std::string_view what, const std::function<void()>& merge) {
    try {
        merge();
    } catch (const std::exception& error) {
        Log::Warning("Skipped {} from the server: {}", what, error.what());
    }
}
