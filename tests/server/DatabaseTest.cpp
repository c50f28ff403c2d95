#include "server/records/RecordKeys.h"
#include "server/records/WorldRecords.h"
#include "server/store/Accounts.h"
#include "server/store/Shelf.h"
#include "server/store/account.pb.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace Server;

Clan Named(const std::string& name) {
    Clan clan;
    clan.set_name(name);
    return clan;
}

std::map<std::int64_t, std::string> NamesIn(const Shelf<Clan>& clans) {
    std::map<std::int64_t, std::string> names;
    for (const auto& [id, clan] : clans.All()) {
        names[id] = clan.name();
    }
    return names;
}

TEST(DatabaseBatch, AnInnerBatchIsStoredWithTheOuterAndAnUndoneOneLeavesMemoryAsTheDisk) {
    const TemporaryFolder folder;
    const std::map<std::int64_t, std::string> kept = {{1, "Pequod"}, {2, "Rachel"}};
    std::vector<std::string> told;
    {
        Database database(folder / "store.sqlite");
        Shelf<Clan> clans(database, "clans");
        Database::Batch outer(database);
        clans.Add(1, Named("Pequod"));
        {
            Database::Batch inner(database);
            clans.Add(2, Named("Rachel"));
            database.AfterCommit([&] { told.push_back("inner"); });
            inner.Commit();
        }
        {
            Database::Batch undone(database);
            clans.Edit(1, [](Clan& clan) { clan.set_name("Delight"); });
            clans.Remove(2);
            clans.Add(3, Named("Bachelor"));
            database.AfterCommit([&] { told.push_back("undone"); });
        }
        EXPECT_EQ(NamesIn(clans), kept);
        EXPECT_TRUE(told.empty()) << "told before the outer batch was stored";
        database.AfterCommit([&] { told.push_back("outer"); });
        outer.Commit();
        EXPECT_EQ(told, (std::vector<std::string>{"inner", "outer"}));

        // A batch that ends without its commit stores nothing.
        {
            Database::Batch dropped(database);
            clans.Remove(1);
        }
        EXPECT_EQ(NamesIn(clans), kept);
    }
    Database reopened(folder / "store.sqlite");
    EXPECT_EQ(NamesIn(Shelf<Clan>(reopened, "clans")), kept);
}

Account WithLogin(PlayerId id, const std::string& login) {
    Account account;
    account.mutable_player()->set_id(id);
    account.set_login(login);
    return account;
}

PlayerId IdOfLogin(const Accounts& accounts, const std::string& login) {
    const Account* found = accounts.FindByLogin(login);
    return found != nullptr ? found->player().id() : 0;
}

// The index of logins is told of every change, so that a login never opens an account that is gone or another's.
TEST(AccountsByLogin, FollowTheAccountsThroughUndoneBatchesChangedLoginsAndARestart) {
    const TemporaryFolder folder;
    const auto sameName = [](std::string_view name) { return std::string(name); };
    {
        Database database(folder / "store.sqlite");
        Accounts accounts(database, sameName);
        accounts.Add(WithLogin(100001, "device\nahab"));
        {
            // A registration whose request failed: its id is given again to the next newcomer.
            Database::Batch undone(database);
            accounts.Add(WithLogin(100002, "device\nstarbuck"));
            accounts.Edit(100001, [](Account& account) { account.set_login("device\nfedallah"); });
        }
        accounts.Add(WithLogin(100002, "device\nstubb"));
        EXPECT_EQ(IdOfLogin(accounts, "device\nstarbuck"), 0);
        EXPECT_EQ(IdOfLogin(accounts, "device\nfedallah"), 0);
        EXPECT_EQ(IdOfLogin(accounts, "device\nahab"), 100001);
        EXPECT_EQ(IdOfLogin(accounts, "device\nstubb"), 100002);

        accounts.Edit(100002, [](Account& account) { account.set_login("device\nflask"); });
        EXPECT_EQ(IdOfLogin(accounts, "device\nstubb"), 0);
        EXPECT_EQ(IdOfLogin(accounts, "device\nflask"), 100002);
        EXPECT_EQ(IdOfLogin(accounts, ""), 0);
    }
    Database reopened(folder / "store.sqlite");
    const Accounts accounts(reopened, sameName);
    EXPECT_EQ(IdOfLogin(accounts, "device\nahab"), 100001);
    EXPECT_EQ(IdOfLogin(accounts, "device\nflask"), 100002);
}

