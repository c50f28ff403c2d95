/*
 * Checks the server's ranking and search answers against a plain, slow computation of the same
 * lists. A fixture plants players with many ties, then builds two equally ordered vectors of
 * boards: one from the replies to requests, one from a walk over the stored accounts. The single
 * test applies a list of changes to the running server, one on top of another, and compares the
 * two vectors after each. Both sides are reduced to the same small row type, so a mismatch prints
 * as readable rows.
 */
#include "rules/Fleet.h"
#include "server/records/ClanRecords.h"
#include "server/records/FriendRecords.h"
#include "server/world/RankIndex.h"
#include "server/world/Schedule.h"
#include "tests/server/ServerTest.h"

namespace {

using namespace Server;

// The cut of the weekly, season and power lists; the 240 planted players alone exceed it by 40.
// The league list takes its length from the settings instead.
constexpr int ListedRanks = 200;
// A search keeps this many matches, those closest in trophies to the one who asks.
constexpr int NearestFound = 20;
// Qualities 1 to 4 filter ships by an exact match, while 5 lifts the filter. It is also the upper
// end of the loops over qualities, so both sides build ten power boards.
constexpr int AnyQuality = 5;
/// Beside the seeded world, so that the lists are cut at their length.
constexpr int PlantedPlayers = 240;

/// Parts of names that many players hold, that few hold, that only a rename gives, that runs from one name into the
/// next, and that none holds.
const std::vector<std::string> SearchedParts = {
    "", "Planted 1", "ted 2", "ted 23", "Corsair", std::string("3\0Planted 4", 11), "nobody of that name"};

/// A row as the player sees it: who, at which place, with which value and under which clan.
struct Shown {
    PlayerId Id = 0;
    // Counted from 1. It stays 0 for a player who is not ranked, and in search rows, which carry
    // no place.
    int Rank = 0;
    std::int64_t Value = 0;
    std::string Clan;

    // Compares the clan name too, so a stale clan in an otherwise right row fails the test.
    bool operator==(const Shown&) const = default;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the same namespace as
// the row. A row prints as, for example, "12 #3 450 Name".
void PrintTo(const Shown& row, std::ostream* out) {
    *out << row.Id << " #" << row.Rank << " " << row.Value << " " << row.Clan;
}

struct Board {
    std::vector<Shown> Rows;
    // The asking player's own row, kept apart because he may rank below the listed rows or not at
    // all.
    Shown Own;

    bool operator==(const Board&) const = default;
};

// Puts the row count and the own row first, then one row to a line, so that two long boards can be
// compared by eye in a failure message.
void PrintTo(const Board& board, std::ostream* out) {
    *out << board.Rows.size() << " rows, own ";
    PrintTo(board.Own, out);
    for (const Shown& row : board.Rows) {
        *out << "\n  ";
        PrintTo(row, out);
    }
}

/// Every ranking and search of one player, each as it is answered and as a walk over every account orders it.
class Rankings : public ServerTest {
protected:
    Rankings() {
        Plant();
        ann = LogIn("ann");
        // Befriends the planted players 0, 37, 74, 111, 148 and 185, which spreads the friends
        // over the planted range. Planting has to come first, as it sets the id these are counted
        // from.
        for (int friendAt = 0; friendAt < 6; ++friendAt) {
            FriendRecords::Befriend(server->Records(), ann.Id, Planted(friendAt * 37));
        }
    }

