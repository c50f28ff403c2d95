#pragma once

#include <filesystem>
#include <string_view>

/// Unpacks the update server's data and asset packs into a folder.
class LZMA {
public:
    /// The file that tells which version a folder holds.
    static constexpr std::string_view VersionFile = "ver";

    /// Writes the pack's files below `outDir`, the version file last; an entry that would lead outside it is skipped.
    /// Throws `std::runtime_error` for a damaged or oversized pack, and then leaves the folder as it was.
    static void Decompress(std::string_view bytes, const std::filesystem::path& outDir);
};
