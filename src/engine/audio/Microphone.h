#pragma once

#include <cstdint>
#include <functional>
#include <span>

/// Records mono speech at `SpeechRate`. The device is held only between `Open` and `Close`.
class Microphone {
public:
    using Source = std::function<size_t(std::span<int16_t>)>;

    /// Returns whether there is a microphone.
    static bool Open();
    static void Close();

    /// Takes what has been recorded since the last call, as far as it fits, and returns the number of samples.
    static size_t Read(std::span<int16_t> samples);

    /// Records from a function in place of the device, from the next `Open` on.
    static void Substitute(Source source);
};
