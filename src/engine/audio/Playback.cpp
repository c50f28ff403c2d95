/*
 * Keeps the book of playing voices and steers the mixer to match it. A voice enters through Start,
 * is aged, faded and moved by Advance in each frame, and leaves through StopWhere, which also
 * stops it in the mixer. The book is kept even without an output, so voices run out in the same
 * way when nothing can be heard. Voices and mixer both point to clips that the bank owns.
 */
#include "engine/audio/Playback.h"

#include "engine/audio/Audio.h"
#include "engine/audio/synth/RecipeReader.h"
#include "engine/core/Log.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"

namespace {

/// World units within which a sound is at its full loudness, and beyond which it is not heard.
constexpr float NearDistance = 130;
constexpr float FarDistance = 700;

/// How much of the far ear's share a sound straight to one side loses.
constexpr float Separation = 0.65f;

constexpr float FadeOutSeconds = 0.5f;

// Spares a program that never plays a sound from reading all recipes, which the first call of
// Instance does.
bool isInUse = false;

const FrameSystem playbackSystem(FramePhase::Layout, [] {
    if (isInUse) {
        Playback::Instance().Advance(Time::UnscaledDelta());
    }
});

// A source 260 units straight to the right has a loudness of 130 / 260 * 0.77 = 0.39. Its `right`
// is 0.65, so the left ear gets 0.35 of that and the right ear all of it. Without a listener,
// sounds play unplaced.
Vec2 GainAt(const Vec3& position) {
    const Ref<Node> listener = Audio::FindListener ? Audio::FindListener() : nullptr;
    if (!listener) {
        return Vec2(1);
    }
    if (!IsFinite(position)) {
        return Vec2(0);
    }
    // The lower bound avoids a division by zero at the listener's own place. It also draws a near
    // sound to the middle: 65 units to the right, `right` is only 0.65 * 65 / 130 = 0.325.
    const float distance = std::max(Distance(position, listener->Position()), NearDistance);
    const float loudness = NearDistance / distance * InverseLerp(FarDistance, NearDistance, distance);
    const float right = Separation * glm::dot(position - listener->Position(), listener->Right()) / distance;
    return loudness * Vec2(std::min(1 - right, 1.0f), std::min(1 + right, 1.0f));
}

// A volume of 0 ends a voice only while it fades out, so a muted one runs on. A loop has no end of
// its own: it goes when the node that it follows is gone or inactive, or when it is stopped.
bool HasEnded(int, const Playback::Playing& playing) {
    if (playing.Volume <= 0 && playing.FadingOut) {
        return true;
    }
    if (playing.Clip->Recipe.Loop) {
        return playing.Follows && !(playing.Source && playing.Source->ActiveInScene());
    }
    return playing.SecondsLeft <= 0;
}

} // namespace

Playback& Playback::Instance() {
    // Never destroyed: components stop their sounds as late as the end of the process.
    static auto* const instance = new Playback;
    return *instance;
}

Playback::Playback() : Bank(RecipeReader::ReadContent()) {
    isInUse = true;
    // Loops without a source would otherwise play on into the next scene. Music is spared, and a
    // loop that is fading already is left to finish.
    Scenes::Changed.Join(Object::Forever(), [this](const std::string&, const std::string&) {
        StopWhere([this](int voice, const Playing& playing) {
            return playing.Clip->Recipe.Loop && voice != MusicVoice && !playing.Source && !playing.FadingOut;
        });
    });
}

// Without a device the mixer still exists, and its owner can call Mix directly. If the device
// fails to open, the mixer goes too, so that Output is null again.
void Playback::Open(bool toDevice) {
    Close();
    Output = std::make_unique<Mixer>();
    if (!toDevice) {
        return;
    }
    device = std::make_unique<SoundDevice>(*Output);
    if (device->IsOpen()) {
        Bank.OrderEffects();
    } else {
        Close();
    }
}

void Playback::Close() {
    // The device goes first, since its thread calls into the mixer until it is closed.
    device = nullptr;
    Output = nullptr;
    Voices.clear();
    Bank.Cancel();
}

int Playback::Start(std::string_view id, Playing playing) {
    playing.Clip = Bank.Find(id);
    if (playing.Clip == nullptr) {
        Log::Error("there is no sound named '{}'", id);
        return 0;
    }
    const SoundRecipe& recipe = playing.Clip->Recipe;
    // With a Vary of 0.1 the speed lies between 0.9 and 1.1. Speed shifts pitch and duration
    // together, so one second at 1.1 lasts 0.91 seconds.
    const float speed = 1 + variation.Range(-recipe.Vary, recipe.Vary);
    playing.SecondsLeft = recipe.Length / speed;
    // Done before the new voice is entered, which therefore can't be counted or picked as the
    // oldest.
    MakeRoomFor(*playing.Clip);
    // Counting up first makes 1 the first voice and leaves 0 free to mean failure.
    Voices[++lastVoice] = playing;
    if (Output) {
        Bank.Order(*playing.Clip);
        Output->Start(lastVoice, *playing.Clip, speed, GainOf(playing));
    }
    return lastVoice;
}

Playback::Playing* Playback::Find(int voice) {
    const auto found = Voices.find(voice);
    return found != Voices.end() ? &found->second : nullptr;
}

// The predicate runs while Voices is being erased from, so it must not start or stop voices
// itself.
void Playback::StopWhere(const std::function<bool(int, const Playing&)>& matches) {
    std::erase_if(Voices, [&](const auto& entry) {
        const bool stops = matches(entry.first, entry.second);
        if (stops && Output) {
            Output->Stop(entry.first);
        }
        return stops;
    });
}

void Playback::Advance(float seconds) {
    for (auto& [voice, playing] : Voices) {
        if (!playing.Paused) {
            playing.SecondsLeft -= seconds;
        }
        if (playing.FadingOut) {
            // A full volume takes 0.5 seconds to reach 0, and a volume of 0.5 half as long. A
            // paused voice fades as well, and so still ends.
            playing.Volume = MoveTowards(playing.Volume, 0, seconds / FadeOutSeconds);
        }
        // Without a source the last position stays, and the sound plays out where it was.
        if (playing.Source) {
            playing.Position = playing.Source->Position() + playing.Offset;
        }
        if (Output) {
            Output->Steer(voice, GainOf(playing), playing.Paused);
        }
    }
    // Only after the loop, because erasing inside it would invalidate the iterator in use.
    StopWhere(&HasEnded);
}

void Playback::MakeRoomFor(const SoundClip& clip) {
    const auto playsClip = [&](const auto& entry) { return entry.second.Clip == &clip; };
    // With a Limit of 4, the fifth start removes the first voice. Removing one is enough, as this
    // runs before every insertion.
    if (std::ranges::count_if(Voices, playsClip) >= clip.Recipe.Limit) {
        const int oldest = std::ranges::find_if(Voices, playsClip)->first;
        StopWhere([oldest](int voice, const Playing&) { return voice == oldest; });
    }
}

Vec2 Playback::GainOf(const Playing& playing) const {
    const SoundRecipe& recipe = playing.Clip->Recipe;
    const Vec2 placed = recipe.Spatial && playing.Position ? GainAt(*playing.Position) : Vec2(1);
    return placed * playing.Volume * Audio::CategoryVolume(recipe.Category) * GlobalVolume;
}
