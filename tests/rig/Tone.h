#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

/// A steady tone that stands in for a speaker's voice, and how loud it comes out at the other end.
namespace Tone {

constexpr float Level = 0.3f;

/// For `Microphone::Substitute`: a frame's worth of the tone, which is a whole number of its periods.
std::size_t Record(std::span<std::int16_t> samples);

/// The level of the tone in a frame's worth of what the speaker plays, with `Audio::Output::Memory`.
float Hear();

/// Whether a level is the tone, and not silence or noise.
inline bool IsClear(float level) {
    return level > Level / 2 && level < Level * 1.5f;
}

inline bool IsSilent(float level) {
    return level < 0.001f;
}

} // namespace Tone
