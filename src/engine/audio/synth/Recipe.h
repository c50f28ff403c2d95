#pragma once

#include <memory>
#include <string>
#include <vector>

/// Samples per second of every synthesised clip, and of the mixer.
constexpr int SoundRate = 32000;

/// The pitch at which instruments are written; a note transposes them from here.
constexpr float ConcertPitch = 440;

/// A periodic wobble of a layer's pitch or loudness.
struct SoundWobble {
    float Rate = 0;  ///< Hz
    float Depth = 0; ///< fraction of the value
};

/// One oscillator or noise source with its envelope and filter. docs/sound.md explains each field.
struct SoundLayer {
    enum class Waveform { Sine, Triangle, Saw, Square, Pluck, Noise, Rumble, Crackle };
    enum class FilterKind { Off, Low, High, Band };

    Waveform Wave = Waveform::Sine;
    float Level = 1;
    float At = 0;

    std::vector<float> Pitch{ConcertPitch};
    std::vector<float> Cutoff;
    std::string Vowels;
    float Sweep = 0; ///< seconds that the three paths above take; 0 is the whole layer
    FilterKind Filter = FilterKind::Off;
    float Resonance = 0.7f;
    float Drive = 0;

    float Attack = 0.002f;
    float Decay = 0.3f;
    float Sustain = 0;
    float Hold = 0;
    float Release = 0.1f;

    SoundWobble Vibrato;
    SoundWobble Tremolo;
    float RingRatio = 0;
    float RingDepth = 0;
};

/// Layers that sound together: an instrument, or a building block of effects.
using SoundPatch = std::vector<SoundLayer>;

/// One playing of a patch inside a sound.
struct SoundStroke {
    std::shared_ptr<const SoundPatch> Patch;
    float At = 0;
    float Level = 1;
    float Transpose = 1; ///< factor on pitches and cut-offs
    float Stretch = 1;   ///< factor on times
    float Gate = 0;      ///< seconds that a note is held; 0 leaves it to the layers
    float Pan = 0;
};

/// Everything that is known about a named sound before it is synthesised.
struct SoundRecipe {
    std::string Id;
    std::string Category;
    float Length = 1;
    float Volume = 0.7f; ///< the clip's peak
    float Reverb = 0;
    bool Loop = false;
    bool Stereo = false;
    bool Spatial = false; ///< fades with its distance from the listener
    float Vary = 0;       ///< random change of pitch at each playing, as a fraction
    int Limit = 4;        ///< playings at once; one more replaces the oldest
    std::vector<SoundStroke> Strokes;
};
