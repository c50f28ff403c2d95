/*
 * Throws on behalf of Entry, naming the size and index.
 */
#include "config/Row.h"

#include <fmt/format.h>
#include <stdexcept>

void ThrowNoEntry(int index, int size) {
    throw std::out_of_range(fmt::format("a table's list of {} has no entry {}", size, index));
}
