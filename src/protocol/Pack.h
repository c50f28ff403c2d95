#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

/// A data or asset pack of the update server: five LZMA property bytes, then entries of {u16 name length, name,
/// u32 packed size, raw LZMA stream, u32 unpacked size}, then a name length of 0. Integers are little-endian.
/// Everything here throws `std::runtime_error` for a pack that is damaged or beyond the limits.
class Pack {
public:
    static constexpr size_t MaxFileSize = size_t{256} << 20;
    static constexpr size_t MaxTotalSize = size_t{1} << 30; ///< All files together, unpacked.
    static constexpr size_t MaxFiles = 16384;

    struct File {
        std::string Name; ///< Relative to the target folder, with "/" between folders.
        std::string Content;
    };

    struct Entry {
        std::string_view Name;
        std::string_view Packed;
        size_t Size = 0;
    };

    static std::string Build(const std::vector<File>& files);

    /// Reads the table of contents. `bytes` must outlive the pack.
    explicit Pack(std::string_view bytes);

    const std::vector<Entry>& Entries() const { return entries; }
    void Decode(const Entry& entry, std::ostream& out) const;

private:
    std::string_view properties;
    std::vector<Entry> entries;
};
