/*
 * Parses chord names and a small note notation, and lays the notes out in time as strokes. The
 * constructor turns the names into one chord per bar; Play then reads a line into notes measured
 * in steps, repeats it over the wanted bars, and turns its tones into copies of the track's
 * instrument. Chord tones look up the bar they start in, so the chords must reach as far as the
 * notes that use them.
 */
#include "engine/audio/synth/Score.h"

#include "engine/core/Errors.h"
#include "engine/core/strings/Parse.h"
#include "engine/core/strings/Strings.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>

namespace {

constexpr int OctaveSemitones = 12;
// Semitones count from the C of octave 0, so this is 57, the A of octave 4. A tone there leaves
// the instrument's transposition as it is.
constexpr int ConcertSemitone = 4 * OctaveSemitones + 9;

/// A note is let go a little early, so that two of the same pitch do not run together.
constexpr float HeldFraction = 0.9f;
constexpr float SoftHitLevel = 0.45f;

/// Takes a letter and its sharp or flat off the front of `name`, and gives its semitones above C.
int TakeNoteName(std::string_view& name) {
    // The place of a letter in this string is its semitone, with spaces standing for the black
    // keys: c is 0, e is 4, f is 5, b is 11.
    constexpr std::string_view Keyboard = "c d ef g a b";
    const size_t key = Keyboard.find(static_cast<char>(std::tolower(static_cast<unsigned char>(name.front()))));
    if (key == std::string_view::npos) {
        throw FormatError(fmt::format("'{}' is no note", name));
    }
    name.remove_prefix(1);
    // The letter is already gone, so a 'b' here can only be a flat: "bb3" gives 11 - 1 = 10, while
    // "b3" stays 11.
    const int accidental = name.starts_with('#') ? 1 : name.starts_with('b') ? -1 : 0;
    name.remove_prefix(accidental == 0 ? 0 : 1);
    return static_cast<int>(key) + accidental;
}

// What follows the note name must be the octave: "c#4" gives 1 + 4 * 12 = 49.
int NamedTone(std::string_view name) {
    const int semitone = TakeNoteName(name);
    return semitone + OctaveSemitones * Parse<int>(name);
}

} // namespace

Score::Score(float stepLength, int stepsPerBar, std::string_view chordNames)
    : stepSeconds(stepLength), barSteps(static_cast<float>(stepsPerBar)) {
    for (const std::string& word : Words(chordNames)) {
        std::string_view name = word;
        const int root = TakeNoteName(name);
        // After the root, nothing or a lone "m" may remain, so "Bbm" is root 10 and minor, while
        // "C7" is refused.
        if (!name.empty() && name != "m") {
            throw FormatError(fmt::format("'{}' is no chord", word));
        }
        chords.push_back({root, name == "m"});
    }
}

float Score::Length() const {
    return static_cast<float>(chords.size()) * barSteps * stepSeconds;
}

std::vector<SoundStroke> Score::Play(const Track& track, std::string_view notation) const {
    const std::vector<Note> notes = ReadNotes(notation);
    const float lineSteps = notes.back().Start + notes.back().Steps;
    const float first = static_cast<float>(track.FirstBar) * barSteps;
    // With 4 steps to a bar, a line of 8 steps and a BarCount of 4 end 16 steps after the first
    // bar begins, which is two rounds. A count that is no multiple of the line cuts the last round
    // short.
    const float end = first + (track.BarCount > 0 ? static_cast<float>(track.BarCount) * barSteps : lineSteps);
    std::vector<SoundStroke> strokes;
    for (size_t i = 0;; ++i) {
        const Note& note = notes[i % notes.size()];
        const size_t round = i / notes.size();
        const float start = first + static_cast<float>(round) * lineSteps + note.Start;
        // This is the one way out of the loop. It is reached because ReadNotes gives at least one
        // note and no length of zero. A note that starts before the end keeps its full length,
        // even past it.
        if (start >= end) {
            return strokes;
        }
        for (const std::string& tone : note.Tones) {
            AddTone(track, tone, start, note.Steps, strokes);
        }
    }
}

std::vector<Score::Note> Score::ReadNotes(std::string_view notation) const {
    std::vector<Note> notes;
    float position = 0;
    int bar = 0;
    for (const std::string& word : Words(notation)) {
        if (word == "|") {
            // Bar lines take no time; they check that the steps so far fill whole bars. The
            // comparison is exact, which suits lengths such as 0.5 and 0.25 that add up without
            // rounding.
            if (position != static_cast<float>(++bar) * barSteps) {
                throw FormatError(fmt::format("bar {} is not {} steps long", bar, barSteps));
            }
            continue;
        }
        const size_t colon = word.find(':');
        Note& note = notes.emplace_back();
        note.Start = position;
        note.Steps = colon == std::string::npos ? 1 : Parse<float>(word.substr(colon + 1));
        // Written as a negation so that a NaN is refused too.
        if (!(note.Steps > 0)) {
            throw FormatError(fmt::format("'{}' has no length", word));
        }
        // "c3+e3:2" becomes two tones that start together and last 2 steps; without a colon the
        // whole word is tones.
        note.Tones = Split(word.substr(0, colon), '+');
        position += note.Steps;
    }
    if (notes.empty()) {
        throw FormatError("a track needs notes");
    }
    return notes;
}

void Score::AddTone(const Track& track, std::string_view tone, float start, float steps,
                    std::vector<SoundStroke>& strokes) const {
    if (tone.empty() || tone == "-") {
        return;
    }
    SoundStroke& stroke = strokes.emplace_back(track.Instrument);
    stroke.At += start * stepSeconds;
    // Hits keep the instrument's own transposition and gate, and "o" is the softer of the two.
    if (tone == "x" || tone == "o") {
        stroke.Level *= tone == "o" ? SoftHitLevel : 1;
        return;
    }
    // A single character is a degree of the bar's chord; anything longer must name its own octave.
    const int semitone = tone.size() == 1 ? ChordTone(tone.front(), track.Octave, start) : NamedTone(tone);
    // Twelve semitones double the factor: "a3" is 45, and 2 to the power of (45 - 57) / 12 is 0.5.
    stroke.Transpose *= std::exp2(static_cast<float>(semitone - ConcertSemitone) / OctaveSemitones);
    stroke.Gate = HeldFraction * steps * stepSeconds;
}

int Score::ChordTone(char degree, int octave, float start) const {
    // `start` counts steps from the beginning of the tune, not of the track: with 4 steps to a
    // bar, step 9 falls in bar 2, the third chord.
    const auto bar = static_cast<size_t>(start / barSteps);
    if (bar >= chords.size()) {
        throw FormatError(fmt::format("bar {} has no chord", bar + 1));
    }
    const Chord& chord = chords[bar];
    // Roots from G up are taken from the octave below, which keeps a change of chord a small step.
    constexpr int G = 7;
    // At octave 3, F gives 5 + 36 = 41 but G gives 7 + 24 = 31, close below the 36 of C.
    const int root = chord.Root + OctaveSemitones * (chord.Root >= G ? octave - 1 : octave);
    switch (degree) {
    case '1':
        return root;
    case '3':
        return root + (chord.Minor ? 3 : 4);
    case '5':
        return root + 7;
    case '8':
        return root + OctaveSemitones;
    default:
        throw FormatError(fmt::format("'{}' is no chord tone", degree));
    }
}
