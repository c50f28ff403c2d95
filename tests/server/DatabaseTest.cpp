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

} // namespace
