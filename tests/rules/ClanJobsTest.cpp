#include "rules/ClanJobs.h"

#include "tests/support/TableEdits.h"

#include <array>
#include <gtest/gtest.h>

using namespace ClanJobs;

namespace {

constexpr int NoJob = 0;
constexpr int Elders = 2;

} // namespace

TEST(ClanJobs, WhoMayInviteOrHandleApplicationsGoesByTheJobAndTheClansCondition) {
    // job, whether he may invite while the clan is open to all, by application, closed, and handles applications
    const std::tuple<int, bool, bool, bool, bool> cases[] = {
        {Leader, true, true, true, true},    {DeputyLeader, true, true, false, true},
        {Elders, true, false, false, false}, {Member, true, false, false, false},
        {NoJob, true, false, false, false},
    };
    for (const auto& [job, open, byApplication, closed, handles] : cases) {
        EXPECT_EQ(MayInvite(job, OpenToAll), open) << job;
        EXPECT_EQ(MayInvite(job, ByApplication), byApplication) << job;
        EXPECT_EQ(MayInvite(job, Closed), closed) << job;
        EXPECT_EQ(HandlesApplications(job), handles) << job;
    }
}

TEST(ClanJobs, TheLeadersRightsStartAtTheTablesJob) {
    Tables tables = Tables::BuiltIn();
    // lowest job with the rights, then whether each job from none to the leader holds them
    const std::pair<int, std::array<bool, 5>> cases[] = {
        {DeputyLeader, {false, false, false, true, true}},
        {Leader, {false, false, false, false, true}},
        {Elders, {false, false, true, true, true}},
    };
    for (const auto& [lowest, holds] : cases) {
        EditRow<Config::clan>(tables, 1, [&](auto& clan) { clan.set_super_job(lowest); });
        for (int job = NoJob; job <= Leader; ++job) {
            EXPECT_EQ(HasLeadersRights(tables, job), holds.at(job)) << lowest << " " << job;
        }
    }
}

TEST(ClanJobs, TheDeputyAndTheLeaderExpelOnlyAPlainMember) {
    // job, whether he may expel a plain member, an elder, a deputy, the leader
    const std::tuple<int, bool, bool, bool, bool> cases[] = {
        {Leader, true, false, false, false},
        {DeputyLeader, true, false, false, false},
        {Elders, false, false, false, false},
        {Member, false, false, false, false},
    };
    for (const auto& [job, member, elder, deputy, leader] : cases) {
        EXPECT_EQ(MayExpel(job, Member), member) << job;
        EXPECT_EQ(MayExpel(job, Elders), elder) << job;
        EXPECT_EQ(MayExpel(job, DeputyLeader), deputy) << job;
        EXPECT_EQ(MayExpel(job, Leader), leader) << job;
        EXPECT_EQ(Expels(job), member) << job;
    }
}

TEST(ClanJobs, OnlyTheLeaderEditsGivesJobsManagesTheGroupAndLeavesOnlyWhenAlone) {
    // job, whether he edits the clan, gives jobs and manages its group, whether he may leave it alone, with another
    // member
    const std::tuple<int, bool, bool, bool> cases[] = {
        {Leader, true, true, false},
        {DeputyLeader, false, true, true},
        {Elders, false, true, true},
        {Member, false, true, true},
    };
    for (const auto& [job, leads, alone, withOthers] : cases) {
        EXPECT_EQ(EditsClan(job), leads) << job;
        EXPECT_EQ(GivesJobs(job), leads) << job;
        EXPECT_EQ(ManagesGroup(job), leads) << job;
        EXPECT_EQ(MayLeave(job, 1), alone) << job;
        EXPECT_EQ(MayLeave(job, 2), withOthers) << job;
    }
}

TEST(ClanJobs, TheLeaderGivesTheJobsFromAPlainMemberToTheDeputy) {
    const std::pair<int, bool> cases[] = {{NoJob, false},       {Member, true},  {Elders, true},
                                          {DeputyLeader, true}, {Leader, false}, {5, false}};
    for (const auto& [job, given] : cases) {
        EXPECT_EQ(IsGivenJob(job), given) << job;
    }
}
