/*
 * Translates login kinds to channel words and back through one table, with the guest as the
 * fallback in both directions.
 */
#include "protocol/LoginChannels.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<int, std::string_view>, 3> Words = {{
    {LoginChannels::Messenger, "Vexu"},
    {LoginChannels::Im, "Tavi"},
    {LoginChannels::Apple, "APPLE"},
}};

constexpr std::string_view GuestWord = "GUEST";

} // namespace

std::string_view LoginChannels::WordOf(int kind) {
    for (const auto& [named, word] : Words) {
        if (named == kind) {
            return word;
        }
    }
    // NotLoggedIn ends here too, so it comes back from KindOf as Guest.
    return GuestWord;
}

int LoginChannels::KindOf(std::string_view word) {
    for (const auto& [kind, named] : Words) {
        // The comparison is exact: "apple" counts as a guest.
        if (named == word) {
            return kind;
        }
    }
    return Guest;
}
