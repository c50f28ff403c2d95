#pragma once

#include "engine/audio/synth/Chance.h"
#include "engine/audio/synth/Recipe.h"

#include <vector>

/// The raw signal of a layer: a tone, a plucked string or one of the noises.
class Oscillator {
public:
    Oscillator(const SoundLayer& layer, float startPitch, uint32_t seed);

    /// `ring` is the depth of the phase modulation that gives a sine the overtones of a bell.
    float Next(float pitch, float ring);

private:
    float Tone(float step, float ring);
    float Pluck(float pitch);
    float Crackle(float step);

    SoundLayer::Waveform wave;
    float ringRatio;
    Chance chance;
    float phase = 0;
    float ringPhase = 0;
    float memory = 0;
    std::vector<float> string;
    size_t stringHead = 0;
};