    /// Players of every arena, some of whose trophies are of last week, with ships of every quality.
    void Plant() {
        const auto& ships = Data().Get<Config::ships>()->records();
        const auto& arenas = Data().Get<Config::arena>()->records();
        // An exclusive bound for the planted scores, 500 above the last arena's threshold so that
        // the last arena can be reached as well.
        const int topScore = arenas.rbegin()->score() + 500;
        const std::int64_t week = Schedule::CurrentPeriod(Schedule::Week);
        // Taken before the loop uses up ids; Planted() counts from here and relies on the loop's
        // ids following one another without a gap.
        firstPlanted = server->Players().NextId();
        InOneBatch(server->Store(), [&] {
            for (int planted = 0; planted < PlantedPlayers; ++planted) {
                Account account;
                Msg::Player& player = *account.mutable_player();
                player.set_id(server->Players().NextId());
                player.set_name(fmt::format("Planted {}", planted));
                // Steps of 50 give ties of score, trophies and power among neighbours.
                player.set_score(planted * 7919 % topScore / 50 * 50);
                // Gives multiples of 10 from 0 to 220, so 240 players share 23 values and ties are
                // plenty. Player 3, for example, gets 93 % 23 * 10 = 10.
                account.set_week_score(planted * 31 % 23 * 10);
                // One player in five holds trophies of the week before, which must count as none
                // now.
                account.set_week_score_period(planted % 5 == 0 ? week - 1 : week);
                // Gives 0 to 3 ships; those with none must be missing from the power lists.
                for (int owned = 0; owned < planted % 4; ++owned) {
                    Msg::Ship& ship = *account.add_ships();
                    ship.set_cfgid(ships.Get((planted + owned * 5) % ships.size()).id());
                    ship.set_lv(1 + planted % 3);
                }
                server->Players().Add(std::move(account));
            }
        });
    }

    // Valid for indexes from 0 to PlantedPlayers - 1.
    PlayerId Planted(int index) const { return firstPlanted + index; }

    /// What the server answers to each of the requests.
    std::vector<Board> Answered() {
        // The order of the boards is a contract with Walked(), which pairs them by index: weekly,
        // season for everyone and for friends, league, two for each quality, then the searches.
        std::vector<Board> boards;
        const auto weekly = ann.Main->Ask<Msg::WeeklyRankMembersR>();
        boards.push_back(BoardOf(weekly.players(), weekly.selfinfo(), &Msg::Player4Rank::weekscore));
        for (const bool friends : {false, true}) {
            const auto season = ann.Main->Ask(Make<Msg::TotalRankMembersR>("isFriend: {}", friends));
            boards.push_back(BoardOf(season.players(), season.selfinfo(), &Msg::Player4Rank::score));
        }
        const auto league = ann.Main->Ask<Msg::LeagueMembersR>();
        // The league reply is read without an own row, so an empty message stands in and gives a
        // zeroed row, as the walk does for that board.
        boards.push_back(BoardOf(league.players(), {}, &Msg::Player4Rank::weekscore));
        for (int quality = 1; quality <= AnyQuality; ++quality) {
            for (const bool friends : {false, true}) {
                const auto power =
                    ann.Main->Ask(Make<Msg::PrRankMembersR>("quality: {} isFriend: {}", quality, friends));
                boards.push_back(BoardOf(power.players(), power.selfinfo(), &Msg::Player4PrRank::pr));
            }
        }
        for (const std::string& name : SearchedParts) {
            Board found;
            Msg::SearchFriendsR request;
            request.set_name(name);
            const auto search = ann.Main->Ask(request);
            for (const Msg::Friend& row : search.friends()) {
                // Only id and trophies are compared for a search; the other fields keep their
                // defaults on both sides.
                found.Rows.push_back({.Id = row.id(), .Value = row.score()});
            }
            boards.push_back(found);
        }
        return boards;
    }

    /// The same, from every account as it is stored.
    std::vector<Board> Walked() {
        // Read anew on each call, since some changes move the clock between two comparisons.
        const std::int64_t week = Schedule::CurrentPeriod(Schedule::Week);
        // Trophies of another period count as 0 but still give a value, so their owner stays
        // ranked. Planted player 5 starts with 170 of last week and is therefore listed with 0.
        const auto weekScore = [&](const Account& account) -> std::optional<std::int64_t> {
            return account.week_score_period() == week ? account.week_score() : 0;
        };
        const auto score = [](const Account& account) -> std::optional<std::int64_t> {
            return account.player().score();
        };
        const Account& own = *server->Players().Find(ann.Id);
        // The league is made of those in the same arena as the asking player, so a change of his
        // trophies can replace the whole list.
        const int arena = Rules::ArenaOfScore(Data(), own.player().score());
        const int leagueSize = Data().Settings<Config::game_config>()->league_personal_rank_num();
        std::vector<Board> boards;
        boards.push_back(Walk(weekScore, ListedRanks, true));
        boards.push_back(Walk(score, ListedRanks, true));
        boards.push_back(Walk(score, ListedRanks, true, FriendsAndSelf()));
        // Returning no value, rather than 0, keeps players of other arenas out of the list
        // altogether.
        boards.push_back(Walk(
            [&](const Account& account) -> std::optional<std::int64_t> {
                return Rules::ArenaOfScore(Data(), account.player().score()) == arena ? weekScore(account)
                                                                                      : std::nullopt;
            },
            leagueSize, false));
        for (int quality = 1; quality <= AnyQuality; ++quality) {
            const auto power = [&](const Account& account) { return BestPowerOf(account, quality); };
            for (const bool friends : {false, true}) {
                Board board = Walk(power, ListedRanks, true, friends ? FriendsAndSelf() : std::set<PlayerId>());
                // Without a ship of this quality the player has no place, and his own row is
                // expected to hold just his id and clan.
                if (board.Own.Rank == 0) {
                    board.Own = {.Id = ann.Id, .Clan = board.Own.Clan};
                }
                boards.push_back(board);
            }
        }
        for (const std::string& name : SearchedParts) {
            boards.push_back(Search(name, own.player().score()));
        }
        return boards;
    }

