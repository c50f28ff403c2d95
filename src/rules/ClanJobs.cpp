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
