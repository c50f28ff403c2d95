/*
 * Produces a layer's raw signal one sample at a time. Next picks the method by waveform: tones
 * advance a phase that runs from 0 to 1, a pluck circulates through a delay line, and the noises
 * draw on the seeded generator. State carries over between calls, so pitch may change at any
 * sample. `memory` serves pluck, rumble and crackle, each in its own way.
 */
#include "engine/audio/synth/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Waveform = SoundLayer::Waveform;

constexpr float Turn = 2 * std::numbers::pi_v<float>;

/// Rounds off the jump of a saw or square wave, which would otherwise alias into a whine.
float EdgeCorrection(float phase, float step) {
    // Within one step of the jump, a curve bends the wave towards the middle. A saw at phase 0
    // gives -1 - (-1) = 0 instead of -1.
    if (phase < step) {
        const float after = phase / step;
        return 2 * after - after * after - 1;
    }
    if (phase > 1 - step) {
        const float before = (phase - 1) / step;
        return before * before + 2 * before + 1;
    }
    return 0;
}

float Wrapped(float phase) {
    return phase - std::floor(phase);
}

} // namespace

Oscillator::Oscillator(const SoundLayer& layer, float startPitch, uint32_t seed)
    : wave(layer.Wave), ringRatio(layer.RingRatio), chance(seed) {
    if (wave != Waveform::Pluck) {
        return;
    }
    constexpr size_t InterpolationRoom = 4;
    // Room for one period of the starting pitch: 440 Hz needs 72 samples, plus 4. The first
    // content is a ramp with some noise, which gives the pluck its bright start.
    string.resize(static_cast<size_t>(SoundRate / startPitch) + InterpolationRoom);
    for (size_t i = 0; i < string.size(); ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(string.size());
        string[i] = 0.7f * (2 * along - 1) + 0.3f * chance.Next();
    }
}

float Oscillator::Next(float pitch, float ring) {
    // Half a turn per sample is the highest frequency that the sample rate can carry.
    const float step = std::min(pitch / SoundRate, 0.5f);
    switch (wave) {
    case Waveform::Noise:
        return chance.Next();
    case Waveform::Rumble:
        // Holding on to most of the last value smooths the noise and leaves mainly its low
        // frequencies.
        memory = 0.98f * memory + 0.17f * chance.Next();
        return memory;
    case Waveform::Crackle:
        return Crackle(step);
    case Waveform::Pluck:
        return Pluck(pitch);
    default:
        return Tone(step, ring);
    }
}

float Oscillator::Tone(float step, float ring) {
    phase = Wrapped(phase + step);
    switch (wave) {
    case Waveform::Triangle:
        // The shift of 0.75 lines the triangle up with a sine: 0 at phase 0, and 1 at phase 0.25.
        return 4 * std::abs(Wrapped(phase + 0.75f) - 0.5f) - 1;
    case Waveform::Saw:
        return 2 * phase - 1 - EdgeCorrection(phase, step);
    case Waveform::Square:
        // A square jumps up at phase 0 and down at 0.5, so each edge has its own correction.
        return (phase < 0.5f ? 1.0f : -1.0f) + EdgeCorrection(phase, step) -
               EdgeCorrection(Wrapped(phase + 0.5f), step);
    default:
        break;
    }
    if (ringRatio == 0) {
        return std::sin(Turn * phase);
    }
    ringPhase = Wrapped(ringPhase + step * ringRatio);
    return std::sin(Turn * phase + ring * std::sin(Turn * ringPhase));
}

float Oscillator::Pluck(float pitch) {
    // Averaging with the previous sample dulls the string as it rings, and itself delays by half a sample.
    const size_t size = string.size();
    // At 440 Hz the delay is 72.23 samples, read between those 72 and 73 back. The upper bound
    // keeps the older read inside the string, so a pitch can't slide far below the one it started
    // at.
    const float delay = std::clamp(SoundRate / pitch - 0.5f, 1.0f, static_cast<float>(size - 2));
    const auto whole = static_cast<size_t>(delay);
    const float newer = string[(stringHead + size - whole) % size];
    const float older = string[(stringHead + size - whole - 1) % size];
    const float sample = std::lerp(newer, older, delay - static_cast<float>(whole));
    string[stringHead] = 0.5f * (sample + memory);
    memory = sample;
    stringHead = (stringHead + 1) % size;
    return sample;
}

float Oscillator::Crackle(float step) {
    constexpr float SnapFade = 0.985f;
    memory *= SnapFade;
    // This holds for a share of `step` of all samples, so the pitch is the average number of snaps
    // per second.
    if (std::abs(chance.Next()) < step) {
        memory = std::abs(chance.Next());
    }
    return memory < 1e-4f ? 0 : 2 * memory * chance.Next();
}
