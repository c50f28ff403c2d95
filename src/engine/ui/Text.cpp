/*
 * Lays out a text when it is asked for and paints its glyphs. One layout without a limit and one
 * fitted to a room are cached, and Restyle drops both when a property changes. Painting, the caret
 * and the search for a character all use LayoutIn and BaselineStart, so they agree on where each
 * line lies.
 */
#include "engine/ui/Text.h"

#include "engine/scene/NodeStore.h"
#include "engine/scene/Register.h"
#include "engine/text/Markup.h"
#include "engine/ui/draw/Painter.h"

#include <algorithm>

REGISTER(Text);

namespace {

constexpr int LargestGlyph = 384;
/// How far below the text its outline lies, as a part of the outline's width: it makes the text stand out a little.
constexpr float OutlineDrop = 0.4F;
/// How much of a line's height lies above its baseline.
constexpr float AboveBaseline = 0.8F;

// The lowest byte is the tag's own alpha and scales the given one: 0xFF000080 passes 0xFF0000 on
// as the colour and multiplies alpha by 128/255, about a half.
Color Tagged(uint32_t rgba, float alpha) {
    return Color::FromRgb(static_cast<int>(rgba >> 8)).WithAlpha(alpha * static_cast<float>(rgba & 0xFF) / 255);
}

} // namespace

void Text::Retranslate() {
    for (const Node* top : NodeStore::TopNodes()) {
        for (const Ref<Text>& text : top->GetAllBelow<Text>()) {
            if (!text->keyed.empty()) {
                // Passes a copy, because SetText clears keyed while SetWritten still needs the
                // value.
                text->SetWritten(std::string(text->keyed));
            }
        }
    }
}

void Text::SetText(std::string_view value) {
    // A text set directly has no key, so a later Retranslate leaves it alone.
    keyed.clear();
    if (request.Text != value) {
        Restyle(request.Text, std::string(value));
    }
}

void Text::SetLiteral(std::string_view value) {
    SetText(Markup::Literal(value));
}

std::string Text::PlainText() const {
    return Markup::Plain(request.Text);
}

void Text::SetWritten(const std::string& value) {
    const bool hasKey = Contains(value, "[[");
    SetText(hasKey && Translate ? Translate(value) : value);
    // Must come after SetText, which clears it. The key is remembered even if no Translate is set
    // yet.
    keyed = hasKey ? value : "";
}

float Text::PreferredWidth() {
    return Unbroken().Width;
}

float Text::PreferredHeight() {
    return NeededHeight(GetRect()->Width());
}

const TextLayout& Text::Unbroken() {
    if (!unbroken) {
        unbroken = TextLayout::Of(request);
    }
    return *unbroken;
}

const TextLayout& Text::LayoutIn(Vec2 room) {
    constexpr float Rounding = 0.01F;
    // Height matters only to a text that can shrink or be cut. Dropping it otherwise spares a new
    // layout when only the height changes.
    if (shrinkTo <= 0 && !ellipsis) {
        room.y = 0;
    }
    const TextLayout& natural = Unbroken();
    // A single line counts as low enough whatever its height. The small tolerance keeps a text in
    // a room of its own measured size from being broken by rounding.
    const bool lowEnough = room.y <= 0 || natural.Lines.size() == 1 || natural.Height <= room.y + Rounding;
    if (!CanNarrow() || (natural.Width <= room.x + Rounding && lowEnough)) {
        return natural;
    }
    // Only the latest room is kept, so a layout returned from here should not be held across a
    // call with another room or a Restyle.
    if (!fitted || fittedRoom != room) {
        TextRequest limited = request;
        limited.Wrap = wrap;
        limited.Width = room.x;
        limited.Height = room.y;
        limited.SmallestSize = shrinkTo;
        limited.Ellipsis = ellipsis;
        fitted = TextLayout::Of(limited);
        fittedRoom = room;
    }
    return *fitted;
}

Vec2 Text::BaselineStart(const TextLayout& layout, const TextLayout::Line& line, const Bounds& bounds) const {
    // The free space is split by the alignment: a line of 120 in a width of 200 starts at 40 for a
    // fraction of 0.5. Vertically the whole layout moves as one block, so its full height counts,
    // not the line's.
    const Vec2 bottomLeft = bounds.Min + (bounds.Size() - Vec2(line.Width, layout.Height)) * Align.Fraction;
    return bottomLeft + Vec2(0, layout.Height - line.Baseline);
}

