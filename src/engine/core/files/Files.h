#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files, read and written. Nothing here throws.
class Files {
public:
    enum class Access { Everyone, OwnerOnly };

    static std::optional<std::string> Read(const std::filesystem::path& file);

    /// Writes through a temporary file and a rename, so that a crash leaves the old bytes or the new ones.
    /// Makes the missing folders. A failure is logged as a warning.
    static bool Write(const std::filesystem::path& file, std::string_view bytes, Access access = Access::Everyone);

    static bool Exists(const std::filesystem::path& path);

    /// Joins a name that came from outside to a folder; nothing if the name could lead out of it.
    static std::optional<std::filesystem::path> Inside(const std::filesystem::path& folder, std::string_view name);

    /// The folder of the running executable.
    static std::filesystem::path ProgramFolder();
};
