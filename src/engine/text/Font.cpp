#include "engine/text/Font.h"

#include "engine/core/Log.h"
#include "engine/text/Typeface.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <optional>

namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

/// Of the em, for pictograph fonts that come in one regular weight alone.
constexpr float PictographEmbolden = 0.035F;

/// Keeps fontconfig's tables for as long as fonts may be asked for.
struct Catalogue {
    ~Catalogue() { FcFini(); }

    std::map<std::string, std::unique_ptr<Font>, std::less<>> Fonts;
};

Typeface* Match(const std::string& name, std::optional<char32_t> needed) {
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
    if (!wanted) {
        return nullptr;
    }
    if (needed) {
        FcCharSet* characters = FcCharSetCreate();
        FcCharSetAddChar(characters, *needed);
        FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters);
        FcCharSetDestroy(characters);
    }
    FcPatternAddBool(wanted.get(), FC_COLOR, FcFalse);
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result = FcResultNoMatch;
    const Pattern found(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
    FcChar8* path = nullptr;
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &path) != FcResultMatch) {
        return nullptr;
    }
    int index = 0;
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);
    return Typeface::Open(reinterpret_cast<const char*>(path), index);
}

} // namespace

Font& Font::Get(std::string_view name) {
    static Catalogue catalogue;
    const std::string_view pattern = name.empty() ? DefaultName : name;
    auto entry = catalogue.Fonts.find(pattern);
    if (entry == catalogue.Fonts.end()) {
        entry = catalogue.Fonts.emplace(pattern, new Font(pattern)).first;
    }
    return *entry->second;
}

Font::Font(std::string_view pattern) : name(pattern), own(Match(name, std::nullopt)) {
    if (own == nullptr) {
        Log::Error("no font is installed for '{}'", name);
    }
}

bool Font::IsPictograph(char32_t code) {
    const auto within = [code](char32_t first, char32_t last) { return code >= first && code <= last; };
    return within(0x2300, 0x23FF) || within(0x2600, 0x27BF) || within(0x2B00, 0x2BFF) || within(0x1F000, 0x1FAFF);
}

Typeface* Font::FaceFor(char32_t code) {
    if (own == nullptr || own->Find(code).Index != 0) {
        return own;
    }
    const auto [entry, isNew] = borrowed.try_emplace(code, own);
    if (isNew) {
        entry->second = Lender(code);
    }
    return entry->second;
}

Typeface* Font::Lender(char32_t code) {
    // Fontconfig ranks a bold face above the pictograph font for the emoji that both have, which would draw a line
    // of them in two hands.
    if (IsPictograph(code)) {
        for (const std::string_view family : PictographNames) {
            if (Typeface* pictographs = PictographFace(family, code)) {
                return pictographs;
            }
        }
    }
    Typeface* other = Match(name, code);
    return other != nullptr ? other : own;
}

Typeface* Font::PictographFace(std::string_view family, char32_t code) {
    // Fontconfig answers with another family when this one is not installed, which must not be thickened.
    Typeface* face = Match(fmt::format("{}:bold", family), code);
    if (face == nullptr || face->Family() != family || face->Find(code).Index == 0) {
        return nullptr;
    }
    // Strokes drawn for a regular weight would look faint among bold letters.
    if (!face->IsBold()) {
        face->SetEmbolden(PictographEmbolden);
    }
    return face;
}
