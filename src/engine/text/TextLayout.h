#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Typeface;

/// Everything that decides where the glyphs of a text go.
struct TextRequest {
    std::string Text;
    std::string FontName;
    float Size = 32;
    float LineSpacing = 1;
    bool Rich = true;
    bool Wrap = false;
    /// The room for the text; 0 is no limit.
    float Width = 0;
    float Height = 0;
    /// A text that lacks room shrinks as far as this size; 0 never shrinks.
    float SmallestSize = 0;
    /// A text that still lacks room is cut short with an ellipsis.
    bool Ellipsis = false;

    bool operator==(const TextRequest&) const = default;
};

/// A text broken into lines of placed glyphs, in canvas units. It needs no graphics.
class TextLayout {
public:
    struct Glyph {
        Typeface* Face = nullptr;
        uint32_t Index = 0;
        float Size = 0;
        /// From the start of the line's baseline, y up.
        float X = 0;
        float Y = 0;
        float Advance = 0;
        /// Which of the shown characters it came from.
        size_t Source = 0;
        std::optional<uint32_t> Rgba;
        bool Pictograph = false;
    };

    struct Line {
        std::vector<Glyph> Glyphs;
        float Width = 0;
        float Height = 0;
        /// Down from the top of the text.
        float Baseline = 0;
        /// The first of the shown characters that it holds.
        size_t First = 0;
    };

    /// Recent layouts are remembered, so asking again is cheap.
    static std::shared_ptr<const TextLayout> Of(const TextRequest& request);

    /// At least one, also for an empty text.
    std::vector<Line> Lines;
    float Width = 0;
    float Height = 0;
};
