/*
 * Starts, finds and stops sounds by passing each call on to the one `Playback` instance, which
 * holds the playing voices, the volumes and the output. Each start goes through one helper, which
 * returns a voice number that a `Sound` handle then carries; 0 means that nothing started. Music
 * is an ordinary voice whose number is also kept in `MusicVoice`. Sounds that are fading out still
 * exist as voices but no longer count as playing.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Playback.h"
#include "engine/scene/Node.h"

namespace {

using Playing = Playback::Playing;

Playback& State() {
    return Playback::Instance();
}

int Start(std::string_view id, const Playing& playing) {
    const int voice = State().Start(id, playing);
    // Listeners hear only of sounds that really started.
    if (voice != 0) {
        Audio::Started.Raise(id);
    }
    return voice;
}

void SetMusicPaused(bool paused) {
    // The mark sits on the playing itself, so without music this does nothing, and nothing is
    // remembered for a later piece.
    if (Playing* music = State().Find(State().MusicVoice)) {
        music->Paused = paused;
    }
}

} // namespace

bool Sound::IsPlaying() const {
    const Playing* playing = voice != 0 ? State().Find(voice) : nullptr;
    return playing != nullptr && !playing->FadingOut;
}

void Sound::Stop() const {
    if (IsPlaying()) {
        State().StopWhere([this](int other, const Playing&) { return other == voice; });
    }
}

void Sound::SetVolume(float volume) const {
    if (IsPlaying()) {
        // `IsPlaying` has just found this voice, so the result can be used without a null check.
        State().Find(voice)->Volume = Clamp01(volume);
    }
}

void Audio::Open(Output output) {
    State().Open(output == Output::Device);
}

void Audio::Close() {
    State().Close();
}

Sound Audio::Play(std::string_view id) {
    return Sound(Start(id, {}));
}

Sound Audio::Play(std::string_view id, const Vec3& position) {
    return Sound(Start(id, {.Position = position}));
}

Sound Audio::Play(std::string_view id, const Ref<Node>& source, const Vec3& offset) {
    // The source must not be null, as its position is read at once to place the sound.
    return Sound(
        Start(id, {.Position = source->Position() + offset, .Follows = true, .Source = source, .Offset = offset}));
}

bool Audio::IsPlaying(std::string_view id) {
    // One id may have several voices; a single one that is not fading out is enough.
    return std::ranges::any_of(State().Voices, [id](const auto& entry) {
        return entry.second.Clip->Recipe.Id == id && !entry.second.FadingOut;
    });
}

void Audio::Stop(std::string_view id) {
    State().StopWhere([id](int, const Playing& playing) { return playing.Clip->Recipe.Id == id; });
}

void Audio::StopAll() {
    State().StopWhere([](int, const Playing&) { return true; });
}

Sound Audio::PlayMusic(std::string_view id) {
    StopMusic();
    // If the new piece cannot start, this becomes 0 and there is no current music, though the old
    // piece still fades out. Playing the same id again starts it afresh.
    State().MusicVoice = Start(id, {});
    return Sound(State().MusicVoice);
}

void Audio::StopMusic() {
    // The number is cleared before the fade begins, so a piece that is fading out is no longer the
    // current music and can no longer be paused.
    if (Playing* music = State().Find(std::exchange(State().MusicVoice, 0))) {
        music->FadingOut = true;
    }
}

void Audio::PauseMusic() {
    SetMusicPaused(true);
}

void Audio::ResumeMusic() {
    SetMusicPaused(false);
}

std::string Audio::CurrentMusic() {
    const Playing* music = State().Find(State().MusicVoice);
    return music != nullptr ? music->Clip->Recipe.Id : "";
}

float Audio::CategoryVolume(std::string_view category) {
    const auto found = State().CategoryVolumes.find(category);
    // A category has an entry only once its volume was set, and asking does not add one.
    return found != State().CategoryVolumes.end() ? found->second : 1;
}

void Audio::SetCategoryVolume(std::string_view category, float volume) {
    State().CategoryVolumes[std::string(category)] = Clamp01(volume);
}

float Audio::GlobalVolume() {
    return State().GlobalVolume;
}

void Audio::SetGlobalVolume(float volume) {
    State().GlobalVolume = Clamp01(volume);
}

void Audio::Speak(int stream, std::span<const int16_t> samples) {
    // Without an output, speech is dropped and not kept for later.
    if (State().Output) {
        State().Output->Speak(stream, samples);
    }
}

void Audio::Render(std::span<Vec2> frames) {
    // The bank comes first because the mixer passes over a clip that is not ready.
    State().Bank.Finish();
    if (State().Output) {
        State().Output->Mix(frames);
    }
}
