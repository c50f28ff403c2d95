/*
 * Mixes a recipe's strokes into one or two float channels, finishes each channel, and scales the
 * result to 16-bit samples. Strokes are rendered once per distinct note and added at their own
 * time, level and pan. Reverb comes before the tail is folded or faded, so its echoes are part of
 * what wraps round a loop.
 */
#include "engine/audio/synth/Synth.h"

#include "engine/audio/synth/LayerSynth.h"
#include "engine/audio/synth/Reverb.h"
#include "engine/audio/synth/SweepFilter.h"

#include <limits>
#include <map>
#include <span>
#include <tuple>

namespace {

using Channel = std::vector<float>;

/// What a loop still sounds after its end, in seconds. It is laid over the start, so that the joint cannot be heard.
constexpr float LoopTail = 3;

size_t SampleCount(float seconds) {
    return static_cast<size_t>(seconds * SoundRate);
}

void Add(std::span<const float> source, float gain, size_t first, Channel& target) {
    // Clamping `first` keeps the unsigned subtraction from wrapping, so a stroke that starts past
    // the end adds nothing and one that overruns is cut.
    const size_t count = std::min(source.size(), target.size() - std::min(first, target.size()));
    for (size_t i = 0; i < count; ++i) {
        target[first + i] += gain * source[i];
    }
}

void AddStrokes(const SoundRecipe& recipe, std::vector<Channel>& channels) {
    // A tune plays the same few dozen notes hundreds of times.
    std::map<std::tuple<const SoundPatch*, float, float, float>, Channel> rendered;
    for (const SoundStroke& stroke : recipe.Strokes) {
        // Level, pan and time are left out of the key because they are applied while mixing.
        // Whatever else changes the rendered samples must be part of it, or strokes would share
        // the wrong sound.
        const auto [entry, isNew] =
            rendered.try_emplace({stroke.Patch.get(), stroke.Transpose, stroke.Stretch, stroke.Gate});
        if (isNew) {
            // The new entry is already counted, so the first note gets 1, the next distinct one 2,
            // and the same recipe gets the same numbers again.
            entry->second = RenderStroke(stroke, static_cast<uint32_t>(rendered.size()));
        }
        for (size_t i = 0; i < channels.size(); ++i) {
            // The squares of both shares add up to 2, which keeps the power even: pan 0 gives 1
            // and 1, pan 1 gives 0 and about 1.41. Pan must lie within -1 to 1, as the root would
            // otherwise be of a negative number.
            const float share = recipe.Stereo ? std::sqrt(1 + (i == 0 ? -stroke.Pan : stroke.Pan)) : 1;
            Add(entry->second, stroke.Level * share, SampleCount(stroke.At), channels[i]);
        }
    }
}

/// What lies below hearing would only use up headroom.
void RemoveDrift(Channel& channel) {
    constexpr float LowestAudible = 28;
    SweepFilter filter;
    filter.Tune(LowestAudible, 0.7f);
    for (float& sample : channel) {
        sample = filter.Pass(sample, SoundLayer::FilterKind::High);
    }
}

void FoldTail(Channel& channel, size_t length) {
    for (size_t i = length; i < channel.size(); ++i) {
        // The remainder lets a tail longer than the loop wrap several times: with a length of 4,
        // samples 5 and 9 both land on 1.
        channel[i % length] += channel[i];
    }
    channel.resize(length);
}

void FadeOut(Channel& channel) {
    const size_t fade = channel.size() / 6;
    for (size_t i = 0; i < fade; ++i) {
        // Counts back from the end, so the last sample becomes 0 and the gain rises to nearly 1 a
        // sixth of the way in.
        channel[channel.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

std::vector<int16_t> Interleave(const std::vector<Channel>& channels, float volume) {
    // Starting above zero avoids a division by zero when the sound is silent. One peak serves both
    // channels, which preserves their balance.
    float peak = std::numeric_limits<float>::epsilon();
    for (const Channel& channel : channels) {
        for (const float sample : channel) {
            peak = std::max(peak, std::abs(sample));
        }
    }
    const float scale = volume / peak * std::numeric_limits<int16_t>::max();
    std::vector<int16_t> samples(channels.size() * channels.front().size());
    for (size_t side = 0; side < channels.size(); ++side) {
        for (size_t i = 0; i < channels[side].size(); ++i) {
            // In stereo, sample i of the left channel goes to 2i and that of the right to 2i + 1.
            samples[i * channels.size() + side] = static_cast<int16_t>(scale * channels[side][i]);
        }
    }
    return samples;
}

} // namespace

std::vector<int16_t> Synthesise(const SoundRecipe& recipe) {
    const size_t length = SampleCount(recipe.Length);
    std::vector<Channel> channels(recipe.Stereo ? 2 : 1, Channel(length + (recipe.Loop ? SampleCount(LoopTail) : 0)));
    AddStrokes(recipe, channels);
    for (size_t side = 0; side < channels.size(); ++side) {
        Channel& channel = channels[side];
        if (recipe.Reverb > 0) {
            AddReverb(channel, recipe.Reverb, side);
        }
        RemoveDrift(channel);
        if (recipe.Loop) {
            FoldTail(channel, length);
        } else {
            FadeOut(channel);
        }
    }
    return Interleave(channels, recipe.Volume);
}
