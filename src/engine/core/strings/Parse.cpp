/*
 * Throws the FormatError for unreadable text, quoting it beside what was expected.
 */
#include "engine/core/strings/Parse.h"

#include "engine/core/Errors.h"

#include <fmt/format.h>

void ThrowUnreadable(std::string_view text, std::string_view expected) {
    throw FormatError(fmt::format("\"{}\" is not {}", text, expected));
}
