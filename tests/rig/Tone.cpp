/*
 * Makes a sine for the microphone, and measures how much of that same pitch the rendered sound
 * holds by correlating it with a turning complex number.
 */
#include "tests/rig/Tone.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/synth/Recipe.h"

#include <complex>
#include <vector>

namespace {

constexpr float Pitch = 500;
// At 500 periods a second a frame holds 500 / 50 = 10 of them, so one frame joins the next
// smoothly.
constexpr int FramesPerSecond = 50;

} // namespace

std::size_t Tone::Record(std::span<std::int16_t> samples) {
    constexpr std::size_t Count = SpeechRate / FramesPerSecond;
    for (std::size_t i = 0; i < Count; ++i) {
        samples[i] = ToInt<std::int16_t>(32767 * Level * std::sin(2 * Pi * Pitch * static_cast<float>(i) / SpeechRate));
    }
    return Count;
}

float Tone::Hear() {
    std::vector<Vec2> frames(SoundRate / FramesPerSecond);
    Audio::Render(frames);
    std::complex<float> sum;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        sum += frames[i].x * std::polar(1.0f, 2 * Pi * Pitch * static_cast<float>(i) / SoundRate);
    }
    // A sine of amplitude A sums to about A * N / 2 whatever its phase, so this gives back A.
    return 2 * std::abs(sum) / static_cast<float>(frames.size());
}
