#include "server/lobby/Seeding.h"

#include "rules/ChatRecord.h"
#include "rules/ClanCap.h"
#include "rules/Fleet.h"
#include "server/WorldClock.h"
#include "server/lobby/Progress.h"
#include "server/lobby/SeededFleet.h"
#include "server/lobby/requests/ClanRules.h"
#include "server/lobby/requests/FinalMode.h"
#include "server/lobby/requests/Requests.h"
#include "server/records/ChatRecords.h"
#include "server/records/ClanPurse.h"
#include "server/records/ClanRecords.h"
#include "server/records/FriendRecords.h"
#include "server/records/RecordKeys.h"
#include "server/world/PlayerRows.h"
#include "server/world/Pushes.h"
#include "server/world/Rankings.h"
#include "server/world/Schedule.h"
#include "server/world/SeededText.h"

#include <fmt/format.h>

namespace Server::Seeding {
namespace {

constexpr std::string_view SeedLogin = "seed\n";

/// The frames that the players wear, the plain one most often.
constexpr std::array Borders = {"", "", "2001::", "", "2002::", "", "ios::", "2001::", "", "2002::"};
constexpr std::string_view Country = "CN";

/// Of each twelve seeded players, eight join a clan, one each; the rest are free to be invited.
constexpr int ClanCycle = 12;
constexpr int MembersPerClan = 12;

/// One seeded player in so many is shown in a battle, and one in a room.
constexpr int ShownAtSea = 7;
constexpr int InRoom = -1;
constexpr int InBattle = -2;

constexpr int DaysOfClans = 30;

/// From this arena on, a seeded player has sailed every chapter and holds a record of the endless voyage.
constexpr int FirstVoyagerArena = 4;

/// A score in the arena, anywhere between its threshold and the next one.
int ScoreIn(const Tables& tables, RandomGenerator& random, int arenaIndex) {
    const auto& arenas = tables.Get<Config::arena>()->records();
    const int low = arenas[arenaIndex].score();
    const int high = arenaIndex + 1 < arenas.size() ? arenas[arenaIndex + 1].score() : low + 600;
    return random.Range(low, std::max(low + 1, high));
}

/// Most players were on within the day, some in the last days, a few have been away a week.
std::int64_t AwayFor(RandomGenerator& random) {
    const int draw = random.Range(0, 10);
    if (draw < 6) {
        return random.Range(5 * Schedule::Minute, 12 * Schedule::Hour);
    }
    return draw < 9 ? random.Range(12 * Schedule::Hour, 3 * Schedule::Day)
                    : random.Range(3 * Schedule::Day, 9 * Schedule::Day);
}

/// The record of the endless voyage with the player's own ship: higher arenas sail further, and each player set his a
/// day or more ago. It draws nothing, so that the rest of the world comes out as it would without it.
void GiveVoyageRecord(Account& account, int arena, int index) {
    if (arena < FirstVoyagerArena) {
        return;
    }
    ChapterProgress& chapters = *account.mutable_chapters();
    chapters.set_chapters_cleared(FinalMode::Chapter - 1);
    FinalModeRecord& record = *chapters.add_final_records();
    record.set_ship(account.player().nowship());
    record.set_level(3 * arena + index % 5);
    record.set_made_at(WorldClock::Now() - (1 + index % 9) * Schedule::Day);
    chapters.set_first_final_record_at(record.made_at());
}

Account SeededPlayer(const Tables& tables, RandomGenerator& random, PlayerId id, int index) {
    const int arenaCount = tables.Get<Config::arena>()->records_size();
    const int arenaIndex = index % arenaCount;
    const int arena = arenaIndex + 1;
    Account account = NewAccount(tables, id, SeededText::NameOf(index));
    account.set_login(fmt::format("{}{}", SeedLogin, index));
    account.set_seeded(true);
    account.set_seeded_state(index % ShownAtSea == 1 ? InBattle : index % ShownAtSea == 2 ? InRoom : 0);
    account.set_last_seen(WorldClock::Now() - (account.seeded_state() != 0 ? 0 : AwayFor(random)));
    Msg::Player& player = *account.mutable_player();
    player.set_region(fmt::format("{}{}", random.Pick(Borders), Country));
    AddScore(tables, player, ScoreIn(tables, random, arenaIndex));
    player.set_bestscore(player.score() + random.Range(0, 120));
    player.set_isnewupgrade(false);
    player.set_fighttimes(arena * 40 + random.Range(0, 60));
    player.set_wintimes(player.fighttimes() / 2 + random.Range(0, 20));
    player.set_mvptimes(player.wintimes() / 4);
    AddPlayerExp(tables, player, arena * arena * 150 + random.Range(0, arena * 200));
    player.set_islvup(0);
    Rankings::AddWeekScore(account, random.Range(0, 30 * arena));
    SeededFleet::Equip(tables, random, account);
    GiveVoyageRecord(account, arena, index);
    return account;
}

std::string TalkOf(const Account& speaker, std::string_view text) {
    const Msg::Player& player = speaker.player();
    return ChatRecord{player.region(), player.score(), player.name(), std::string(text)}.Compose();
}

std::string PartRequestLine(const Account& asker, const PartRequest& request) {
    return fmt::format("{},{},{},{},{},0", asker.player().name(), request.ship(), static_cast<int>(request.module()),
                       request.wanted(), request.given());
}

/// A line of a clan's history, and when it happened.
struct Event {
    std::int64_t At = 0;
    PlayerId Sender = 0;
    std::string Text;
    Msg::ClanChatType Kind = Msg::CCT_Talk;
};

/// Appends the events in the order in which they happened, each at its time.
void WriteHistory(Clan& clan, std::vector<Event> events) {
    std::ranges::stable_sort(events, {}, &Event::At);
    for (Event& event : events) {
        ChatRecords::Append(*clan.mutable_chats(), event.Sender, std::move(event.Text), event.Kind);
        clan.mutable_chats()->rbegin()->set_sent_at(event.At);
    }
}

std::int64_t HoursAgo(RandomGenerator& random, int fromHours, int toHours) {
    return WorldClock::Now() - random.Range(fromHours * Schedule::Hour, toHours * Schedule::Hour);
}

/// Everyone's joining, and the promotions a day or two after.
std::vector<Event> JoinEvents(World& world, const Clan& clan) {
    std::vector<Event> events;
    for (const ClanMember& member : clan.members()) {
        if (member.job() == Msg::Leader) {
            continue;
        }
        const std::string signature = PlayerRows::SignatureOf(*world.Players.Find(member.player()));
        events.push_back({member.joined_at(), member.player(), signature, Msg::CCT_Join});
        if (member.job() != Msg::Member) {
            events.push_back({member.joined_at() + Schedule::Day + world.Random.Range(0, Schedule::Day),
                              member.player(), fmt::format("{},{},1", signature, static_cast<int>(member.job())),
                              Msg::CCT_ChangeJob});
        }
    }
    return events;
}

/// A player who came and, some days later, left or was expelled by the leader.
std::vector<Event> FormerEvents(World& world, const Clan& clan, const Account& former, bool expelled) {
    const Account& leader = *world.Players.Find(clan.members(0).player());
    const std::int64_t came = clan.created_at() + world.Random.Range(8, 16) * Schedule::Day;
    const std::int64_t went = came + world.Random.Range(2, 5) * Schedule::Day;
    const std::string signature = PlayerRows::SignatureOf(former);
    const PlayerId id = former.player().id();
    if (expelled) {
        return {{came, id, signature, Msg::CCT_Join},
                {went, id, fmt::format("{},{}", signature, leader.player().name()), Msg::CCT_Expel}};
    }
    return {{came, id, signature, Msg::CCT_Join}, {went, id, signature, Msg::CCT_Leave}};
}

/// The leader's welcome after the last join, then the members' talk of the last two days, in its order.
std::vector<Event> TalkEvents(World& world, const Clan& clan) {
    const auto lastJoin = std::ranges::max(clan.members(), {}, &ClanMember::joined_at).joined_at();
    const Account& leader = *world.Players.Find(clan.members(0).player());
    std::vector<Event> events = {
        {lastJoin + Schedule::Hour, leader.player().id(), TalkOf(leader, SeededText::LeaderGreeting), Msg::CCT_Talk}};
    std::vector<std::int64_t> times;
    for (std::size_t line = 0; line < SeededText::ClanTalk.size(); ++line) {
        times.push_back(HoursAgo(world.Random, 4, 48));
    }
    std::ranges::sort(times);
    for (std::size_t line = 0; line < SeededText::ClanTalk.size(); ++line) {
        const ClanMember& speaker = clan.members(world.Random.Range(0, clan.members_size()));
        const Account& account = *world.Players.Find(speaker.player());
        events.push_back({times[line], speaker.player(), TalkOf(account, SeededText::ClanTalk[line]), Msg::CCT_Talk});
    }
    return events;
}

/// An open part request of a member, with the parts that two others have given, and his thanks.
std::vector<Event> RequestEvents(World& world, Clan& clan, const Account& asker) {
    const Account& leader = *world.Players.Find(clan.members(0).player());
    const Account& elder = *world.Players.Find(clan.members(2 % clan.members_size()).player());
    PartRequest request;
    request.set_player(asker.player().id());
    request.set_ship(asker.player().nowship());
    request.set_module(Msg::MT_Cannon);
    request.set_wanted(10);
    for (const PlayerId giver : {leader.player().id(), elder.player().id(), leader.player().id()}) {
        request.add_givers(giver);
    }
    request.set_given(request.givers_size());
    request.set_asked_at(HoursAgo(world.Random, 1, 3));
    *clan.add_part_requests() = request;
    return {
        {request.asked_at(), asker.player().id(), PartRequestLine(asker, request), Msg::CCT_Request},
        {request.asked_at() + 20 * Schedule::Minute, asker.player().id(), TalkOf(asker, SeededText::Thanks),
         Msg::CCT_Talk},
    };
}

/// The clan's history, oldest first: joins, promotions, a former member, talk, yesterday's room and today's request.
/// The request's line is the one that its record names.
void FillClanChat(World& world, Clan& clan, std::int64_t roomId, const Account& former, bool formerExpelled) {
    const Account& leader = *world.Players.Find(clan.members(0).player());
    const Account& elder = *world.Players.Find(clan.members(2 % clan.members_size()).player());
    const Account& asker = *world.Players.Find(clan.members(3 % clan.members_size()).player());
    std::vector<Event> events = JoinEvents(world, clan);
    std::ranges::move(FormerEvents(world, clan, former, formerExpelled), std::back_inserter(events));
    std::ranges::move(TalkEvents(world, clan), std::back_inserter(events));
    events.push_back({HoursAgo(world.Random, 20, 30), leader.player().id(),
                      fmt::format("{},1,{},{},{},{}", roomId, leader.player().region(), leader.player().name(),
                                  elder.player().region(), elder.player().name()),
                      Msg::CCT_BattleResult});
    std::ranges::move(RequestEvents(world, clan, asker), std::back_inserter(events));
    WriteHistory(clan, std::move(events));
    const auto requestLine = std::ranges::find(clan.chats(), static_cast<int>(Msg::CCT_Request), &ChatLine::kind);
    clan.mutable_part_requests()->rbegin()->set_line(requestLine->id());
}

/// A boss that the first members have hit today, each less than the one before.
void SeedBoss(World& world, Clan& clan) {
    constexpr int Hitters = 3;
    constexpr int MostDamage = 9000;
    ClanBoss& boss = *clan.mutable_boss();
    boss.set_period(BossCycleOf(world.Data));
    boss.set_level(clan.lv());
    for (int index = 0; index < Hitters && index < clan.members_size(); ++index) {
        const int damage = MostDamage / (index + 1) + world.Random.Range(0, 300);
        clan.mutable_members(index)->set_boss_damage(damage);
        boss.set_damage_taken(boss.damage_taken() + damage);
    }
}

Msg::ClanJob JobOfSeat(int seat) {
    constexpr std::array Jobs = {Msg::Leader, Msg::DeputyLeader, Msg::Elders, Msg::Elders};
    return seat < std::ssize(Jobs) ? Jobs[seat] : Msg::Member;
}

/// The tokens of so many contributions of a day, each of a kind of the table.
int TokensOf(World& world, int contributions) {
    const auto& kinds = world.Data.Get<Config::contribution>()->records();
    int tokens = 0;
    for (int done = 0; done < contributions && !kinds.empty(); ++done) {
        tokens += world.Random.Pick(kinds).get_clan_token();
    }
    return tokens;
}

/// A member's sign-ins and contributions follow from when he was last on: most sign in and give on the days they play.
void GiveDeeds(World& world, ClanMember& member, const Account& account) {
    const std::int64_t lastDay = Schedule::PeriodOf(account.last_seen(), Schedule::Day);
    const int daysIn = static_cast<int>((WorldClock::Now() - member.joined_at()) / Schedule::Day) + 1;
    member.set_signed_day(world.Random.Range(0, 5) > 0 ? lastDay : lastDay - 1);
    if (world.Random.Range(0, 3) > 0) {
        const int allowed = world.Data.Settings<Config::clan>()->contribution_times();
        member.set_contributed_day(lastDay);
        member.set_contributions_today(world.Random.Range(1, allowed + 1));
        member.set_tokens_today(TokensOf(world, member.contributions_today()));
    }
    member.set_week_contribution(member.tokens_today() + TokensOf(world, world.Random.Range(2, 12)));
    member.set_contribution(member.week_contribution() + TokensOf(world, daysIn * world.Random.Range(1, 3)));
}

/// The seat's member, who joined some days after the one before him, as the clan grew.
ClanMember SeatOf(World& world, const Clan& clan, const Account& account) {
    const int seat = clan.members_size();
    ClanMember member;
    member.set_player(account.player().id());
    member.set_job(JobOfSeat(seat));
    const std::int64_t joined = seat == 0 ? clan.created_at()
                                          : clan.created_at() + seat * 4 * Schedule::Day +
                                                world.Random.Range(Schedule::Hour, 3 * Schedule::Day);
    member.set_joined_at(joined);
    GiveDeeds(world, member, account);
    return member;
}

Clan ClanOf(World& world, int number) {
    const SeededText::ClanSeed& seed = SeededText::Clans[number - 1];
    Clan clan;
    clan.set_tag(ClanRecords::NewTag(world.Records, world.Random));
    clan.set_name(std::string(seed.Name));
    clan.set_description(std::string(seed.Description));
    clan.set_condition(seed.Condition);
    clan.set_lv(seed.Level);
    clan.set_region(std::string(seed.Region));
    clan.set_icon(number * 11);
    clan.set_require_score_idx(1 + number % 3);
    ClanPurse purse(clan);
    purse.Grant({ClanCurrency::Fund, seed.Level * 2500});
    purse.Grant({ClanCurrency::Prestige, seed.Level * 800});
    clan.set_week(Schedule::CurrentPeriod(Schedule::Week));
    clan.set_created_at(WorldClock::Now() - DaysOfClans * Schedule::Day);
    clan.set_accepts_applications(number == 2);
    return clan;
}

/// The players whom the clan takes, one of each twelve; the strongest leads it, and the next ones are its officers.
std::vector<const Account*> MembersOf(const World& world, const std::vector<PlayerId>& players, int number) {
    std::vector<const Account*> members;
    for (std::size_t index = number - 1; index < players.size() && std::ssize(members) < MembersPerClan;
         index += ClanCycle) {
        members.push_back(world.Players.Find(players[index]));
    }
    std::ranges::stable_sort(members, std::greater{}, [](const Account* account) { return account->player().score(); });
    return members;
}

void PlantClans(World& world, const std::vector<PlayerId>& players) {
    for (int number = 1; number <= std::ssize(SeededText::Clans); ++number) {
        Clan clan = ClanOf(world, number);
        for (const Account* seated : MembersOf(world, players, number)) {
            const Account& account = *seated;
            const ClanMember& member = *clan.add_members() = SeatOf(world, clan, account);
            // The clan's activity is what its members' contributions brought, by its level.
            clan.set_donations(clan.donations() + member.contribution() * clan.lv());
            clan.set_week_donations(clan.week_donations() + member.week_contribution() * clan.lv());
            const int partsGiven = world.Random.Range(0, 80);
            world.Players.Edit(account.player().id(), [&](Account& edited) {
                edited.mutable_player()->set_donatecnt(partsGiven);
                edited.mutable_player()->set_joinclantimes(1);
            });
            clan.set_week_score(clan.week_score() + Rankings::WeekScoreOf(account));
            clan.set_season_score(clan.season_score() + account.player().score());
        }
        if (clan.members_size() > 0) {
            // One of the players whom no clan takes, who was in this one for a few days.
            const std::size_t formerIndex =
                std::size(SeededText::Clans) + (number - 1) % (ClanCycle - std::size(SeededText::Clans));
            const PlayerId former = players[formerIndex < players.size() ? formerIndex : 0];
            world.Players.Edit(former, [](Account& edited) {
                edited.mutable_player()->set_joinclantimes(edited.player().joinclantimes() + 1);
            });
            FillClanChat(world, clan, number, *world.Players.Find(former), number % 2 == 0);
            SeedBoss(world, clan);
        }
        world.Records.Clans.Add(number, clan);
        for (const ClanMember& member : clan.members()) {
            world.Players.Edit(member.player(), [&](Account& account) {
                ClanRecords::ShowMembership(clan, member.job(), *account.mutable_player());
            });
        }
    }
}

/// The world's last lines, a few minutes apart, each of another player.
void PlantWorldChat(World& world, const std::vector<PlayerId>& players) {
    const int count = std::min<int>(SeededText::WorldLines.size(), players.size());
    world.Records.Chats.Edit(RecordKeys::WorldChat, [&](Conversation& chat) {
        for (int line = 0; line < count; ++line) {
            const Account& sender = *world.Players.Find(players[line * 7 % players.size()]);
            ChatRecords::Append(*chat.mutable_lines(), sender.player().id(),
                                TalkOf(sender, SeededText::WorldLines[line]));
            const int minutesAgo = (count - line) * 6 + world.Random.Range(0, 5);
            chat.mutable_lines()->rbegin()->set_sent_at(WorldClock::Now() - minutesAgo * Schedule::Minute);
        }
    });
}

bool IsSeeded(const World& world) {
    return std::ranges::any_of(world.Players.All(), [](const auto& entry) { return entry.second.seeded(); });
}

/// One walk over the records, for a server whose records may hold many players and clans.
SeededWelcome FindWelcoming(const World& world) {
    SeededWelcome welcoming;
    for (const auto& [player, side] : world.Records.Friends.All()) {
        if (side.accepts_requests()) {
            welcoming.Friends.push_back(player);
        }
    }
    for (const auto& [number, clan] : world.Records.Clans.All()) {
        if (clan.accepts_applications()) {
            welcoming.Clans.push_back(number);
        }
    }
    return welcoming;
}

void AcceptFriendRequests(World& world) {
    const std::int64_t due = WorldClock::Now() - static_cast<std::int64_t>(AcceptSeconds);
    for (const PlayerId player : world.Welcoming->Friends) {
        const Friendships* side = world.Records.Friends.Find(player);
        if (side == nullptr) {
            continue;
        }
        std::vector<PlayerId> askers;
        for (const FriendRequest& request : side->requests()) {
            if (request.at() <= due) {
                askers.push_back(request.from());
            }
        }
        const PlayerId accepting = player;
        for (const PlayerId asker : askers) {
            FriendRecords::Befriend(world.Records, accepting, asker);
            const Account* seeded = world.Players.Find(accepting);
            if (seeded != nullptr) {
                Pushes::ToPlayer(world, asker, PlayerRows::FriendOf(world, asker, *seeded));
            }
        }
        if (!askers.empty()) {
            return; // the shelf has changed under the loop
        }
    }
}

void AcceptApplications(World& world) {
    const std::int64_t due = WorldClock::Now() - static_cast<std::int64_t>(AcceptSeconds);
    for (const std::int64_t number : world.Welcoming->Clans) {
        const Clan* found = world.Records.Clans.Find(number);
        if (found == nullptr || found->applications().empty()) {
            continue;
        }
        const Clan& clan = *found;
        const ClanApplication& first = clan.applications(0);
        const bool free = ClanRecords::NumberOfPlayer(world.Records, first.player()) == 0;
        if (first.at() > due) {
            continue;
        }
        const std::int64_t clanNumber = number;
        const PlayerId applicant = first.player();
        if (free && !ClanCap::IsFull(world.Data, clan.members_size()) && world.Players.Find(applicant) != nullptr) {
            ClanRules::Admit(world, clanNumber, applicant, Msg::Member);
        } else {
            world.Records.Clans.Edit(clanNumber, [&](Clan& changed) {
                EraseIf(*changed.mutable_applications(),
                        [&](const ClanApplication& asked) { return asked.player() == applicant; });
            });
        }
        return; // the shelf has changed under the loop
    }
}

} // namespace

void Welcome(World& world, PlayerId newcomer) {
    constexpr int ByInvitation = 3;
    // Planting numbers the seeded clans in the order of their seeds.
    for (std::int64_t number = 1; number <= std::ssize(SeededText::Clans); ++number) {
        const SeededText::ClanSeed& seed = SeededText::Clans[number - 1];
        const Clan* planted = world.Records.Clans.Find(number);
        if (seed.Condition != ByInvitation || planted == nullptr || planted->name() != seed.Name) {
            continue;
        }
        const Clan& clan = *planted;
        const auto leader = std::ranges::find(clan.members(), Msg::Leader, &ClanMember::job);
        if (leader == clan.members().end() || ClanCap::IsFull(world.Data, clan.members_size())) {
            continue;
        }
        const PlayerId inviter = leader->player();
        ClanInvitation invitation;
        invitation.set_player(newcomer);
        invitation.set_at(WorldClock::Now());
        invitation.set_by(inviter);
        world.Records.Invite(number, invitation);
        return;
    }
}

void Plant(World& world, int players) {
    if (players <= 0 || IsSeeded(world)) {
        return;
    }
    std::vector<PlayerId> planted;
    for (int index = 0; index < players; ++index) {
        const PlayerId id = world.Players.NextId();
        world.Players.Add(SeededPlayer(world.Data, world.Random, id, index));
        planted.push_back(id);
    }
    world.Records.Friends.Edit(planted.front(), [](Friendships& side) { side.set_accepts_requests(true); });
    PlantClans(world, planted);
    PlantWorldChat(world, planted);
}

void Tick(World& world) {
    if (!world.Welcoming) {
        world.Welcoming = FindWelcoming(world);
    }
    AcceptFriendRequests(world);
    AcceptApplications(world);
}

} // namespace Server::Seeding