    void ExpectAsTheWalk(const std::string& after) {
        // The requests go first, so that the walk reads the accounts as they stand after
        // answering, including whatever a request itself has changed.
        const std::vector<Board> answered = Answered();
        const std::vector<Board> walked = Walked();
        // Stops here on a difference, because the loop indexes both vectors by the same number.
        ASSERT_EQ(answered.size(), walked.size());
        for (std::size_t board = 0; board < walked.size(); ++board) {
            EXPECT_EQ(answered[board], walked[board]) << "board " << board << " after " << after;
        }
    }

    // Asks for the lists and is the "own" player in the walk. Its connection has to be renewed
    // after a restart.
    Sailor ann;
    PlayerId firstPlanted = 0;

private:
    // The member pointer picks which field of the reply is the ranked value, so one function
    // serves week trophies, season trophies and power.
    template <class Row, class Value>
    Board BoardOf(const google::protobuf::RepeatedPtrField<Row>& rows, const Row& own,
                  Value (Row::*value)() const) const {
        Board board;
        for (const Row& row : rows) {
            board.Rows.push_back({row.id(), row.rank(), (row.*value)(), row.clanname()});
        }
        board.Own = {own.id(), own.rank(), (own.*value)(), own.clanname()};
        return board;
    }

    // The player himself is always in the set. That ranks him among his friends and also keeps the
    // set from being empty, which Walk() would take as no restriction.
    std::set<PlayerId> FriendsAndSelf() {
        const std::vector<PlayerId> friends = FriendRecords::FriendsOf(server->Records(), ann.Id);
        std::set<PlayerId> among(friends.begin(), friends.end());
        among.insert(ann.Id);
        return among;
    }

    // Searches the members of the stored clans directly, and gives an empty name for a player in
    // none.
    std::string ClanNameOf(PlayerId player) {
        for (const auto& [number, clan] : server->Records().Clans.All()) {
            for (const ClanMember& member : clan.members()) {
                if (member.player() == player) {
                    return clan.name();
                }
            }
        }
        return "";
    }

    // The power of the strongest single ship that passes the quality filter, not a sum. A best of
    // 0 becomes no value, which leaves the account unranked.
    std::optional<std::int64_t> BestPowerOf(const Account& account, int quality) {
        std::int64_t best = 0;
        for (const Msg::Ship& ship : account.ships()) {
            const auto row = Data().Find<Config::ships>(ship.cfgid());
            if (row && (quality == AnyQuality || row->quality() == quality)) {
                best = std::max(best, RankIndex::PowerOf(Data(), ship));
            }
        }
        return best > 0 ? std::optional(best) : std::nullopt;
    }

