/*
 * Pins how a comma-separated chat line turns into a record and back. The long form holds picture,
 * score, name and text, the short one name and text; since the text comes last, it may hold commas
 * itself. The tests also cover the splitter and the check that keeps a field from breaking the
 * format.
 */
#include "rules/ChatRecord.h"

#include <gtest/gtest.h>

namespace {

TEST(ChatRecord, ParsesTheLongAndTheShortTalkLine) {
    struct Case {
        std::string_view Line;
        std::optional<ChatRecord> Expected;
    };
    // Three commas or more make a line count as long, and a bad score then refuses it instead of
    // falling back to the short form: "pic,12a,Ann,hi" gives nothing. A short line gets the score
    // -1, which the long form refuses as it does -5.
    const std::initializer_list<Case> cases{
        {"http://a/b.png,120,Ann,hello", ChatRecord{"http://a/b.png", 120, "Ann", "hello"}},
        {"pic,120,Ann,one, two,three", ChatRecord{"pic", 120, "Ann", "one, two,three"}},
        {",0,Ann,", ChatRecord{"", 0, "Ann", ""}},
        {"Ann,hello", ChatRecord{"", -1, "Ann", "hello"}},
        {"Ann,hello,again", ChatRecord{"", -1, "Ann", "hello,again"}},
        {"no comma at all", std::nullopt},
        {"pic,12a,Ann,hi", std::nullopt},
        {"pic,,Ann,hi", std::nullopt},
        {"pic,-5,Ann,hi", std::nullopt},
        {"pic,99999999999,Ann,hi", std::nullopt},
    };
    for (const Case& each : cases) {
        const auto parsed = ChatRecord::ParseTalk(each.Line);
        ASSERT_EQ(parsed.has_value(), each.Expected.has_value()) << each.Line;
        if (parsed) {
            EXPECT_EQ(parsed->Avatar, each.Expected->Avatar) << each.Line;
            EXPECT_EQ(parsed->Score, each.Expected->Score) << each.Line;
            EXPECT_EQ(parsed->Name, each.Expected->Name) << each.Line;
            EXPECT_EQ(parsed->Text, each.Expected->Text) << each.Line;
        }
    }
}

TEST(ChatRecord, TheLongFormAloneNeedsAllFourFields) {
    EXPECT_FALSE(ChatRecord::ParseLong("Ann,hello"));
    EXPECT_FALSE(ChatRecord::ParseLong("pic,120,Ann"));
    EXPECT_FALSE(ChatRecord::ParseLong("pic,1x,Ann,hi"));
    ASSERT_TRUE(ChatRecord::ParseLong("pic,120,Ann,a, <size=999>b"));
    EXPECT_EQ(ChatRecord::ParseLong("pic,120,Ann,a, <size=999>b")->Text, "a, <size=999>b");
}

TEST(ChatRecord, ComposesWhatItParses) {
    const ChatRecord record{"pic", 300, "Bo", "a, b"};
    const auto back = ChatRecord::ParseTalk(record.Compose());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Text, "a, b");
    EXPECT_EQ(back->Score, 300);
}

TEST(ChatRecord, SplitsIntoAtMostTheFieldsAsked) {
    // The last field takes the whole rest, so two fields of "a,b,c,d" are "a" and "b,c,d".
    EXPECT_EQ(ChatRecord::Split("a,b,c,d", 2), (std::vector<std::string>{"a", "b,c,d"}));
    EXPECT_EQ(ChatRecord::Split("a,b", 4), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(ChatRecord::SplitAll("a,,b,"), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(ChatRecord::SplitAll(""), (std::vector<std::string>{""}));
}

TEST(ChatRecord, RefusesCommasAndControlCharactersInFields) {
    EXPECT_TRUE(ChatRecord::IsFieldSafe("船长 Ann"));
    EXPECT_FALSE(ChatRecord::IsFieldSafe("a,b"));
    EXPECT_FALSE(ChatRecord::IsFieldSafe("a\nb"));
    // The length is given because a plain literal would end at the zero byte and be checked as
    // "a".
    EXPECT_FALSE(ChatRecord::IsFieldSafe(std::string("a\0b", 3)));
    EXPECT_FALSE(ChatRecord::IsFieldSafe("a\x7f"));
}

} // namespace
