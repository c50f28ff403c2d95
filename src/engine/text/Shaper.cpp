/*
 * Chooses a face and a glyph for each character of a line, by one of two routes. Simple scripts
 * are looked up character by character; a line with anything else goes through raqm, which joins,
 * reorders and places glyphs. Both routes give lengths in ems and the index of the source
 * character, so callers need not know which one ran.
 */
#include "engine/text/Shaper.h"

#include "engine/text/Font.h"
#include "engine/text/Typeface.h"

#include <raqm.h>

#include <algorithm>
#include <memory>

namespace {

using Line = std::span<const Markup::Character>;

bool Within(char32_t code, char32_t first, char32_t last) {
    return code >= first && code <= last;
}

/// Latin, Greek, Cyrillic, punctuation, symbols and the East Asian scripts: one glyph a character, never reordered.
bool StandsAlone(char32_t code) {
    // The gaps matter: combining marks from 0x300, joiners and direction marks around 0x200B and
    // 0x202A, and everything above 0xFFFD, emoji included, need full shaping, since they can merge
    // with or reorder their neighbours.
    return code < 0x300 || Within(code, 0x370, 0x52F) || Within(code, 0x2010, 0x2027) || Within(code, 0x2030, 0x205E) ||
           Within(code, 0x2100, 0x9FFF) || Within(code, 0xAC00, 0xD7AF) || Within(code, 0xFF00, 0xFFFD);
}

bool IsRightToLeft(char32_t code) {
    return Within(code, 0x590, 0x8FF) || Within(code, 0xFB1D, 0xFDFF) || Within(code, 0xFE70, 0xFEFC);
}

bool IsLeftToRight(char32_t code) {
    return Within(code, 'A', 'Z') || Within(code, 'a', 'z') || Within(code, 0xC0, 0x58F) ||
           Within(code, 0x900, 0x1FFF) || Within(code, 0x3040, 0xD7AF);
}

char32_t Printable(char32_t code) {
    // A control character such as a tab is drawn as a space, rather than as a missing glyph.
    return code < U' ' ? U' ' : code;
}

std::vector<Shaper::Glyph> ShapeOneByOne(Line line, Font& font) {
    std::vector<Shaper::Glyph> glyphs;
    glyphs.reserve(line.size());
    for (size_t i = 0; i < line.size(); ++i) {
        const char32_t code = Printable(line[i].Code);
        Typeface* face = font.FaceFor(code);
        const Typeface::Glyph glyph = face->Find(code);
        glyphs.push_back({face, glyph.Index, i, glyph.Advance, 0, 0});
    }
    return glyphs;
}

std::vector<Shaper::Glyph> ShapeJoined(Line line, Font& font, bool rightToLeft) {
    // FreeType measures in 64ths of a pixel, so dividing by this turns a length at the shaping
    // size into ems.
    constexpr float UnitsPerEm = Typeface::ShapingSize * 64;

    std::vector<uint32_t> codes;
    std::vector<Typeface*> faces;
    for (const Markup::Character& character : line) {
        codes.push_back(Printable(character.Code));
        faces.push_back(font.FaceFor(codes.back()));
    }
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    raqm_set_text(shaper.get(), codes.data(), codes.size());
    raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    for (size_t i = 0; i < faces.size(); ++i) {
        // Faces are set one character at a time, since neighbours may come from different fonts.
        // The text is UTF-32, so `i` counts characters here and in the clusters below.
        raqm_set_freetype_face_range(shaper.get(), faces[i]->ForShaping(), i, 1);
    }
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
    // If raqm fails, the line still shows, though unjoined and in reading order.
    if (!raqm_layout(shaper.get())) {
        return ShapeOneByOne(line, font);
    }

    size_t count = 0;
    const raqm_glyph_t* shaped = raqm_get_glyphs(shaper.get(), &count);
    std::vector<Shaper::Glyph> glyphs;
    for (const raqm_glyph_t& glyph : std::span(shaped, count)) {
        // The cluster is the index of a character in the line. A ligature carries that of its
        // first character, and several glyphs may share one, so there need not be one glyph for
        // each character.
        glyphs.push_back(
            {faces.at(glyph.cluster), glyph.index, glyph.cluster, static_cast<float>(glyph.x_advance) / UnitsPerEm,
             static_cast<float>(glyph.x_offset) / UnitsPerEm, static_cast<float>(glyph.y_offset) / UnitsPerEm});
    }
    return glyphs;
}

} // namespace

std::vector<Shaper::Glyph> Shaper::Shape(Line line, Font& font, bool rightToLeft) {
    // `FaceFor` gives null only when the font has no face of its own, so this one test covers
    // every character of the line.
    if (font.FaceFor(U' ') == nullptr) {
        return {};
    }
    // Full shaping takes a hundred times as long, and nearly every text of the game can do without.
    const bool simple = std::ranges::all_of(line, StandsAlone, &Markup::Character::Code);
    // The simple route ignores `rightToLeft`, as none of its characters is written that way.
    return simple ? ShapeOneByOne(line, font) : ShapeJoined(line, font, rightToLeft);
}

bool Shaper::StartsRightToLeft(Line paragraph) {
    // Digits, spaces and punctuation have no direction here and are passed over: a number followed
    // by Hebrew starts right to left. Without any letter the answer is left to right.
    const auto first = std::ranges::find_if(
        paragraph, [](char32_t code) { return IsRightToLeft(code) || IsLeftToRight(code); }, &Markup::Character::Code);
    return first != paragraph.end() && IsRightToLeft(first->Code);
}
