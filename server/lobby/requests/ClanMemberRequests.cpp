/*
 * Answers what clan members and invited players ask for: chat, applications, invitations, jobs,
 * expulsions and group binding. A handler finds the clan in the records by number or tag, checks
 * the caller's rights, and only then changes anything or fills the answer. Requests with several
 * ways to fail have a Try function that returns the code of the first check that fails, and a thin
 * wrapper that puts it into the answer. The plain ones just leave their answer empty when the
 * caller has no clan or no right. AddClanMemberRequests hands the handlers to the router.
 */
#include "protocol/LoginChannels.h"
#include "rules/ClanCap.h"
#include "rules/ClanJobs.h"
#include "server/WorldClock.h"
#include "server/lobby/requests/ClanDonations.h"
#include "server/lobby/requests/ClanRules.h"
#include "server/lobby/requests/Requests.h"
#include "server/records/ClanRecords.h"
#include "server/world/PlayerText.h"
#include "server/world/Pushes.h"

#include <fmt/format.h>

// A clan's talk, its applications and invitations, and the jobs of its members.
namespace Server {
namespace {

// Jobs from the messages are passed straight to the ClanJobs rules and stored in the records, so
// both sets of numbers must agree; if one is renumbered, the build stops here.
static_assert(ClanJobs::Leader == Msg::Leader && ClanJobs::DeputyLeader == Msg::DeputyLeader &&
              ClanJobs::Member == Msg::Member);

using namespace ClanRules;

constexpr std::size_t MaxTalk = 100;
// Friends and other players share this limit in SendCandidates.
constexpr int InvitationCandidates = 20;

// Zero means that the caller is in no clan. Handlers either test for it or count on Find giving
// null for it.
std::int64_t ClanNumberOf(const Caller& caller) {
    return ClanRecords::NumberOfPlayer(caller.Game.Records, caller.Player().id());
}

void SendChat(const Caller& caller, const Msg::ClanChatRecordsR&, Msg::ClanChatRecordsA& answer) {
    // The lines are built for the caller who asks, since ChatFor also takes his id.
    if (const Clan* clan = caller.Game.Records.Clans.Find(ClanNumberOf(caller))) {
        for (const ChatLine& line : clan->chats()) {
            *answer.add_chats() = ClanDonations::ChatFor(*clan, line, caller.Player().id());
        }
    }
}

void Talk(const Caller& caller, const Msg::ClanTalkR& request, Msg::ClanTalkA&) {
    const std::int64_t number = ClanNumberOf(caller);
    // A line that fails the test is dropped without a word, as the answer carries no result.
    if (number != 0 && PlayerText::IsStorableLine(request.msg(), MaxTalk)) {
        // The message comes last, so commas that a player types cannot shift the fields before it.
        Tell(caller.Game, number, Msg::CCT_Talk, caller.Player().id(),
             fmt::format("{},{}", HeadOf(caller.Game, caller.Player().id()), request.msg()));
    }
}

/// The applicants' or the candidates' rows.
template <class Entries>
void AddRows(World& world, const Entries& entries, google::protobuf::RepeatedPtrField<Msg::Player4Clan>& rows) {
    for (const auto& entry : entries) {
        // Applications and invitations both offer player(), which is all that is read from them.
        // RowOf wants a clan member, so a temporary one holding only the id stands in.
        ClanMember someone;
        someone.set_player(entry.player());
        Msg::Player4Clan& row = *rows.Add();
        row = RowOf(world, someone);
        // Set after the assignment, which replaces the whole row. These people are not members of
        // the clan, so they show no job.
        row.set_clanjob(Msg::None);
    }
}

void SendApplications(const Caller& caller, const Msg::ClanApplyListR&, Msg::ClanApplyListA& answer) {
    const Clan* clan = caller.Game.Records.Clans.Find(ClanNumberOf(caller));
    // The null test must come first, because JobOf takes the clan by reference. A member without
    // the right gets the same empty list as one whose clan has no applicants.
    if (clan != nullptr && ClanJobs::HandlesApplications(ClanRecords::JobOf(*clan, caller.Player().id()))) {
        AddRows(caller.Game, clan->applications(), *answer.mutable_applyplayers());
    }
}

Msg::DealClanApplyA::Rlt TryDeal(const Caller& caller, const Msg::DealClanApplyR& request) {
    const std::int64_t number = ClanNumberOf(caller);
    const Clan* clan = caller.Game.Records.Clans.Find(number);
    if (clan == nullptr || !ClanJobs::HandlesApplications(ClanRecords::JobOf(*clan, caller.Player().id()))) {
        return Msg::DealClanApplyA::Err_Other;
    }
    const PlayerId applicant = request.playerid();
    // Even a refusal needs a real application, so the request cannot bring in a player who never
    // asked to join.
    const bool applied =
        std::ranges::any_of(clan->applications(), [&](const auto& entry) { return entry.player() == applicant; });
    if (!applied) {
        return Msg::DealClanApplyA::Err_Other;
    }
    // Used where the application is settled without an admission: on refusal, and when the
    // applicant already has a clan.
    const auto forget = [&] {
        caller.Game.Records.Clans.Edit(number, [&](Clan& edited) {
            EraseIf(*edited.mutable_applications(), [&](const auto& entry) { return entry.player() == applicant; });
        });
    };
    if (!request.isapproved()) {
        forget();
        return Msg::DealClanApplyA::Success;
    }
    // The applicant may have joined a clan since he applied. His entry can no longer be approved,
    // so it goes.
    if (ClanRecords::NumberOfPlayer(caller.Game.Records, applicant) != 0) {
        forget();
        return Msg::DealClanApplyA::Err_InClan;
    }
    // Here the application stays, so it can still be approved once a place is free.
    if (ClanCap::IsFull(caller.Game.Data, clan->members_size())) {
        return Msg::DealClanApplyA::Err_Member_Full;
    }
    Admit(caller, number, applicant, Msg::Member);
    // Looked up again after Admit instead of reusing the earlier pointer, so that the notice is
    // made from the record as it now stands.
    const Clan& joined = *caller.Game.Records.Clans.Find(number);
    Notify(caller.Game, applicant, Msg::NT_ClanInvite,
           fmt::format("{},{},{}", joined.tag(), joined.name(), joined.icon()));
    return Msg::DealClanApplyA::Success;
}

void DealApplication(const Caller& caller, const Msg::DealClanApplyR& request, Msg::DealClanApplyA& answer) {
    answer.set_rlt(TryDeal(caller, request));
}

void SendMember(const Caller& caller, const Msg::GetPlayer4ClanR& request, Msg::GetPlayer4ClanA& answer) {
    if (const Clan* clan = caller.Game.Records.Clans.Find(ClanNumberOf(caller))) {
        // Only the caller's own clan is searched; for an outsider's id the answer carries no
        // player.
        if (const ClanMember* member = ClanRecords::MemberOf(*clan, request.playerid())) {
            *answer.mutable_player() = RowOf(caller.Game, *member);
        }
    }
}

/// Gives the member a job, in the record, in his account and in the clan's chat.
/// The chat line ends in 1 for a rise and 0 for a fall, which members see in another colour.
void SetJob(const Caller& caller, std::int64_t number, PlayerId player, Msg::ClanJob job) {
    bool rises = true;
    caller.Game.Records.Clans.Edit(number, [&](Clan& clan) {
        for (ClanMember& member : *clan.mutable_members()) {
            if (member.player() == player) {
                // Compared before the new job overwrites the old one. A rise means a greater job
                // number, so setting the job he already has gives 0.
                rises = job > member.job();
                member.set_job(job);
            }
        }
    });
    // The job is kept twice, in the clan's member entry and in the player's account. Both must
    // change together or they would disagree.
    EditPlayer(caller, player, [&](Msg::Player& record) { record.set_clanjob(job); });
    // For a job numbered 3 that is a rise, the line is the head followed by ",3,1".
    const std::string line = fmt::format("{},{},{}", HeadOf(caller.Game, player), int(job), rises ? 1 : 0);
    Tell(caller.Game, number, Msg::CCT_ChangeJob, player, line);
    Notify(caller.Game, player, Msg::NT_ChangeJob, std::to_string(job));
}

Msg::HandOverClanA::Rlt TryHandOver(const Caller& caller, const Msg::HandOverClanR& request) {
    const std::int64_t number = ClanNumberOf(caller);
    const Clan* clan = caller.Game.Records.Clans.Find(number);
    const PlayerId me = caller.Player().id();
    if (clan == nullptr || !ClanJobs::GivesJobs(ClanRecords::JobOf(*clan, me))) {
        return Msg::HandOverClanA::Other;
    }
    // Naming oneself has to fail here: the two steps below would make the caller Leader and then
    // Member, leaving the clan without a leader.
    if (request.playerid() == me || ClanRecords::MemberOf(*clan, request.playerid()) == nullptr) {
        return Msg::HandOverClanA::Err_PlayNotExist;
    }
    // The new leader is set before the caller steps down, so the clan is not leaderless in
    // between. The caller becomes a plain Member, and each step brings its own chat line and
    // notice.
    SetJob(caller, number, request.playerid(), Msg::Leader);
    SetJob(caller, number, me, Msg::Member);
    return Msg::HandOverClanA::Success;
}

void HandOver(const Caller& caller, const Msg::HandOverClanR& request, Msg::HandOverClanA& answer) {
    answer.set_rlt(TryHandOver(caller, request));
}

Msg::AdjustJobA::Rlt TryAdjust(const Caller& caller, const Msg::AdjustJobR& request) {
    const std::int64_t number = ClanNumberOf(caller);
    const Clan* clan = caller.Game.Records.Clans.Find(number);
    if (clan == nullptr || !ClanJobs::GivesJobs(ClanRecords::JobOf(*clan, caller.Player().id()))) {
        return Msg::AdjustJobA::Err_Limited;
    }
    // Tested before membership, because the caller is himself a member and would pass that test.
    if (request.playerid() == caller.Player().id()) {
        return Msg::AdjustJobA::Err_Yourself;
    }
    if (ClanRecords::MemberOf(*clan, request.playerid()) == nullptr) {
        return Msg::AdjustJobA::Err_NoPlayer;
    }
    // The job comes from the request as sent, so it is checked before SetJob stores it. The
    // refusal shares its code with a caller who lacks the right.
    if (!ClanJobs::IsGivenJob(request.job())) {
        return Msg::AdjustJobA::Err_Limited;
    }
    SetJob(caller, number, request.playerid(), request.job());
    return Msg::AdjustJobA::Success;
}

void AdjustJob(const Caller& caller, const Msg::AdjustJobR& request, Msg::AdjustJobA& answer) {
    answer.set_rlt(TryAdjust(caller, request));
}

Msg::RemoveClanMemberA::Rlt TryExpel(const Caller& caller, const Msg::RemoveClanMemberR& request) {
    const std::int64_t number = ClanNumberOf(caller);
    const Clan* clan = caller.Game.Records.Clans.Find(number);
    // A caller without a clan counts as having no job. The code below dereferences the clan, so it
    // depends on Expels refusing None.
    const Msg::ClanJob mine = clan != nullptr ? ClanRecords::JobOf(*clan, caller.Player().id()) : Msg::None;
    if (!ClanJobs::Expels(mine)) {
        return Msg::RemoveClanMemberA::Err_Limited;
    }
    const ClanMember* member = ClanRecords::MemberOf(*clan, request.playerid());
    if (member == nullptr) {
        return Msg::RemoveClanMemberA::Err_NotInClan;
    }
    // Expels asked whether this job may expel at all; this asks whether it may expel someone with
    // that job. A caller who names himself is judged by the same rule.
    if (!ClanJobs::MayExpel(mine, member->job())) {
        return Msg::RemoveClanMemberA::Err_HeIsManager;
    }
    Release(caller, number, request.playerid(), Msg::CCT_Expel, caller.Player().name());
    Notify(caller.Game, request.playerid(), Msg::NT_ClanExpel, "");
    return Msg::RemoveClanMemberA::Success;
}

void Expel(const Caller& caller, const Msg::RemoveClanMemberR& request, Msg::RemoveClanMemberA& answer) {
    answer.set_rlt(TryExpel(caller, request));
}

/// Whom the caller may invite: players in no clan to whom clans are open, friends first, then those with most trophies.
void SendCandidates(const Caller& caller, const Msg::ClanInviteListR&, Msg::ClanInviteListA& answer) {
    const std::int64_t number = ClanNumberOf(caller);
    if (number == 0) {
        return;
    }
    const WorldRecords& records = caller.Game.Records;
    const RankedOrder& free = caller.Game.Indexes.FreeForClans;
    const PlayerId me = caller.Player().id();
    const Friendships* friendships = records.Friends.Find(me);
    std::vector<PlayerId> friends;
    if (friendships != nullptr) {
        friends.assign(friendships->friends().begin(), friendships->friends().end());
    }
    // Leaves out the caller and those who already have an invitation from this clan.
    const auto offered = [&](PlayerId id) { return id != me && !records.IsInvited(number, id); };
    std::vector<RankedOrder::Entry> chosen;
    for (const PlayerId id : friends) {
        // The index holds the players open to an invitation, so a friend without a key in it is
        // passed over. The key also gives him his place among the friends.
        if (const auto key = free.KeyOf(id); key && offered(id)) {
            chosen.push_back({*key, id});
        }
    }
    // Sorting ranks the friends and also brings equal entries together, which unique needs, as it
    // removes only neighbours.
    std::ranges::sort(chosen);
    const auto [repeated, end] = std::ranges::unique(chosen);
    chosen.erase(repeated, end);
    // The minimum lets resize cut but not pad: 35 friends become 20, while 7 stay 7 and leave up
    // to 13 places for others.
    chosen.resize(std::min<std::size_t>(chosen.size(), InvitationCandidates));
    for (const RankedOrder::Entry& entry : free.Entries()) {
        if (chosen.size() >= InvitationCandidates) {
            break;
        }
        // Friends are skipped because those who qualify were already chosen above; without this
        // they would appear twice.
        if (offered(entry.Id) && !Holds(friends, entry.Id)) {
            chosen.push_back(entry);
        }
    }
    std::vector<ClanInvitation> rows;
    for (const RankedOrder::Entry& entry : chosen) {
        // These invitations only carry ids to AddRows. They are not stored, so nobody is invited
        // by asking for the list.
        rows.emplace_back().set_player(entry.Id);
    }
    AddRows(caller.Game, rows, *answer.mutable_applyplayers());
}

// Serves both the push to an invited player and his list of invitations. It reads the clan as it
// is now, not as it was when the invitation was made.
Msg::InviteInfo InvitationOf(const Clan& clan) {
    Msg::InviteInfo info;
    info.set_clantag(clan.tag());
    info.set_clanname(clan.name());
    info.set_clanregion(clan.region());
    info.set_membernum(clan.members_size());
    info.set_clanicon(clan.icon());
    info.set_clanlv(clan.lv());
    return info;
}

Msg::ClanInviteA::Rlt TryInvite(const Caller& caller, const Msg::ClanInviteR& request) {
    const std::int64_t number = ClanNumberOf(caller);
    const Clan* clan = caller.Game.Records.Clans.Find(number);
    if (clan == nullptr) {
        return Msg::ClanInviteA::Other;
    }
    const Msg::ClanJob job = ClanRecords::JobOf(*clan, caller.Player().id());
    // The right to invite depends on the clan's condition as well as the job. A full clan gives
    // the same code as a missing right.
    if (!ClanJobs::MayInvite(job, clan->condition()) || ClanCap::IsFull(caller.Game.Data, clan->members_size())) {
        return Msg::ClanInviteA::Err_Limited;
    }
    const Account* invited = caller.Game.Players.Find(request.playerid());
    if (invited == nullptr || request.playerid() == caller.Player().id()) {
        return Msg::ClanInviteA::Err_NoPlayer;
    }
    if (!invited->player().clantag().empty()) {
        return Msg::ClanInviteA::Err_InOther;
    }
    if (!HasClansOpen(caller.Game.Data, invited->player())) {
        return Msg::ClanInviteA::Err_Limited;
    }
    // A repeated invitation keeps the first one's time and sender. The push below still goes out
    // and the caller still gets Success.
    if (!caller.Game.Records.IsInvited(number, request.playerid())) {
        ClanInvitation invitation;
        invitation.set_player(request.playerid());
        invitation.set_at(WorldClock::Now());
        invitation.set_by(caller.Player().id());
        caller.Game.Records.Invite(number, invitation);
    }
    Pushes::ToPlayer(caller.Game, request.playerid(), InvitationOf(*caller.Game.Records.Clans.Find(number)));
    return Msg::ClanInviteA::Success;
}

void Invite(const Caller& caller, const Msg::ClanInviteR& request, Msg::ClanInviteA& answer) {
    answer.set_rlt(TryInvite(caller, request));
}

void SendInvitations(const Caller& caller, const Msg::InvitedListR&, Msg::InvitedListA& answer) {
    // An invitation waits, unseen, until clans open to him.
    if (!HasClansOpen(caller.Game.Data, caller.Player())) {
        return;
    }
    // Find is dereferenced untested, so each number listed here must belong to a clan that still
    // exists.
    for (const std::int64_t number : caller.Game.Records.ClansInviting(caller.Player().id())) {
        *answer.add_inviteinfos() = InvitationOf(*caller.Game.Records.Clans.Find(number));
    }
}

Msg::DealClanInviteA::Rlt TryAnswerInvitation(const Caller& caller, const Msg::DealClanInviteR& request) {
    const PlayerId me = caller.Player().id();
    const std::int64_t number = ClanRecords::NumberOfTag(caller.Game.Records, request.clantag());
    const Clan* clan = caller.Game.Records.Clans.Find(number);
    // An unknown tag and a clan that did not invite the caller give the same result.
    if (clan == nullptr || !caller.Game.Records.IsInvited(number, me)) {
        return Msg::DealClanInviteA::Err_ClanNotExist;
    }
    // Handled before the checks for accepting, so a player can decline even when he has a clan or
    // the inviting clan is full.
    if (!request.accept()) {
        caller.Game.Records.Uninvite(number, me);
        return Msg::DealClanInviteA::RejectSuccess;
    }
    // This refusal and the two after it leave the invitation in place, so he can accept later if
    // the obstacle goes away.
    if (!caller.Player().clantag().empty()) {
        return Msg::DealClanInviteA::Err_InOtherClan;
    }
    if (!HasClansOpen(caller.Game.Data, caller.Player())) {
        return Msg::DealClanInviteA::Other;
    }
    if (ClanCap::IsFull(caller.Game.Data, clan->members_size())) {
        return Msg::DealClanInviteA::Err_MaxMember;
    }
    Admit(caller, number, me, Msg::Member);
    return Msg::DealClanInviteA::AcceptSuccess;
}

void AnswerInvitation(const Caller& caller, const Msg::DealClanInviteR& request, Msg::DealClanInviteA& answer) {
    answer.set_rlt(TryAnswerInvitation(caller, request));
}

/// The service whose group a member binds: that of his login, or none.
int GroupKindOf(const Account& account) {
    const int kind = LoginKindOf(account);
    // Zero stands for none, both here and in the clan's record.
    return kind == LoginChannels::Messenger || kind == LoginChannels::Im ? kind : 0;
}

/// Any member, whatever his job: each member's page binds a group that it finds on the service while the clan has
/// none, and unbinds the one of its service that the service no longer has.
void BindGroup(const Caller& caller, const Msg::BindMorvaneGroupR& request, Msg::BindMorvaneGroupA& answer) {
    const std::int64_t number = ClanNumberOf(caller);
    // An empty tag asks to unbind, and the kind 0 written below then clears the binding.
    const bool binds = !request.clantag().empty();
    const int kind = binds ? GroupKindOf(caller.Me) : 0;
    // The test for zero comes first, as it guards the dereference of Find. Binding also needs a
    // login with a group service and the tag of the caller's own clan. On refusal ok stays unset.
    if (number == 0 || (binds && (kind == 0 || caller.Game.Records.Clans.Find(number)->tag() != request.clantag()))) {
        return;
    }
    caller.Game.Records.Clans.Edit(number, [&](Clan& clan) { clan.set_morvane_group_type(kind); });
    answer.set_ok(true);
}

} // namespace

// Only the function is passed, so its signature tells the router which request it serves. A new
// handler must be added here to be reached.
void AddClanMemberRequests(Router& router) {
    router.Add(SendChat);
    router.Add(Talk);
    router.Add(SendApplications);
    router.Add(DealApplication);
    router.Add(SendMember);
    router.Add(HandOver);
    router.Add(AdjustJob);
    router.Add(Expel);
    router.Add(SendCandidates);
    router.Add(Invite);
    router.Add(SendInvitations);
    router.Add(AnswerInvitation);
    router.Add(BindGroup);
}

} // namespace Server
