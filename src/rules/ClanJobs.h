#pragma once

#include "config/Tables.h"

/// What a clan's jobs may do. Jobs are numbered as `Msg::ClanJob`, from no job up to the leader, and a clan's
/// condition for joining as the clan records keep it.
namespace ClanJobs {

constexpr int Member = 1;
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

/// Whether a job expels anyone at all: the deputy's and the leader's.
bool Expels(int job);
/// Whether a member of `job` may expel one of `theirs`: the deputy and the leader expel only a plain member.
bool MayExpel(int job, int theirs);
/// Whether a member may leave his clan of that many members: the leader only once he is alone in it, and before that
/// he hands it over.
bool MayLeave(int job, int members);
/// Whether a job edits the clan's settings and renames it: the leader's.
bool EditsClan(int job);
/// Whether a job gives the others their jobs and hands the clan over: the leader's.
bool GivesJobs(int job);
/// Whether a job creates the clan's group on the social service and unbinds it: the leader's. Whoever's page finds
/// the group made or gone tells the game server, whatever his job.
bool ManagesGroup(int job);
/// Whether a job is one that the leader gives: from a plain member up to the deputy.
bool IsGivenJob(int job);

} // namespace ClanJobs
