#pragma once

#include <algorithm>

/// How much effort the picture is worth, from 0 to `Highest`. Below `High`, edges are not smoothed, fewer particles
/// are emitted and small parts of models go sooner.
class Quality {
public:
    enum Levels { Normal = 3, High = 4, Highest = 5 };

    static int Level() { return level; }
    static void SetLevel(int value) { level = std::clamp<int>(value, 0, Highest); }

private:
    static inline int level = High;
};
