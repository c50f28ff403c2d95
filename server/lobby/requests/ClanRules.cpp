/*
 * Holds the clan rules that several request handlers share: turning records into messages,
 * checking settings, changing memberships and writing the clan chat. Admit and Release change both
 * sides of a membership, the clan's member list and the player's own record, and then report it
 * through Tell, which stores a chat line and pushes it. Weekly and daily counters carry the period
 * they belong to and are read as 0 once it has passed, so no timed reset is needed here.
 */
#include "server/lobby/requests/ClanRules.h"

#include "server/lobby/requests/Requests.h"

#include "engine/core/strings/Strings.h"
#include "rules/ClanEntry.h"
#include "rules/Contributions.h"
#include "server/WorldClock.h"
#include "server/records/ChatRecords.h"
#include "server/records/ClanRecords.h"
#include "server/world/PlayerRows.h"
#include "server/world/PlayerText.h"
#include "server/world/Presence.h"
#include "server/world/Pushes.h"
#include "server/world/Schedule.h"

#include <fmt/format.h>

namespace Server::ClanRules {
namespace {

// Gives null for an id without an account, which the caller has to test.
const Msg::Player* PlayerOf(const World& world, PlayerId id) {
    const Account* account = world.Players.Find(id);
    return account != nullptr ? &account->player() : nullptr;
}

} // namespace

Msg::ClanChat ChatOf(const ChatLine& line) {
    Msg::ClanChat chat;
    chat.set_id(line.id());
    chat.set_msgtype(static_cast<Msg::ClanChatType>(line.kind()));
    chat.set_senderid(line.sender());
    chat.set_msg(line.text());
    // Sends the line's age and not its time, so the message should be made when it is sent and not
    // kept.
    chat.set_sendat(ChatRecords::AgeOf(line));
    return chat;
}

Msg::Player4Clan RowOf(World& world, const ClanMember& member) {
    // A member whose account is missing still gets a row with his id alone, so the rows sent match
    // the member count.
    if (const Account* account = world.Players.Find(member.player())) {
        return PlayerRows::ClanMemberOf(world, *account);
    }
    Msg::Player4Clan row;
    row.set_id(member.player());
    return row;
}

Msg::ClanData FullRecordOf(World& world, const Clan& clan) {
    Msg::ClanData data;
    data.set_tag(clan.tag());
    data.set_name(clan.name());
    data.set_region(clan.region());
    data.set_description(clan.description());
    data.set_condition(clan.condition());
    data.set_requirescoreidx(clan.require_score_idx());
    data.set_donations(clan.donations());
    // The stored total is reset when something is next added, not when the week turns. A clan that
    // stored 500 in week 41 and has added nothing since is therefore shown with 0 in week 42.
    data.set_donateweekly(clan.week() == Schedule::CurrentPeriod(Schedule::Week) ? clan.week_donations() : 0);
    data.set_prestige(clan.prestige());
    for (const ClanMember& member : clan.members()) {
        *data.add_members() = RowOf(world, member);
    }
    data.set_score(ScoreOf(world, clan));
    data.set_icon(clan.icon());
    data.set_lv(clan.lv());
    data.set_fund(clan.fund());
    data.set_token(clan.token());
    data.set_wagetimes(WageRoundsToday(clan));
    data.set_morvanegrouptype(clan.morvane_group_type());
    return data;
}

// Carries the member count but neither the members nor the score, so it needs no look at the
// players and suits long lists.
Msg::ShortClanData SummaryOf(const Clan& clan) {
    Msg::ShortClanData summary;
    summary.set_tag(clan.tag());
    summary.set_name(clan.name());
    summary.set_region(clan.region());
    summary.set_condition(clan.condition());
    summary.set_requirescoreidx(clan.require_score_idx());
    summary.set_icon(clan.icon());
    summary.set_membernum(clan.members_size());
    summary.set_description(clan.description());
    summary.set_lv(clan.lv());
    return summary;
}

// A count left from an earlier day is read as 0, without changing the clan.
int WageRoundsToday(const Clan& clan) {
    return clan.wage_day() == Schedule::CurrentPeriod(Schedule::Day) ? clan.wage_times() : 0;
}

// Summed anew from the members' current scores, so it costs one account lookup per member. Scores
// of 1200 and 800 give 2000; a member without an account adds nothing.
int ScoreOf(World& world, const Clan& clan) {
    int score = 0;
    for (const ClanMember& member : clan.members()) {
        if (const Msg::Player* player = PlayerOf(world, member.player())) {
            score += player->score();
        }
    }
    return score;
}

std::string_view CountryOf(std::string_view region) {
    // Takes what follows the last "::", so "A::B::DE" gives "DE" and a plain "DE" stays whole. The
    // result is a view into the argument and must not outlive it.
    const size_t cut = region.rfind("::");
    return cut == std::string_view::npos ? region : region.substr(cut + 2);
}

bool IsStorableName(std::string_view text) {
    return PlayerText::IsStorableName(text, MaxClanName);
}

bool IsStorableDescription(std::string_view text) {
    return PlayerText::IsStorable(text, MaxDescription, PlayerText::Carrier::Plain);
}

bool AreOfferedSettings(const Tables& tables, std::string_view region, int condition, int requireScoreIdx, int icon) {
    // Just the country part is looked up; what stands before it is not checked, and the callers
    // don't store it. A score index counts as offered if the tables have a required score for it.
    const bool knownCountry = static_cast<bool>(tables.Find<Config::country>(std::string(CountryOf(region))));
    return knownCountry && condition >= 1 && condition <= 3 &&
           ClanEntry::RequiredScore(tables, requireScoreIdx).has_value() && icon >= 1 && icon <= IconCount;
}

bool HasClansOpen(const Tables& tables, const Msg::Player& player) {
    return player.lv() >= tables.Settings<Config::unlock_sys>()->guild();
}

namespace {

/// A player in no clan to whom clans are open, by his trophies; none for any other.
std::optional<RankedOrder::Key> CandidateKeyOf(const Tables& tables, const Account* account) {
    // The null test comes first as the others read the account. No key means that the player does
    // not belong in the index.
    if (account == nullptr || !account->player().clantag().empty() || !HasClansOpen(tables, account->player())) {
        return std::nullopt;
    }
    // The score is negated so that ascending keys put the highest first: 3000 becomes -3000 and
    // stands before -1200.
    return RankedOrder::Key{-account->player().score(), 0};
}

} // namespace

void KeepCandidates(World& world) {
    RankedOrder& free = world.Indexes.FreeForClans;
    const Tables& tables = world.Data;
    // Filed one by one, the accounts of a large world would each move the entries behind them: the stored ones are
    // filed with one sort, and the watcher, told of each again, finds them in place.
    std::vector<RankedOrder::Entry> stored;
    for (const auto& [id, account] : world.Players.All()) {
        if (const std::optional<RankedOrder::Key> key = CandidateKeyOf(tables, &account)) {
            stored.push_back({*key, id});
        }
    }
    free.Refill(std::move(stored));
    // The watcher holds references to the index and the tables, so both must stay in place as long
    // as it is called. It works out the key anew for each change, so a player who joins a clan
    // loses his and one who leaves can get it back.
    world.Players.Watch(
        [&free, &tables](PlayerId id, const Account* account) { free.Set(id, CandidateKeyOf(tables, account)); });
}

void EditPlayer(const Caller& caller, PlayerId player, const std::function<void(Msg::Player&)>& change) {
    // Changing the caller's record directly lets the rest of the request see the change, as when
    // CreateClan copies the player into its answer after Admit.
    if (player == caller.Player().id()) {
        change(caller.Player());
    } else {
        caller.Game.Players.Edit(player, [&](Account& account) { change(*account.mutable_player()); });
    }
}

namespace {

/// Changes the admitted player's record: the caller's own directly, anyone else's through `Players.Edit`.
using PlayerEditor = std::function<void(const std::function<void(Msg::Player&)>&)>;

// Checks nothing itself: the callers must have made sure that the clan exists and has room, and
// that the player is in no other.
void AdmitWith(World& world, std::int64_t clanNumber, PlayerId player, Msg::ClanJob job,
               const PlayerEditor& editPlayer) {
    // The member is added and his application dropped in one edit, so he is never stored as both.
    world.Records.Clans.Edit(clanNumber, [&](Clan& clan) {
        ClanMember& member = *clan.add_members();
        member.set_player(player);
        member.set_job(job);
        member.set_joined_at(WorldClock::Now());
        EraseIf(*clan.mutable_applications(), [&](const ClanApplication& entry) { return entry.player() == player; });
    });
    const Clan& clan = *world.Records.Clans.Find(clanNumber);
    // The clan is read after its edit, so the player's record is filled from the clan that already
    // counts him.
    editPlayer([&](Msg::Player& record) {
        ClanRecords::ShowMembership(clan, job, record);
        record.set_joinclantimes(record.joinclantimes() + 1);
    });
    // Every invitation of his is void now. A copy, as each removal changes the index.
    const std::set<std::int64_t> inviting = world.Records.ClansInviting(player);
    for (const std::int64_t number : inviting) {
        world.Records.Uninvite(number, player);
    }
    // In a newly founded clan this becomes the first chat line, with id 1.
    Tell(world, clanNumber, Msg::CCT_Join, player, HeadOf(world, player));
}

} // namespace

// For use inside a request, where the player may be the caller himself.
void Admit(const Caller& caller, std::int64_t clanNumber, PlayerId player, Msg::ClanJob job) {
    AdmitWith(caller.Game, clanNumber, player, job,
              [&](const std::function<void(Msg::Player&)>& change) { EditPlayer(caller, player, change); });
}

// For admissions with no caller at hand; the record is changed through Players.Edit in each case.
void Admit(World& world, std::int64_t clanNumber, PlayerId player, Msg::ClanJob job) {
    AdmitWith(world, clanNumber, player, job, [&](const std::function<void(Msg::Player&)>& change) {
        world.Players.Edit(player, [&](Account& account) { change(*account.mutable_player()); });
    });
}

void Release(const Caller& caller, std::int64_t clanNumber, PlayerId player, Msg::ClanChatType kind,
             std::string_view by) {
    World& world = caller.Game;
    // Taken before the membership is cleared, so the chat line shows the player as he was in the
    // clan.
    const std::string head = HeadOf(world, player);
    // The room goes first, while the player is still a member and the clan still exists to be
    // told.
    LeaveClanRoom(world, player);
    EditPlayer(caller, player, ClanRecords::LeaveMembership);
    const Clan* clan = world.Records.Clans.Find(clanNumber);
    // The player's record is already cleared at this point, so a membership in a clan that is gone
    // is still ended.
    if (clan == nullptr) {
        return;
    }
    // The leaving player is still in the list, so a size of 1 means that he is the last. The clan
    // is then removed instead of being left empty, its invitations are withdrawn so that none
    // leads to a missing clan, and no chat line is written.
    if (clan->members_size() <= 1) {
        // A copy, as each removal changes the index.
        const std::set<PlayerId> invited = world.Records.InvitedBy(clanNumber);
        for (const PlayerId other : invited) {
            world.Records.Uninvite(clanNumber, other);
        }
        world.Records.Clans.Remove(clanNumber);
        return;
    }
    world.Records.Clans.Edit(clanNumber, [&](Clan& edited) {
        EraseIf(*edited.mutable_members(), [&](const ClanMember& member) { return member.player() == player; });
    });
    // An expulsion also names who did it, after a comma; for other kinds that argument is not
    // used.
    const std::string text = kind == Msg::CCT_Expel ? fmt::format("{},{}", head, by) : head;
    Tell(world, clanNumber, kind, player, text);
}

void Tell(World& world, std::int64_t clanNumber, Msg::ClanChatType kind, PlayerId sender, std::string text) {
    // Declared outside the edit because it is filled in there and pushed afterwards, with the id
    // it was given.
    ChatLine line;
    world.Records.Clans.Edit(clanNumber, [&](Clan& clan) {
        auto& lines = *clan.mutable_chats();
        line.set_id(lines.empty() ? 1 : lines.rbegin()->id() + 1);
        line.set_kind(kind);
        line.set_sender(sender);
        line.set_text(std::move(text));
        line.set_sent_at(WorldClock::Now());
        *lines.Add() = line;
        // Each kind keeps its own newest lines, so that talk does not push out the requests and the rooms.
        const auto ofKind = std::ranges::count(lines, static_cast<int>(kind), &ChatLine::kind);
        // How many lines of this kind are over the limit; zero or less erases none. The kind is
        // tested first, so that just matching lines count down. With a limit of 3 and four such
        // lines, extra is 1: the oldest goes, and the other three stay.
        auto extra = ofKind - ChatRecords::KeptLines;
        EraseIf(lines, [&](const ChatLine& old) { return old.kind() == kind && extra-- > 0; });
    });
    if (const Clan* clan = world.Records.Clans.Find(clanNumber)) {
        Pushes::ToClan(world, *clan, ChatOf(line));
    }
}

std::string HeadOf(World& world, PlayerId player) {
    const Account* account = world.Players.Find(player);
    // A player without an account gets a fixed text, so the chat line can still be written.
    return account != nullptr ? PlayerRows::SignatureOf(*account) : ",0,";
}

void AddActivity(Clan& clan, int tokens) {
    const int activity = Contributions::ActivityOf(tokens, clan.lv());
    // The turn of the week must be handled before adding. If 500 are stored from last week and 30
    // come in now, the weekly total becomes 30 while the overall total grows by 30.
    if (clan.week() != Schedule::CurrentPeriod(Schedule::Week)) {
        clan.set_week(Schedule::CurrentPeriod(Schedule::Week));
        clan.set_week_donations(0);
    }
    clan.set_donations(clan.donations() + activity);
    clan.set_week_donations(clan.week_donations() + activity);
}

int ActiveCdOf(World& world, PlayerId player) {
    const Clan* clan = ClanRecords::OfPlayer(world.Records, player);
    const ClanMember* member = clan != nullptr ? ClanRecords::MemberOf(*clan, player) : nullptr;
    // Covers both a player without a clan and a clan that does not list him.
    if (member == nullptr) {
        return 0;
    }
    // Seconds left until a new member may take part. Joined at 1000 with a waiting time of 3600,
    // he has 2600 left at 2000; at 5000 the difference is -400 and is held at 0.
    const std::int64_t from = member->joined_at() + world.Data.Settings<Config::clan>()->join_clan_cd();
    return static_cast<int>(std::max<std::int64_t>(0, from - WorldClock::Now()));
}

// The notice is pushed and not stored here.
void Notify(World& world, PlayerId player, Msg::NoticeType kind, std::string text) {
    Msg::Notice notice;
    notice.set_id(WorldClock::Now());
    notice.set_msgtype(kind);
    notice.set_msg(std::move(text));
    Pushes::ToPlayer(world, player, notice);
}

} // namespace Server::ClanRules
