/*
 * Checks how downloaded config tables are stored, weighed against the built-in ones and read. The
 * fixture opens the config manager on a temporary folder and notes the version and price that it
 * starts with; the tests then save encoded tables whose version lies a step or two from that one.
 * Restart opens the manager again on the same folder, so what is read afterwards comes from the
 * stored files or the built-in tables and not from the earlier save. The lookup tests at the end
 * use no fixture and read rows by key and cells by name.
 */
#include "config/CfgMgr.h"

#include "config/TableFile.h"
#include "config/XXTEA.h"
#include "engine/core/files/Files.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

using testing::StrEq;
using testing::ThrowsMessage;

namespace {

/// Follows the price of a rename, the smallest table, through downloads and restarts.
class TableStore : public testing::Test {
protected:
    TableStore() {
        // Nothing has been saved to the folder yet, so the version and the cost noted next are
        // those of the built-in table.
        Restart();
        builtInVersion = CfgMgr::GetTableVersion("rename_cost");
        builtInCost = Cost();
    }
    // The body of the destructor runs before the members go, so the manager is closed while its
    // folder still exists.
    ~TableStore() override { CfgMgr::Close(); }

    void Restart(std::string_view appVersion = "1.0") { CfgMgr::Open(folder.Path(), appVersion); }
    std::filesystem::path StoredFile() const { return folder / "cfgdata/rename_cost"; }
    static int Cost() { return CfgMgr::GetRecordById<Config::rename_cost>(1)->cost(); }

    // Versions count from the built-in one, so the tests still hold when the shipped table moves
    // on: File(1, 7) is one version ahead and gives row 1, the row that Cost reads, a price of 7.
    std::string File(int versionsAhead, int cost) const {
        Config::rename_cost table;
        table.set_version(builtInVersion + versionsAhead);
        table.add_records()->set_id(1);
        table.mutable_records(0)->set_cost(cost);
        return TableFile::Encode(table);
    }

