/*
 * Renders one stroke of a patch by adding its layers into a shared buffer. For each layer a
 * LayerVoice runs an oscillator through an optional filter, vowel formants and drive, then scales
 * it by an envelope. Pitch, filters and envelope are updated once per block by Steer and GainAt,
 * while NextSample runs for each sample and relies on the last Steer.
 */
#include "engine/audio/synth/LayerSynth.h"

#include "engine/audio/synth/Oscillator.h"
#include "engine/audio/synth/SweepFilter.h"

#include <array>

namespace {

/// Sweeps and envelopes are worked out once for this many samples.
constexpr size_t ControlBlock = 16;

/// A decay time is the time to fall by 48 dB, after which the layer ends.
constexpr float DecaySteepness = 5.5f;

constexpr size_t FormantCount = 3;
// Frequencies in hertz, a row for each letter and in the order of VowelLetters, because the
// letter's index there picks the row.
constexpr std::array<std::array<float, FormantCount>, VowelLetters.size()> Formants{{
    {760, 1150, 2500},
    {520, 1850, 2500},
    {300, 2250, 3000},
    {480, 820, 2450},
    {320, 750, 2300},
    {480, 1300, 1650},
}};
constexpr std::array<float, FormantCount> FormantLevels{2.4f, 1.9f, 1.1f};
constexpr float FormantResonance = 7;

/// The value `progress` (0 to 1) of the way along a list of frequencies, moving evenly in octaves.
float Along(const std::vector<float>& path, float progress) {
    // Halfway along {200, 800} the position is 0.5, which gives 200 * 4^0.5 = 400. The path must
    // not be empty.
    const float position = progress * static_cast<float>(path.size() - 1);
    const auto index = static_cast<size_t>(position);
    // Reached at the end of a path, where there is no next value, and at once for a path of one.
    if (index + 1 >= path.size()) {
        return path.back();
    }
    return path[index] * std::pow(path[index + 1] / path[index], position - static_cast<float>(index));
}

float Swing(const SoundWobble& wobble, float time) {
    return wobble.Depth * std::sin(2 * std::numbers::pi_v<float> * wobble.Rate * time);
}

/// One layer as one stroke plays it.
class LayerVoice {
public:
    // A layer with Sustain lasts for its gate and release, any other for its attack and decay. The
    // stroke's Gate goes before the layer's Hold, and neither cuts the attack short. Members
    // initialise in the order of their declaration, so `gate` must stay ahead of `length`, and
    // `transpose` ahead of `oscillator`.
    LayerVoice(const SoundLayer& played, const SoundStroke& stroke, uint32_t seed)
        : layer(played),
          transpose(stroke.Transpose),
          stretch(stroke.Stretch),
          gate(std::max(stroke.Gate > 0 ? stroke.Gate : layer.Hold, layer.Attack)),
          length(layer.Sustain > 0 ? gate + layer.Release : layer.Attack + layer.Decay),
          oscillator(layer, layer.Pitch.front() * transpose, seed) {
        for (const char vowel : layer.Vowels) {
            for (size_t i = 0; i < FormantCount; ++i) {
                formantPaths.at(i).push_back(Formants.at(VowelLetters.find(vowel)).at(i));
            }
        }
    }

    void AddTo(std::vector<float>& output) {
        const auto first = static_cast<size_t>(layer.At * stretch * SoundRate);
        // Half a second is 16000 samples, or 1001 blocks. The extra block covers the remainder and
        // ends past `length`, where the envelope is 0.
        const auto blocks = static_cast<size_t>(length * stretch * SoundRate) / ControlBlock + 1;
        output.resize(std::max(output.size(), first + blocks * ControlBlock));
        float gain = 0;
        for (size_t block = 0; block < blocks; ++block) {
            // The time at the block's end, in the layer's unstretched seconds. The gain climbs
            // evenly to its value there, as a jump at each block would be heard as a buzz.
            const float time = static_cast<float>((block + 1) * ControlBlock) / SoundRate / stretch;
            const float gainStep = (GainAt(time) - gain) / ControlBlock;
            Steer(time);
            for (size_t i = 0; i < ControlBlock; ++i) {
                gain += gainStep;
                output[first + block * ControlBlock + i] += gain * NextSample();
            }
        }
    }

private:
    float Fall(float time) const {
        return std::exp(-DecaySteepness * std::max(time - layer.Attack, 0.0f) / layer.Decay);
    }

    float GainAt(float time) const {
        constexpr float ClosingTime = 0.01f;
        const float rise = std::min(time / layer.Attack, 1.0f);
        // Falls from 1 to the Sustain level, or towards 0 without one.
        const float body = std::lerp(layer.Sustain, 1.0f, Fall(time));
        // A sustained layer closes over its Release, which begins when the gate ends. Others close
        // within their last 10 ms, so that the cut makes no click.
        const float close = std::clamp((length - time) / (layer.Sustain > 0 ? layer.Release : ClosingTime), 0.0f, 1.0f);
        // Tremolo only ever lowers the gain: a Depth of 0.4 moves it between 1 and 0.6.
        const float tremolo = 1 - 0.5f * (layer.Tremolo.Depth + Swing(layer.Tremolo, time));
        return layer.Level * rise * body * close * tremolo;
    }

    void Steer(float time) {
        const float progress = std::min(time / (layer.Sweep > 0 ? layer.Sweep : length), 1.0f);
        pitch = Along(layer.Pitch, progress) * transpose * (1 + Swing(layer.Vibrato, time));
        // The overtones die away with the decay, even where Sustain holds the loudness.
        ring = layer.RingDepth * Fall(time);
        if (layer.Filter != SoundLayer::FilterKind::Off) {
            filter.Tune(Along(layer.Cutoff, progress) * transpose, layer.Resonance);
        }
        if (layer.Vowels.empty()) {
            return;
        }
        // A mouth does not grow with the pitch, so the formants are not transposed.
        for (size_t i = 0; i < FormantCount; ++i) {
            formants[i].Tune(Along(formantPaths[i], progress), FormantResonance);
        }
    }

    float NextSample() {
        float sample = filter.Pass(oscillator.Next(pitch, ring), layer.Filter);
        if (!layer.Vowels.empty()) {
            float voiced = 0;
            for (size_t i = 0; i < FormantCount; ++i) {
                voiced += FormantLevels[i] * formants[i].Pass(sample, SoundLayer::FilterKind::Band);
            }
            sample = voiced;
        }
        // Keeps a driven layer within -1 to 1. Without Drive the sample passes unbent.
        return layer.Drive > 0 ? std::tanh(sample * (1 + layer.Drive)) : sample;
    }

    const SoundLayer& layer;
    float transpose;
    float stretch;
    float gate;
    float length;
    Oscillator oscillator;
    SweepFilter filter;
    std::array<SweepFilter, FormantCount> formants;
    std::array<std::vector<float>, FormantCount> formantPaths;
    float pitch = 0;
    float ring = 0;
};

} // namespace

std::vector<float> RenderStroke(const SoundStroke& stroke, uint32_t seed) {
    constexpr uint32_t SeedsPerStroke = 64;
    std::vector<float> samples;
    // Layers of stroke 1 get the seeds 65, 66 and so on, so neighbouring strokes have different
    // noise while a patch holds at most 64 layers.
    uint32_t layerSeed = seed * SeedsPerStroke;
    for (const SoundLayer& layer : *stroke.Patch) {
        LayerVoice(layer, stroke, ++layerSeed).AddTo(samples);
    }
    return samples;
}
