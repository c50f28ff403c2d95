#pragma once

#include <cstdint>
#include <utility>

/// A small generator that gives the same numbers for the same seed on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();

    /// A generator seeded with it draws on from here, so a draw that spans requests can be kept between them.
    std::uint64_t State() const { return state; }

    /// From 0 up to, but not including, 1.
    float Value();

    /// From min up to, but not including, max; min if there is no such number.
    int Range(int min, int max);
    float Range(float min, float max);

    template <class List>
    const auto& Pick(const List& list) {
        return list.at(Range(0, static_cast<int>(list.size())));
    }

    template <class List>
    void Shuffle(List& list) {
        for (int last = static_cast<int>(list.size()) - 1; last > 0; --last) {
            std::swap(list[last], list[Range(0, last + 1)]);
        }
    }

private:
    std::uint64_t state;
};

/// The game's chance. Main thread only, and not for secrets.
class Random {
public:
    static float Value() { return Generator().Value(); }
    static int Range(int min, int max) { return Generator().Range(min, max); }
    static float Range(float min, float max) { return Generator().Range(min, max); }
    template <class List>
    static const auto& Pick(const List& list) {
        return Generator().Pick(list);
    }
    template <class List>
    static void Shuffle(List& list) {
        Generator().Shuffle(list);
    }

    /// Until this is called, the seed differs from run to run.
    static void Seed(std::uint64_t seed) { Generator() = RandomGenerator(seed); }
    static RandomGenerator& Generator();
};
