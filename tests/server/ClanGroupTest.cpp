/*
 * Checks who may bind a clan's group to the service he logged in through, and who may clear it.
 * Each sailor logs in through a named channel, sends a tag over his main link, and the kind is
 * read back from the server's records, so that the answer and what was stored are checked apart.
 */
#include "tests/server/ServerTest.h"

namespace {

/// Ann leads a clan; Bob, a plain member, came in through the IM service, Cid through the messenger, Dan as a guest.
class ClanGroup : public ServerTest {
protected:
    // The sailors declared below log in before this body runs, so their ids are known when the
    // clan is made.
    ClanGroup() {
        AddClan(1, "#ANN",
                {{ann.Id, Msg::Leader}, {bob.Id, Msg::Member}, {cid.Id, Msg::Member}, {dan.Id, Msg::Member}});
        AddClan(2, "#EVE", {});
    }

    Sailor LogInThrough(const std::string& channel, const std::string& name) {
        Sailor sailor{.Main = &Connect(Options().MainPort)};
        const auto request =
            Make<Msg::ChannelLoginR>("channelType: '{0}' channelToken: '{1}' accessToken: '{1}!'", channel, name);
        EXPECT_TRUE(sailor.Main->Ask(request).success());
        sailor.Id = sailor.Record().id();
        return sailor;
    }

    bool Binds(const Sailor& sailor, const std::string& tag) {
        return sailor.Main->Ask(Make<Msg::BindMorvaneGroupR>("clanTag: '{}'", tag)).ok();
    }

    int GroupKind() { return server->Records().Clans.Find(1)->morvane_group_type(); }

    Sailor ann = LogInThrough("Vexu", "ann");
    Sailor bob = LogInThrough("Tavi", "bob");
    Sailor cid = LogInThrough("Vexu", "cid");
    Sailor dan = LogIn("dan");
};

TEST_F(ClanGroup, AnyMemberBindsTheGroupOfHisOwnServiceAndClearsIt) {
    EXPECT_TRUE(Binds(bob, "#ANN"));
    EXPECT_EQ(GroupKind(), 2);
    // Cid's service is not the bound one, yet his empty tag takes the kind from 2 to 0.
    EXPECT_TRUE(Binds(cid, ""));
    EXPECT_EQ(GroupKind(), 0);
    EXPECT_TRUE(Binds(cid, "#ANN"));
    EXPECT_EQ(GroupKind(), 1);
}

TEST_F(ClanGroup, AGuestOrATagOfAnotherClanBindsNothing) {
    EXPECT_FALSE(Binds(dan, "#ANN"));
    EXPECT_FALSE(Binds(bob, "#EVE"));
    EXPECT_EQ(GroupKind(), 0);
    EXPECT_EQ(server->Records().Clans.Find(2)->morvane_group_type(), 0);
    const Sailor stranger = LogInThrough("Tavi", "fay");
    EXPECT_FALSE(Binds(stranger, ""));
}

TEST_F(ClanGroup, AGuestsEmptyTagClearsTheGroupAndAnAppleLoginBindsNothing) {
    // Without a bound group, the 0 expected below would hold even if Dan's tag did nothing.
    ASSERT_TRUE(Binds(bob, "#ANN"));
    EXPECT_TRUE(Binds(dan, ""));
    EXPECT_EQ(GroupKind(), 0);
    const Sailor gil = LogInThrough("APPLE", "gil");
    // Gil leads this clan, so a lack of membership cannot explain the refusal.
    AddClan(3, "#GIL", {{gil.Id, Msg::Leader}});
    EXPECT_FALSE(Binds(gil, "#GIL"));
    EXPECT_EQ(server->Records().Clans.Find(3)->morvane_group_type(), 0);
}

} // namespace
