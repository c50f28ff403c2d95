#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A player's avatar text (his record's `region`): a border's name and "::" before the rest, or the rest alone, which
/// wears the plain border. Client and server change it alike, so that a login keeps what the game showed.
namespace AvatarBorder {

constexpr std::string_view Separator = "::";
constexpr std::string_view Plain = "n";
/// The border that comes with an exclusive pack.
constexpr std::string_view Exclusive = "ios";

/// The avatar text with the exclusive pack's border; none where it wears another border already, which it keeps.
std::optional<std::string> WithExclusive(std::string_view avatar);

} // namespace AvatarBorder
