#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The frame that carries every body on the update, main and battle links: a check byte, the body's length as four
/// little-endian bytes, a second check byte, then the body. The check bytes protect the length only.
class Framing {
public:
    static constexpr size_t HeaderSize = 6;
    static constexpr size_t MaxBodySize = size_t{64} << 20;

    /// The whole frame for `body`. Throws `std::length_error` beyond `MaxBodySize`.
    static std::string Wrap(std::string_view body);

    /// The length that a header announces; nothing when a check byte is wrong or the length is beyond `maxBodySize`.
    static std::optional<uint32_t> BodySize(std::string_view header, size_t maxBodySize = MaxBodySize);
};

/// Cuts a stream of bytes, arriving in pieces of any size, into frame bodies.
class FrameReader {
public:
    /// A header that announces more than `maxBodySize` breaks the stream before any of its body is kept.
    explicit FrameReader(size_t maxBodySize = Framing::MaxBodySize) : maxBodySize(maxBodySize) {}

    /// Appends to `bodies` each body that `bytes` completes. False from the first bad header on: the stream cannot be
    /// followed past it, so the link has to end.
    [[nodiscard]] bool Feed(std::string_view bytes, std::vector<std::string>& bodies);

    /// How much of the body now arriving is in, from 0 to 99; 0 between frames.
    int Percent() const;

private:
    std::string header;
    std::string body;
    std::optional<uint32_t> bodySize;
    size_t maxBodySize;
    bool broken = false;
};
