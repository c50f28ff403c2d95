/*
 * Adds all playing voices and speech streams into stereo frames and limits the sum. Callers start,
 * steer and stop voices by number, and `Mix` moves each gain towards its wanted value, steps
 * through the clip and erases what has ended. The public methods take one mutex, while the private
 * ones run inside `Mix` with it already held and must not take it again.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/SoundBank.h"

namespace {

constexpr float SampleScale = 1.0f / 32768;

/// The share of the way to its wanted gain that a voice goes with each sample; a jump would click.
constexpr float GainGlide = 0.004f;
// A gain below this counts as none, and one this close to its goal is set to it.
constexpr float Silence = 0.001f;

constexpr float Ceiling = 0.95f;
// Per sample, the share of the missing gain that comes back; after a second about 98% of it has
// returned.
constexpr float LimiterRecovery = 4.0f / SoundRate;

/// Speech waits for this much before it sounds, which rides out uneven arrival, and drops what lags by more.
constexpr size_t SpeechLead = SoundRate * 60 / 1000;
constexpr size_t SpeechMaxLag = SoundRate * 400 / 1000;

Vec2 FrameAt(const SoundClip& clip, size_t frame) {
    if (clip.Recipe.Stereo) {
        return Vec2(clip.Samples[2 * frame], clip.Samples[2 * frame + 1]) * SampleScale;
    }
    return Vec2(static_cast<float>(clip.Samples[frame]) * SampleScale);
}

} // namespace

// The voice keeps a pointer to the clip, so the clip must outlive it.
void Mixer::Start(int voice, const SoundClip& clip, float speed, Vec2 gain) {
    const std::lock_guard lock(mutex);
    // A loop has no quiet beginning of its own, so it glides in.
    voices[voice] = {.Clip = &clip, .Speed = speed, .Gain = clip.Recipe.Loop ? Vec2(0) : gain, .WantedGain = gain};
}

void Mixer::Steer(int voice, Vec2 gain, bool held) {
    const std::lock_guard lock(mutex);
    // The voice may have ended in `Mix` already; its number is then ignored.
    if (const auto found = voices.find(voice); found != voices.end()) {
        found->second.WantedGain = held ? Vec2(0) : gain;
        found->second.Held = held;
    }
}

void Mixer::Stop(int voice) {
    const std::lock_guard lock(mutex);
    if (const auto found = voices.find(voice); found != voices.end()) {
        found->second.WantedGain = Vec2(0);
        // Only marked here; `Mix` erases the voice once it has faded, which avoids a click.
        found->second.Stopping = true;
    }
}

void Mixer::Speak(int stream, std::span<const int16_t> samples) {
    static_assert(SoundRate == 2 * SpeechRate);
    const std::lock_guard lock(mutex);
    std::deque<float>& queue = speeches[stream].Samples;
    for (const int16_t raw : samples) {
        const float sample = static_cast<float>(raw) * SampleScale;
        // Doubles the rate by putting the midpoint before each sample: after 0.2, a sample of 0.4
        // adds 0.3 and 0.4. An empty queue has nothing to blend with, so the sample goes in twice.
        queue.push_back(queue.empty() ? sample : (queue.back() + sample) / 2);
        queue.push_back(sample);
    }
    if (queue.size() > SpeechMaxLag) {
        // Keeps only the newest 60 ms, so speech that lags by more than 400 ms jumps forward.
        queue.erase(queue.begin(), queue.end() - SpeechLead);
    }
}

void Mixer::Mix(std::span<Vec2> output) {
    std::ranges::fill(output, Vec2(0));
    const std::lock_guard lock(mutex);
    for (auto voice = voices.begin(); voice != voices.end();) {
        voice = Add(voice->second, output) ? std::next(voice) : voices.erase(voice);
    }
    for (auto speech = speeches.begin(); speech != speeches.end();) {
        speech = Add(speech->second, output) ? std::next(speech) : speeches.erase(speech);
    }
    Limit(output);
}

// Returns false when the voice is to be erased.
bool Mixer::Add(Voice& voice, std::span<Vec2> output) {
    const SoundClip& clip = *voice.Clip;
    const bool isSilent = voice.Gain.x + voice.Gain.y < Silence;
    if (!clip.IsReady || (isSilent && (voice.Held || voice.Stopping))) {
        // A held voice stays with its position frozen and goes on from there later. A stopping one
        // goes once it is silent, or at once if its clip is not ready.
        return !voice.Stopping;
    }
    const size_t frames = clip.Samples.size() / (clip.Recipe.Stereo ? 2 : 1);
    for (Vec2& sum : output) {
        if (voice.Position >= static_cast<double>(frames)) {
            if (!clip.Recipe.Loop) {
                return false;
            }
            // Subtracting keeps the fraction, so the loop stays in step: with 100 frames, 100.5
            // becomes 0.5.
            voice.Position -= static_cast<double>(frames);
        }
        const auto frame = static_cast<size_t>(voice.Position);
        // At position 2.25 the output is frame 2 with a quarter of the way to frame 3. The modulo
        // below lets the last frame blend into the first.
        const auto between = static_cast<float>(voice.Position - static_cast<double>(frame));
        voice.Gain += (voice.WantedGain - voice.Gain) * GainGlide;
        sum += voice.Gain * LerpUnclamped(FrameAt(clip, frame), FrameAt(clip, (frame + 1) % frames), between);
        voice.Position += voice.Speed;
    }
    // A muted voice would otherwise glide on into the denormal numbers, which are very slow.
    if (Distance(voice.Gain, voice.WantedGain) < Silence) {
        voice.Gain = voice.WantedGain;
    }
    return true;
}

bool Mixer::Add(Speech& speech, std::span<Vec2> output) {
    // Once it flows, a stream plays on even with less than the lead queued.
    speech.Flowing = speech.Flowing || speech.Samples.size() >= SpeechLead;
    if (!speech.Flowing) {
        return true;
    }
    for (Vec2& sum : output) {
        if (speech.Samples.empty()) {
            // A stream that runs dry is erased, so its next samples wait for the full lead again.
            return false;
        }
        sum += speech.Samples.front();
        speech.Samples.pop_front();
    }
    return true;
}

void Mixer::Limit(std::span<Vec2> output) {
    for (Vec2& frame : output) {
        const float peak = std::max({std::abs(frame.x), std::abs(frame.y), Ceiling});
        // The gain falls at once but recovers slowly: a peak of 1.9 brings it down to 0.5 for that
        // very frame. Since the peak counts as at least the ceiling, quiet frames never raise the
        // gain above 1.
        limiterGain = std::min(limiterGain + (1 - limiterGain) * LimiterRecovery, Ceiling / peak);
        frame *= limiterGain;
    }
}
