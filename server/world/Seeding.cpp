/*
 * Fills a world with invented players, clans and chats, and lets them answer the players who come
 * later. `Plant` makes the accounts first, because the clans and the world chat look their people
 * up by id. Afterwards `Tick` accepts friend requests and clan applications that have waited
 * `AcceptSeconds`, and `Welcome` has a seeded clan invite a newcomer. Stored records are changed
 * through `Edit`, and a loop that has changed the shelf it walks returns at once instead of going
 * on.
 */
#include "server/world/Seeding.h"

#include "rules/ChatRecord.h"
#include "rules/Fleet.h"
#include "server/lobby/Progress.h"
#include "server/lobby/Schedule.h"
#include "server/lobby/requests/Requests.h"
#include "server/records/ChatRecords.h"
#include "server/records/ClanRecords.h"
#include "server/records/FriendRecords.h"
#include "server/records/RecordKeys.h"
#include "server/world/PlayerRows.h"
#include "server/world/Pushes.h"
#include "server/world/Rankings.h"
#include "server/world/WorldClock.h"

#include <fmt/format.h>

namespace Server::Seeding {
namespace {

// The player's index is put behind it, which gives each seeded account a login of its own.
constexpr std::string_view SeedLogin = "seed\n";

constexpr std::array GivenNames = {"Maren", "Oskar",  "Tilde", "Bram",  "Ysolde", "Corvin", "Hedda",
                                   "Jory",  "Linnea", "Pavo",  "Runa",  "Sefton", "Ulla",   "Wendel",
                                   "Agna",  "Emrys",  "Isolf", "Kestr", "Nell",   "Quill"};
constexpr std::array Epithets = {"Saltbeard", "Gullwing", "Tidewise",  "Stormhand", "Reefborn",
                                 "Longkeel",  "Ironwake", "Foamrider", "Deepmoor",  "Brinecall"};
constexpr std::array Regions = {"CN", "JP", "KR", "GB", "FR", "DE", "RU", "US", "BR", "AU"};

struct ClanSeed {
    const char* Name;
    const char* Description;
    int Condition;
    int Level;
    const char* Region;
};

/// Every join condition (1 open, 2 by application, 3 closed) and levels 1 to 5.
constexpr std::array Clans = {
    ClanSeed{"Gull Rock Watch", "We sail at dusk, every day.", 1, 5, "GB"},
    ClanSeed{"Amber Tide", "Friendly crews, weekly battles, no shouting.", 2, 4, "DE"},
    ClanSeed{"Northern Keel", "Invitation only.", 3, 3, "RU"},
    ClanSeed{"Pearl Harbourers", "New captains welcome!", 1, 2, "US"},
    ClanSeed{"Coral Crown", "Donate parts, climb together.", 2, 1, "FR"},
    ClanSeed{"Mist Lantern", "Quiet seas, loud cannons.", 1, 3, "JP"},
    ClanSeed{"Iron Shoal", "Top arenas only.", 3, 5, "CN"},
    ClanSeed{"Brass Compass", "Any region, any ship.", 2, 2, "BR"},
};

/// Of each twelve seeded players, eight join a clan, one each; the rest are free to be invited.
constexpr int ClanCycle = 12;
// A clan takes every twelfth player, so all eight are full only from 140 planted players on; with
// fewer they stay smaller.
constexpr int MembersPerClan = 12;

/// One seeded player in so many is shown in a battle, and one in a room.
constexpr int ShownAtSea = 7;
// Kept in the account's `seeded_state`, where 0 means neither of the two.
constexpr int InRoom = -1;
constexpr int InBattle = -2;

constexpr std::array WorldLines = {"Anyone for a stronghold battle?", "Ahoy from the north, sailors!",
                                   "Tip: upgrade the ram before the guns, trust me", "Who else got the royal chest?"};

// The given name changes with each index and the epithet after every 20, which makes 200 pairs.
// Index 0 is Maren Saltbeard, 20 is Maren Gullwing, and 200 is Maren Saltbeard 2.
std::string NameOf(int index) {
    const auto given = GivenNames[index % GivenNames.size()];
    const auto epithet = Epithets[(index / GivenNames.size()) % Epithets.size()];
    const int round = index / static_cast<int>(GivenNames.size() * Epithets.size());
    return round == 0 ? fmt::format("{} {}", given, epithet) : fmt::format("{} {} {}", given, epithet, round + 1);
}

/// A score in the arena, anywhere between its threshold and the next one.
int ScoreIn(const Tables& tables, RandomGenerator& random, int arenaIndex) {
    const auto& arenas = tables.Get<Config::arena>()->records();
    const int low = arenas[arenaIndex].score();
    // The last arena has no next threshold, so 600 points above its own stand in for one. The
    // `max` below keeps the range from being empty or reversed should the next threshold not be
    // higher.
    const int high = arenaIndex + 1 < arenas.size() ? arenas[arenaIndex + 1].score() : low + 600;
    return random.Range(low, std::max(low + 1, high));
}

// Chooses a ship and a captain that the arena has already unlocked, and then marks both as owned
// in the account's own lists, so that what the player shows and what he has agree.
void Equip(const Tables& tables, RandomGenerator& random, Account& account, int arena) {
    std::vector<int> ships;
    for (const auto& row : tables.Get<Config::ships>()->records()) {
        if (row.unlock_arena() <= arena) {
            ships.push_back(row.id());
        }
    }
    std::vector<int> captains;
    for (const auto& row : tables.Get<Config::captains>()->records()) {
        if (row.unlock_arena() <= arena) {
            captains.push_back(row.id());
        }
    }
    Msg::Player& player = *account.mutable_player();
    // With nothing unlocked the account keeps the ship it was created with; the same goes for the
    // captain.
    if (!ships.empty()) {
        player.set_nowship(random.Pick(ships));
    }
    if (!captains.empty()) {
        player.set_nowcaptain(random.Pick(captains));
    }
    for (Msg::Ship& ship : *account.mutable_ships()) {
        // The `||` keeps what a new account already owns and only adds the chosen ship.
        ship.set_builded(ship.builded() || ship.cfgid() == player.nowship());
        if (ship.cfgid() == player.nowship()) {
            ship.set_nowcaptain(player.nowcaptain());
            // Grows with the square of the arena: 400 in the first, 10000 in the fifth.
            AddShipExp(tables, ship, arena * arena * 400);
        }
    }
    for (Msg::Captain& captain : *account.mutable_captains()) {
        captain.set_onwed(captain.onwed() || captain.cfgid() == player.nowcaptain());
    }
}

Account SeededPlayer(const Tables& tables, RandomGenerator& random, PlayerId id, int index) {
    const int arenaCount = tables.Get<Config::arena>()->records_size();
    // Deals the players over the arenas in turn, so each arena gets its share whatever their
    // number. The table needs at least one row, since this divides by its size.
    const int arenaIndex = index % arenaCount;
    const int arena = arenaIndex + 1;
    Account account = NewAccount(tables, id);
    account.set_login(fmt::format("{}{}", SeedLogin, index));
    // `IsSeeded` looks for this mark, which is what keeps a second `Plant` from adding another
    // crowd.
    account.set_seeded(true);
    account.set_last_seen(WorldClock::Now() - random.Range(5 * Schedule::Minute, 9 * Schedule::Day));
    Msg::Player& player = *account.mutable_player();
    player.set_name(NameOf(index));
    player.set_region(Regions[index % Regions.size()]);
    AddScore(tables, player, ScoreIn(tables, random, arenaIndex));
    // Set after the score is added, so the player starts with this mark down whatever `AddScore`
    // did to it. `set_islvup` follows `AddPlayerExp` for the same reason.
    player.set_isnewupgrade(false);
    player.set_fighttimes(arena * 40 + random.Range(0, 60));
    // There are at least 40 fights, so half of them and 20 more never exceed their number: 40
    // fights give 20 to 40 wins.
    player.set_wintimes(player.fighttimes() / 2 + random.Range(0, 20));
    player.set_mvptimes(player.wintimes() / 4);
    AddPlayerExp(tables, player, arena * arena * 150);
    player.set_islvup(0);
    // Also stamps the current week on the account, without which the count would read as 0.
    Rankings::AddWeekScore(account, random.Range(0, 30 * arena));
    // Of each seven players in a row, the second is shown in a battle and the third in a room: the
    // indexes 1, 8 and 15, and 2, 9 and 16.
    account.set_seeded_state(index % ShownAtSea == 1 ? InBattle : index % ShownAtSea == 2 ? InRoom : 0);
    Equip(tables, random, account, arena);
    return account;
}

// The speaker's region, score and name are written into the text, so a line keeps them as they
// were when it was said.
std::string TalkOf(const Account& speaker, std::string text) {
    const Msg::Player& player = speaker.player();
    return ChatRecord{player.region(), player.score(), player.name(), std::move(text)}.Compose();
}

// The fields are told apart by commas alone, and the seeded names contain none. A request for 10
// parts with 3 given ends in `10,3,0`.
std::string PartRequestLine(const Account& asker, const PartRequest& request) {
    return fmt::format("{},{},{},{},{},0", asker.player().name(), request.ship(), static_cast<int>(request.module()),
                       request.wanted(), request.given());
}

/// Each kind of clan line once, and a part request and a room result of its members. `former` has left it.
void FillClanChat(World& world, Clan& clan, std::int64_t roomId, const Account& former) {
    // Indexes wrap round, so in a clan of one or two the same person speaks in several roles; a
    // clan without members would divide by zero. The lambda returns a copy of the account, which
    // the references below keep alive to the end of the function.
    const auto memberAt = [&](int index) {
        return *world.Players.Find(clan.members(index % clan.members_size()).player());
    };
    // Seats 0 and 2 are those to which `JobOfSeat` gives the leader's and an elder's job.
    const Account& leader = memberAt(0);
    const Account& elder = memberAt(2);
    const Account& member = memberAt(3);
    auto& lines = *clan.mutable_chats();
    ChatRecords::Append(lines, member.player().id(), PlayerRows::SignatureOf(member), Msg::CCT_Join);
    ChatRecords::Append(lines, leader.player().id(), TalkOf(leader, "Welcome aboard, all of you, and donate!"),
                        Msg::CCT_Talk);
    ChatRecords::Append(lines, elder.player().id(),
                        fmt::format("{},{},1", PlayerRows::SignatureOf(elder), static_cast<int>(Msg::Elders)),
                        Msg::CCT_ChangeJob);

    PartRequest request;
    request.set_player(member.player().id());
    request.set_ship(member.player().nowship());
    request.set_module(Msg::MT_Cannon);
    request.set_wanted(10);
    request.set_given(3);
    request.set_asked_at(WorldClock::Now());
    // The request refers to its chat line by id, so the line is appended first, and the request is
    // copied into the clan only once it holds that id.
    request.set_line(
        ChatRecords::Append(lines, member.player().id(), PartRequestLine(member, request), Msg::CCT_Request).id());
    *clan.add_part_requests() = request;

    ChatRecords::Append(lines, leader.player().id(),
                        fmt::format("{},1,{},{},{},{}", roomId, leader.player().region(), leader.player().name(),
                                    elder.player().region(), elder.player().name()),
                        Msg::CCT_BattleResult);
    // `former` is not among the members, so the caller passes him in; both of his lines stand
    // under his own id.
    ChatRecords::Append(lines, former.player().id(), PlayerRows::SignatureOf(former), Msg::CCT_Leave);
    ChatRecords::Append(lines, former.player().id(),
                        fmt::format("{},{}", PlayerRows::SignatureOf(former), leader.player().name()), Msg::CCT_Expel);
}

/// A boss that the first members have hit today, each less than the one before.
void SeedBoss(World& world, Clan& clan) {
    constexpr int Hitters = 3;
    constexpr int MostDamage = 9000;
    ClanBoss& boss = *clan.mutable_boss();
    boss.set_period(BossCycleOf(world.Data));
    boss.set_level(clan.lv());
    for (int index = 0; index < Hitters && index < clan.members_size(); ++index) {
        // The bases are 9000, 4500 and 3000. They lie further apart than the 300 that chance can
        // add, so the order of the hitters is certain.
        const int damage = MostDamage / (index + 1) + world.Random.Range(0, 300);
        clan.mutable_members(index)->set_boss_damage(damage);
        // The boss's total is kept equal to the sum of the members' damage.
        boss.set_damage_taken(boss.damage_taken() + damage);
    }
}

// Seats count from 0 in the order of joining; from the fifth on everyone is a plain member.
Msg::ClanJob JobOfSeat(int seat) {
    constexpr std::array Jobs = {Msg::Leader, Msg::DeputyLeader, Msg::Elders, Msg::Elders};
    return seat < std::ssize(Jobs) ? Jobs[seat] : Msg::Member;
}

void PlantClans(World& world, const std::vector<PlayerId>& players) {
    for (int number = 1; number <= std::ssize(Clans); ++number) {
        const ClanSeed& seed = Clans[number - 1];
        Clan clan;
        clan.set_tag(ClanRecords::NewTag(world.Records, world.Random));
        clan.set_name(seed.Name);
        clan.set_description(seed.Description);
        clan.set_condition(seed.Condition);
        clan.set_lv(seed.Level);
        clan.set_region(seed.Region);
        clan.set_icon(number * 11);
        clan.set_require_score_idx(1 + number % 3);
        clan.set_fund(seed.Level * 2500);
        clan.set_prestige(seed.Level * 800);
        // `RecordWeekTurn` counts a clan's week score only under the week it is stamped with, so
        // the sum gathered below needs this.
        clan.set_week(Schedule::CurrentPeriod(Schedule::Week));
        clan.set_created_at(WorldClock::Now() - 30 * Schedule::Day);
        // Three clans take members by application, but only the second has its applications
        // answered by `AcceptApplications`.
        clan.set_accepts_applications(number == 2);
        // Clan 3 takes the indexes 2, 14, 26 and so on. No two clans start at the same index and
        // all step by 12, so no player lands in two of them.
        for (std::size_t index = number - 1; index < players.size() && clan.members_size() < MembersPerClan;
             index += ClanCycle) {
            const Account& account = *world.Players.Find(players[index]);
            ClanMember& member = *clan.add_members();
            member.set_player(players[index]);
            // The member has already been added, so his seat is the size less one.
            member.set_job(JobOfSeat(clan.members_size() - 1));
            member.set_contribution(world.Random.Range(0, 400));
            member.set_week_contribution(world.Random.Range(0, 80));
            member.set_joined_at(clan.created_at());
            // The clan's week and season scores are the sums of its members' own.
            clan.set_week_score(clan.week_score() + Rankings::WeekScoreOf(account));
            clan.set_season_score(clan.season_score() + account.player().score());
        }
        // An empty clan has nobody to speak or to hit the boss, and `FillClanChat` needs at least
        // one member.
        if (clan.members_size() > 0) {
            // One of the players whom no clan takes.
            const std::size_t former = std::size(Clans) + (number - 1) % (ClanCycle - std::size(Clans));
            // The index runs from 8 to 11 and round again, so clans 1 and 5 share player 8. When
            // fewer players were planted, the first one takes the part.
            FillClanChat(world, clan, number, *world.Players.Find(players[former < players.size() ? former : 0]));
            SeedBoss(world, clan);
        }
        world.Records.Clans.Add(number, clan);
        // Each member's account shows his clan as well, and is brought into line once the clan is
        // complete and stored. The loop walks the local `clan`, not the stored one.
        for (const ClanMember& member : clan.members()) {
            world.Players.Edit(member.player(), [&](Account& account) {
                ClanRecords::ShowMembership(clan, member.job(), *account.mutable_player());
            });
        }
    }
}

void PlantWorldChat(World& world, const std::vector<PlayerId>& players) {
    world.Records.Chats.Edit(RecordKeys::WorldChat, [&](Conversation& chat) {
        for (std::size_t line = 0; line < WorldLines.size() && line < players.size(); ++line) {
            // Steps of 7 spread the lines over different speakers: the players 0, 7, 14 and 21
            // when there are at least 22, and wrapped round when there are fewer.
            const Account& sender = *world.Players.Find(players[line * 7 % players.size()]);
            ChatRecords::Append(*chat.mutable_lines(), sender.player().id(), TalkOf(sender, WorldLines[line]));
        }
    });
}

bool IsSeeded(const World& world) {
    return std::ranges::any_of(world.Players.All(), [](const auto& entry) { return entry.second.seeded(); });
}

void AcceptFriendRequests(World& world) {
    // A request made at this moment or earlier has waited long enough.
    const std::int64_t due = WorldClock::Now() - static_cast<std::int64_t>(AcceptSeconds);
    for (const auto& [player, side] : world.Records.Friends.All()) {
        if (!side.accepts_requests()) {
            continue;
        }
        // The askers are copied out first, and the player's id after them, because `Befriend`
        // changes the records that `side` and `player` refer to.
        std::vector<PlayerId> askers;
        for (const FriendRequest& request : side.requests()) {
            if (request.at() <= due) {
                askers.push_back(request.from());
            }
        }
        const PlayerId accepting = player;
        for (const PlayerId asker : askers) {
            FriendRecords::Befriend(world.Records, accepting, asker);
            // The asker is told with the row of his new friend, which needs that friend's account;
            // without one the friendship stands but nothing is pushed.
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

// Moves an applicant into the clan: the clan's record first, then his own account, and last the
// message to the members. The caller has checked that he is free, that there is room and that his
// account exists.
void Admit(World& world, std::int64_t number, PlayerId applicant) {
    ChatLine joined;
    world.Records.Clans.Edit(number, [&](Clan& clan) {
        // The application goes in the same edit that adds the member, so the clan is never stored
        // with him as both.
        EraseIf(*clan.mutable_applications(),
                [&](const ClanApplication& asked) { return asked.player() == applicant; });
        ClanMember& member = *clan.add_members();
        member.set_player(applicant);
        member.set_job(Msg::Member);
        member.set_joined_at(WorldClock::Now());
        joined = ChatRecords::Append(*clan.mutable_chats(), applicant,
                                     PlayerRows::SignatureOf(*world.Players.Find(applicant)), Msg::CCT_Join);
    });
    // Looked up after the edit, so that the account and the push see the clan with the new member
    // in it.
    const Clan& clan = *world.Records.Clans.Find(number);
    world.Players.Edit(applicant, [&](Account& account) {
        Msg::Player& player = *account.mutable_player();
        ClanRecords::ShowMembership(clan, Msg::Member, player);
        player.set_joinclantimes(player.joinclantimes() + 1);
    });
    Msg::ClanChat line;
    // The pushed line carries the id and text of the stored one, so both are the same line.
    line.set_id(joined.id());
    line.set_msgtype(Msg::CCT_Join);
    line.set_senderid(applicant);
    line.set_msg(joined.text());
    Pushes::ToClan(world, clan, line);
}

void AcceptApplications(World& world) {
    const std::int64_t due = WorldClock::Now() - static_cast<std::int64_t>(AcceptSeconds);
    const int room = world.Data.Settings<Config::clan>()->max_member();
    for (const auto& [number, clan] : world.Records.Clans.All()) {
        if (!clan.accepts_applications() || clan.applications().empty()) {
            continue;
        }
        // Only the first application is considered; while it is not yet due, those behind it wait
        // too.
        const ClanApplication& first = clan.applications(0);
        const bool free = ClanRecords::NumberOfPlayer(world.Records, first.player()) == 0;
        if (first.at() > due) {
            continue;
        }
        // Copied because `number` and `first` refer into the shelf that the edits below change.
        const std::int64_t clanNumber = number;
        const PlayerId applicant = first.player();
        if (free && clan.members_size() < room && world.Players.Find(applicant) != nullptr) {
            Admit(world, clanNumber, applicant);
        } else {
            // An applicant who has joined another clan, finds this one full or has no account is
            // dropped without a word, so that he does not hold up those behind him.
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
    for (const auto& [number, clan] : world.Records.Clans.All()) {
        // A clan is known as seeded by its name, and the condition is read from the seed, not from
        // the clan as it stands now. Two seeds qualify, Northern Keel and Iron Shoal.
        const bool seededByInvitation = std::ranges::any_of(
            Clans, [&](const ClanSeed& seed) { return seed.Condition == ByInvitation && clan.name() == seed.Name; });
        const auto leader = std::ranges::find(clan.members(), Msg::Leader, &ClanMember::job);
        // The invitation names the leader as its sender, so a clan without one is passed over, as
        // is a full one.
        if (!seededByInvitation || leader == clan.members().end() ||
            clan.members_size() >= world.Data.Settings<Config::clan>()->max_member()) {
            continue;
        }
        const PlayerId inviter = leader->player();
        world.Records.Clans.Edit(number, [&](Clan& edited) {
            ClanInvitation& invitation = *edited.add_invitations();
            invitation.set_player(newcomer);
            invitation.set_at(WorldClock::Now());
            invitation.set_by(inviter);
        });
        // One invitation is enough: the first clan that fits sends it. When none fits, the
        // newcomer gets nothing.
        return;
    }
}

void Plant(World& world, int players) {
    // Besides sparing a world that has been seeded before, this makes sure that `planted` is not
    // empty when its front is taken below.
    if (players <= 0 || IsSeeded(world)) {
        return;
    }
    std::vector<PlayerId> planted;
    for (int index = 0; index < players; ++index) {
        const PlayerId id = world.Players.NextId();
        world.Players.Add(SeededPlayer(world.Data, world.Random, id, index));
        planted.push_back(id);
    }
    // Only the first planted player answers friend requests; `AcceptFriendRequests` passes over
    // anyone without this mark.
    world.Records.Friends.Edit(planted.front(), [](Friendships& side) { side.set_accepts_requests(true); });
    PlantClans(world, planted);
    PlantWorldChat(world, planted);
}

// One call settles the due requests of at most one player and at most one clan application, so a
// backlog is worked off over several calls.
void Tick(World& world) {
    AcceptFriendRequests(world);
    AcceptApplications(world);
}

} // namespace Server::Seeding