Bounds Text::CaretAt(size_t character) {
    const Bounds bounds = GetRect()->LocalBounds();
    const TextLayout& layout = LayoutIn(bounds.Size());
    // Takes the last line that starts at or before the character: with starts 0, 10 and 25,
    // character 12 is in the second. This needs a first line that starts no later than the
    // character.
    const auto& line = *(std::ranges::upper_bound(layout.Lines, character, {}, &TextLayout::Line::First) - 1);
    const auto glyph = std::ranges::find(line.Glyphs, character, &TextLayout::Glyph::Source);
    // A character without a glyph in this line puts the caret at the line's end.
    const Vec2 top = BaselineStart(layout, line, bounds) +
                     Vec2(glyph != line.Glyphs.end() ? glyph->X : line.Width, line.Height * AboveBaseline);
    return {top - Vec2(0, line.Height), top};
}

size_t Text::CharacterAt(Vec2 point) {
    const Bounds bounds = GetRect()->LocalBounds();
    const TextLayout& layout = LayoutIn(bounds.Size());
    const auto& line = *std::ranges::min_element(layout.Lines, {}, [&](const TextLayout::Line& candidate) {
        // The middle of a line is taken to lie a quarter of its height above the baseline.
        return std::abs(BaselineStart(layout, candidate, bounds).y + candidate.Height / 4 - point.y);
    });
    const float x = point.x - BaselineStart(layout, line, bounds).x;
    size_t nearest = line.First;
    for (const TextLayout::Glyph& glyph : line.Glyphs) {
        // Past the middle of a glyph the gap after it is nearer: with X 10 and an advance of 8, a
        // point at 13 stays before it and one at 15 goes after.
        if (x > glyph.X + glyph.Advance / 2) {
            nearest = glyph.Source + 1;
        }
    }
    return nearest;
}

void Text::Paint(Painter& painter, const Bounds& bounds) {
    if (request.Text.empty()) {
        return;
    }
    const TextLayout& layout = LayoutIn(bounds.Size());
    // All outlines go first, so that the outline of one glyph does not cover its neighbour.
    if (Outline > 0 && OutlineColor.a > 0) {
        PaintGlyphs(painter, layout, bounds, true);
    }
    PaintGlyphs(painter, layout, bounds, false);
}

Color Text::ColorOf(const TextLayout::Glyph& glyph) const {
    // Order of precedence: the pictograph colour unless it is clear, then the colour of a tag,
    // then that of the whole text.
    if (glyph.Pictograph && PictographColor.a > 0) {
        return PictographColor.WithAlpha(PictographColor.a * Alpha());
    }
    return glyph.Rgba ? Tagged(*glyph.Rgba, Alpha()) : GetColor();
}

void Text::PaintGlyphs(Painter& painter, const TextLayout& layout, const Bounds& bounds, bool asOutline) const {
    const float detail = painter.Detail();
    const float outline = asOutline ? Outline : 0;
    const Color outlineColor = OutlineColor.WithAlpha(OutlineColor.a * Alpha());
    for (const TextLayout::Line& line : layout.Lines) {
        const Vec2 start = BaselineStart(layout, line, bounds) - Vec2(0, outline * OutlineDrop);
        // The margin of one line height on every side leaves room for what reaches beyond the
        // line, such as an outline.
        if (!painter.IsVisible({start - line.Height, start + Vec2(line.Width, 0) + line.Height})) {
            continue;
        }
        for (const TextLayout::Glyph& glyph : line.Glyphs) {
            // Size 20 at detail 2 takes a glyph of 40 pixels, each 0.5 units wide. Size 300 would
            // need 600 pixels, so it takes 384 and stretches each to about 0.78 units.
            const int pixelSize = Clamp(RoundToInt(glyph.Size * detail), 1, LargestGlyph);
            const float unitsPerPixel = pixelSize < LargestGlyph ? 1 / detail : glyph.Size / LargestGlyph;
            // The outline is given in units, and the division turns it into pixels of this glyph.
            const Atlas::Cell& cell = Atlas::Get().Glyph(*glyph.Face, glyph.Index, pixelSize, outline / unitsPerPixel);
            const Vec2 pen = painter.Snapped(start + Vec2(glyph.X, glyph.Y));
            painter.Use(GetMaterial(), {asOutline ? outlineColor : ColorOf(glyph), Grey, Glow});
            painter.Quad(cell.Page, {pen + cell.Pixels.Min * unitsPerPixel, pen + cell.Pixels.Max * unitsPerPixel},
                         cell.Uv);
        }
    }
}
