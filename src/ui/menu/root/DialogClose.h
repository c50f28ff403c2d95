#pragma once

#include <algorithm>
#include <array>
#include <string_view>

/// The names that a dialog's close button goes by, as a child of its frame `Bg`: `Close`, the kit's, or `CloseBtn`, a
/// template's own. Whatever finds a dialog's close button by its name takes them from here.
namespace DialogClose {

inline constexpr std::array<std::string_view, 2> Names = {"Close", "CloseBtn"};

inline bool IsNamed(std::string_view name) {
    return std::ranges::find(Names, name) != Names.end();
}

} // namespace DialogClose
