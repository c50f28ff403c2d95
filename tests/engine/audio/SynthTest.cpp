/*
 * Follows a sound from XML to 16-bit samples: RecipeReader turns the text into recipes and
 * Synthesise renders them. Short inline recipes check pitch, timing and the reports of mistakes,
 * and the last test measures each recipe that ReadContent returns.
 */
#include "engine/audio/synth/Synth.h"

#include "engine/audio/synth/RecipeReader.h"
#include "engine/core/strings/Xml.h"
#include "tests/support/ExpectedError.h"

#include <gtest/gtest.h>

namespace {

constexpr double FullScale = 32767;

std::vector<SoundRecipe> Read(std::string_view sounds) {
    const std::string xml = fmt::format(R"(<Sounds category="Test" length="1" step="0.25" bar="4">
        <Patch id="tone"><Layer wave="sine" sustain="1" release="0.01"/></Patch>
        {}</Sounds>)",
                                        sounds);
    return RecipeReader::Read({XmlElement::Parse(xml, "test.xml")});
}

/// From the zero crossings of a fifth of a second.
double PitchAt(const std::vector<int16_t>& samples, double seconds) {
    const auto first = static_cast<size_t>(seconds * SoundRate);
    int crossings = 0;
    for (size_t i = first; i < first + SoundRate / 5; ++i) {
        // Counts rising crossings, one to a cycle. A tone of 440 Hz gives 88 of them in a fifth of
        // a second, and 5 * 88 is 440; one crossing more or less shifts the result by 5 Hz, hence
        // the tolerance of 6 below.
        crossings += samples.at(i) < 0 && samples.at(i + 1) >= 0 ? 1 : 0;
    }
    return 5.0 * crossings;
}

TEST(Synth, PlaysNamedNotesAndChordTonesAtTheirPitchAndTime) {
    const auto recipes = Read(R"(<Sound id="tune" chords="Am Eb">
        <Track instrument="tone" octave="5">a4 c#5 - bb5 | 1 3 5 8 |</Track></Sound>)");
    const std::vector<int16_t> samples = Synthesise(recipes.at(0));

    // Two bars of four steps at 0.25 seconds last 2 seconds, although the enclosing element says
    // length 1.
    EXPECT_EQ(samples.size(), 2u * SoundRate);
    const std::pair<int, double> pitches[] = {{0, 440}, {1, 554}, {3, 932}, {4, 622}, {5, 784}, {6, 932}, {7, 1245}};
    // The window runs from 0.01 to 0.21 seconds into the step, clear of both neighbours. Step 2 is
    // a rest and is left out.
    for (const auto& [step, pitch] : pitches) {
        EXPECT_NEAR(PitchAt(samples, 0.25 * step + 0.01), pitch, 6) << "step " << step;
    }
}

TEST(Synth, NamesTheLineOfAMistakeAndKeepsTheOtherSounds) {
    const std::pair<std::string_view, std::string_view> mistakes[] = {
        {R"(<Track instrument="tone">a4:3 | a4</Track>)", "bar 1 is not 4 steps long"},
        {R"(<Track instrument="tone">h4</Track>)", "'h4' is no note"},
        {R"(<Track instrument="tone">1</Track>)", "bar 1 has no chord"},
        {R"(<Use patch="gong"/>)", "there is no patch 'gong'"},
        {R"(<Layer wave="pluck" pitch="0"/>)", "pitch must lie between"},
    };
    for (const auto& [content, problem] : mistakes) {
        const ExpectedError expected(fmt::format("test.xml:3: {}", problem));
        EXPECT_EQ(Read(fmt::format(R"(<Sound id="bad">{}</Sound><Sound id="good"/>)", content)).size(), 1u);
    }
}

TEST(Synth, NoSoundOfTheGameClipsClicksOrIsSilent) {
    for (const SoundRecipe& recipe : RecipeReader::ReadContent()) {
        SCOPED_TRACE(recipe.Id);
        const std::vector<int16_t> samples = Synthesise(recipe);
        const size_t channels = recipe.Stereo ? 2 : 1;
        double energy = 0;
        int peak = 0;
        int steepest = 0;
        // Stereo samples alternate between the sides, so each one is compared with the sample one
        // frame earlier on its own side.
        for (size_t i = channels; i < samples.size(); ++i) {
            energy += static_cast<double>(samples[i]) * samples[i];
            peak = std::max(peak, std::abs(samples[i]));
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - channels]));
        }
        EXPECT_LT(peak, 0.9 * FullScale);
        // A silent sound fails here too, as 0 is not greater than 0.
        EXPECT_GT(std::sqrt(energy / static_cast<double>(samples.size())), 0.04 * peak);

        const int last = samples.at(samples.size() - channels);
        if (recipe.Loop) {
            // A loop jumps from its last frame back to its first, and that jump must stay below
            // half the steepest step inside the sound.
            EXPECT_LT(std::abs(samples.front() - last), steepest / 2);
        } else {
            EXPECT_EQ(last, 0);
        }
        if (recipe.Category == "Music") {
            EXPECT_GE(recipe.Length, 30);
        }
    }
}

} // namespace
