#pragma once

#include <cstdlib>
#include <filesystem>

namespace Server {

/// Where the server keeps its accounts, packs and key unless it is told otherwise.
inline std::filesystem::path DefaultDataFolder() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path(value != nullptr ? value : "");
    };
    const std::filesystem::path chosen = variable("XDG_DATA_HOME");
    return (chosen.is_absolute() ? chosen : variable("HOME") / ".local/share") / "skarnell-server";
}

} // namespace Server
