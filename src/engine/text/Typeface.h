#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;

/// One face of one font file: its glyphs, their advances and their pictures. Faces live as long as the process.
class Typeface {
public:
    struct Glyph {
        /// 0 if the face lacks the character.
        uint32_t Index = 0;
        /// In ems.
        float Advance = 0;
    };

    /// A glyph's coverage, rows from the top, and where its top left corner lies from the pen (y up).
    struct Picture {
        int Width = 0;
        int Height = 0;
        int Left = 0;
        int Top = 0;
        std::vector<uint8_t> Coverage;
    };

    /// Pixels to the em of the face that `ForShaping` gives.
    static constexpr int ShapingSize = 256;

    /// Null if the file holds no scalable face at that index.
    static Typeface* Open(const std::string& path, int index);

    int Id() const { return id; }
    std::string_view Family() const;
    bool IsBold() const;
    /// Thickens every stroke by that share of the em, for a light face drawn beside bold text.
    void SetEmbolden(float share) { embolden = share; }
    Glyph Find(char32_t code);
    /// With an outline, in pixels, the picture is the glyph grown by that much on every side.
    Picture Draw(uint32_t glyph, int pixelSize, float outline);
    FT_FaceRec_* ForShaping();

private:
    Typeface(FT_FaceRec_* opened, int number) : face(opened), id(number) {}

    void UseSize(int pixelSize);

    FT_FaceRec_* face;
    int id;
    int currentSize = 0;
    float embolden = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
};
