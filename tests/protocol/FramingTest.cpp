/*
 * Pins the bytes of frames and packed messages by writing them out, so that a change made alike to
 * writer and reader still shows. Framing puts a header with size and check bytes ahead of a body,
 * and FrameReader gets the bodies back out of a stream. Common is tested for packing, dates, ids
 * and labels.
 */
#include "protocol/Framing.h"
#include "engine/core/Errors.h"
#include "protocol/Common.h"

#include <gmock/gmock.h>

using namespace std::string_literals;

TEST(Framing, HeadersAreThoseOfTheWire) {
    // Bytes 1 to 4 hold the size, lowest byte first, and byte 0 their sum: 70,000 is 70 11 01 00
    // in hex, and 70 + 11 + 01 = 82. In these rows the last byte packs the low two bits of each
    // size byte, so 0, 1, 1, 0 gives 14.
    const std::pair<size_t, std::string> cases[] = {{0, "\0\0\0\0\0\0"s},
                                                    {7, "\x07\x07\0\0\0\xC0"s},
                                                    {300, "\x2D\x2C\x01\0\0\x10"s},
                                                    {70'000, "\x82\x70\x11\x01\0\x14"s}};
    for (const auto& [size, header] : cases) {
        EXPECT_EQ(Framing::Wrap(std::string(size, 'x')).substr(0, Framing::HeaderSize), header);
        EXPECT_EQ(Framing::BodySize(header), size);
    }
}

TEST(Framing, RefusesWrongCheckBytesAndOversizedBodies) {
    EXPECT_FALSE(Framing::BodySize("\x08\x07\0\0\0\xC0"s));
    EXPECT_FALSE(Framing::BodySize("\x07\x07\0\0\0\xC1"s));
    EXPECT_EQ(Framing::BodySize("\x04\0\0\0\x04\0"s), Framing::MaxBodySize);
    // The check bytes fit this size (01 + 04 = 05), so only its being one above the limit of
    // 0x04000000 can cause the refusal.
    EXPECT_FALSE(Framing::BodySize("\x05\x01\0\0\x04\x40"s));
}

TEST(Framing, ReadsTheSameBodiesWhereverTheStreamIsCut) {
    const std::string stream = Framing::Wrap("first") + Framing::Wrap("") + Framing::Wrap("third");
    // The first and last cuts leave one of the two feeds empty, which must not count as a failure.
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        FrameReader reader;
        std::vector<std::string> bodies;
        EXPECT_TRUE(reader.Feed(stream.substr(0, cut), bodies));
        EXPECT_TRUE(reader.Feed(stream.substr(cut), bodies));
        EXPECT_THAT(bodies, testing::ElementsAre("first", "", "third")) << cut;
    }
}

TEST(Framing, AReaderWithALimitBreaksAtTheHeaderOfALongerBody) {
    constexpr size_t Limit = 300;
    FrameReader reader(Limit);
    std::vector<std::string> bodies;
    EXPECT_TRUE(reader.Feed(Framing::Wrap(std::string(Limit, 'x')), bodies));
    EXPECT_THAT(bodies, testing::ElementsAre(std::string(Limit, 'x')));
    // Only the header is fed: 301 must be refused before its body arrives.
    EXPECT_FALSE(reader.Feed(Framing::Wrap(std::string(Limit + 1, 'x')).substr(0, Framing::HeaderSize), bodies));
    // A broken reader stays broken, even for a frame well within the limit.
    EXPECT_FALSE(reader.Feed(Framing::Wrap("later"), bodies));
    EXPECT_EQ(bodies.size(), 1U);
}

TEST(Common, PacksTheTypeAheadOfTheMessage) {
    EXPECT_EQ(Common::PackMsg(Msg::RenameA()), "\x32\0"s);
    EXPECT_EQ(Common::PackMsg(Msg::RecruitCrewA()), "\x2C\x01"s);
    EXPECT_EQ(Common::UnpackMsgType("\x2C\x01"), Msg::TheRecruitCrewA);
    // After the type, 0x10 is field 2 as a varint, and 07 its value.
    EXPECT_EQ(Common::UnpackMsg<Msg::RenameA>("\x32\0\x10\x07"s).gem(), 7);
    EXPECT_THROW(Common::UnpackMsgType("\x32"), FormatError);
    EXPECT_THROW(Common::UnpackMsg<Msg::RenameA>("\x32\0\x10"s), FormatError);
}

TEST(Common, WritesDatesIdsAndLabels) {
    const DateTime moment = DateTime::FromUtc({2024, 2, 29, 7, 5, 9});
    EXPECT_EQ(Common::Time2String(moment), "20240229070509");
    EXPECT_EQ(Common::String2Time("20240229070509"), moment);
    EXPECT_THROW(Common::String2Time("20230229070509"), FormatError);

    // Ids are written in base 63, so 63 is the first with two digits.
    EXPECT_EQ(Common::ID2String(63), Common::ID2String(1) + Common::ID2String(0));
    const int64_t first = Common::getid();
    EXPECT_GT(Common::getid(), first);

    EXPECT_EQ(Common::TitleStr("hello bIG WORLD élan it's"), "Hello Big WORLD Élan It's");
    EXPECT_EQ(Common::FirstUp("  hello  big WORLD "), "Hello big WORLD");
    EXPECT_EQ(Common::FirstUp("  "), "");
}

TEST(Common, GivesAtMostTenThousandIdsInATenthOfASecond) {
    // A caller who finds the tenth used up waits for the next, rather than take ids ahead of the clock.
    constexpr int64_t IdsPerTenth = 10'000;
    int64_t last = 0;
    for (int64_t call = 0; call <= 2 * IdsPerTenth; ++call) {
        const int64_t id = Common::getid();
        // Read after the id was given, so that a tenth that ends in between cannot fail the test.
        const int64_t tenthsNow = Common::TimeSince2017(DateTime::Now()).TotalMilliseconds() / 100;
        ASSERT_GT(id, last);
        ASSERT_LE(id / IdsPerTenth, tenthsNow);
        last = id;
    }
}