    /// Those with a value, the highest first and the older first among equals; `among`, if any, alone.
    Board Walk(const std::function<std::optional<std::int64_t>(const Account&)>& valueOf, int listed, bool withOwn,
               const std::set<PlayerId>& among = {}) {
        std::vector<std::pair<std::int64_t, PlayerId>> ranked;
        for (const auto& [id, account] : server->Players().All()) {
            const std::optional<std::int64_t> value = valueOf(account);
            if (value && (among.empty() || among.contains(id))) {
                // Negating the value lets one ascending sort give both orders. Values 300 of id 7,
                // 300 of id 4 and 500 of id 9 sort as (-500, 9), (-300, 4), (-300, 7).
                ranked.emplace_back(-*value, id);
            }
        }
        std::ranges::sort(ranked);
        Board board;
        const Account& own = *server->Players().Find(ann.Id);
        board.Own = {.Id = ann.Id, .Value = valueOf(own).value_or(0), .Clan = ClanNameOf(ann.Id)};
        // Runs past the listed length on purpose, since the own rank must be found even at, say,
        // place 230 of a list cut at 200.
        for (int place = 0; place < std::ssize(ranked); ++place) {
            const auto [negated, id] = ranked[place];
            if (place < listed) {
                board.Rows.push_back({id, place + 1, -negated, ClanNameOf(id)});
            }
            if (id == ann.Id) {
                board.Own.Rank = place + 1;
            }
        }
        if (!withOwn) {
            board.Own = {};
        }
        return board;
    }

