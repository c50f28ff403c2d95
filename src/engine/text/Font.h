#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

class Typeface;

/// An installed font, named by a fontconfig pattern, which borrows from other fonts the characters that it lacks.
class Font {
public:
    static constexpr std::string_view DefaultName = "Noto Sans CJK SC:bold";
    /// Where emoji and other pictographs come from first, so that a line of them is drawn in one hand: the first of
    /// these families that is installed and has the character. Colour emoji fonts hold bitmaps, which faces cannot
    /// scale; these draw them as outlines in the text's colour. The first knows the emoji of recent years, which the
    /// second lacks.
    static constexpr std::string_view PictographNames[] = {"Noto Emoji", "Symbola"};

    /// Emoji, dingbats, weather, game and transport signs: the blocks whose characters a player types for a face or a
    /// thing, rather than as a letter.
    static bool IsPictograph(char32_t code);

    /// The empty name is the default font. Fonts live as long as the process.
    static Font& Get(std::string_view name);

    /// Null only on a machine with no fonts at all.
    Typeface* FaceFor(char32_t code);

private:
    explicit Font(std::string_view pattern);

    /// The face that draws a character which the font's own face lacks; the own face, with its empty box, if none does.
    Typeface* Lender(char32_t code);
    /// Null when that family is not installed or lacks the character.
    static Typeface* PictographFace(std::string_view family, char32_t code);

    std::string name;
    Typeface* own;
    std::unordered_map<char32_t, Typeface*> borrowed;
};
