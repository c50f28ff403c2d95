#pragma once

#include "engine/core/maths/Math.h"

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <span>

struct SoundClip;

/// Samples per second of microphone and speaker streams.
constexpr int SpeechRate = 16000;

/// Adds the playing clips and speech streams up into one stereo signal that never clips.
/// The main thread steers it, and the device's thread calls `Mix`.
class Mixer {
public:
    /// The clip must outlive the mixer. It is heard from the moment that it is ready.
    void Start(int voice, const SoundClip& clip, float speed, Vec2 gain);

    /// `gain` is left and right. A held voice keeps its place.
    void Steer(int voice, Vec2 gain, bool held);

    /// Fades out over a few milliseconds.
    void Stop(int voice);

    /// Queues mono samples at `SpeechRate`.
    void Speak(int stream, std::span<const int16_t> samples);

    /// Fills frames of left and right at `SoundRate`.
    void Mix(std::span<Vec2> output);

private:
    struct Voice {
        const SoundClip* Clip = nullptr;
        double Position = 0;
        float Speed = 1;
        Vec2 Gain{0};
        Vec2 WantedGain{0};
        bool Held = false;
        bool Stopping = false;
    };

    struct Speech {
        std::deque<float> Samples;
        bool Flowing = false;
    };

    /// These return whether there is more to come.
    static bool Add(Voice& voice, std::span<Vec2> output);
    static bool Add(Speech& speech, std::span<Vec2> output);
    void Limit(std::span<Vec2> output);

    std::mutex mutex;
    std::map<int, Voice> voices;
    std::map<int, Speech> speeches;
    float limiterGain = 1;
};
