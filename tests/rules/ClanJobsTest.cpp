#include "rules/ClanJobs.h"

#include "tests/support/TableEdits.h"

#include <array>
#include <gtest/gtest.h>

using namespace ClanJobs;

namespace {

constexpr int NoJob = 0;
constexpr int Member = 1;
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
