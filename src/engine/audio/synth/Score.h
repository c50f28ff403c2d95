#pragma once

#include "engine/audio/synth/Recipe.h"

#include <string>
#include <string_view>
#include <vector>

/// The tempo and harmony of a tune, which turn lines of note notation into strokes (see docs/sound.md).
/// A mistake in the notation throws FormatError.
class Score {
public:
    /// How one line of notes is played.
    struct Track {
        SoundStroke Instrument; ///< patch, level, pan, start and transposition of every note
        int Octave = 3;         ///< where chord tones lie
        int FirstBar = 0;       ///< counted from 0
        int BarCount = 0;       ///< the line repeats to fill this many; 0 plays it once
    };

    /// `chords` names one chord for each bar, such as "Dm Bb F C".
    Score(float stepSeconds, int stepsPerBar, std::string_view chords);

    std::vector<SoundStroke> Play(const Track& track, std::string_view notation) const;

    /// Seconds that the chords last.
    float Length() const;

private:
    struct Chord {
        int Root = 0; ///< semitones above C
        bool Minor = false;
    };

    struct Note {
        std::vector<std::string> Tones;
        float Start = 0; ///< steps
        float Steps = 1;
    };

    std::vector<Note> ReadNotes(std::string_view notation) const;
    void AddTone(const Track& track, std::string_view tone, float start, float steps,
                 std::vector<SoundStroke>& strokes) const;
    int ChordTone(char degree, int octave, float start) const;

    float stepSeconds;
    float barSteps;
    std::vector<Chord> chords;
};