    // Orders matches by distance in trophies, then by lower id. For a player at 1000, matches at
    // 900 and 1100 are equally near, so the lower id comes first. The player himself is left out.
    Board Search(const std::string& name, int score) {
        std::vector<std::tuple<int, PlayerId, int>> found;
        for (const auto& [id, account] : server->Players().All()) {
            if (id != ann.Id && account.player().name().find(name) != std::string::npos) {
                found.emplace_back(std::abs(account.player().score() - score), id, account.player().score());
            }
        }
        std::ranges::sort(found);
        Board board;
        for (int row = 0; row < std::min<int>(NearestFound, std::ssize(found)); ++row) {
            board.Rows.push_back({.Id = std::get<1>(found[row]), .Value = std::get<2>(found[row])});
        }
        return board;
    }
};

void SetName(Accounts& players, PlayerId id, const std::string& name) {
    players.Edit(id, [&](Account& account) { account.mutable_player()->set_name(name); });
}

// Stamps the current week along with the trophies; with an older period left in place they would
// count as 0.
void SetScores(Accounts& players, PlayerId id, int score, int weekScore) {
    players.Edit(id, [&](Account& account) {
        account.mutable_player()->set_score(score);
        account.set_week_score(weekScore);
        account.set_week_score_period(Schedule::CurrentPeriod(Schedule::Week));
    });
}

// The changes are cumulative and their order matters: the leaving member needs the clan founded
// before, and later steps start from trophies set earlier.
TEST_F(Rankings, AnswerAsAWalkOverEveryAccountWouldAsResultsAndMembershipsChange) {
    struct Change {
        // Ends up in the failure message, to tell after which step a board went wrong.
        std::string Name;
        std::function<void()> Make;
    };
    const auto arenaScore = [this](int row) { return Data().Get<Config::arena>()->records(row).score(); };
    const std::vector<Change> changes = {
        {"nothing", [] {}},
        {"a result that moves a player to the top",
         [this] { SetScores(server->Players(), Planted(120), 90000, 5000); }},
        {"a result that moves the player himself up, into another league",
         [&] { SetScores(server->Players(), ann.Id, arenaScore(2) + 10, 70); }},
        {"ties of score and trophies on both sides of him",
         [&] {
             // Gives three others exactly the trophies the player got in the step before, so only
             // the ids decide their order.
             for (const int planted : {3, 4, 200}) {
                 SetScores(server->Players(), Planted(planted), arenaScore(2) + 10, 70);
             }
         }},
        {"a fall back out of the league and to no trophies", [this] { SetScores(server->Players(), ann.Id, 0, 0); }},
        {"a stronger ship, and one of another quality",
         [this] {
             // This player starts with no ships, as 8 % 4 is 0, so he enters the power lists here.
             // Level 20 stands well above the planted levels of 1 to 3.
             server->Players().Edit(Planted(8), [&](Account& account) {
                 const auto& ships = Data().Get<Config::ships>()->records();
                 for (int row = 0; row < ships.size(); row += 3) {
                     Msg::Ship& ship = *account.add_ships();
                     ship.set_cfgid(ships.Get(row).id());
                     ship.set_lv(20);
                 }
             });
         }},
        {"the player's first ship",
         [this] {
             server->Players().Edit(ann.Id, [&](Account& account) {
                 // Clears first, so that the one ship added is the only one that counts.
                 account.clear_ships();
                 account.add_ships()->set_cfgid(Data().Get<Config::ships>()->records(0).id());
             });
         }},
        {"a clan that the leaders join",
         [this] { AddClan(900, "#LEADERS", {{Planted(120), Msg::Leader}, {ann.Id, Msg::Member}}); }},
        {"a leader who leaves his clan",
         [this] { server->Records().Clans.Edit(900, [](Clan& clan) { clan.mutable_members()->RemoveLast(); }); }},
        {"players who rename themselves out of the searched names, into them, and to a name as long",
         [this] {
             // "Planted 17" stops matching "Planted 1", the second name now matches both "Corsair"
             // and "ted 2", and the third replaces "Planted 6" with a name of the same length.
             SetName(server->Players(), Planted(17), "Seventeen");
             SetName(server->Players(), Planted(5), "Corsair ted 2");
             SetName(server->Players(), Planted(6), "Planted 9");
         }},
        {"a newcomer who names himself",
         [this] {
             const Sailor newcomer = LogIn("dan");
             const auto renamed = newcomer.Main->Ask(Make<Msg::RenameR>("name: 'Corsair Dan' region: 'CN'"));
             // Checked here, because a refused rename would leave both sides in agreement and the
             // step would prove nothing.
             EXPECT_EQ(renamed.rlt(), Msg::RenameA::Success);
         }},
        {"an undone rename, and an undone newcomer",
         [this] {
             // Nothing commits the batch before it leaves scope, so the rename and the added
             // account are taken back and the lists must forget both.
             Database::Batch batch(server->Store());
             SetName(server->Players(), Planted(7), "Corsair for a moment");
             Account passing;
             passing.mutable_player()->set_id(server->Players().NextId());
             passing.mutable_player()->set_name("Corsair passing");
             server->Players().Add(std::move(passing));
         }},
        {"an undone batch of results",
         [this] {
             Database::Batch batch(server->Store());
             // Both would lead the lists if kept, so a leftover of the undone batch would show in
             // the first rows.
             SetScores(server->Players(), Planted(60), 95000, 9000);
             SetScores(server->Players(), ann.Id, 95001, 9001);
         }},
        {"a week that turns",
         [this] {
             // Lands one hour into the next week; the server then runs for a moment so that it can
             // notice the new time. Trophies stamped with the old week now count as 0.
             Options().TimeOffsetSeconds += Schedule::SecondsLeftOf(Schedule::Week) + Schedule::Hour;
             RunFor(1);
         }},
        {"the first results of the new week",
         [this] {
             SetScores(server->Players(), Planted(30), 3000, 40);
             SetScores(server->Players(), Planted(31), 3000, 40);
         }},
        {"a week that turns while nothing is asked, and a result in it before the clock's step",
         [this] {
             // Unlike the step before last, the server is not run here, so a result of the new
             // week arrives while the rankings may still be on the old one.
             Options().TimeOffsetSeconds += Schedule::Week;
             SetScores(server->Players(), Planted(32), 3000, 20);
         }},
        {"a season that turns, which cuts the player's trophies as he asks of it",
         [this] {
             // Set high before the clock moves, so that the cut is visible in the reply.
             SetScores(server->Players(), ann.Id, 90000, 0);
             Options().TimeOffsetSeconds += Schedule::Season;
             EXPECT_LT(ann.Main->Ask<Msg::SeasonChangeInfoR>().curscore(), 90000);
         }},
        {"a restart that reads the stored world",
         [this] {
             Restart();
             clients.clear();
             // The lists are asked for through this connection, so the player logs in again once
             // the server is back and the old clients are gone.
             ann = LogIn("ann");
         }},
        {"an arena table whose thresholds have moved",
         [this] {
             // Edits a copy and serves it in place of the old table. No account changes, so the
             // league must follow from the new thresholds alone.
             auto arenas = std::make_unique<Config::arena>(*Data().Get<Config::arena>());
             for (auto& arena : *arenas->mutable_records()) {
                 arena.set_score(arena.score() / 2);
             }
             server->ServedTables().Put(std::move(arenas));
         }},
    };
    for (const Change& change : changes) {
        change.Make();
        ExpectAsTheWalk(change.Name);
    }
}

} // namespace
