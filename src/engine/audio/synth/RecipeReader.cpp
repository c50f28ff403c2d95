/*
 * Turns the sound files' XML into recipes that are ready to synthesise. Read goes through all
 * documents twice in effect: it first collects the patches, then builds each sound from its
 * layers, uses and tracks, all of which end up as strokes. Mistakes are thrown where they are
 * found and caught in Tolerate around one file, patch or sound, so the rest still loads. Numbers
 * are checked here because the synthesiser divides by many of them without looking.
 */
#include "engine/audio/synth/RecipeReader.h"

#include "engine/audio/synth/Chance.h"
#include "engine/audio/synth/LayerSynth.h"
#include "engine/audio/synth/Score.h"
#include "engine/core/Log.h"
#include "engine/core/files/Content.h"
#include "engine/core/strings/TextForm.h"
#include "engine/core/strings/Xml.h"

REFLECT_ENUM(SoundLayer::Waveform, Sine, Triangle, Saw, Square, Pluck, Noise, Rumble, Crackle);

namespace {

struct Range {
    float Min;
    float Max;
};

constexpr Range AnyTime{0, 120};
// Starts above 0 because the envelope divides by attack, decay and release.
constexpr Range Span{0.001f, 120};
constexpr Range Fraction{0, 1};
// Also starts above 0, as a stroke's Stretch is a divisor.
constexpr Range Factor{0.1f, 10};
constexpr Range Loudness{0, 10};
constexpr Range Sides{-1, 1};
// Must exclude 0, since a sweep divides each frequency by the one before it.
constexpr Range Hertz{1, 20000};

constexpr std::pair<std::string_view, SoundLayer::FilterKind> FilterAttributes[] = {
    {"low", SoundLayer::FilterKind::Low},
    {"high", SoundLayer::FilterKind::High},
    {"band", SoundLayer::FilterKind::Band},
};

// Takes an optional so that text which is no number fails with the same message as one out of
// range. Fail has to leave by an exception, or the last line would read an absent value.
float Checked(const XmlElement& element, std::string_view name, std::optional<float> value, Range range) {
    if (!value || *value < range.Min || *value > range.Max) {
        element.Fail(fmt::format("{} must lie between {} and {}", name, range.Min, range.Max));
    }
    return *value;
}

/// Leaves the value alone if the attribute is absent.
void ReadNumber(const XmlElement& element, std::string_view name, Range range, float& value) {
    if (const std::string* text = element.Find(name)) {
        value = Checked(element, name, TryParse<float>(*text), range);
    }
}

// "220 440" becomes {220, 440}. An empty path is refused, because the synthesiser reads its first
// and last values.
std::vector<float> ReadPath(const XmlElement& element, std::string_view name) {
    std::vector<float> path;
    for (const std::string& word : Words(element.Get(name))) {
        path.push_back(Checked(element, name, TryParse<float>(word), Hertz));
    }
    if (path.empty()) {
        element.Fail(fmt::format("{} is empty", name));
    }
    return path;
}

SoundWobble ReadWobble(const XmlElement& element, std::string_view name) {
    // The pair is rate, then depth: "5 0.1" wobbles five times a second by a tenth. An absent
    // attribute gives a depth of 0, which is no wobble. A depth of at most 1 keeps the tremolo's
    // gain from going below 0.
    const Vec2 rateAndDepth = element.Get(name, Vec2(0));
    return {rateAndDepth.x, Checked(element, name, rateAndDepth.y, Fraction)};
}

SoundLayer ReadLayer(const XmlElement& element) {
    // `pan` is not read here but by ReadLoneLayer, from the same element.
    element.AllowOnly({"wave",    "level", "at",        "pan",     "pitch",   "sweep",  "low",
                       "high",    "band",  "resonance", "vowels",  "drive",   "attack", "decay",
                       "sustain", "hold",  "release",   "vibrato", "tremolo", "ring"});
    SoundLayer layer;
    layer.Wave = element.Get<SoundLayer::Waveform>("wave");
    ReadNumber(element, "level", Loudness, layer.Level);
    ReadNumber(element, "at", AnyTime, layer.At);
    ReadNumber(element, "sweep", Span, layer.Sweep);
    ReadNumber(element, "resonance", {0.3f, 30}, layer.Resonance);
    ReadNumber(element, "drive", Loudness, layer.Drive);
    ReadNumber(element, "attack", Span, layer.Attack);
    ReadNumber(element, "decay", Span, layer.Decay);
    ReadNumber(element, "sustain", Fraction, layer.Sustain);
    ReadNumber(element, "hold", AnyTime, layer.Hold);
    ReadNumber(element, "release", Span, layer.Release);
    if (element.Find("pitch") != nullptr) {
        layer.Pitch = ReadPath(element, "pitch");
    }
    // A layer has one filter. If several are given, the last in the order of FilterAttributes
    // holds.
    for (const auto& [name, kind] : FilterAttributes) {
        if (element.Find(name) != nullptr) {
            layer.Filter = kind;
            layer.Cutoff = ReadPath(element, name);
        }
    }
    layer.Vowels = element.Get<std::string>("vowels", "");
    // The synthesiser looks up a row of formants for each letter, and has none for others.
    if (layer.Vowels.find_first_not_of(VowelLetters) != std::string::npos) {
        element.Fail(fmt::format("vowels are the letters {}", VowelLetters));
    }
    layer.Vibrato = ReadWobble(element, "vibrato");
    layer.Tremolo = ReadWobble(element, "tremolo");
    const Vec2 ring = element.Get("ring", Vec2(0));
    layer.RingRatio = ring.x;
    layer.RingDepth = ring.y;
    return layer;
}

// Wraps the layer in a patch of its own, so that the synthesiser handles nothing but strokes. `at`
// and `level` stay with the layer, and the stroke keeps its defaults for them.
SoundStroke ReadLoneLayer(const XmlElement& element) {
    SoundStroke stroke{.Patch = std::make_shared<SoundPatch>(SoundPatch{ReadLayer(element)})};
    ReadNumber(element, "pan", Sides, stroke.Pan);
    return stroke;
}

Score ReadScore(const XmlElement& sound, const XmlElement& track) {
    // A track may run at its own step, while bar and chords come from the sound and are shared by
    // its tracks.
    const XmlElement& tempo = track.Find("step") != nullptr ? track : sound;
    const float step = Checked(tempo, "step", tempo.Get<float>("step"), Span);
    const float bar = Checked(sound, "bar", sound.Get("bar", 8.0f), {1, 64});
    return {step, static_cast<int>(bar), sound.Get<std::string>("chords", "")};
}

/// The attributes of <Sounds> hold for each sound that does not set them itself.
XmlElement WithDefaults(XmlElement sound, const XmlElement& document) {
    // Works on a copy, and adds only what is missing. Inherited attributes then count as the
    // sound's own: `chords` on the document makes a tune of each sound in it.
    for (const XmlAttribute& attribute : document.Attributes) {
        if (sound.Find(attribute.Name) == nullptr) {
            sound.Attributes.push_back(attribute);
        }
    }
    return sound;
}

/// Runs `read`, and logs a mistake in the element instead of passing it on.
void Tolerate(const XmlElement& element, const std::function<void()>& read) {
    // A ContentError is logged as it stands, while a FormatError gets the element's place put in
    // front. Other exceptions pass through.
    try {
        read();
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
    } catch (const FormatError& error) {
        Log::Error("{}: {}", element.Where, error.what());
    }
}

} // namespace

