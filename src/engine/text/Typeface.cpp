/*
 * Opens font faces through FreeType and turns characters into glyph indices, advances and coverage
 * pictures. Open keeps the faces in one process-wide Library, whose stroker is shared by the
 * outlined pictures of all of them. Draw and ForShaping set the size of the same FT_Face, so the
 * face that ForShaping returns holds its size just until a Draw at another one.
 */
#include "engine/text/Typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <map>
#include <memory>

namespace {

/// FreeType counts lengths in 64ths of a pixel.
constexpr float Subpixels = 64;

struct Library {
    Library() {
        FT_Init_FreeType(&Handle);
        FT_Stroker_New(Handle, &Stroker);
    }
    ~Library() {
        FT_Stroker_Done(Stroker);
        // This also closes the faces that are still open, so Typeface needs no destructor for its
        // own. The stroker has to go before it.
        FT_Done_FreeType(Handle);
    }

    FT_Library Handle = nullptr;
    FT_Stroker Stroker = nullptr;
    std::map<std::pair<std::string, int>, std::unique_ptr<Typeface>> Faces;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

Typeface::Picture Copy(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    Typeface::Picture picture{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), glyph.left, glyph.top, {}};
    for (int row = 0; row < picture.Height; ++row) {
        // The pitch is the distance in bytes from one row to the next and may exceed the width, so
        // rows are copied one by one to leave the padding out.
        const unsigned char* first = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        picture.Coverage.insert(picture.Coverage.end(), first, first + picture.Width);
    }
    return picture;
}

} // namespace

Typeface* Typeface::Open(const std::string& path, int index) {
    Library& library = TheLibrary();
    // The entry is made before the file is opened, so a failed attempt stays as null and is not
    // repeated. The new entry already counts in size(), so ids start at 1 and a failure uses one
    // up.
    const auto [entry, isNew] = library.Faces.try_emplace({path, index});
    FT_Face face = nullptr;
    if (isNew && FT_New_Face(library.Handle, path.c_str(), index, &face) == 0 && FT_IS_SCALABLE(face)) {
        entry->second.reset(new Typeface(face, static_cast<int>(library.Faces.size())));
    }
    return entry->second.get();
}

std::string_view Typeface::Family() const {
    return face->family_name != nullptr ? face->family_name : "";
}

bool Typeface::IsBold() const {
    return (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
}

Typeface::Glyph Typeface::Find(char32_t code) {
    const auto [entry, isNew] = glyphs.try_emplace(code);
    if (isNew) {
        const FT_UInt index = FT_Get_Char_Index(face, code);
        FT_Fixed advance = 0;
        // Unscaled advances come in font units: 1024 in a face of 2048 units to the em gives 0.5,
        // good for any pixel size.
        FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
        entry->second = {index, static_cast<float>(advance) / static_cast<float>(face->units_per_EM)};
    }
    return entry->second;
}

Typeface::Picture Typeface::Draw(uint32_t glyph, int pixelSize, float outline) {
    UseSize(pixelSize);
    FT_Glyph shape = nullptr;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    if (embolden > 0 && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        // A share of 0.02 at 50 pixels gives 64, which is one pixel.
        FT_Outline_Embolden(&face->glyph->outline, static_cast<FT_Pos>(embolden * pixelSize * Subpixels));
    }
    if (FT_Get_Glyph(face->glyph, &shape) != 0) {
        return {};
    }
    if (outline > 0) {
        FT_Stroker stroker = TheLibrary().Stroker;
        const auto radius = static_cast<FT_Fixed>(outline * Subpixels);
        FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Takes the outer border, which encloses the glyph itself, and replaces the shape with it,
        // freeing the old one.
        FT_Glyph_StrokeBorder(&shape, stroker, 0, 1);
    }
    Picture picture;
    // On success the outline is freed and shape becomes the bitmap glyph; on failure it stays as
    // it was. Either way one FT_Done_Glyph is due below.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        picture = Copy(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    FT_Done_Glyph(shape);
    return picture;
}

FT_FaceRec_* Typeface::ForShaping() {
    UseSize(ShapingSize);
    return face;
}

void Typeface::UseSize(int pixelSize) {
    if (currentSize != pixelSize) {
        FT_Set_Pixel_Sizes(face, 0, std::max(pixelSize, 1));
        currentSize = pixelSize;
    }
}
