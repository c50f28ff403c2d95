#pragma once

#include "config/Tables.h"

/// The trophies that a team battle room admits, by its host's score: below the score at which rams unlock, everyone
/// below it; up to `free_score`, from there to the host's score and `diff_max_score` more; above it, everyone from
/// there on. Both ends belong to the band.
struct TeamBand {
    int Low = 0;
    int High = 0;
    /// Whether it goes on without end, so that only `Low` is told.
    bool Open = false;

    static TeamBand Of(const Tables& tables, int hostScore);
    bool Admits(int score) const { return score >= Low && score <= High; }
};
