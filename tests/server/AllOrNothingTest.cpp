/*
 * Checks that a change to several stored records is kept whole or not at all. For each entry of
 * Changes the test prepares the world once, then runs the change again and again with the store
 * failing one write later each time, and compares all records before and after, both in memory and
 * after a restart. The first run without a fault ends the loop, and its result is then checked.
 * State that must outlive a restart, such as player and mail numbers, lies in the fixture, while
 * logins are made anew for each run.
 */
#include "engine/core/Errors.h"
#include "server/WorldClock.h"
#include "server/battle/Room.h"
#include "server/lobby/ClanBattles.h"
#include "server/records/FriendRecords.h"
#include "server/records/MailRecords.h"
#include "tests/server/ServerTest.h"
#include "tests/support/ExpectedError.h"

#include <gmock/gmock.h>

namespace {

using namespace Server;

// Thrown by the store's hook and announced as the expected error, so both must use the same text.
constexpr std::string_view Fault = "The disk is full";
constexpr int MailGold = 500;
constexpr int ContributionByGold = 2;

// Declared ahead because the functions in Change take the fixture, which in turn takes Change as
// its parameter.
class AllOrNothing;

/// A request or a settlement that changes several records. `Prepare` runs once; `Run` logs in again after each
/// restart, leads up to the change and makes it inside `Attempt`; `ExpectDone` checks it once it has run whole.
struct Change {
    std::string Name;
    std::function<void(AllOrNothing&)> Prepare;
    std::function<void(AllOrNothing&)> Run;
    std::function<void(AllOrNothing&)> ExpectDone;
};

// GoogleTest finds this by its name and prints the case with it; without it a failure would show
// the raw bytes of the struct.
void PrintTo(const Change& change, std::ostream* out) {
    *out << change.Name;
}

/// Every stored record, in its text form, by table and number.
using Rows = std::map<std::string, std::string>;

template <class Record>
void AddRows(Rows& rows, std::string_view table, const std::map<std::int64_t, Record>& records) {
    for (const auto& [id, record] : records) {
        // Table and number form the key, as in "clans 1", so that records of different tables with
        // the same number do not overwrite each other.
        rows[fmt::format("{} {}", table, id)] = record.ShortDebugString();
    }
}

// Gives one line for each row that is new, altered or gone, so a failed comparison names the very
// records that were half written. The first loop cannot see rows that exist only in before, which
// is why the second is needed.
std::vector<std::string> Differences(const Rows& before, const Rows& after) {
    std::vector<std::string> changed;
    for (const auto& [key, row] : after) {
        if (!before.contains(key) || before.at(key) != row) {
            changed.push_back(key + ": " + (before.contains(key) ? before.at(key) : "") + "\n->" + row);
        }
    }
    for (const auto& [key, row] : before) {
        if (!after.contains(key)) {
            changed.push_back(key + " removed");
        }
    }
    return changed;
}

/// The change is made with the store failing at its first write, then at its second, and so on, each time followed by
/// a restart, until it runs whole.
class AllOrNothing : public ServerTest, public testing::WithParamInterface<Change> {
public:
    using ServerTest::Data;
    using ServerTest::Options;
    using ServerTest::RunFor;
    using ServerTest::server;
    using ServerTest::StartBattle;