Clan ClanWith(const std::string& tag, std::vector<PlayerId> members) {
    Clan clan;
    clan.set_tag(tag);
    for (const PlayerId member : members) {
        clan.add_members()->set_player(member);
    }
    return clan;
}

ClanInvitation InvitationOf(PlayerId player, PlayerId by) {
    ClanInvitation invitation;
    invitation.set_player(player);
    invitation.set_by(by);
    return invitation;
}

std::vector<std::int64_t> Listed(const std::set<std::int64_t>& numbers) {
    return {numbers.begin(), numbers.end()};
}

NameIndex::KeyOf SameName() {
    return [](std::string_view name) { return std::string(name); };
}

TEST(ClansByMember, FollowTheClansThroughEditsUndoneBatchesAndRemovals) {
    const TemporaryFolder folder;
    Database database(folder / "store.sqlite");
    WorldRecords records(database, SameName());
    records.Clans.Add(1, ClanWith("#PEQUOD", {7, 8}));
    records.Clans.Add(2, ClanWith("#RACHEL", {}));
    records.Invite(1, InvitationOf(9, 7));
    records.Invite(2, InvitationOf(9, 0));
    {
        Database::Batch undone(database);
        records.Clans.Edit(1, [](Clan& clan) { clan.mutable_members()->RemoveLast(); });
        records.Clans.Add(3, ClanWith("#DELIGHT", {8}));
        records.Uninvite(2, 9);
        records.Invite(3, InvitationOf(9, 8));
        records.Clans.Remove(2);
    }
    EXPECT_EQ(Listed(records.ClansWithMember(8)), (std::vector<std::int64_t>{1}));
    EXPECT_EQ(Listed(records.ClansInviting(9)), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(Listed(records.InvitedBy(2)), (std::vector<std::int64_t>{9}));
    EXPECT_TRUE(records.InvitedBy(3).empty());
    EXPECT_EQ(records.ClanWithTag("#DELIGHT"), 0);
    EXPECT_EQ(records.ClanWithTag("#RACHEL"), 2);

    records.Clans.Edit(1, [](Clan& clan) { clan.set_tag("#BACHELOR"); });
    records.Uninvite(1, 9);
    records.Uninvite(2, 9);
    records.Clans.Remove(2);
    EXPECT_EQ(records.ClanWithTag("#PEQUOD"), 0);
    EXPECT_EQ(records.ClanWithTag("#BACHELOR"), 1);
    EXPECT_EQ(records.ClanWithTag(""), 0);
    EXPECT_TRUE(records.ClansInviting(9).empty());
    EXPECT_FALSE(records.IsInvited(1, 9));
    EXPECT_EQ(Listed(records.ClansWithMember(7)), (std::vector<std::int64_t>{1}));
}

// A data folder written when a clan held its invitations in its own record: they are there after the start, once,
// and stay after the next.
TEST(InvitationsOfAnEarlierServer, StoredInTheClansRecordLoadAsInvitations) {
    const TemporaryFolder folder;
    {
        Database database(folder / "store.sqlite");
        Shelf<Clan> clans(database, "clans");
        Clan pequod = ClanWith("#PEQUOD", {7});
        *pequod.add_invitations() = InvitationOf(9, 7);
        *pequod.add_invitations() = InvitationOf(10, 7);
        clans.Add(1, pequod);
        Clan rachel = ClanWith("#RACHEL", {8});
        *rachel.add_invitations() = InvitationOf(9, 8);
        clans.Add(2, rachel);
    }
    for (int start = 0; start < 2; ++start) {
        Database database(folder / "store.sqlite");
        WorldRecords records(database, SameName());
        EXPECT_EQ(Listed(records.ClansInviting(9)), (std::vector<std::int64_t>{1, 2}));
        EXPECT_EQ(Listed(records.InvitedBy(1)), (std::vector<std::int64_t>{9, 10}));
        ASSERT_TRUE(records.IsInvited(2, 9));
        EXPECT_EQ(records.Invitations.All().size(), 3U);
        EXPECT_EQ(records.Invitations.Find(RecordKeys::InvitationOf(2, 9))->by(), 8);
        EXPECT_TRUE(records.Clans.Find(1)->invitations().empty());
        EXPECT_EQ(records.Clans.Find(1)->members_size(), 1);
    }
}

} // namespace
