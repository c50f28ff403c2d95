#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

#include <functional>

/// Shows a text, which may hold the tags of engine/text/Markup.h. A side that is "auto" follows the text.
class Text : public Graphic {
public:
    /// How the game turns a text that a template wrote with a [[key]] into words.
    static inline std::function<std::string(const std::string&)> Translate;
    /// Translates all such texts again, after a change of language.
    static void Retranslate();

    /// Shown as it is, with no look-up.
    const std::string& GetText() const { return request.Text; }
    void SetText(std::string_view value);
    /// For what a player wrote: tags in it mean nothing.
    void SetLiteral(std::string_view value);
    /// As a template writes it: a [[key]] in it is translated, now and after a change of language.
    const std::string& Written() const { return keyed.empty() ? request.Text : keyed; }
    void SetWritten(const std::string& value);
    /// The text as it reads, without tags.
    std::string PlainText() const;

    /// The width of the text on unbroken lines.
    float PreferredWidth();
    /// Its height when it is broken to the rectangle's width.
    float PreferredHeight();

    float FontSize() const { return request.Size; }
    void SetFontSize(float value) { Restyle(request.Size, value); }
    /// A fontconfig pattern; empty for the default font.
    const std::string& GetFont() const { return request.FontName; }
    void SetFont(const std::string& value) { Restyle(request.FontName, value); }
    float LineSpacing() const { return request.LineSpacing; }
    void SetLineSpacing(float value) { Restyle(request.LineSpacing, value); }
    bool Rich() const { return request.Rich; }
    void SetRich(bool value) { Restyle(request.Rich, value); }
    bool Wrap() const { return wrap; }
    void SetWrap(bool value) { Restyle(wrap, value); }
    /// A text that lacks room shrinks as far as this font size; 0 never shrinks.
    float ShrinkTo() const { return shrinkTo; }
    void SetShrinkTo(float value) { Restyle(shrinkTo, value); }
    /// A text that still lacks room is cut short.
    bool Ellipsis() const { return ellipsis; }
    void SetEllipsis(bool value) { Restyle(ellipsis, value); }

    /// Where the text lies in a larger rectangle, and how its lines are aligned.
    Spot Align{{0, 0.5F}};
    /// The outline's width; 0 for none.
    float Outline = 0;
    Color OutlineColor = Color::Black;
    /// Emoji and other pictographs in a colour of their own, above any colour of their run; clear for none. Their
    /// fonts draw them as line art, which the colour of the words around them can leave faint.
    Color PictographColor = Color::Clear;

    /// The gap before a character, as a line in the rectangle's own space, and the gap nearest to a point there.
    Bounds CaretAt(size_t character);
    size_t CharacterAt(Vec2 point);

    float NeededWidth() override { return PreferredWidth(); }
    float NeededHeight(float width) override { return LayoutIn({width, 0}).Height; }
    bool CanNarrow() const override { return wrap || ellipsis || shrinkTo > 0; }
    void Paint(Painter& painter, const Bounds& bounds) override;

private:
    REFLECT(Text, Graphic, Fields(Align, Outline, OutlineColor, PictographColor), Accessors(Font),
            Aliases((Text, Written)), Properties(FontSize, LineSpacing, Rich, Wrap, ShrinkTo, Ellipsis), OwnsNode());

    template <class T>
    void Restyle(T& field, const std::type_identity_t<T>& value) {
        if (Change(field, value)) {
            unbroken.reset();
            fitted.reset();
        }
    }

    const TextLayout& Unbroken();
    /// A height of 0 is no limit.
    const TextLayout& LayoutIn(Vec2 room);
    Vec2 BaselineStart(const TextLayout& layout, const TextLayout::Line& line, const Bounds& bounds) const;
    void PaintGlyphs(Painter& painter, const TextLayout& layout, const Bounds& bounds, bool asOutline) const;
    Color ColorOf(const TextLayout::Glyph& glyph) const;

    TextRequest request;
    /// What the template wrote, if that needs translating.
    std::string keyed;
    bool wrap = true;
    float shrinkTo = 0;
    bool ellipsis = false;

    std::shared_ptr<const TextLayout> unbroken;
    std::shared_ptr<const TextLayout> fitted;
    Vec2 fittedRoom{0};
};