    /// Makes the change with the store failing before its `failAt`th write. What it stored must be all of it or, once
    /// the fault has come, nothing, in memory and after a restart.
    void Attempt(const std::function<void()>& step) {
        const Rows before = Stored();
        int writes = 0;
        std::optional<ExpectedError> expected;
        server->Store().BeforeWrite([&](std::string_view) {
            // Only the one write fails. Later writes go through, so code that carries on after the
            // fault leaves a difference and is caught.
            if (++writes == failAt) {
                // Set up just before the throw, so that no error is expected in a run that never
                // reaches the fault. It lives until Attempt returns and so covers the restart too.
                expected.emplace(std::string(Fault));
                throw std::runtime_error(std::string(Fault));
            }
        });
        try {
            step();
        } catch (const std::runtime_error&) {
            // The server has closed the link, as it does when it cannot store an answer's change.
        }
        // Taken off before the restart, whose own writes must neither fail nor be counted.
        server->Store().BeforeWrite({});
        // Judged by the number of writes and not by a caught exception, as the fault may be
        // stopped before it gets here. With failAt 3 and a change of two writes, writes stays at 2
        // and the run counts as whole.
        faulted = writes >= failAt;
        if (faulted) {
            EXPECT_THAT(Differences(before, Stored()), testing::IsEmpty()) << "in memory, failing at " << failAt;
        }
        Reopen();
        if (faulted) {
            EXPECT_THAT(Differences(before, Stored()), testing::IsEmpty()) << "after a restart, failing at " << failAt;
        } else {
            // A whole run must have changed something; otherwise a refused request would pass as a
            // success.
            EXPECT_THAT(Differences(before, Stored()), testing::Not(testing::IsEmpty()));
        }
    }

    /// A restart on the same clock, with every link gone.
    void Reopen() {
        // Saved before the restart and put back after it, since a clan battle is reached by moving
        // this clock forward.
        const std::int64_t offset = Options().TimeOffsetSeconds;
        pinging.clear();
        clients.clear();
        Restart();
        Options().TimeOffsetSeconds = offset;
        server->Pump();
    }

    Rows Stored() {
        Rows rows;
        // A closed link marks when its player was last seen: that is his going, not the change.
        std::map<std::int64_t, Account> accounts = server->Players().All();
        for (auto& [id, account] : accounts) {
            account.clear_last_seen();
        }
        AddRows(rows, "accounts", accounts);
        const WorldRecords& records = server->Records();
        AddRows(rows, "clans", records.Clans.All());
        AddRows(rows, "mail", records.Mail.All());
        AddRows(rows, "friends", records.Friends.All());
        AddRows(rows, "chats", records.Chats.All());
        AddRows(rows, "rank_history", records.RankHistory.All());
        AddRows(rows, "event_matches", records.EventMatches.All());
        return rows;
    }

    const Account& AccountOf(const std::string& name) { return *server->Players().Find(IdOf(name)); }

    // Works for players who have come in through Sail at least once; any other name throws.
    PlayerId IdOf(const std::string& name) { return sailors.at(name); }

    // Replaces an earlier login of the same name. The reference stays valid while others log in,
    // as a map does not move its entries, but ends when logged is cleared. The number is kept
    // apart in sailors, where the checks after a restart still find it.
    Sailor& Sail(const std::string& name) {
        Sailor& sailor = logged[name] = LogIn(name);
        sailors[name] = sailor.Id;
        return sailor;
    }

    // Writes the clan straight into the records, without a request. Its members must have sailed
    // before, and the fund of 5000 is the base from which the contribution is checked.
    void AddClan(std::int64_t number, const std::vector<std::pair<std::string, Msg::ClanJob>>& members) {
        Clan clan;
        clan.set_tag(fmt::format("#C{}", number));
        clan.set_name(fmt::format("Crew {}", number));
        clan.set_lv(1);
        clan.set_fund(5000);
        for (const auto& [name, job] : members) {
            ClanMember& member = *clan.add_members();
            member.set_player(IdOf(name));
            member.set_job(job);
        }
        server->Records().Clans.Add(number, clan);
    }

    void SetGold(const std::string& name, int gold) {
        server->Players().Edit(IdOf(name), [&](Account& account) { account.mutable_player()->set_gold(gold); });
    }

