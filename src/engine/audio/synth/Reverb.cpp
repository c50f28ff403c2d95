/*
 * Runs six feedback echo lines side by side over the dry samples, sums them into a separate
 * buffer, then smears that buffer through three delays in a row. The input is left alone until the
 * last loop, since all the echo lines read it dry. The channel number lengthens every delay by 19
 * samples a step.
 */
#include "engine/audio/synth/Reverb.h"

#include <array>

namespace {

// In samples, and primes, so that the echoes never line up.
constexpr std::array<size_t, 6> EchoDelays{809, 947, 1061, 1201, 1327, 1499};
constexpr std::array<size_t, 3> SmearDelays{163, 251, 397};
constexpr size_t ChannelSpread = 19;

constexpr float Feedback = 0.8f;
constexpr float Brightness = 0.55f;
constexpr float SmearGain = 0.55f;
constexpr float WetLevel = 0.3f;

/// Keeps the dying echoes out of the denormal numbers, which are very slow.
constexpr float Inaudible = 1e-12f;

void AddEchoes(const std::vector<float>& dry, size_t delay, std::vector<float>& wet) {
    std::vector<float> line(delay);
    float dulled = 0;
    size_t head = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
        // The slot is read before it is overwritten, so an input sample is first heard `delay`
        // samples later. The low-pass in the feedback path makes later echoes duller as well as
        // quieter.
        wet[i] += line[head];
        dulled += Brightness * (line[head] - dulled);
        line[head] = dry[i] + Feedback * dulled + Inaudible;
        head = head + 1 == delay ? 0 : head + 1;
    }
}

void Smear(std::vector<float>& samples, size_t delay) {
    std::vector<float> line(delay);
    size_t head = 0;
    for (float& sample : samples) {
        const float delayed = line[head];
        // Feeding back and subtracting with the same gain makes an all-pass: it spreads echoes in
        // time but favours no pitch.
        line[head] = sample + SmearGain * delayed;
        sample = delayed - SmearGain * line[head];
        head = head + 1 == delay ? 0 : head + 1;
    }
}

} // namespace

void AddReverb(std::vector<float>& samples, float amount, size_t channel) {
    std::vector<float> wet(samples.size());
    for (const size_t delay : EchoDelays) {
        AddEchoes(samples, delay + channel * ChannelSpread, wet);
    }
    for (const size_t delay : SmearDelays) {
        Smear(wet, delay + channel * ChannelSpread);
    }
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] += amount * WetLevel * wet[i];
    }
}
