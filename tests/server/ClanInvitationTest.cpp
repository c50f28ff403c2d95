/*
 * Checks a clan's invitations from offer to answer, the chat line of a job change, and who may
 * expel whom. Requests go over the players' own links, while levels, jobs and some invitations are
 * written straight into the server's accounts and records to set the scene. The tests then compare
 * the answers with what the records hold. The last test uses a clan that the server seeds itself,
 * and follows its invitations through refusal, acceptance and the clan's end.
 */
#include "engine/core/strings/Strings.h"
#include "server/WorldClock.h"
#include "server/records/ClanRecords.h"
#include "server/records/FriendRecords.h"
#include "tests/server/ServerTest.h"

namespace {

/// Ann leads a clan that invites; Bob, her friend, has just started, below the level at which clans open to him.
class ClanInvitations : public ServerTest {
protected:
    ClanInvitations() {
        AddClan(1, "#ANN", {{ann.Id, Msg::Leader}});
        Server::FriendRecords::Befriend(server->Records(), ann.Id, bob.Id);
    }

    // Asks as Ann, so the answer depends on her clan and on whom she has befriended as well as on
    // the sailor's level.
    bool IsCandidate(const Sailor& sailor) {
        const auto listed = ann.Main->Ask<Msg::ClanInviteListR>().applyplayers();
        return std::ranges::any_of(listed, [&](const Msg::Player4Clan& row) { return row.id() == sailor.Id; });
    }

    void SetLevel(const Sailor& sailor, int level) {
        server->Players().Edit(sailor.Id, [&](Server::Account& account) { account.mutable_player()->set_lv(level); });
    }