std::vector<SoundRecipe> RecipeReader::ReadContent() {
    std::vector<XmlElement> documents;
    for (const std::string& name : Content::List("sounds", ".xml")) {
        Tolerate({}, [&] { documents.push_back(XmlElement::Load(fmt::format("sounds/{}.xml", name))); });
    }
    return Read(documents);
}

// Sounds are set aside until all patches are known, so a sound can use a patch that stands further
// down or in another document.
std::vector<SoundRecipe> RecipeReader::Read(const std::vector<XmlElement>& documents) {
    RecipeReader reader;
    std::vector<XmlElement> sounds;
    for (const XmlElement& document : documents) {
        for (const XmlElement& element : document.Children) {
            if (element.Tag == "Sound") {
                sounds.push_back(WithDefaults(element, document));
            } else {
                // Anything but a sound goes to ReadPatch, which also reports unknown tags.
                Tolerate(element, [&] { reader.ReadPatch(element); });
            }
        }
    }
    std::vector<SoundRecipe> recipes;
    for (const XmlElement& sound : sounds) {
        Tolerate(sound, [&] { recipes.push_back(reader.ReadSound(sound)); });
    }
    return recipes;
}

void RecipeReader::ReadPatch(const XmlElement& element) {
    if (element.Tag != "Patch") {
        element.Fail("expected <Patch> or <Sound>");
    }
    element.AllowOnly({"id"});
    SoundPatch patch;
    for (const XmlElement& layer : element.Children) {
        patch.push_back(ReadLayer(layer));
    }
    // The first patch of a name stays, and the second is reported. Patches are shared pointers, so
    // the strokes keep them alive after the reader is gone.
    if (!patches.try_emplace(element.Get("id"), std::make_shared<SoundPatch>(std::move(patch))).second) {
        element.Fail("there is another patch of this name");
    }
}

