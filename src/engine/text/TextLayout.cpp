/*
 * Breaks a text into lines and places their glyphs, shrinking the text or cutting it short when it
 * lacks room. `TextLayout::Of` answers from its memory or runs a `Typesetter`, which reads the
 * markup once and then sets the text anew at each size it tries. A paragraph is shaped once as a
 * whole to find its breaks, and each resulting line again to place its glyphs, because shaping
 * depends on what stands in the line.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"
#include "engine/text/Shaper.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <unordered_map>

namespace {

using Characters = std::span<const Markup::Character>;

// In ems. Our own figures centre Chinese characters in a line; the font's leave far more room above than below.
constexpr float LineHeight = 1.25F;
constexpr float Ascent = 1.0F;
/// So that a text given exactly its own width does not wrap through rounding.
constexpr float Tolerance = 0.01F;
constexpr size_t RememberedLayouts = 2048;
constexpr std::u32string_view NeverStartsLine = U"，。、；：？！）】》」』”’…％,.;:?!)]%";
constexpr std::u32string_view NeverEndsLine = U"（【《「『“‘([";

bool IsIdeographic(char32_t code) {
    // Lines may break on either side of these without a space. Hangul syllables lie outside the
    // ranges, so Korean breaks at spaces; emoji lie inside the last one.
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF) || code >= 0x1F000;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // What forbids a break is asked first, and so wins over what allows one. A space stays on the
    // line of the word before it, and the break comes after it.
    if (after == U' ' || NeverStartsLine.find(after) != std::u32string_view::npos ||
        NeverEndsLine.find(before) != std::u32string_view::npos) {
        return false;
    }
    return before == U' ' || before == U'-' || IsIdeographic(before) || IsIdeographic(after);
}

/// Sets one text, at its own size or smaller.
class Typesetter {
public:
    // Keeps a reference to `wanted`, which must outlive the typesetter.
    explicit Typesetter(const TextRequest& wanted)
        : request(wanted), font(Font::Get(wanted.FontName)), text(Markup::Read(wanted.Text, wanted.Rich)) {}

    TextLayout Fit() {
        TextLayout layout = SetAt(request.Size);
        float size = request.Size;
        while (request.SmallestSize > 0 && size > request.SmallestSize && !Fits(layout)) {
            // Shrinks in steps of 1, with a last shorter step onto the limit: from 32 down to 30.5
            // it tries 31 and then 30.5.
            size = std::max(size - 1, request.SmallestSize);
            layout = SetAt(size);
        }
        return request.Ellipsis && !Fits(layout) ? CutShort(size) : layout;
    }

private:
    bool Fits(const TextLayout& layout) const {
        const bool narrowEnough = request.Width <= 0 || layout.Width <= request.Width + Tolerance;
        // A single line passes whatever its height, so the height alone neither shrinks nor cuts
        // it.
        const bool lowEnough =
            request.Height <= 0 || layout.Lines.size() == 1 || layout.Height <= request.Height + Tolerance;
        return narrowEnough && lowEnough;
    }

    // Finds by halving how many characters fit together with an ellipsis. Of 10 it tries 5 first,
    // then 7 or 2. The text is never empty here, since an empty one fits, so `whole.at(count)`
    // exists.
    TextLayout CutShort(float size) {
        const std::vector<Markup::Character> whole = text;
        const auto keep = [&](size_t count) {
            text.assign(whole.begin(), whole.begin() + static_cast<ptrdiff_t>(count));
            // The ellipsis takes the size of the whole text and the colour of the first character
            // that was dropped.
            text.push_back({U'…', 0, whole.at(count).Rgba});
            return SetAt(size);
        };
        size_t fitting = 0;
        size_t tooMany = whole.size();
        while (fitting + 1 < tooMany) {
            const size_t count = std::midpoint(fitting, tooMany);
            (Fits(keep(count)) ? fitting : tooMany) = count;
        }
        // The last count tried may have been too long, so the text is set once more. With
        // `fitting` still 0 this is the ellipsis alone, whether or not it fits.
        return keep(fitting);
    }

    TextLayout SetAt(float size) {
        baseSize = size;
        TextLayout layout;
        // Runs also when `first` equals the size, so that an empty text has one line, and "a" with
        // a newline after it has two.
        for (size_t first = 0; first <= text.size();) {
            const Characters rest = Characters(text).subspan(first);
            const size_t length = std::ranges::find(rest, U'\n', &Markup::Character::Code) - rest.begin();
            AddParagraph(layout, rest.first(length), first);
            first += length + 1;
        }
        return layout;
    }

    void AddParagraph(TextLayout& layout, Characters paragraph, size_t offset) const {
        // Decided once for the paragraph, so that its wrapped lines do not each choose a direction
        // of their own.
        const bool rightToLeft = Shaper::StartsRightToLeft(paragraph);
        if (!request.Wrap || request.Width <= 0 || paragraph.empty()) {
            AddLine(layout, paragraph, offset, rightToLeft);
            return;
        }
        // Widths by character in reading order, in which lines are broken, while glyphs come in
        // the order they show. Glyphs that share a source add up, and a ligature's whole width
        // falls on its first character.
        std::vector<float> advances(paragraph.size());
        for (const Shaper::Glyph& glyph : Shaper::Shape(paragraph, font, rightToLeft)) {
            advances[glyph.Source] += glyph.Advance * SizeOf(paragraph[glyph.Source]);
        }
        std::vector<size_t> starts;
        for (size_t first = 0; first < paragraph.size();) {
            starts.push_back(first);
            // `CountFitting` takes at least one character, so this loop ends.
            first += CountFitting(paragraph.subspan(first), std::span(advances).subspan(first));
        }
        KeepCompanyForLastCharacter(paragraph, starts);
        starts.push_back(paragraph.size());
        for (size_t line = 0; line + 1 < starts.size(); ++line) {
            const size_t first = starts[line];
            const size_t next = starts[line + 1];
            size_t end = next;
            // Spaces at a wrap are left out, so that they do not add to the line's width. Those at
            // the end of the paragraph stay.
            while (next < paragraph.size() && end > first && paragraph[end - 1].Code == U' ') {
                --end;
            }
            AddLine(layout, paragraph.subspan(first, end - first), offset + first, rightToLeft);
        }
    }

    /// A Chinese character alone on the last line, with at most its punctuation, reads as a broken line: the line
    /// before gives it its own last character.
    static void KeepCompanyForLastCharacter(Characters paragraph, std::vector<size_t>& starts) {
        if (starts.size() < 2 || !IsIdeographic(paragraph[starts.back()].Code)) {
            return;
        }
        const auto isPunctuation = [](const Markup::Character& character) {
            return NeverStartsLine.find(character.Code) != std::u32string_view::npos;
        };
        // Spaces count as characters of their own here; only what is in `NeverStartsLine` is left
        // out of the count.
        if (std::ranges::count_if(paragraph.subspan(starts.back()), std::not_fn(isPunctuation)) > 1) {
            return;
        }
        const size_t lineBefore = starts[starts.size() - 2];
        // Looks backwards for the nearest place that allows a break, and leaves the line before at
        // least two characters. With lines that start at 0 and 10 it tries 9 down to 2; if none
        // will do, the lines stay as they were.
        for (size_t start = starts.back() - 1; start > lineBefore + 1; --start) {
            if (MayBreakBetween(paragraph[start - 1].Code, paragraph[start].Code)) {
                starts.back() = start;
                return;
            }
        }
    }

    /// A word longer than the line is broken wherever the line ends.
    size_t CountFitting(Characters rest, std::span<const float> advances) const {
        // The first character is taken unmeasured, so one that is wider than the line still gets a
        // place.
        float width = advances[0];
        size_t lastBreak = 0;
        for (size_t i = 1; i < rest.size(); ++i) {
            if (MayBreakBetween(rest[i - 1].Code, rest[i].Code)) {
                lastBreak = i;
            }
            width += advances[i];
            // A space may hang over the edge. In a width of 10, with each character of "ab cd" 3
            // wide, the sum reaches 12 at "c"; the last break is 3, so the line takes "ab" and its
            // space.
            if (width > request.Width + Tolerance && rest[i].Code != U' ') {
                return lastBreak > 0 ? lastBreak : i;
            }
        }
        return rest.size();
    }

    void AddLine(TextLayout& layout, Characters characters, size_t offset, bool rightToLeft) const {
        TextLayout::Line line;
        line.First = offset;
        line.Glyphs.reserve(characters.size());
        // An empty line has no glyphs to measure, and takes the height of the text's own size.
        float largest = characters.empty() ? baseSize : 0;
        for (const Shaper::Glyph& glyph : Shaper::Shape(characters, font, rightToLeft)) {
            const Markup::Character& source = characters[glyph.Source];
            const float size = SizeOf(source);
            line.Glyphs.push_back({glyph.Face, glyph.Index, size, line.Width + glyph.OffsetX * size,
                                   glyph.OffsetY * size, glyph.Advance * size, offset + glyph.Source, source.Rgba,
                                   Font::IsPictograph(source.Code)});
            line.Width += glyph.Advance * size;
            largest = std::max(largest, size);
        }
        line.Height = largest * LineHeight;
        // The spacing widens the gap above each line but the first. At size 32 and spacing 1.5 a
        // line is 40 high: the second starts at 40 + 20 = 60, has its baseline at 92 and ends at
        // 100.
        const float top = layout.Lines.empty() ? 0 : layout.Height + line.Height * (request.LineSpacing - 1);
        line.Baseline = top + largest * Ascent;
        layout.Height = top + line.Height;
        layout.Width = std::max(layout.Width, line.Width);
        layout.Lines.push_back(std::move(line));
    }

    float SizeOf(const Markup::Character& character) const {
        // Sizes set by tags shrink along with the text: 40 in a text of 32 that is set at 16 comes
        // out as 20.
        return character.Size > 0 ? character.Size * baseSize / request.Size : baseSize;
    }

    const TextRequest& request;
    Font& font;
    std::vector<Markup::Character> text;
    float baseSize = 0;
};

struct RequestHash {
    size_t operator()(const TextRequest& request) const {
        // Requests that differ only in other fields share a hash, and the full comparison tells
        // them apart.
        return std::hash<std::string>()(request.Text) ^ std::hash<float>()(request.Size + request.Width);
    }
};

} // namespace

std::shared_ptr<const TextLayout> TextLayout::Of(const TextRequest& request) {
    static std::unordered_map<TextRequest, std::shared_ptr<const TextLayout>, RequestHash> remembered;
    if (const auto known = remembered.find(request); known != remembered.end()) {
        return known->second;
    }
    if (remembered.size() >= RememberedLayouts) {
        // Forgets everything at once. Layouts still in use live on through their shared pointers.
        remembered.clear();
    }
    return remembered[request] = std::make_shared<const TextLayout>(Typesetter(request).Fit());
}
