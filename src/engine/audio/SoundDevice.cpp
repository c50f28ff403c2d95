/*
 * Connects SDL's default audio devices with the engine. For playback, SDL's own thread calls Fill,
 * which has the mixer write straight into the device's buffer. Recording has no callback; SDL
 * queues the samples until Read takes them.
 */
#include "engine/audio/SoundDevice.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/synth/Recipe.h"
#include "engine/core/Log.h"

#include <SDL.h>

namespace {

constexpr Uint16 BufferFrames = 512;

// SDL gives the size in bytes. A stereo frame of two floats takes 8, so 4096 bytes are 512 frames.
void Fill(void* mixer, Uint8* bytes, int size) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<Vec2*>(bytes), static_cast<size_t>(size) / sizeof(Vec2)});
}

SDL_AudioDeviceID Open(bool hasDriver, const SDL_AudioSpec& format) {
    const bool records = format.callback == nullptr;
    // Allowing no changes makes SDL convert to the requested format, so Fill and Read can rely on
    // it.
    const SDL_AudioDeviceID device = hasDriver ? SDL_OpenAudioDevice(nullptr, records, &format, nullptr, 0) : 0;
    if (device == 0) {
        Log::Info("no {}: {}", records ? "microphone" : "loudspeaker", SDL_GetError());
    } else {
        // SDL opens devices paused.
        SDL_PauseAudioDevice(device, 0);
    }
    return device;
}

} // namespace

// `hasDriver` is declared ahead of `device`, and so is set before Open needs it.
SoundDevice::SoundDevice(Mixer& mixer)
    : hasDriver(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0),
      device(Open(hasDriver, {.freq = SoundRate,
                              .format = AUDIO_F32SYS,
                              .channels = 2,
                              .samples = BufferFrames,
                              .callback = &Fill,
                              .userdata = &mixer})) {}

SoundDevice::SoundDevice()
    : hasDriver(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0),
      device(Open(hasDriver, {.freq = SpeechRate, .format = AUDIO_S16SYS, .channels = 1, .samples = BufferFrames})) {}

SoundDevice::~SoundDevice() {
    // The device must close before its subsystem quits. The two are checked apart, since the
    // driver can start where no device opens.
    if (IsOpen()) {
        SDL_CloseAudioDevice(device);
    }
    if (hasDriver) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

size_t SoundDevice::Read(std::span<int16_t> samples) const {
    const auto capacity = static_cast<Uint32>(samples.size_bytes());
    return IsOpen() ? SDL_DequeueAudio(device, samples.data(), capacity) / sizeof(int16_t) : 0;
}
