/*
 * Filters one sample at a time, carrying two state values from call to call. Tune works out the
 * coefficients and leaves those states alone, so it may be called between samples without a jump;
 * `resonance` must not be zero.
 */
#pragma once

#include "engine/audio/synth/Recipe.h"

#include <algorithm>
#include <cmath>
#include <numbers>

/// A two-pole state-variable filter, which stays stable while its cut-off moves.
class SweepFilter {
public:
    void Tune(float cutoff, float resonance) {
        constexpr float HighestCutoff = 0.45f * SoundRate;
        // The tangent grows without bound at half the sample rate, hence the cap.
        slope = std::tan(std::numbers::pi_v<float> * std::min(cutoff, HighestCutoff) / SoundRate);
        damping = 1 / resonance;
        scale = 1 / (1 + slope * (slope + damping));
    }

    float Pass(float input, SoundLayer::FilterKind kind) {
        // `scale` solves the feedback loop within the same sample, so no extra delay creeps in.
        const float band = scale * (bandState + slope * (input - lowState));
        const float low = lowState + slope * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        switch (kind) {
        case SoundLayer::FilterKind::Low:
            return low;
        case SoundLayer::FilterKind::Band:
            // The damping factor holds the gain at the cut-off to 1, whatever the resonance.
            return damping * band;
        case SoundLayer::FilterKind::High:
            return input - damping * band - low;
        case SoundLayer::FilterKind::Off:
            break;
        }
        return input;
    }

private:
    float slope = 0;
    float damping = 1;
    float scale = 1;
    float bandState = 0;
    float lowState = 0;
};
