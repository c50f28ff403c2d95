/*
 * These tests drive the voice relay directly, with no sockets: encoded frames are handed to it in
 * the name of a fake link, and the fake keeps what the relay sends back. They cover who hears
 * whom, which frames are refused or thrown out, and how joining and quitting rooms changes the
 * work that the relay reports for a link.
 */
#include "server/voice/VoiceRelay.h"

#include "protocol/VoiceFrame.h"

#include <gtest/gtest.h>

namespace Server {
namespace {

using Kind = VoiceFrame::Kind;

class RecordingLink : public Link {
public:
    // A body that does not decode makes value() throw, so the relay cannot send a malformed frame
    // without failing the test.
    void SendBody(std::string_view body) override { Received.push_back(VoiceFrame::Decode(body).value()); }
    void PushBody(std::string_view body) override { SendBody(body); }
    void Close() override {}
    const std::string& PeerAddress() const override { return address; }
    const std::string& OwnAddress() const override { return address; }
    // Only the latest work is kept, so tests must look between steps.
    void Engage(const Work& work) override { Engaged = work; }
    void ShowNeed(Standing) override {}
    void HeardPing() override {}
    void AllowWait(double) override {}

    std::vector<VoiceFrame> Received;
    // Empty until the relay first engages the link, which is how a test sees that a refused join
    // did not count.
    std::optional<Work> Engaged;

private:
    std::string address;
};

// The speaker talks three times: before joining, as a member, and after the listener has gone.
// Only the second is heard, so the listener holds its own join answer and one speech, and the
// speaker only its join answer, with no echo. The claimed number 99 must give way to the one the
// speaker was told on joining.
TEST(VoiceRelay, PassesOnOnlyAMembersSpeechAndUnderTheirOwnNumber) {
    VoiceRelay relay;
    RecordingLink listener;
    RecordingLink speaker;
    const std::string join = VoiceFrame{.What = Kind::Join, .Room = "team"}.Encode();
    const std::string speech = VoiceFrame{.Room = "team", .Member = 99, .Packet = "ahoy"}.Encode();
    relay.OnBody(listener, join);
    relay.OnBody(speaker, speech);
    relay.OnBody(speaker, join);
    relay.OnBody(speaker, speech);
    relay.OnClosed(listener);
    relay.OnBody(speaker, speech);

    ASSERT_EQ(listener.Received.size(), 2u);
    ASSERT_EQ(speaker.Received.size(), 1u);
    EXPECT_EQ(listener.Received[1].Member, speaker.Received[0].Member);
}

TEST(VoiceRelay, RefusesTooManyRoomsAndMalformedFrames) {
    VoiceRelay relay;
    RecordingLink greedy;
    // Runs one past the limit on purpose. With a limit of 4, rooms 0 to 3 would be joined and room
    // 4 refused, so the last success sits at index 3.
    for (size_t room = 0; room <= VoiceRelay::MaxRoomsPerMember; ++room) {
        relay.OnBody(greedy, VoiceFrame{.What = Kind::Join, .Room = std::to_string(room)}.Encode());
    }
    EXPECT_EQ(greedy.Received.at(VoiceRelay::MaxRoomsPerMember - 1).What, Kind::Joined);
    EXPECT_EQ(greedy.Received.back().What, Kind::Refused);

    // In turn: nothing at all, a frame with no fields set, one cut off after 12 bytes, a packet
    // too long at 401 bytes, and a kind that only the relay sends. The last two name room 0, which
    // this link has joined, so lack of membership is not the cause.
    for (const std::string& body :
         {std::string(), VoiceFrame().Encode(), VoiceFrame{.Room = "team"}.Encode().substr(0, 12),
          VoiceFrame{.Room = "0", .Packet = std::string(401, 'x')}.Encode(),
          VoiceFrame{.What = Kind::Joined, .Room = "0"}.Encode()}) {
        EXPECT_THROW(relay.OnBody(greedy, body), BadInput);
    }
}

TEST(VoiceRelay, CountsALinkAsAtWorkOnlyOnceItHasJoinedARoomAndAsNeededOnlyInABattles) {
    VoiceRelay relay([](const std::string& room) { return room == "4711"; });
    // Sized once and never grown, so the links stay at the addresses that the relay was given.
    std::vector<RecordingLink> crowd(VoiceRelay::MaxMembersPerRoom);
    for (RecordingLink& member : crowd) {
        relay.OnBody(member, VoiceFrame{.What = Kind::Join, .Room = "full"}.Encode());
    }
    RecordingLink late;
    // Neither speaking from outside nor a refused join to a full room may count as work.
    relay.OnBody(late, VoiceFrame{.Room = "full", .Packet = "ahoy"}.Encode());
    relay.OnBody(late, VoiceFrame{.What = Kind::Join, .Room = "full"}.Encode());
    EXPECT_FALSE(late.Engaged);
    relay.OnBody(late, VoiceFrame{.What = Kind::Join, .Room = "empty"}.Encode());
    ASSERT_TRUE(late.Engaged);
    EXPECT_EQ(late.Engaged->Need, Standing::Brief);
    EXPECT_EQ(late.Engaged->SilentFor, Work::Unlimited);
    EXPECT_TRUE(crowd.back().Engaged);
    // In a battle's room beside another, a listener needs his link.
    relay.OnBody(late, VoiceFrame{.What = Kind::Join, .Room = "4711"}.Encode());
    EXPECT_EQ(late.Engaged->Need, Standing::Listening);
    // Joining an ordinary room afterwards must not lower the need that the battle's room has set.
    relay.OnBody(late, VoiceFrame{.What = Kind::Join, .Room = "other"}.Encode());
    EXPECT_EQ(late.Engaged->Need, Standing::Listening);

    // Out of its last room, it is done, and its client closes it.
    for (const char* room : {"empty", "4711", "other"}) {
        relay.OnBody(late, VoiceFrame{.What = Kind::Quit, .Room = room}.Encode());
    }
    EXPECT_EQ(late.Engaged->Need, Standing::Brief);
    // A limit on silence applies again, where a member of a room may stay silent without end.
    EXPECT_LT(late.Engaged->SilentFor, Work::Unlimited);
}

} // namespace
} // namespace Server
