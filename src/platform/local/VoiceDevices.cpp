/*
 * Fills a table of plain functions with the game's configuration, clock, microphone and mixer, and
 * passes it to the voice library if that library exports Murrel_SetHost. From then on the library
 * pulls recorded speech through Record and pushes received speech through Play. Record and
 * StopRecording share one flag, so the microphone is opened once for each stretch of recording
 * rather than on each call.
 */
#include "platform/local/VoiceDevices.h"

#include "data/GameConfig.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/Mixer.h"
#include "engine/core/time/Clock.h"
#include "platform/local/Permissions.h"
#include "platform/local/murrel/MurrelHost.h"
#include "platform/voice/MurrelConnector.h"

namespace {

// Samples pass through Record and Play without being resampled, so speech would change its pitch
// and speed if the two rates differed.
static_assert(MurrelHost::SampleRate == SpeechRate);

/// A microphone that is missing is not looked for again until the player next wants to speak.
bool hasTriedMicrophone = false;

NativeText RelayHost() {
    return (GameConfig::VoiceServerHost.empty() ? GameConfig::MainServerHost : GameConfig::VoiceServerHost).c_str();
}

void StopRecording() {
    hasTriedMicrophone = false;
    Microphone::Close();
}

int Record(std::int16_t* samples, int capacity) {
    // Checked on each call, because the permission can change while recording: losing it closes
    // the microphone and clears the flag, so the first call after it is granted again opens it
    // anew.
    if (!Permissions::IsGranted(Permissions::RecordAudio)) {
        StopRecording();
    } else if (!std::exchange(hasTriedMicrophone, true)) {
        Microphone::Open();
    }
    return static_cast<int>(Microphone::Read({samples, static_cast<size_t>(capacity)}));
}

void Play(int member, const std::int16_t* samples, int count) {
    Audio::Speak(member, {samples, static_cast<size_t>(count)});
}

} // namespace

void VoiceDevices::HandToLibrary() {
    EntryPoint<decltype(Murrel_SetHost)> setHost(Nimbrel::Murrel::MurrelConnector::Library, "Murrel_SetHost");
    if (setHost.Exists()) {
        const MurrelHost host{.RelayHost = &RelayHost,
                              .RelayPort = [] { return GameConfig::VoiceServerPort; },
                              .Seconds = &Clock::Monotonic,
                              .Record = &Record,
                              .StopRecording = &StopRecording,
                              .Play = &Play};
        // The table lives only until the end of this block, which is enough because the library
        // copies it.
        setHost(&host);
    }
}
