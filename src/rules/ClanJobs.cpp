/*
 * Answers questions about rights from the job number, and for invites and leaving from the clan's
 * condition or size too; only the threshold for the leader's rights comes from the tables.
 */
#include "rules/ClanJobs.h"

bool ClanJobs::HasLeadersRights(const Tables& tables, int job) {
    return job >= tables.Settings<Config::clan>()->super_job();
}

bool ClanJobs::HandlesApplications(int job) {
    return job == DeputyLeader || job == Leader;
}

bool ClanJobs::MayInvite(int job, int condition) {
    const bool deputyMay = job == DeputyLeader && (condition == OpenToAll || condition == ByApplication);
    return job == Leader || deputyMay || condition == OpenToAll;
}

bool ClanJobs::Expels(int job) {
    return job == DeputyLeader || job == Leader;
}

bool ClanJobs::MayExpel(int job, int theirs) {
    // Compared for equality, so a job of 2 can neither expel nor be expelled.
    return Expels(job) && theirs == Member;
}

bool ClanJobs::MayLeave(int job, int members) {
    return job != Leader || members <= 1;
}

bool ClanJobs::EditsClan(int job) {
    return job == Leader;
}

bool ClanJobs::GivesJobs(int job) {
    return job == Leader;
}

bool ClanJobs::ManagesGroup(int job) {
    return job == Leader;
}

bool ClanJobs::IsGivenJob(int job) {
    return job >= Member && job <= DeputyLeader;
}
