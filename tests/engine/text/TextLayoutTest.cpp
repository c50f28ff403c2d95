/*
 * Checks the path from marked-up text to laid-out lines. Markup::Read turns text into characters
 * with colour and size, and TextLayout::Of places them as glyphs that point back to those
 * characters. The tests compare what is kept as text, where lines break, how wide they are and in
 * which order glyphs show.
 */
#include "engine/text/TextLayout.h"

#include "engine/core/strings/Strings.h"
#include "engine/text/Markup.h"

#include <gtest/gtest.h>

namespace {

/// The characters of each line, in the order in which they show.
std::vector<std::string> LinesOf(const TextRequest& request) {
    const std::vector<Markup::Character> characters = Markup::Read(request.Text);
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : TextLayout::Of(request)->Lines) {
        std::u32string codes;
        for (const TextLayout::Glyph& glyph : line.Glyphs) {
            // Source is an index into the characters that Markup::Read gives for the same text,
            // not a byte offset, so tags don't shift it.
            codes += characters.at(glyph.Source).Code;
        }
        lines.push_back(EncodeUtf8(codes));
    }
    return lines;
}

} // namespace

TEST(Markup, TagsNestAndAnythingElseIsText) {
    const auto characters = Markup::Read("a<color=#FF0000>b<size=50>c</size></color>d");
    ASSERT_EQ(characters.size(), 4U);
    // A colour written with six digits gets full alpha in the lowest byte: FF0000 becomes
    // 0xFF0000FF.
    EXPECT_EQ(characters[1].Rgba, 0xFF0000FF);
    EXPECT_EQ(characters[2].Size, 50);
    EXPECT_FALSE(characters[3].Rgba);
    for (const char* text : {"1 < 2 > 0", "<color=nonsense>x", "</color>", "<size=>", "<"}) {
        EXPECT_EQ(Markup::Plain(text), text);
    }
}

// The tags in sly stay visible text: the size tag does not enlarge the "!" after the run, and the
// closing tag does not end the red around it. The leading U+FDD1 is dropped.
TEST(Markup, APlayerCannotLeaveALiteralRun) {
    const std::string sly = "\uFDD1<size=300>x</color>";
    const auto characters = Markup::Read("<color=red>" + Markup::Literal(sly) + "!</color>");
    EXPECT_EQ(Markup::Plain(Markup::Literal(sly)), "<size=300>x</color>");
    EXPECT_EQ(characters.back().Size, 0);
    EXPECT_TRUE(characters.back().Rgba);
}

TEST(Markup, RewritingSparesTagsAndLiteralRuns) {
    const std::string name = Markup::Literal("ahab");
    EXPECT_EQ(Markup::RewriteWords("hi <color=red>" + name + "</color> ho", ToUpper),
              "HI <color=red>" + name + "</color> HO");
}

// At size 10 a width of 40 holds four Chinese characters. A comma or full stop may not begin a
// line, nor an opening bracket end one, so the character before the comma moves down with it. Five
// characters break as three and two, which leaves no single one on the last line. Empty text still
// has one line.
TEST(TextLayout, BreaksLinesWhereReadersExpect) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"一二三四五六", {"一二三四", "五六"}},
        {"一二三四，五", {"一二三", "四，五"}},
        {"一二三四五。", {"一二三", "四五。"}},
        {"一二三四五", {"一二三", "四五"}},
        {"一二三（四）", {"一二三", "（四）"}},
        {"ship ahoy", {"ship", "ahoy"}},
        {"一\n\n二", {"一", "", "二"}},
        {"00000000", {"000000", "00"}},
        {"", {""}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(LinesOf({.Text = text, .Size = 10, .Wrap = true, .Width = 40}), lines) << text;
    }
}

TEST(TextLayout, ShrinksBeforeItCutsShort) {
    // Five characters at size 40 need 200. Size 30 fits them into 150 and is still above the
    // smallest, so none is cut.
    TextRequest request{.Text = "一二三四五", .Size = 40, .Width = 150, .SmallestSize = 26, .Ellipsis = true};
    const auto shrunk = TextLayout::Of(request);
    EXPECT_EQ(shrunk->Lines[0].Glyphs.size(), 5U);
    EXPECT_FLOAT_EQ(shrunk->Width, 150);

    // Even at size 26 the text needs 130, so it is cut to three glyphs, the ellipsis among them: 3
    // * 26 = 78.
    request.Width = 80;
    const auto cut = TextLayout::Of(request);
    EXPECT_EQ(cut->Lines[0].Glyphs.size(), 3U);
    EXPECT_FLOAT_EQ(cut->Width, 78);
}

TEST(TextLayout, RightToLeftTextWrapsInReadingOrderAndShowsReversed) {
    EXPECT_EQ(LinesOf({.Text = "אב 12"}), std::vector<std::string>{"12 בא"});
    // One unit more than the first word has no room for the second. The word read first must be on
    // the first line, and each line is reversed by itself.
    const float word = TextLayout::Of({.Text = "אבג"})->Width;
    EXPECT_EQ(LinesOf({.Text = "אבג דה", .Wrap = true, .Width = word + 1}), (std::vector<std::string>{"גבא", "הד"}));
}
