#include "engine/text/Font.h"

#include "engine/core/strings/Strings.h"
#include "engine/text/Typeface.h"

#include <gtest/gtest.h>

namespace {

/// What players put in a line of chat: faces, hands, hearts, and the things of a sea battle, with some of the emoji
/// that phones have offered only in recent years.
constexpr std::u32string_view TypedEmoji = U"😀😂🤣😭😡😍😎🤔👍👏🙏💪❤🎉🎁🚢⚓🌊🔥💯✨⭐🏆💰⚔💣🥰🥺🤩🦈🪝🪸🫠🫡🫶";

} // namespace

TEST(Font, EveryEmojiThatPlayersTypeHasAGlyphAndALineOfThemOneHand) {
    Font& font = Font::Get("");
    const Typeface* first = font.FaceFor(TypedEmoji.front());
    for (const char32_t code : TypedEmoji) {
        SCOPED_TRACE(EncodeUtf8(std::u32string(1, code)));
        Typeface* face = font.FaceFor(code);
        ASSERT_NE(face, nullptr);
        EXPECT_NE(face->Find(code).Index, 0U);
        EXPECT_EQ(face, first);
    }
}

TEST(Font, LettersAndCharactersStayInTheOwnFace) {
    Font& font = Font::Get("");
    EXPECT_EQ(font.FaceFor(U'好'), font.FaceFor(U'A'));
    EXPECT_FALSE(Font::IsPictograph(U'好'));
    EXPECT_TRUE(Font::IsPictograph(U'🚢'));
}