SoundRecipe RecipeReader::ReadSound(const XmlElement& element) const {
    element.AllowOnly({"id", "category", "length", "volume", "reverb", "loop", "stereo", "spatial", "vary", "limit",
                       "step", "bar", "chords"});
    SoundRecipe recipe{.Id = element.Get("id"), .Category = element.Get("category")};
    const bool isTune = element.Find("chords") != nullptr;
    // A tune is as long as its score, and its `length` attribute is not consulted.
    const float length = isTune ? ReadScore(element, element).Length() : element.Get<float>("length");
    recipe.Length = Checked(element, "length", length, Span);
    ReadNumber(element, "volume", Fraction, recipe.Volume);
    ReadNumber(element, "reverb", Fraction, recipe.Reverb);
    ReadNumber(element, "vary", {0, 0.5f}, recipe.Vary);
    recipe.Loop = element.Get("loop", false);
    recipe.Stereo = element.Get("stereo", false);
    recipe.Spatial = element.Get("spatial", false);
    // At least 1, because with 0 the playback would look for an oldest voice to stop where none is
    // playing.
    recipe.Limit = std::max(element.Get("limit", recipe.Limit), 1);
    for (const XmlElement& child : element.Children) {
        if (child.Tag == "Layer") {
            recipe.Strokes.push_back(ReadLoneLayer(child));
        } else if (child.Tag == "Use") {
            AddUse(child, recipe);
        } else if (child.Tag == "Track") {
            AddTrack(child, element, recipe);
        } else {
            child.Fail("expected <Layer>, <Use> or <Track>");
        }
    }
    return recipe;
}

// The attribute's name is a parameter because <Use> calls it `patch` and <Track> calls it
// `instrument`.
SoundStroke RecipeReader::ReadStroke(const XmlElement& element, std::string_view patchAttribute) const {
    const auto patch = patches.find(element.Get(patchAttribute));
    if (patch == patches.end()) {
        element.Fail(fmt::format("there is no patch '{}'", element.Get(patchAttribute)));
    }
    SoundStroke stroke{.Patch = patch->second};
    ReadNumber(element, "at", AnyTime, stroke.At);
    ReadNumber(element, "level", Loudness, stroke.Level);
    ReadNumber(element, "transpose", Factor, stroke.Transpose);
    ReadNumber(element, "stretch", Factor, stroke.Stretch);
    ReadNumber(element, "pan", Sides, stroke.Pan);
    return stroke;
}

void RecipeReader::AddUse(const XmlElement& use, SoundRecipe& recipe) const {
    use.AllowOnly({"patch", "at", "level", "transpose", "stretch", "pan", "repeat", "every", "scatter", "fade"});
    float every = 0;
    float scatter = 0;
    float fade = 1;
    ReadNumber(use, "every", Span, every);
    ReadNumber(use, "scatter", Fraction, scatter);
    ReadNumber(use, "fade", Fraction, fade);
    // Seeding with the number of strokes so far makes the scatter the same on each run, yet
    // different for a later use in the same sound.
    Chance chance(static_cast<uint32_t>(recipe.Strokes.size()));
    SoundStroke regular = ReadStroke(use, "patch");
    // With `every` 0.2, `fade` 0.5 and `repeat` 3, the strokes start at 0, 0.2 and 0.4 with levels
    // 1, 0.5 and 0.25. Scatter changes only the copy, so its shifts don't add up from stroke to
    // stroke.
    for (int left = use.Get("repeat", 1); left > 0; --left) {
        SoundStroke& stroke = recipe.Strokes.emplace_back(regular);
        // A scatter of 0.5 delays a stroke by up to half of `every`, and never brings it forward.
        stroke.At += every * scatter * std::abs(chance.Next());
        // The same scatter moves the pitch by up to half an octave either way, a factor of 0.71 to
        // 1.41.
        stroke.Transpose *= std::exp2(scatter * chance.Next());
        regular.At += every;
        regular.Level *= fade;
    }
}

void RecipeReader::AddTrack(const XmlElement& track, const XmlElement& sound, SoundRecipe& recipe) const {
    track.AllowOnly({"instrument", "at", "level", "transpose", "stretch", "pan", "step", "octave", "bars"});
    Score::Track played{.Instrument = ReadStroke(track, "instrument")};
    played.Octave = track.Get("octave", played.Octave);
    if (track.Find("bars") != nullptr) {
        const Vec2 bars = track.Get<Vec2>("bars");
        // Bars are written as first and last, counted from 1: "3 6" gives a FirstBar of 2 and a
        // BarCount of 6 - 2 = 4. The second range begins at the first bar, so "6 3" is refused.
        played.FirstBar = static_cast<int>(Checked(track, "bars", bars.x, {1, 256})) - 1;
        played.BarCount = static_cast<int>(Checked(track, "bars", bars.y, {bars.x, 256})) - played.FirstBar;
    }
    const Score score = ReadScore(sound, track);
    // Mistakes in the notes are thrown again through the track, which names the place more closely
    // than the sound would. Strokes are added only once the whole track has been read.
    try {
        const std::vector<SoundStroke> notes = score.Play(played, track.Text);
        recipe.Strokes.insert(recipe.Strokes.end(), notes.begin(), notes.end());
    } catch (const FormatError& error) {
        track.Fail(error.what());
    }
}
