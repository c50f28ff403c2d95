#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/core/maths/Math.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

class Node;

/// One playing of a sound. It reads as false once that has ended, and the sound plays on if the handle is dropped.
class Sound {
public:
    Sound() = default;
    Sound(std::nullptr_t) {}

    bool IsPlaying() const;
    explicit operator bool() const { return IsPlaying(); }
    void Stop() const;
    void SetVolume(float volume) const;

private:
    friend class Audio;
    explicit Sound(int voice) : voice(voice) {}

    int voice = 0;
};

/// Plays the named sounds and music of content/sounds. See docs/sound.md.
///
/// What is playing follows the game's unscaled time, so all of this behaves the same when nothing can be heard.
/// An unknown name is logged as an error.
class Audio {
public:
    enum class Output {
        /// The loudspeaker, or silence if there is none.
        Device,
        /// `Render`.
        Memory,
    };

    /// Until this is called, nothing is synthesised or heard.
    static void Open(Output output = Output::Device);
    static void Close();

    /// Gives the node at which the player hears. While there is none, no sound fades with distance.
    static inline std::function<Ref<Node>()> FindListener;

    static Sound Play(std::string_view id);
    static Sound Play(std::string_view id, const Vec3& position);
    /// Follows the node, `offset` away in world space. A loop ends when the node is hidden or destroyed.
    static Sound Play(std::string_view id, const Ref<Node>& source, const Vec3& offset = Vec3(0));

    static bool IsPlaying(std::string_view id);
    static void Stop(std::string_view id);
    /// The music too.
    static void StopAll();

    /// Fades the current piece out. Music plays on when the scene is switched; other loops end.
    static Sound PlayMusic(std::string_view id);
    static void StopMusic();
    static void PauseMusic();
    static void ResumeMusic();
    /// Empty if there is none.
    static std::string CurrentMusic();

    /// Volumes run from 0 to 1, and are 1 at first.
    static float CategoryVolume(std::string_view category);
    static void SetCategoryVolume(std::string_view category, float volume);
    static float GlobalVolume();
    static void SetGlobalVolume(float volume);

    /// Queues mono speech at `SpeechRate`. Streams of different numbers sound together; no volume applies to them.
    static void Speak(int stream, std::span<const int16_t> samples);

    /// With `Output::Memory`: the next frames of left and right.
    static void Render(std::span<Vec2> frames);

    /// With the name of each sound or piece that starts.
    static inline Signal<std::string_view> Started;
};
