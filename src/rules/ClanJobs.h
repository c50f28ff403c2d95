#pragma once

#include "config/Tables.h"

/// What a clan's jobs may do. Jobs are numbered as `Msg::ClanJob`, from no job up to the leader, and a clan's
/// condition for joining as the clan records keep it.
namespace ClanJobs {

constexpr int DeputyLeader = 3;
constexpr int Leader = 4;

/// A clan's condition for joining.
enum Condition { OpenToAll = 1, ByApplication = 2, Closed = 3 };

/// Whether a job holds the leader's rights: from `super_job` up. They level the clan, send its wages, buy its
/// prestige, reset its shop and its boss.
bool HasLeadersRights(const Tables& tables, int job);
/// Whether a job fetches, hears of and answers the clan's join applications: the deputy's and the leader's.
bool HandlesApplications(int job);
/// Whether a member may invite into the clan: the leader always, the deputy unless the clan is closed to newcomers,
/// anyone while it is open to all.
bool MayInvite(int job, int condition);

} // namespace ClanJobs
