#pragma once

#include "platform/local/murrel/MurrelHost.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct OpusDecoder;
struct OpusEncoder;

/// Turns the player's speech into Opus packets, and the packets of the other members back into speech.
class SpeechCodec {
public:
    /// Gives a packet for each 20 ms that the samples complete.
    std::vector<std::string> Encode(std::span<const std::int16_t> samples);

    /// Empty for a packet that is damaged, or that has been decoded already.
    std::vector<std::int16_t> Decode(std::uint32_t member, std::uint32_t sequence, const std::string& packet);

private:
    struct Speaker {
        std::shared_ptr<OpusDecoder> Decoder;
        std::uint32_t LastSequence = 0;
    };

    std::shared_ptr<OpusEncoder> encoder;
    std::vector<std::int16_t> unsent;
    std::map<std::uint32_t, Speaker> speakers;
};
