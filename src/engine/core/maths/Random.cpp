/*
 * Every random draw here comes from Next, which moves a single 64-bit state on, so the order of
 * calls decides which number each caller gets.
 */
#include "engine/core/maths/Random.h"

#include <random>

// SplitMix64.
std::uint64_t RandomGenerator::Next() {
    state += 0x9E3779B97F4A7C15;
    std::uint64_t mixed = state;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

float RandomGenerator::Value() {
    constexpr int MantissaBits = 24;
    // 24 bits fit a float exactly, so nothing rounds up to 1.
    return static_cast<float>(Next() >> (64 - MantissaBits)) / static_cast<float>(1 << MantissaBits);
}

int RandomGenerator::Range(int min, int max) {
    // An empty range takes no draw from the sequence.
    if (max <= min) {
        return min;
    }
    // Widened first, as max - min can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomGenerator::Range(float min, float max) {
    return min + (max - min) * Value();
}

RandomGenerator& Random::Generator() {
    static RandomGenerator generator(std::random_device{}());
    return generator;
}