    Sailor ann = LogIn("ann");
    Sailor bob = LogIn("bob");
};

TEST_F(ClanInvitations, APlayerBelowTheClansLevelIsNeitherOfferedNorInvitedNorJoins) {
    const int opensAt = Data().Settings<Config::unlock_sys>()->guild();
    // One below the threshold is the highest level still refused; the same requests are tried at
    // the threshold itself further down.
    SetLevel(bob, opensAt - 1);
    EXPECT_FALSE(IsCandidate(bob));
    EXPECT_EQ(ann.Main->Ask(Make<Msg::ClanInviteR>("playerID: {}", bob.Id)).rlt(), Msg::ClanInviteA::Err_Limited);
    EXPECT_TRUE(bob.Main->Take<Msg::InviteInfo>().empty());

    // An invitation that waits for him stays unseen, and cannot be taken, until he reaches the level.
    Server::ClanInvitation invitation;
    invitation.set_player(bob.Id);
    invitation.set_at(Server::WorldClock::Now());
    invitation.set_by(ann.Id);
    // Written into the records directly, because Ann's own request has just been refused and left
    // nothing for Bob to find.
    server->Records().Invite(1, invitation);
    EXPECT_TRUE(bob.Main->Ask<Msg::InvitedListR>().inviteinfos().empty());
    const auto accept = Make<Msg::DealClanInviteR>(R"(clanTag: "#ANN" accept: true)");
    EXPECT_EQ(bob.Main->Ask(accept).rlt(), Msg::DealClanInviteA::Other);
    EXPECT_EQ(Server::ClanRecords::NumberOfPlayer(server->Records(), bob.Id), 0);

    SetLevel(bob, opensAt);
    const auto invitations = bob.Main->Ask<Msg::InvitedListR>().inviteinfos();
    EXPECT_TRUE(
        std::ranges::any_of(invitations, [](const auto& invitation) { return invitation.clantag() == "#ANN"; }));
    // The same request as before: only Bob's level has changed since it was answered with Other.
    EXPECT_EQ(bob.Main->Ask(accept).rlt(), Msg::DealClanInviteA::AcceptSuccess);
    EXPECT_EQ(Server::ClanRecords::NumberOfPlayer(server->Records(), bob.Id), 1);

    // Bob is a member by now, so a third player, befriended in the same way, shows an offer and an
    // invitation that succeed.
    const Sailor cid = LogIn("cid");
    Server::FriendRecords::Befriend(server->Records(), ann.Id, cid.Id);
    SetLevel(cid, opensAt);
    EXPECT_TRUE(IsCandidate(cid));
    EXPECT_EQ(ann.Main->Ask(Make<Msg::ClanInviteR>("playerID: {}", cid.Id)).rlt(), Msg::ClanInviteA::Success);
    EXPECT_EQ(cid.Main->Await<Msg::InviteInfo>().clantag(), "#ANN");
}

TEST_F(ClanInvitations, AJobLineNamesTheMemberHisJobAndWhetherHeRose) {
    Sailor cid = LogIn("cid");
    server->Records().Clans.Edit(1, [&](Server::Clan& clan) {
        Server::ClanMember& member = *clan.add_members();
        member.set_player(cid.Id);
        member.set_job(Msg::Member);
    });
    const auto lineAfter = [&](Msg::ClanJob job) {
        // Drains the chat that came earlier, so that the last line taken below belongs to this
        // change of job.
        ann.Main->Take<Msg::ClanChat>();
        EXPECT_EQ(ann.Main->Ask(Make<Msg::AdjustJobR>("playerID: {} job: {}", cid.Id, int(job))).rlt(),
                  Msg::AdjustJobA::Success);
        const auto lines = ann.Main->Take<Msg::ClanChat>();
        // With no line there is no last one to split; the empty result fails the size check
        // instead.
        return lines.empty() ? std::vector<std::string>{} : Split(lines.back().msg(), ',');
    };
    const std::vector<std::string> raised = lineAfter(Msg::Elders);
    // The parts are read by position, so the count must hold first. Rising from Member to Elders
    // ends the line in 2,1 and going back ends it in 1,0: the new job, then 1 for a rise or 0 for
    // a fall.
    ASSERT_EQ(raised.size(), 5U);
    EXPECT_EQ(raised.at(3), "2");
    EXPECT_EQ(raised.at(4), "1");
    const std::vector<std::string> lowered = lineAfter(Msg::Member);
    ASSERT_EQ(lowered.size(), 5U);
    EXPECT_EQ(lowered.at(3), "1");
    EXPECT_EQ(lowered.at(4), "0");
}

TEST_F(ClanInvitations, TheLeaderAndTheDeputyExpelOnlyAPlainMemberAndTheServerRefusesTheRest) {
    const Sailor cid = LogIn("cid");
    using Answer = Msg::RemoveClanMemberA;
    // Ann leads; Bob's job, Cid's job, whom Bob or Ann tries to expel, the answer
    const std::tuple<Msg::ClanJob, Msg::ClanJob, const Sailor*, const Sailor*, Answer::Rlt> cases[] = {
        {Msg::Member, Msg::Member, &ann, &cid, Answer::Success},
        {Msg::Member, Msg::Elders, &ann, &cid, Answer::Err_HeIsManager},
        {Msg::Member, Msg::DeputyLeader, &ann, &cid, Answer::Err_HeIsManager},
        {Msg::DeputyLeader, Msg::Member, &bob, &cid, Answer::Success},
        {Msg::DeputyLeader, Msg::Elders, &bob, &cid, Answer::Err_HeIsManager},
        {Msg::DeputyLeader, Msg::Member, &bob, &ann, Answer::Err_HeIsManager},
        {Msg::Elders, Msg::Member, &bob, &cid, Answer::Err_Limited},
    };
    for (const auto& [bobsJob, cidsJob, by, whom, answer] : cases) {
        // Builds the clan afresh for each case, since the one before may have expelled someone:
        // the first case removes Cid, and the second needs him back as an elder.
        server->Records().Clans.Remove(1);
        AddClan(1, "#ANN", {{ann.Id, Msg::Leader}, {bob.Id, bobsJob}, {cid.Id, cidsJob}});
        const auto rlt = by->Main->Ask(Make<Msg::RemoveClanMemberR>("playerID: {}", whom->Id)).rlt();
        // The player's clan number is 1 while he is a member, so this shows whether a refusal
        // really left him in place and a success really took him out.
        const bool stays = Server::ClanRecords::NumberOfPlayer(server->Records(), whom->Id) == 1;
        EXPECT_EQ(rlt, answer) << bobsJob << " " << cidsJob << " " << whom->Id;
        EXPECT_EQ(stays, answer != Answer::Success) << bobsJob << " " << cidsJob << " " << whom->Id;
    }
}

} // namespace

namespace {

// Each newcomer is invited by the seeded clan that takes members by invitation only, whose own record stays as it was.
TEST_F(ClanInvitations, EachNewcomerFindsTheSeededClansInvitationAndAnswersIt) {
    const int opensAt = Data().Settings<Config::unlock_sys>()->guild();
    const auto seededTag = [&] {
        const auto& records = server->Records();
        const auto welcoming = std::ranges::find_if(records.Clans.All(), [&](const auto& entry) {
            return entry.second.condition() == 3 && !records.InvitedBy(entry.first).empty();
        });
        // An empty tag stands for no such clan, which the caller asserts against before using it.
        return welcoming != records.Clans.All().end() ? welcoming->second.tag() : std::string();
    };
    Sailor ned = LogIn("ned");
    Sailor oz = LogIn("oz");
    // Looked up after the logins, because the search passes over a clan that has invited nobody.
    const std::string tag = seededTag();
    ASSERT_FALSE(tag.empty());
    const std::int64_t number = Server::ClanRecords::NumberOfTag(server->Records(), tag);
    EXPECT_TRUE(server->Records().Clans.Find(number)->invitations().empty());
    SetLevel(ned, opensAt);
    SetLevel(oz, opensAt);
    for (Sailor* sailor : {&ned, &oz}) {
        const auto invitations = sailor->Main->Ask<Msg::InvitedListR>().inviteinfos();
        ASSERT_EQ(invitations.size(), 1);
        EXPECT_EQ(invitations[0].clantag(), tag);
    }

    const auto answer = [&](Sailor& sailor, bool accept) {
        return sailor.Main->Ask(Make<Msg::DealClanInviteR>("clanTag: '{}' accept: {}", tag, accept)).rlt();
    };
    // Refusing uses the invitation up: a later acceptance is answered with Err_ClanNotExist,
    // though the clan itself is still there.
    EXPECT_EQ(answer(oz, false), Msg::DealClanInviteA::RejectSuccess);
    EXPECT_TRUE(oz.Main->Ask<Msg::InvitedListR>().inviteinfos().empty());
    EXPECT_EQ(answer(oz, true), Msg::DealClanInviteA::Err_ClanNotExist);

    EXPECT_EQ(answer(ned, true), Msg::DealClanInviteA::AcceptSuccess);
    EXPECT_EQ(Server::ClanRecords::NumberOfPlayer(server->Records(), ned.Id), number);
    EXPECT_EQ(ned.Record().clantag(), tag);
    EXPECT_FALSE(server->Records().IsInvited(number, ned.Id));

    // The clan's last member leaving dissolves it, and with it the invitations that it still held.
    Sailor pip = LogIn("pip");
    // Pip never answers, so the clan still holds an invitation when it dissolves; otherwise the
    // last two checks could pass with nothing to remove.
    ASSERT_TRUE(server->Records().IsInvited(number, pip.Id));
    // Leaves Ned as the only member, so that his leaving is what empties the clan.
    server->Records().Clans.Edit(number, [&](Server::Clan& clan) {
        Server::EraseIf(*clan.mutable_members(), [&](const auto& member) { return member.player() != ned.Id; });
    });
    EXPECT_EQ(ned.Main->Ask<Msg::LeaveClanR>().rlt(), Msg::LeaveClanA::Success);
    EXPECT_EQ(server->Records().Clans.Find(number), nullptr);
    // Invitations can be looked up by clan and by player, and both ways must come back empty.
    EXPECT_TRUE(server->Records().InvitedBy(number).empty());
    EXPECT_TRUE(server->Records().ClansInviting(pip.Id).empty());
}

} // namespace
