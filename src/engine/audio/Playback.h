#pragma once

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundDevice.h"
#include "engine/core/Ref.h"
#include "engine/core/maths/Random.h"

#include <optional>

class Node;

/// What lies behind `Audio`: the sounds that are playing, where they are and how loud.
class Playback {
public:
    struct Playing {
        SoundClip* Clip = nullptr;
        float SecondsLeft = 0;
        float Volume = 1;
        std::optional<Vec3> Position;
        bool Follows = false;
        Ref<Node> Source;
        Vec3 Offset{0};
        bool Paused = false;
        bool FadingOut = false;
    };

    /// Made at first use, which reads the sounds' recipes.
    static Playback& Instance();

    void Open(bool toDevice);
    void Close();

    /// Returns the number of the new voice, or 0 for an unknown sound.
    int Start(std::string_view id, Playing playing);
    Playing* Find(int voice);
    void StopWhere(const std::function<bool(int voice, const Playing&)>& matches);
    void Advance(float seconds);

    SoundBank Bank;
    /// Null while nothing can be heard.
    std::unique_ptr<Mixer> Output;
    /// By voice, and so oldest first.
    std::map<int, Playing> Voices;
    int MusicVoice = 0;
    std::map<std::string, float, std::less<>> CategoryVolumes;
    float GlobalVolume = 1;

private:
    Playback();

    void MakeRoomFor(const SoundClip& clip);
    Vec2 GainOf(const Playing& playing) const;

    std::unique_ptr<SoundDevice> device;
    /// Not the game's generator: sounds must not change the course of a seeded battle.
    RandomGenerator variation;
    int lastVoice = 0;
};
