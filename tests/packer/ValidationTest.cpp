#include "tools/packer/Validation.h"

#include "tests/support/TableEdits.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::IsEmpty;

namespace {

template <class Table, class Edit>
std::vector<std::string> FaultsAfter(int key, Edit edit) {
    static const Tables builtIn = Tables::BuiltIn();
    Tables tables = builtIn;
    EditRow<Table>(tables, key, edit);
    return ValidateTables(tables);
}

TEST(Validation, PassesTheGamesTablesAndMissesNone) {
    EXPECT_THAT(ValidateTables(Tables::BuiltIn()), IsEmpty());
    EXPECT_EQ(ValidateTables(Tables()).size(), TableSchema::Names().size());
}

TEST(Validation, NamesTableRowAndColumnOfABadReference) {
    EXPECT_THAT(FaultsAfter<Config::ships>(3, [](auto& ship) { ship.set_skill_id(99); }),
                testing::ElementsAre("table ships, row 3, column skill_id: ship_skill has no row 99"));
    EXPECT_THAT(FaultsAfter<Config::pve>(3, [](auto& level) { level.set_ai_ship_id(1, 16); }),
                Contains("table pve, row 3, column ai_ship_id: ships has no row 16"));
    EXPECT_THAT(FaultsAfter<Config::yoke_skill>(2, [](auto& bond) { bond.set_yoke_ships(1, "1:77"); }),
                Contains("table yoke_skill, row 2, column yoke_ships: ships has no row 77"));
    EXPECT_THAT(FaultsAfter<Config::top_up>(1, [](auto& tier) { tier.set_type_id(4); }),
                Contains("table top_up, row 1, column reward_id: ship_skin has no row 0"));
    EXPECT_THAT(FaultsAfter<Config::ships>(1, [](auto& ship) { ship.set_name("[[nameless]]"); }),
                Contains("table ships, row 1, column name: there is no text nameless"));
}

TEST(Validation, RefusesWhatWouldBreakAReader) {
    EXPECT_THAT(FaultsAfter<Config::clan>(1, [](auto& rules) { rules.set_clan_token_price(0); }),
                Contains("table clan, row 1, column clan_token_price: 0 is not above 0"));
    EXPECT_THAT(FaultsAfter<Config::ships>(2, [](auto& ship) { ship.mutable_hps()->RemoveLast(); }),
                Contains("table ships, row 2, column hps: has 200 entries, not 201"));
    EXPECT_THAT(FaultsAfter<Config::aicfg>(200, [](auto& band) { band.set_id(250); }),
                Contains("table aicfg, row 250, column id: should be 200"));
    EXPECT_THAT(FaultsAfter<Config::chest>(4, [](auto& chest) { chest.set_id(3); }),
                testing::IsSupersetOf({"table chest, row 3, column id: an earlier row has the same key",
                                       "table chest, row 4: is missing"}));
    EXPECT_THAT(FaultsAfter<Config::adventure>(2, [](auto& quest) { quest.set_next_id(1); }),
                Contains("table adventure, row 2, column next_id: breaks the chain"));
    EXPECT_THAT(FaultsAfter<Config::game_config>(1, [](auto& constants) { constants.set_id(2); }),
                Contains("table game_config, row 1: is missing"));
}

} // namespace
