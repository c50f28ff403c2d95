#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

class Typeface;

/// An installed font, named by a fontconfig pattern, which borrows from other fonts the characters that it lacks.
class Font {
public:
    static constexpr std::string_view DefaultName = "Noto Sans CJK SC:bold";

    /// The empty name is the default font. Fonts live as long as the process.
    static Font& Get(std::string_view name);

    /// Null only on a machine with no fonts at all.
    Typeface* FaceFor(char32_t code);

private:
    explicit Font(std::string_view pattern);

    std::string name;
    Typeface* own;
    std::unordered_map<char32_t, Typeface*> borrowed;
};
