/*
 * Converts between mono samples and Opus packets. Encode collects samples until a packet is full,
 * and Decode keeps a decoder for each member, because Opus builds each packet on the ones before
 * it. The encoder and the decoders are made at first use, so a fresh SpeechCodec starts without
 * any history.
 */
#include "platform/local/murrel/SpeechCodec.h"

#include "protocol/VoiceFrame.h"

#include <opus.h>

#include <utility>

namespace {

// 16000 / 50 = 320 samples, which is 20 ms and about 60 bytes at the bit rate below.
constexpr int PacketSamples = MurrelHost::SampleRate / 50;
constexpr int BitsPerSecond = 24000;
constexpr size_t MaxSpeakers = 64;

} // namespace

std::vector<std::string> SpeechCodec::Encode(std::span<const std::int16_t> samples) {
    if (!encoder) {
        encoder = {opus_encoder_create(MurrelHost::SampleRate, 1, OPUS_APPLICATION_VOIP, nullptr),
                   &opus_encoder_destroy};
        opus_encoder_ctl(encoder.get(), OPUS_SET_BITRATE(BitsPerSecond));
    }
    unsent.insert(unsent.end(), samples.begin(), samples.end());
    std::vector<std::string> packets;
    // What does not fill a packet waits for the next call: 700 samples give two packets and leave
    // 60.
    while (unsent.size() >= PacketSamples) {
        std::string packet(VoiceFrame::MaxPacketSize, '\0');
        const int size = opus_encode(encoder.get(), unsent.data(), PacketSamples,
                                     reinterpret_cast<unsigned char*>(packet.data()), VoiceFrame::MaxPacketSize);
        unsent.erase(unsent.begin(), unsent.begin() + PacketSamples);
        if (size > 0) {
            packets.push_back(packet.substr(0, size));
        }
    }
    return packets;
}

std::vector<std::int16_t> SpeechCodec::Decode(std::uint32_t member, std::uint32_t sequence, const std::string& packet) {
    if (speakers.size() >= MaxSpeakers && !speakers.contains(member)) {
        // The map is ordered by member, so this drops the lowest number, not the longest silent.
        // That member gets a new decoder with its next packet.
        speakers.erase(speakers.begin());
    }
    Speaker& speaker = speakers[member];
    // A speaker sends one packet under the same number to several rooms, so a listener who shares
    // two of them gets it twice. Numbers start at 1, which keeps the initial 0 free.
    if (std::exchange(speaker.LastSequence, sequence) == sequence) {
        return {};
    }
    if (!speaker.Decoder) {
        speaker.Decoder = {opus_decoder_create(MurrelHost::SampleRate, 1, nullptr), &opus_decoder_destroy};
    }
    std::vector<std::int16_t> samples(PacketSamples);
    const int count = opus_decode(speaker.Decoder.get(), reinterpret_cast<const unsigned char*>(packet.data()),
                                  static_cast<int>(packet.size()), samples.data(), PacketSamples, 0);
    // Opus reports a damaged packet as a negative count, which becomes an empty result.
    samples.resize(std::max(count, 0));
    return samples;
}
