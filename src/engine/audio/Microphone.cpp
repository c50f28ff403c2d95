/*
 * Reads speech from whichever source `Open` has chosen: the substitute if one is set, else the
 * device.
 */
#include "engine/audio/Microphone.h"

#include "engine/audio/SoundDevice.h"

#include <memory>

namespace {

Microphone::Source substitute;
Microphone::Source recording;

} // namespace

bool Microphone::Open() {
    // An open source stays in use, so a new substitute needs a `Close` first.
    if (recording) {
        return true;
    }
    if (substitute) {
        recording = substitute;
    } else if (const auto device = std::make_shared<SoundDevice>(); device->IsOpen()) {
        // The function owns the device, so clearing `recording` lets go of it.
        recording = [device](std::span<int16_t> samples) { return device->Read(samples); };
    }
    return static_cast<bool>(recording);
}

void Microphone::Close() {
    recording = nullptr;
}

size_t Microphone::Read(std::span<int16_t> samples) {
    return recording ? recording(samples) : 0;
}

void Microphone::Substitute(Source source) {
    substitute = std::move(source);
}
