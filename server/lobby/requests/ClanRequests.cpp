/*
 * Answers clan requests by checking them against the clan records and the caller's own record,
 * then changing both and filling in a result code. For founding, editing, renaming and applying, a
 * Try function runs its checks in a fixed order and returns the code of the first that fails, and
 * a thin handler puts that code in the answer. Where gems are due, payment is the last step that
 * can refuse, so a request turned down by an earlier check costs nothing. Joining and leaving go
 * through Admit and Release of ClanRules, which keep the clan's member list and the player's
 * record in step.
 */
#include "engine/core/strings/Strings.h"
#include "rules/ClanCap.h"
#include "rules/ClanEntry.h"
#include "rules/ClanJobs.h"
#include "rules/Reward.h"
#include "server/WorldClock.h"
#include "server/lobby/requests/ClanDonations.h"
#include "server/lobby/requests/ClanRules.h"
#include "server/lobby/requests/Requests.h"
#include "server/records/ClanRecords.h"
#include "server/world/Pushes.h"
#include "server/world/Wallet.h"

#include <fmt/format.h>

// Founding, finding, joining, editing, renaming and leaving clans.
namespace Server {
namespace {

using namespace ClanRules;

// Caps what a search sends back; QuickJoin reads the same list but takes just its front.
constexpr int ListedClans = 20;

// Tests room and score alone. The clan's condition and whether the caller already has a clan are
// left to the callers, which need different answers for those.
bool IsJoinable(const Caller& caller, const Clan& clan) {
    return !ClanCap::IsFull(caller.Game.Data, clan.members_size()) &&
           ClanEntry::MeetsRequirement(caller.Game.Data, clan.require_score_idx(), caller.Player().score());
}

/// Fullest first; then the older clan.
std::vector<const Clan*> Listed(const Caller& caller, const std::function<bool(const Clan&)>& wanted) {
    // Holds the clan's number beside it for the tie-break. The clans are pointed to, not copied,
    // so the result has to be used before the clan records change.
    std::vector<std::pair<std::int64_t, const Clan*>> found;
    for (const auto& [number, clan] : caller.Game.Records.Clans.All()) {
        if (wanted(clan)) {
            found.emplace_back(number, &clan);
        }
    }
    // The member count is negated so that an ascending sort puts the fullest first. Clans 7 and 3
    // with 30 members and clan 9 with 45 give the keys (-30, 7), (-30, 3) and (-45, 9), so the
    // order is 9, 3, 7.
    std::ranges::sort(found, [](const auto& a, const auto& b) {
        return std::pair(-a.second->members_size(), a.first) < std::pair(-b.second->members_size(), b.first);
    });
    std::vector<const Clan*> clans;
    for (const auto& entry : found | std::views::take(ListedClans)) {
        clans.push_back(entry.second);
    }
    return clans;
}

// An unknown tag leaves the answer as it came, with success at its default of false.
void SendClan(const Caller& caller, const Msg::ClanInfoR& request, Msg::ClanInfoA& answer) {
    if (const Clan* clan = ClanRecords::FindByTag(caller.Game.Records, request.clantag())) {
        answer.set_success(true);
        *answer.mutable_clandata() = FullRecordOf(caller.Game, *clan);
    }
}

void SearchClans(const Caller& caller, const Msg::SearchClanR& request, Msg::SearchClanA& answer) {
    const std::string wanted = ToLower(request.clanname());
    const auto matches = [&](const Clan& clan) {
        // A recommendation ignores the name and the limits of the request. It keeps clans that
        // admit at once (1) or take applications (2), and that the caller could enter now.
        if (request.isrecommend()) {
            return (clan.condition() == 1 || clan.condition() == 2) && IsJoinable(caller, clan);
        }
        // An empty text matches every clan. Otherwise a name matches on any part of it but a tag
        // just as a whole, with or without its leading "#": "ab1" finds the tag "#AB1" but not
        // "#AB12".
        const bool named = wanted.empty() || Contains(ToLower(clan.name()), wanted) || ToLower(clan.tag()) == wanted ||
                           ToLower(clan.tag()) == "#" + wanted;
        // An upper limit below the lower one is raised to it, so a minimum of 10 with a maximum of
        // 0 finds clans of exactly 10. The score comes last because it has to be summed over the
        // members. Full and closed clans stay in, unlike in a recommendation.
        return named && clan.members_size() >= request.minclanmembernum() &&
               clan.members_size() <= std::max(request.maxclanmembernum(), request.minclanmembernum()) &&
               ScoreOf(caller.Game, clan) >= request.minclanscore();
    };
    for (const Clan* clan : Listed(caller, matches)) {
        *answer.add_clans() = SummaryOf(*clan);
    }
}

void QuickJoin(const Caller& caller, const Msg::QuickJoinClanR&, Msg::QuickJoinClanA& answer) {
    // Admit adds a membership without ending an earlier one, so a player who has a clan must be
    // turned away here.
    if (!caller.Player().clantag().empty()) {
        answer.set_rlt(Msg::QuickJoinClanA::Err_Other);
        return;
    }
    // Condition 2 is left out, as it would end in an application and not in a membership.
    const auto open = [&](const Clan& clan) { return clan.condition() == 1 && IsJoinable(caller, clan); };
    const std::vector<const Clan*> clans = Listed(caller, open);
    if (clans.empty()) {
        answer.set_rlt(Msg::QuickJoinClanA::Err_No_Joinable_Clan);
        return;
    }
    // The list carries no numbers, so the number is looked up again by tag. The summary is read
    // from the records after Admit and therefore counts the caller.
    const std::int64_t number = ClanRecords::NumberOfTag(caller.Game.Records, clans.front()->tag());
    Admit(caller, number, caller.Player().id(), Msg::Member);
    *answer.mutable_clandata() = SummaryOf(*caller.Game.Records.Clans.Find(number));
    answer.set_rlt(Msg::QuickJoinClanA::Success);
}

// The order of the checks decides which code the player sees when several would fail. Nothing is
// stored or paid until all of them have passed.
Msg::CreateClanA::Rlt TryCreate(const Caller& caller, const Msg::CreateClanR& request) {
    const Tables& tables = caller.Game.Data;
    if (!caller.Player().clantag().empty()) {
        return Msg::CreateClanA::Err_InClanAlready;
    }
    if (!IsStorableName(request.name())) {
        return Msg::CreateClanA::Err_Sensitive;
    }
    if (!IsStorableDescription(request.description())) {
        return Msg::CreateClanA::Err_Des_Sensitive;
    }
    if (!AreOfferedSettings(tables, request.region(), request.condition(), request.requirescoreidx(), request.icon())) {
        return Msg::CreateClanA::Other;
    }
    if (IsNameTaken(caller.Game, request.name())) {
        return Msg::CreateClanA::Err_Repeated;
    }
    // Payment comes before the clan is made, so a caller who is short of gems leaves no clan
    // behind.
    Wallet wallet(caller);
    if (!wallet.Pay(Reward::Of(Currency::Gems, tables.Settings<Config::clan>()->create_price()))) {
        return Msg::CreateClanA::Err_NotEnoughGold;
    }
    Clan clan;
    clan.set_tag(ClanRecords::NewTag(caller.Game.Records, caller.Game.Random));
    clan.set_name(request.name());
    // Stores just the part after the last "::", the same part that AreOfferedSettings looked up.
    clan.set_region(std::string(CountryOf(request.region())));
    clan.set_description(request.description());
    clan.set_condition(request.condition());
    clan.set_require_score_idx(request.requirescoreidx());
    clan.set_icon(request.icon());
    clan.set_lv(1);
    clan.set_created_at(WorldClock::Now());
    // The clan is stored without members first, because Admit edits it by number and needs it in
    // the records. Admit then enters the founder as leader, so the two calls must stay together.
    const std::int64_t number = caller.Game.Records.Clans.NextId();
    caller.Game.Records.Clans.Add(number, clan);
    Admit(caller, number, caller.Player().id(), Msg::Leader);
    return Msg::CreateClanA::Success;
}

void CreateClan(const Caller& caller, const Msg::CreateClanR& request, Msg::CreateClanA& answer) {
    // Runs before the player is copied, so that the answer shows the gems and the clan as they are
    // after founding. A refusal sends the player back too.
    answer.set_rlt(TryCreate(caller, request));
    *answer.mutable_player() = caller.Player();
    // These two fill in the copy inside the answer, so they must follow the copying, which would
    // overwrite them.
    FillClanDay(caller.Game, *answer.mutable_player());
    ClanDonations::FillTimes(caller.Me, *answer.mutable_player());
}

/// The caller's clan if his job edits it, else 0.
std::int64_t OwnClanToEdit(const Caller& caller) {
    // The null test guards JobOf, which reads the clan. Callers take 0 as a refusal, so they can't
    // tell a player without a clan from one whose job is too low.
    const std::int64_t number = ClanRecords::NumberOfPlayer(caller.Game.Records, caller.Player().id());
    const Clan* clan = caller.Game.Records.Clans.Find(number);
    return clan != nullptr && ClanJobs::EditsClan(ClanRecords::JobOf(*clan, caller.Player().id())) ? number : 0;
}

/// Tells every member the clan's settings and name, and sets the icon and name that their records repeat.
void SpreadSettings(const Caller& caller, std::int64_t number) {
    // Call it after the edit is stored, as it reads the new values from the records. The number
    // must belong to an existing clan, since the result of Find is used unchecked.
    const Clan& clan = *caller.Game.Records.Clans.Find(number);
    Msg::NotifyEditClan edit;
    edit.set_name(clan.name());
    edit.set_region(clan.region());
    edit.set_condition(clan.condition());
    edit.set_requirescoreidx(clan.require_score_idx());
    edit.set_description(clan.description());
    edit.set_icon(clan.icon());
    // EditPlayer picks the right way for each member, as the caller is one of them and his record
    // is changed directly.
    for (const ClanMember& member : clan.members()) {
        EditPlayer(caller, member.player(), [&](Msg::Player& player) {
            player.set_clanname(clan.name());
            player.set_icon(clan.icon());
        });
    }
    Pushes::ToClan(caller.Game, clan, edit, caller.Player().id());
}

// The name is not among the fields changed here; TryRename handles that, for a price.
Msg::EditClanA::Rlt TryEdit(const Caller& caller, const Msg::EditClanR& request) {
    const std::int64_t number = OwnClanToEdit(caller);
    if (number == 0) {
        return Msg::EditClanA::Err_Limited;
    }
    if (!IsStorableDescription(request.description())) {
        return Msg::EditClanA::Err_Des_Sensitive;
    }
    if (!AreOfferedSettings(caller.Game.Data, request.region(), request.condition(), request.requirescoreidx(),
                            request.icon())) {
        return Msg::EditClanA::Other;
    }
    // The five settings are written in one edit after all checks, so a refused request leaves none
    // of them half changed.
    caller.Game.Records.Clans.Edit(number, [&](Clan& clan) {
        clan.set_region(std::string(CountryOf(request.region())));
        clan.set_condition(request.condition());
        clan.set_require_score_idx(request.requirescoreidx());
        clan.set_description(request.description());
        clan.set_icon(request.icon());
    });
    SpreadSettings(caller, number);
    return Msg::EditClanA::Success;
}

void EditClan(const Caller& caller, const Msg::EditClanR& request, Msg::EditClanA& answer) {
    answer.set_rlt(TryEdit(caller, request));
}

Msg::RenameGuildA::Rlt TryRename(const Caller& caller, const Msg::RenameGuildR& request) {
    const std::int64_t number = OwnClanToEdit(caller);
    // The zero test must come first, as Find is used unchecked after it. Comparing the tags
    // refuses a request that names a clan other than the caller's own.
    if (number == 0 || caller.Game.Records.Clans.Find(number)->tag() != request.tag()) {
        return Msg::RenameGuildA::Other;
    }
    if (!IsStorableName(request.name())) {
        return Msg::RenameGuildA::Err_Sensitive;
    }
    // The name the clan already bears skips the test for taken names; the price and the spreading
    // apply to it as to any other.
    const bool keptName = caller.Game.Records.Clans.Find(number)->name() == request.name();
    if (!keptName && IsNameTaken(caller.Game, request.name(), number)) {
        return Msg::RenameGuildA::Err_Illegal;
    }
    Wallet wallet(caller);
    if (!wallet.Pay(Reward::Of(Currency::Gems, caller.Game.Data.Settings<Config::clan>()->rename_price()))) {
        return Msg::RenameGuildA::Err_NotEnoughGem;
    }
    // Members' records repeat the clan's name, so the edit has to be followed by SpreadSettings or
    // they would go on showing the old one.
    caller.Game.Records.Clans.Edit(number, [&](Clan& clan) { clan.set_name(request.name()); });
    SpreadSettings(caller, number);
    return Msg::RenameGuildA::Success;
}

void RenameClan(const Caller& caller, const Msg::RenameGuildR& request, Msg::RenameGuildA& answer) {
    answer.set_rlt(TryRename(caller, request));
    // Read after TryRename, so it is the balance after payment, or the unchanged one on a refusal.
    answer.set_gem(caller.Player().gem());
}

/// Tells those who may take him in that he applied.
void AnnounceApplication(const Caller& caller, const Clan& clan) {
    Msg::NotifyApplyJoinClan notice;
    // RowOf wants a member, so the applicant is wrapped in one that carries just his id. It is
    // never added to the clan.
    ClanMember applicant;
    applicant.set_player(caller.Player().id());
    *notice.mutable_applyplayer() = RowOf(caller.Game, applicant);
    // Overrides whatever job the row came with, since the applicant holds none in this clan.
    notice.mutable_applyplayer()->set_clanjob(Msg::None);
    for (const ClanMember& member : clan.members()) {
        if (ClanJobs::HandlesApplications(member.job())) {
            Pushes::ToPlayer(caller.Game, member.player(), notice);
        }
    }
}

Msg::ApplyJoinClanA::Rlt TryApply(const Caller& caller, const Msg::ApplyJoinClanR& request) {
    const std::int64_t number = ClanRecords::NumberOfTag(caller.Game.Records, request.clantag());
    const Clan* clan = caller.Game.Records.Clans.Find(number);
    if (clan == nullptr || !caller.Player().clantag().empty()) {
        return Msg::ApplyJoinClanA::Err_Other;
    }
    // AreOfferedSettings allows conditions 1 to 3, so it is 3 that takes nobody.
    if (clan->condition() != 1 && clan->condition() != 2) {
        return Msg::ApplyJoinClanA::Err_Reject_Anyone;
    }
    // IsJoinable would catch a full clan as well, but without a code of its own. Once this has
    // passed, a failure there means that the score is too low.
    if (ClanCap::IsFull(caller.Game.Data, clan->members_size())) {
        return Msg::ApplyJoinClanA::Err_Member_Full;
    }
    if (!IsJoinable(caller, *clan)) {
        return Msg::ApplyJoinClanA::Err_Other;
    }
    if (clan->condition() == 1) {
        Admit(caller, number, caller.Player().id(), Msg::Member);
        return Msg::ApplyJoinClanA::Success;
    }
    const PlayerId applicant = caller.Player().id();
    // An earlier application of the same player is dropped first, so he has at most one in the
    // clan and a repeated request renews its time.
    caller.Game.Records.Clans.Edit(number, [&](Clan& edited) {
        EraseIf(*edited.mutable_applications(), [&](const auto& entry) { return entry.player() == applicant; });
        ClanApplication& application = *edited.add_applications();
        application.set_player(applicant);
        application.set_at(WorldClock::Now());
    });
    AnnounceApplication(caller, *clan);
    return Msg::ApplyJoinClanA::Pending;
}

void ApplyJoinClan(const Caller& caller, const Msg::ApplyJoinClanR& request, Msg::ApplyJoinClanA& answer) {
    answer.set_rlt(TryApply(caller, request));
}

void LeaveClan(const Caller& caller, const Msg::LeaveClanR&, Msg::LeaveClanA& answer) {
    const PlayerId me = caller.Player().id();
    const std::int64_t number = ClanRecords::NumberOfPlayer(caller.Game.Records, me);
    const Clan* clan = caller.Game.Records.Clans.Find(number);
    if (clan == nullptr) {
        answer.set_rlt(Msg::LeaveClanA::Other);
        return;
    }
    // Job and member count are read before Release, which may remove the clan altogether when its
    // last member goes.
    if (!ClanJobs::MayLeave(ClanRecords::JobOf(*clan, me), clan->members_size())) {
        answer.set_rlt(Msg::LeaveClanA::Err_YouAreManager);
        return;
    }
    // This also takes the player out of a clan room that is not yet waiting or fighting.
    Release(caller, number, me, Msg::CCT_Leave);
    answer.set_rlt(Msg::LeaveClanA::Success);
}

} // namespace

// A handler is reached once it is added here; its request and answer parameters tell which message
// it serves.
void AddClanRequests(Router& router) {
    router.Add(SendClan);
    router.Add(SearchClans);
    router.Add(QuickJoin);
    router.Add(CreateClan);
    router.Add(EditClan);
    router.Add(RenameClan);
    router.Add(ApplyJoinClan);
    router.Add(LeaveClan);
}

} // namespace Server
