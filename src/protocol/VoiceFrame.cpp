/*
 * Turns a voice frame into its bytes and back. Both directions share the same fixed layout, so the
 * offsets here must change together with the order in which Encode appends. Decode checks sizes
 * and kind before it copies anything, whereas Encode checks nothing.
 */
#include "protocol/VoiceFrame.h"

namespace {

constexpr size_t MemberOffset = 1;
constexpr size_t SequenceOffset = 5;
constexpr size_t RoomSizeOffset = 9;
constexpr size_t RoomOffset = VoiceFrame::FixedSize;

// The caller must have made sure that four bytes follow `offset`; Decode does so with its first
// size check.
std::uint32_t ReadNumber(std::string_view body, size_t offset) {
    std::uint32_t number = 0;
    for (size_t i = 0; i < sizeof number; ++i) {
        number |= std::uint32_t{static_cast<std::uint8_t>(body[offset + i])} << (8 * i);
    }
    return number;
}

void AppendNumber(std::string& body, std::uint32_t number) {
    for (size_t i = 0; i < sizeof number; ++i) {
        body += static_cast<char>(number >> (8 * i));
    }
}

} // namespace

std::optional<VoiceFrame> VoiceFrame::Decode(std::string_view body) {
    if (body.size() < RoomOffset) {
        return std::nullopt;
    }
    const auto kind = static_cast<Kind>(body.front());
    const size_t roomSize = static_cast<std::uint8_t>(body[RoomSizeOffset]);
    const std::string_view rest = body.substr(RoomOffset);
    // The room size is compared with `rest` before it is subtracted, as the unsigned difference
    // would otherwise wrap around. A body of 75 bytes with a room size of 5 leaves 65 after the
    // fixed part, so the packet has 60. An empty packet is accepted, an empty room name is not.
    if (kind < Kind::Join || kind > Kind::Speech || roomSize == 0 || roomSize > MaxRoomSize || roomSize > rest.size() ||
        rest.size() - roomSize > MaxPacketSize) {
        return std::nullopt;
    }
    return VoiceFrame{.What = kind,
                      .Room = std::string(rest.substr(0, roomSize)),
                      .Member = ReadNumber(body, MemberOffset),
                      .Sequence = ReadNumber(body, SequenceOffset),
                      .Packet = std::string(rest.substr(roomSize))};
}

// The caller keeps to the limits: the room's length has a single byte, and Decode refuses a name
// that is empty or over MaxRoomSize.
std::string VoiceFrame::Encode() const {
    std::string body(1, static_cast<char>(What));
    AppendNumber(body, Member);
    AppendNumber(body, Sequence);
    body += static_cast<char>(Room.size());
    return body + Room + Packet;
}
