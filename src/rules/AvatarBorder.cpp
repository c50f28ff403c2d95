#include "rules/AvatarBorder.h"

#include <fmt/format.h>

namespace AvatarBorder {

std::optional<std::string> WithExclusive(std::string_view avatar) {
    const size_t end = avatar.find(Separator);
    if (end == std::string_view::npos) {
        return fmt::format("{}{}{}", Exclusive, Separator, avatar);
    }
    // Only the plain border's name is replaced: the address after it may hold anything.
    if (avatar.substr(0, end) != Plain) {
        return std::nullopt;
    }
    return fmt::format("{}{}", Exclusive, avatar.substr(end));
}

} // namespace AvatarBorder
