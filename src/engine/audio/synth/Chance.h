#pragma once

#include <cstdint>

/// The synthesiser's own random numbers. They leave the game's generator alone, so that a sound is the same on every
/// run and can be made on any thread.
class Chance {
public:
    explicit Chance(uint32_t seed) : state(seed * 2654435761u | 1u) {}

    /// From -1 to 1.
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(static_cast<int32_t>(state)) * 0x1p-31f;
    }

private:
    uint32_t state;
};