    int failAt = 0;
    bool faulted = false;
    std::map<std::string, PlayerId> sailors;
    std::map<std::string, Sailor> logged;
    // This and the two fields below carry what Prepare found out over to Run and ExpectDone, which
    // share nothing else but the fixture.
    std::int64_t mailId = 0;
    std::int64_t lineId = 0;
    int ship = 0;
};

TEST_P(AllOrNothing, AFaultBetweenTwoWritesLeavesNothingAfterARestartAndAWholeRunStoresAll) {
    const Change& change = GetParam();
    change.Prepare(*this);
    // A bound for a change that would never run whole. A change of two writes ends at failAt 3,
    // long before it.
    constexpr int MostWrites = 40;
    for (failAt = 1; failAt <= MostWrites; ++failAt) {
        // The restart has cut these links, so Run has to log in again.
        logged.clear();
        change.Run(*this);
        // A failure also ends the loop, as later runs would start from records that may already be
        // spoilt.
        if (!faulted || HasFailure()) {
            break;
        }
    }
    ASSERT_FALSE(faulted) << "still failing at write " << failAt;
    // A change of one write fails at 1 and runs whole at 2. Reaching 3 proves that there were at
    // least two writes, with a gap between them to test.
    EXPECT_GE(failAt, 3) << "it writes one record: not a case for this table";
    change.ExpectDone(*this);
}

/// The asker and the giver of a part, in one clan; the asker has asked for the cannon parts of his ship.
void PrepareGift(AllOrNothing& test) {
    test.Sail("asker");
    test.Sail("giver");
    test.AddClan(1, {{"asker", Msg::Leader}, {"giver", Msg::Member}});
    test.ship = test.AccountOf("asker").player().nowship();
    test.server->Players().Edit(test.IdOf("giver"), [&](Account& account) {
        // The giver needs parts of the same ship to have something to give; one of the 3 goes
        // over, which leaves 2.
        FindById(*account.mutable_ships(), test.ship)->set_cannonpices(3);
    });
    auto& asker = *test.logged.at("asker").Main;
    const auto asked = asker.Ask(
        Make<Msg::ClanDonateRequestR>("shipCfgId: {} module: {}", test.ship, static_cast<int>(Msg::MT_Cannon)));
    ASSERT_EQ(asked.rlt(), Msg::ClanDonateRequestA::Success);
    const auto records = asker.Ask<Msg::ClanChatRecordsR>();
    for (const Msg::ClanChat& line : records.chats()) {
        if (line.msgtype() == Msg::CCT_Request) {
            test.lineId = line.id();
        }
    }
}

int CannonParts(AllOrNothing& test, const std::string& name) {
    return FindById(test.AccountOf(name).ships(), test.ship)->cannonpices();
}

/// Both players in one battle of the given clan room, or in a plain one.
Room& IntoBattle(AllOrNothing& test, bool inClanRoom) {
    auto& ann = test.Sail("ann");
    auto& bob = test.Sail("bob");
    if (!inClanRoom) {
        test.StartBattle(Mode::Deathmatch, {&ann, &bob});
        return *test.server->Battles().RoomOf(ann.Id);
    }
    const auto next = ClanBattles::NextOfType(ClanBattles::Open);
    // Moves the clock to a minute after the next opening: with 3600 seconds to go it adds 3660,
    // and with an opening already past only the 60. The offset survives Reopen, so every further
    // attempt adds at least another minute.
    test.Options().TimeOffsetSeconds += std::max<std::int64_t>(0, next.Begin - WorldClock::Now()) + 60;
    test.RunFor(0.1);
    const auto created = ann.Main->Ask(Make<Msg::CreateClanMatchRoomR>("type: 1"));
    // EXPECT and not ASSERT, because the latter returns without a value and this function returns
    // a room.
    EXPECT_TRUE(created.issucessful());
    EXPECT_EQ(bob.Main->Ask(Make<Msg::JoinClanMatchRoomR>("roomId: {}", created.roomid())).rlt(),
              Msg::JoinClanMatchRoomA::Success);
    EXPECT_EQ(ann.Main->Ask(Make<Msg::StartClanMatchR>("roomId: {}", created.roomid())).rlt(),
              Msg::StartClanMatchA::Success);
    // Waits out the matching time that the server itself names, with a little to spare, so that
    // the battle exists when its room is looked up.
    test.RunFor(ann.Main->Ask<Msg::SettingR>().matchsec() + 0.1);
    return *test.server->Battles().RoomOf(ann.Id);
}

/// As the battle server's clock ends it.
void EndBattle(AllOrNothing& test, bool inClanRoom) {
    Room& battle = IntoBattle(test, inClanRoom);
    const PlayerId ann = test.IdOf("ann");
    // Taken from the roster instead of assumed, since a clan room may seat her otherwise than a
    // plain battle.
    const int annsTeam = std::ranges::find(battle.Plan().Roster, ann, &Msg::PVPPlayer::id)->teamid();
    // Only the end lies inside Attempt, so the writes that lead up to the battle are not counted.
    // The room is not touched afterwards, because Attempt restarts the server.
    test.Attempt([&] { Contain(nullptr, "the battle's end", [&] { battle.Finish(annsTeam); }); });
}

const std::vector<Change> Changes = {
    {"AClaimedMailAndItsReward",
     [](AllOrNothing& test) {
         test.Sail("ann");
         // From 0, the final gold must equal the mail's 500 exactly: less means a lost reward,
         // more a reward paid twice over the repeated runs.
         test.SetGold("ann", 0);
         StoredMail mail;
         mail.set_title("Gold");
         Msg::MailReward& gold = *mail.add_rewards();
         gold.set_rewardtype(Msg::Gold);
         gold.set_num(MailGold);
         test.mailId = MailRecords::Deliver(test.server->Records(), test.IdOf("ann"), mail).id();
     },
     [](AllOrNothing& test) {
         auto& ann = test.Sail("ann");
         test.Attempt([&] { ann.Main->Ask(Make<Msg::ReceveiMailRewardR>("mailId: {}", test.mailId)); });
     },
     [](AllOrNothing& test) {
         EXPECT_EQ(test.AccountOf("ann").player().gold(), MailGold);
         const auto& mails = test.server->Records().Mail.Find(test.IdOf("ann"))->mails();
         const auto claimed = std::ranges::find(mails, test.mailId, &StoredMail::id);
         ASSERT_NE(claimed, mails.end());
         EXPECT_TRUE(claimed->received());
     }},
    {"GoldSentToEveryFriend",
     [](AllOrNothing& test) {
         for (const std::string name : {"ann", "bob", "cid"}) {
             test.Sail(name);
         }
         FriendRecords::Befriend(test.server->Records(), test.IdOf("ann"), test.IdOf("bob"));
         FriendRecords::Befriend(test.server->Records(), test.IdOf("ann"), test.IdOf("cid"));
     },
     [](AllOrNothing& test) {
         auto& ann = test.Sail("ann");
         // The -1 stands for all friends at once, so the mailboxes of both must change together.
         test.Attempt([&] { ann.Main->Ask(Make<Msg::SendGoldR>("id: -1")); });
     },
     [](AllOrNothing& test) {
         for (const std::string name : {"bob", "cid"}) {
             const Mailbox* box = test.server->Records().Mail.Find(test.IdOf(name));
             ASSERT_NE(box, nullptr) << name;
             ASSERT_EQ(box->friend_mails_size(), 1) << name;
             EXPECT_EQ(box->friend_mails(0).sender(), test.IdOf("ann"));
         }
     }},
    {"AFriendsGoldClaimedAndGivenBack",
     [](AllOrNothing& test) {
         test.Sail("ann");
         test.Sail("bob");
         test.SetGold("bob", 0);
         FriendRecords::Befriend(test.server->Records(), test.IdOf("ann"), test.IdOf("bob"));
         test.logged.at("ann").Main->Ask(Make<Msg::SendGoldR>("id: {}", test.IdOf("bob")));
     },
     [](AllOrNothing& test) {
         auto& bob = test.Sail("bob");
         test.Attempt([&] { bob.Main->Ask(Make<Msg::ReceveiFriendMailRewardR>("mailId: -1")); });
     },
     [](AllOrNothing& test) {
         EXPECT_GT(test.AccountOf("bob").player().gold(), 0);
         EXPECT_EQ(test.server->Records().Mail.Find(test.IdOf("bob"))->friend_mails_size(), 0);
         // Claiming also sends gold back, so three records are touched: Bob's account, his mailbox
         // and Ann's.
         EXPECT_EQ(test.server->Records().Mail.Find(test.IdOf("ann"))->friend_mails_size(), 1);
     }},
    {"AFriendRequestAccepted",
     [](AllOrNothing& test) {
         test.Sail("ann");
         test.Sail("bob");
         test.logged.at("ann").Main->Ask(Make<Msg::MakeFriendR>("id: {}", test.IdOf("bob")));
     },
     [](AllOrNothing& test) {
         auto& bob = test.Sail("bob");
         test.Attempt([&] {
             bob.Main->Ask(Make<Msg::DealMakeFriendApplyR>("playerId: {} isApproved: true", test.IdOf("ann")));
         });
     },
     [](AllOrNothing& test) {
         // The friendship is asked for from both sides, as a half-stored one would show on one
         // side only.
         EXPECT_TRUE(FriendRecords::AreFriends(test.server->Records(), test.IdOf("bob"), test.IdOf("ann")));
         EXPECT_TRUE(FriendRecords::AreFriends(test.server->Records(), test.IdOf("ann"), test.IdOf("bob")));
     }},
    {"AContributionToTheClan",
     [](AllOrNothing& test) {
         test.Sail("ann");
         test.AddClan(1, {{"ann", Msg::Leader}});
         test.SetGold("ann", 100'000);
     },
     [](AllOrNothing& test) {
         auto& ann = test.Sail("ann");
         test.Attempt([&] { ann.Main->Ask(Make<Msg::ContributionR>("type: {}", ContributionByGold)); });
     },
     [](AllOrNothing& test) {
         const auto row = test.Data().Find<Config::contribution>(ContributionByGold);
         EXPECT_EQ(test.AccountOf("ann").player().gold(), 100'000 - row->cost());
         // The player's loss and the clan's gain lie in different records; the table's row gives
         // both amounts.
         EXPECT_EQ(test.server->Records().Clans.Find(1)->fund(), 5000 + row->get_fund());
     }},
    {"APartGivenToAClanMate", PrepareGift,
     [](AllOrNothing& test) {
         auto& giver = test.Sail("giver");
         test.Attempt([&] { giver.Main->Ask(Make<Msg::DonateR>("chatId: {}", test.lineId)); });
     },
     [](AllOrNothing& test) {
         EXPECT_EQ(CannonParts(test, "giver"), 2);
         EXPECT_EQ(CannonParts(test, "asker"), 1);
         EXPECT_EQ(test.server->Records().Clans.Find(1)->part_requests(0).given(), 1);
     }},
    {"ABattlesEndPaysEveryPlayer",
     [](AllOrNothing& test) {
         test.Sail("ann");
         test.Sail("bob");
     },
     [](AllOrNothing& test) { EndBattle(test, false); },
     [](AllOrNothing& test) {
         // Every faulted attempt fought a battle of its own, so a count of exactly 1 shows that
         // none of them left a trace.
         EXPECT_EQ(test.AccountOf("ann").player().fighttimes(), 1);
         EXPECT_EQ(test.AccountOf("bob").player().fighttimes(), 1);
     }},
    {"AClanRoomsBattlePaysItsSeats",
     [](AllOrNothing& test) {
         test.Sail("ann");
         test.Sail("bob");
         test.AddClan(1, {{"ann", Msg::Leader}, {"bob", Msg::Member}});
     },
     [](AllOrNothing& test) { EndBattle(test, true); },
     [](AllOrNothing& test) {
         EXPECT_EQ(test.AccountOf("ann").player().fighttimes(), 1);
         EXPECT_EQ(test.AccountOf("bob").player().fighttimes(), 1);
         // A clan room's battle stores the match as well, besides the accounts of its players.
         EXPECT_FALSE(test.server->Records().EventMatches.All().empty());
     }},
};

// The name becomes part of the test's name, for which GoogleTest takes letters, digits and
// underscores only, and no name twice.
INSTANTIATE_TEST_SUITE_P(Changes, AllOrNothing, testing::ValuesIn(Changes),
                         [](const testing::TestParamInfo<Change>& info) { return info.param.Name; });

} // namespace