    TemporaryFolder folder;
    std::int64_t builtInVersion = 0;
    int builtInCost = 0;
};

TEST_F(TableStore, ANewerTableServesAtOnceAndAfterARestart) {
    // The row is taken before the save and must keep the old cost after it, so a new table may
    // neither overwrite nor free a row that a caller still holds.
    const auto heldRow = CfgMgr::Settings<Config::rename_cost>();
    CfgMgr::SaveTable("rename_cost", File(1, 7));
    EXPECT_EQ(Cost(), 7);
    EXPECT_EQ(heldRow->cost(), builtInCost);

    Restart();
    EXPECT_EQ(Cost(), 7);
    EXPECT_EQ(CfgMgr::GetTableVersion("rename_cost"), builtInVersion + 1);
}

// The two moments judge differently: a save lets an equal version serve, but on opening the stored
// file wins only with a higher version than the built-in table.
TEST_F(TableStore, AnEqualVersionServesOnlyUntilARestart) {
    CfgMgr::SaveTable("rename_cost", File(0, 7));
    EXPECT_EQ(Cost(), 7);
    Restart();
    EXPECT_EQ(Cost(), builtInCost);
}

TEST_F(TableStore, AnOlderTableIsStoredButNeverServes) {
    CfgMgr::SaveTable("rename_cost", File(-1, 7));
    EXPECT_EQ(Cost(), builtInCost);
    // The file is kept byte for byte. The comparison encodes the same table a second time, so it
    // also needs an encoding that gives the same bytes each time.
    EXPECT_EQ(Files::Read(StoredFile()), File(-1, 7));
    Restart();
    EXPECT_EQ(Cost(), builtInCost);
}

TEST_F(TableStore, ACorruptDownloadLosesNothing) {
    CfgMgr::SaveTable("rename_cost", File(1, 7));
    Config::rename_cost withoutRows;
    withoutRows.set_version(builtInVersion + 2);
    // In order: nothing at all, bytes that are no table, a newer table without its first four
    // bytes, an encrypted message whose first field announces 127 bytes and ends sooner, and a
    // sound table of a higher version that has no rows.
    for (const std::string& garbage : {std::string(), std::string("garbage!"), File(2, 9).substr(4),
                                       XXTEA::Encrypt("\x0a\x7f cut short"), TableFile::Encode(withoutRows)}) {
        CfgMgr::SaveTable("rename_cost", garbage);
        EXPECT_EQ(Cost(), 7);
    }
    // The good file must have survived on disk too, so a refused download may not replace it.
    Restart();
    EXPECT_EQ(Cost(), 7);
}

TEST_F(TableStore, TheBuiltInTablesServeWhenTheStoredOnesCannot) {
    Files::Write(StoredFile(), "garbage!");
    // A folder stands where the stored ships table would lie, so reading it fails in another way
    // than bad bytes do; neither may stop the opening.
    std::filesystem::create_directory(folder / "cfgdata/ships");
    Restart();
    EXPECT_EQ(Cost(), builtInCost);

    Files::Write(folder / "a file", "in place of a folder");
    // The root is a plain file here, so no cfgdata folder can be made below it. A download must
    // still serve from memory.
    CfgMgr::Open(folder / "a file", "1.0");
    EXPECT_EQ(Cost(), builtInCost);
    CfgMgr::SaveTable("rename_cost", File(1, 7));
    EXPECT_EQ(Cost(), 7);
}

TEST_F(TableStore, AnotherAppVersionEmptiesTheStoredTables) {
    CfgMgr::SaveTable("rename_cost", File(1, 7));
    // The stored table is newer than the built-in one and goes all the same: the app version is
    // compared before any table version counts.
    Restart("1.1");
    EXPECT_EQ(Cost(), builtInCost);
    EXPECT_FALSE(Files::Exists(StoredFile()));
    EXPECT_EQ(Files::Read(folder / "cfgdata/ver"), "1.1");
}

TEST_F(TableStore, AnUnknownNameIsRefused) {
    EXPECT_FALSE(CfgMgr::ContainsTable(""));
    EXPECT_THAT([] { CfgMgr::GetTableVersion("boats"); },
                ThrowsMessage<std::runtime_error>(StrEq("no static config table:boats")));
    // The name becomes a path below cfgdata, where this one would lead out to the folder above, so
    // it must be refused before anything is written.
    EXPECT_THROW(CfgMgr::SaveTable("../escape", File(1, 7)), std::runtime_error);
    EXPECT_FALSE(Files::Exists(folder / "escape"));
}

TEST(TableLookup, FindsRowsByEachKindOfKey) {
    EXPECT_EQ(CfgMgr::GetRecordByLv<Config::arena>(3)->lv(), 3);
    EXPECT_EQ(CfgMgr::GetRecordByChestId<Config::chest_promotion>(15)->chest_id(), 15);
    EXPECT_EQ(CfgMgr::GetRecordByAbbr<Config::country>("CN")->english(), "China");
    // A missing key gives an empty reference, which throws only when it is followed, whereas At
    // throws at once. Text keys heed upper and lower case.
    EXPECT_FALSE(CfgMgr::GetRecordByAbbr<Config::country>("cn"));
    EXPECT_THROW(CfgMgr::GetRecordById<Config::ships>(99)->speed(), NullError);
    EXPECT_THROW(CfgMgr::All().At<Config::ships>(99), std::out_of_range);
    EXPECT_THROW(Entry(CfgMgr::GetRecordById<Config::ships>(1)->hps(), 201), std::out_of_range);
}

TEST(TableLookup, TheLastOfTwoRowsWithOneKeyWins) {
    auto table = std::make_unique<Config::rename_cost>();
    // Neither row sets its id, so both have the key 0, the protobuf default for a number.
    table->add_records()->set_cost(1);
    table->add_records()->set_cost(2);
    Tables tables;
    tables.Put(std::move(table));
    EXPECT_EQ(tables.At<Config::rename_cost>(0)->cost(), 2);
}

TEST(TableLookup, ReadsACellByNames) {
    using Value = CfgMgr::Value;
    const auto ship = CfgMgr::GetRecordById<Config::ships>(1);
    EXPECT_EQ(CfgMgr::GetConfigValue("languages_Chinese", "language_name", "Chinese"), Value("简体中文"));
    // Columns go by their capitalised names here; the schema's own spelling, speed_up_per1, finds
    // nothing and gives an empty value further down.
    EXPECT_EQ(CfgMgr::GetConfigValue("ships", 1, "SpeedUpPer1"), Value(ship->speed_up_per1()));
    EXPECT_EQ(CfgMgr::GetConfigValue("ships", 1, "Speed"), Value(ship->speed()));
    EXPECT_EQ(CfgMgr::GetConfigValue("ships", 1, "Hps"), Value(std::vector(ship->hps().begin(), ship->hps().end())));
    EXPECT_TRUE(std::holds_alternative<std::int64_t>(CfgMgr::GetConfigValue("player_init", 1, "Gold")));

    EXPECT_EQ(CfgMgr::GetConfigValue("languages_Chinese", "no such key", "Chinese"), Value("Key不存在"));
    EXPECT_EQ(CfgMgr::GetConfigValue("languages_English", "language_name", "English"), Value());
    EXPECT_EQ(CfgMgr::GetConfigValue("ships", 1, "speed_up_per1"), Value());
    // A key must be of the table's kind, a number for ships and a text for country; the wrong kind
    // throws instead of counting as a missing row.
    EXPECT_THROW(CfgMgr::GetConfigValue("ships", "1", "Speed"), std::invalid_argument);
    EXPECT_THROW(CfgMgr::GetConfigValue("country", 1, "Flag"), std::invalid_argument);
}

} // namespace
