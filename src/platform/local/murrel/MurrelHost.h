#pragma once

#include "platform/native/NativeTypes.h"

/// What the local voice library needs of the game. It calls these only from inside its entry points.
struct MurrelHost {
    /// Of the mono samples that are recorded and played.
    static constexpr int SampleRate = 16000;

    /// Valid until the next call.
    NativeText (*RelayHost)() = nullptr;
    int (*RelayPort)() = nullptr;
    /// From any fixed moment.
    double (*Seconds)() = nullptr;

    /// Takes what the microphone has recorded, opening it if need be, and returns the number of samples.
    int (*Record)(std::int16_t* samples, int capacity) = nullptr;
    void (*StopRecording)() = nullptr;
    void (*Play)(int member, const std::int16_t* samples, int count) = nullptr;
};

/// The one entry point that the local library has besides those of the platform's.
NATIVE_EXPORT void Murrel_SetHost(const MurrelHost* host);
