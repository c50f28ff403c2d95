#pragma once

#include <cstdint>
#include <span>

class Mixer;

/// The machine's default loudspeaker or microphone, open for as long as this object lives.
/// One that cannot be opened is logged, and does nothing.
class SoundDevice {
public:
    /// Plays the mixer's output.
    explicit SoundDevice(Mixer& mixer);

    /// Records mono samples at `SpeechRate`.
    SoundDevice();

    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    bool IsOpen() const { return device != 0; }

    /// Takes what has been recorded, as far as it fits, and returns the number of samples.
    size_t Read(std::span<int16_t> samples) const;

private:
    bool hasDriver = false;
    std::uint32_t device = 0;
};
