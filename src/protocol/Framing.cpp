/*
 * Wraps bodies into frames and cuts a byte stream back into bodies. Both directions share
 * HeaderFor: Wrap sends its result, and BodySize rebuilds the header from the received length and
 * compares all of it. FrameReader fills a header and a body in turn and keeps unfinished pieces
 * between calls of Feed.
 */
#include "protocol/Framing.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace {

constexpr int LengthBytes = 4;

// The first check byte is the sum of the length bytes modulo 256, the last one collects their
// lowest two bits. A length of 300 has the bytes 2C 01 00 00, so the header is 2D 2C 01 00 00 10.
std::array<char, Framing::HeaderSize> HeaderFor(uint32_t length) {
    std::array<char, Framing::HeaderSize> header{};
    unsigned sum = 0;
    unsigned lowBits = 0;
    for (int i = 0; i < LengthBytes; ++i) {
        const unsigned byte = (length >> (8 * i)) & 0xFF;
        header[1 + i] = static_cast<char>(byte);
        sum += byte;
        lowBits = (lowBits << 2) | (byte & 3);
    }
    header.front() = static_cast<char>(sum);
    header.back() = static_cast<char>(lowBits);
    return header;
}

/// Moves bytes from the front of `source` to `target` until it holds `size`; true once it does.
bool FillUp(std::string& target, size_t size, std::string_view& source) {
    // The target never holds more than `size`, so the subtraction cannot wrap. A size of 0 is
    // complete at once, which lets an empty body through without further bytes.
    const std::string_view taken = source.substr(0, size - target.size());
    target.append(taken);
    source.remove_prefix(taken.size());
    return target.size() == size;
}

} // namespace

std::string Framing::Wrap(std::string_view body) {
    if (body.size() > MaxBodySize) {
        throw std::length_error("a frame body is too long");
    }
    const auto header = HeaderFor(static_cast<uint32_t>(body.size()));
    std::string frame;
    frame.reserve(HeaderSize + body.size());
    frame.append(header.data(), header.size());
    frame.append(body);
    return frame;
}

std::optional<uint32_t> Framing::BodySize(std::string_view header, size_t maxBodySize) {
    if (header.size() != HeaderSize) {
        return std::nullopt;
    }
    uint32_t length = 0;
    for (int i = 0; i < LengthBytes; ++i) {
        length |= uint32_t{static_cast<uint8_t>(header[1 + i])} << (8 * i);
    }
    const auto expected = HeaderFor(length);
    if (header != std::string_view(expected.data(), expected.size()) || length > maxBodySize) {
        return std::nullopt;
    }
    return length;
}

bool FrameReader::Feed(std::string_view bytes, std::vector<std::string>& bodies) {
    while (!broken) {
        if (!bodySize) {
            if (!FillUp(header, Framing::HeaderSize, bytes)) {
                return true;
            }
            bodySize = Framing::BodySize(header, maxBodySize);
            // Ends the loop for good; bodies completed before the bad header remain in the list.
            broken = !bodySize;
            header.clear();
            continue;
        }
        // The buffer grows with what has arrived, so a header alone cannot make us allocate.
        if (!FillUp(body, *bodySize, bytes)) {
            return true;
        }
        bodies.push_back(std::exchange(body, {}));
        bodySize.reset();
    }
    return false;
}

int FrameReader::Percent() const {
    // The test also avoids a division by zero for an empty body. With 50 of 200 bytes in, this
    // gives 25.
    return bodySize.value_or(0) > 0 ? static_cast<int>(body.size() * 100 / *bodySize) : 0;
}
