/*
 * Works out the fill of a tier's two bars from the best score and the thresholds around it,
 * without keeping state.
 */
#include "ui/activities/score/ScoreBars.h"

#include <algorithm>

namespace {

/// Halfway, in whole points.
int Mid(int from, int to) {
    return (from + to) / 2;
}

// A stretch of no length counts as full, which also avoids dividing by zero.
float Share(int part, int whole) {
    return whole == 0 ? 1.0F : static_cast<float>(part) / static_cast<float>(whole);
}

} // namespace

ScoreBars ScoreBars::Of(int best, int previous, int own, int next) {
    const bool hasPrevious = previous > 0;
    const bool hasNext = next > 0;
    if (!hasPrevious) {
        if (best <= own) {
            return {Share(best, own), 0};
        }
        if (!hasNext || best >= next) {
            // A lone tier that has been passed is simply full.
            return {1, hasNext ? 1.0F : 0.0F};
        }
        return {1, std::min(Share(best, Mid(own, next)), 1.0F)};
    }
    if (best <= previous) {
        return {0, 0};
    }
    // With thresholds 100, 200 and 400 the first bar starts at 150: a best of 175 fills it by
    // half, and 120 gives a negative share that is raised to 0.
    const int from = Mid(previous, own);
    if (!hasNext) {
        return best < own ? ScoreBars{std::max(Share(best - from, own - from), 0.0F), 0} : ScoreBars{1, 0};
    }
    if (best >= next) {
        return {1, 1};
    }
    if (best <= own) {
        return {std::max(Share(best - from, own - from), 0.0F), 0};
    }
    return {1, std::min(Share(best - own, Mid(own, next) - own), 1.0F)};
}
