#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// One frame body on the link to the voice relay: the kind as a byte, member and sequence as four little-endian bytes
/// each, the room name's length as a byte, the name, and then the packet.
struct VoiceFrame {
    enum class Kind : std::uint8_t {
        Join = 1, ///< To the relay, which answers `Joined` with the member's number, or `Refused`.
        Joined,
        Refused,
        Quit,
        Speech, ///< The relay fills in the speaker's number, and passes it on to the rest of the room.
    };

    static constexpr size_t MaxRoomSize = 127;
    static constexpr size_t MaxPacketSize = 400;
    /// Kind, member, sequence and the room name's length, ahead of the name.
    static constexpr size_t FixedSize = 10;
    static constexpr size_t MaxBodySize = FixedSize + MaxRoomSize + MaxPacketSize;

    /// Nothing for a body that is malformed or beyond the limits.
    static std::optional<VoiceFrame> Decode(std::string_view body);
    std::string Encode() const;

    Kind What = Kind::Speech;
    std::string Room;
    /// A link has the same number in all of its rooms.
    std::uint32_t Member = 0;
    /// Counts a speaker's packets, so that one who shares two rooms with them hears each only once.
    std::uint32_t Sequence = 0;
    /// 20 ms of Opus.
    std::string Packet;
};
