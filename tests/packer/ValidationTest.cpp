/*
 * Tests the table checks by breaking one row of the built-in tables at a time and looking for the
 * fault that names its table, row and column. FaultsAfter makes the edit and returns what
 * ValidateTables finds. Where an edit may upset other rules as well, Contains looks for one fault
 * among several; ElementsAre demands that there be no other.
 */
#include "tools/packer/Validation.h"

#include "tests/support/TableEdits.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// Each call starts from the built-in tables, so edits do not add up between cases. `key` is the
// row's key before the edit; a fault found afterwards may name a new one.
template <class Table, class Edit>
std::vector<std::string> FaultsAfter(int key, Edit edit) {
    static const Tables builtIn = Tables::BuiltIn();
    Tables tables = builtIn;
    EditRow<Table>(tables, key, edit);
    return ValidateTables(tables);
}

TEST(Validation, PassesTheGamesTablesAndMissesNone) {
    EXPECT_THAT(ValidateTables(Tables::BuiltIn()), IsEmpty());
    // Without any tables there is one fault for each name in the schema, so a table added to the
    // schema is expected here without a change to the test.
    EXPECT_EQ(ValidateTables(Tables()).size(), TableSchema::Names().size());
}

TEST(Validation, NamesTableRowAndColumnOfABadReference) {
    // ElementsAre also shows that a bad reference is reported once and sets off no further faults.
    EXPECT_THAT(FaultsAfter<Config::ships>(3, [](auto& ship) { ship.set_skill_id(99); }),
                testing::ElementsAre("table ships, row 3, column skill_id: ship_skill has no row 99"));
    EXPECT_THAT(FaultsAfter<Config::pve>(3, [](auto& level) { level.set_ai_ship_id(0, 16); }),
                Contains("table pve, row 3, column ai_ship_id: ships has no row 16"));
    // The reference is inside a text: of "1:77", the part after the colon is looked up as a ship.
    EXPECT_THAT(FaultsAfter<Config::yoke_skill>(2, [](auto& bond) { bond.set_yoke_ships(1, "1:77"); }),
                Contains("table yoke_skill, row 2, column yoke_ships: ships has no row 77"));
    // The type decides which table the reward is looked up in. With type 4 the unchanged reward_id
    // of 0 is sought in ship_skin, so the fault names reward_id and not the edited column.
    EXPECT_THAT(FaultsAfter<Config::top_up>(1, [](auto& tier) { tier.set_type_id(4); }),
                Contains("table top_up, row 1, column reward_id: ship_skin has no row 0"));
    // Double brackets refer to a text by its key, and the fault gives the key without them.
    EXPECT_THAT(FaultsAfter<Config::ships>(1, [](auto& ship) { ship.set_name("[[nameless]]"); }),
                Contains("table ships, row 1, column name: there is no text nameless"));
}

TEST(Validation, RefusesWhatWouldBreakAReader) {
    EXPECT_THAT(FaultsAfter<Config::clan>(1, [](auto& rules) { rules.set_clan_token_price(0); }),
                Contains("table clan, row 1, column clan_token_price: 0 is not above 0"));
    // The list must have exactly 201 entries; taking the last one away leaves 200.
    EXPECT_THAT(FaultsAfter<Config::ships>(2, [](auto& ship) { ship.mutable_hps()->RemoveLast(); }),
                Contains("table ships, row 2, column hps: has 200 entries, not 201"));
    // The fault names the row by its new id, 250, and gives the id expected at that place, 200.
    EXPECT_THAT(FaultsAfter<Config::aicfg>(200, [](auto& band) { band.set_id(250); }),
                Contains("table aicfg, row 250, column id: should be 200"));
    // One edit breaks two rules: key 3 now occurs twice and key 4 not at all. Both faults must be
    // reported, in any order.
    EXPECT_THAT(FaultsAfter<Config::chest>(4, [](auto& chest) { chest.set_id(3); }),
                testing::IsSupersetOf({"table chest, row 3, column id: an earlier row has the same key",
                                       "table chest, row 4: is missing"}));
    EXPECT_THAT(FaultsAfter<Config::adventure>(2, [](auto& quest) { quest.set_next_id(1); }),
                Contains("table adventure, row 2, column next_id: breaks the chain"));
    // Other rows do not make up for the one with key 1, which must exist.
    EXPECT_THAT(FaultsAfter<Config::game_config>(1, [](auto& constants) { constants.set_id(2); }),
                Contains("table game_config, row 1: is missing"));
}

TEST(Validation, HoldsOffersToWhatTheShopShows) {
    // Raising one entry of epic_pices makes pices_count too small, so the fault lies in a column
    // that was not edited. Only the start of the message is compared.
    EXPECT_THAT(FaultsAfter<Config::chest>(5, [](auto& chest) { chest.set_epic_pices(1, 500); }),
                Contains(StartsWith("table chest, row 5, column pices_count: holds fewer than the")));
    // The number is checked through the text it leads to: quality 9 needs the text "chest7", and
    // the fault names that key.
    EXPECT_THAT(FaultsAfter<Config::loot_box>(1, [](auto& round) { round.add_box_quality(9); }),
                Contains("table loot_box, row 1, column box_quality: there is no text chest7"));
    // Drawn as a plain offer, the winter promotion cannot take its tokens and has no product to fall back on.
    EXPECT_THAT(
        FaultsAfter<Config::onsale>(1, [](auto& promotion) { promotion.set_is_format_mode(0); }),
        Contains("table onsale, row 1, column iap_shop_id: names no product, and the offer has no other price"));
    // The range has a single value here, so even the next number, 2, is refused.
    EXPECT_THAT(FaultsAfter<Config::onsale>(1, [](auto& promotion) { promotion.set_style_type(2); }),
                Contains("table onsale, row 1, column style_type: 2 is not between 1 and 1"));
    // A product id may occur only once, and the later of two rows is the one at fault.
    EXPECT_THAT(FaultsAfter<Config::iaps_shop>(2, [](auto& product) { product.set_product_id("skarnell.diamonds.1"); }),
                Contains("table iaps_shop, row 2, column product_id: an earlier row has the same skarnell.diamonds.1"));
    // The edit is made in rmb_promotion, but the fault belongs to the iaps_shop row whose
    // promotion_id leads to that offer.
    EXPECT_THAT(FaultsAfter<Config::rmb_promotion>(31, [](auto& offer) { offer.set_captain_id(0); }),
                Contains("table iaps_shop, row 31, column promotion_id: names an offer without a captain"));
    // This rate is a share from 0 to 1, so 30, written as a percentage, is refused.
    EXPECT_THAT(FaultsAfter<Config::popup_window>(1, [](auto& odds) { odds.set_login_rate(30); }),
                Contains("table popup_window, row 1, column login_rate: 30 is not between 0 and 1"));
    EXPECT_THAT(
        FaultsAfter<Config::battle_pass_reward>(35, [](auto& level) { level.set_season(2); }),
        Contains(
            "table battle_pass_reward, row 35, column season: the levels that open the table must be of one season"));
}

TEST(Validation, HoldsProgressToWhatTheScreensRead) {
    // Experience must rise strictly from row to row; an equal value would be refused as well.
    EXPECT_THAT(FaultsAfter<Config::player_lv>(3, [](auto& level) { level.set_exp(20); }),
                Contains("table player_lv, row 3, column exp: is not higher than in the row before"));
    // The three lists grow by one entry each, so they still agree with one another. What remains
    // is the single fault that this achievement has a different number of stars from the first.
    EXPECT_THAT(FaultsAfter<Config::achievement>(3,
                                                 [](auto& achievement) {
                                                     achievement.add_condition(9000);
                                                     achievement.add_gem(200);
                                                     achievement.add_exp(900);
                                                 }),
                testing::ElementsAre("table achievement, row 3, column condition: has not as many stars as the first "
                                     "achievement"));
    // The upper limit of 200 is itself allowed; 201 is the first value beyond it.
    EXPECT_THAT(FaultsAfter<Config::adventure>(4, [](auto& quest) { quest.set_param(2, 201); }),
                Contains("table adventure, row 4, column param: 201 is not between 2 and 200"));
    // Ship 4 exists, so the reference alone would pass. The fault comes from comparing its arena
    // with that of the quest's island.
    EXPECT_THAT(FaultsAfter<Config::adventure>(1, [](auto& quest) { quest.set_param(0, 4); }),
                Contains("table adventure, row 1, column param: names a ship of a later arena than its island's"));
    // Truncate keeps the first entry only, and this quest needs four.
    EXPECT_THAT(FaultsAfter<Config::adventure>(4, [](auto& quest) { quest.mutable_param()->Truncate(1); }),
                Contains("table adventure, row 4, column param: has 1 entries, not 4"));
    // The index into donate_rare is the arena that the message names: changing entry 3 gives a
    // fault for arena 3.
    EXPECT_THAT(FaultsAfter<Config::donate>(1, [](auto& rules) { rules.set_donate_rare(3, 2); }),
                Contains("table donate, row 1, column donate_rare: a request of arena 3 cannot fill"));
    EXPECT_THAT(FaultsAfter<Config::clan>(1, [](auto& rules) { rules.set_super_job(0); }),
                Contains("table clan, row 1, column super_job: 0 is not between 1 and 4"));
    // Without its first step, the crossbow training would hand its second to the battle.
    EXPECT_THAT(FaultsAfter<Config::guide>(142, [](auto& step) { step.set_active(0); }),
                Contains("table guide, row 143, column step: a training must begin with its two steps in the menu"));
    EXPECT_THAT(FaultsAfter<Config::guide>(29, [](auto& step) { step.set_step(30); }),
                Contains("table guide, row 29, column step: 30 is not between 1 and 29"));
}

// Rows that a reader divides by, rounds or compares in a unit of its own.
TEST(Validation, RefusesFleetAndBattleRowsOutsideTheirScales) {
    EXPECT_THAT(FaultsAfter<Config::ships_exp>(3, [](auto& level) { level.set_exp(36); }),
                Contains("table ships_exp, row 3, column exp: is not higher than in the row before"));
    // The rule compares two columns, and the fault is put on start_lv although start_grade was
    // edited.
    EXPECT_THAT(FaultsAfter<Config::ship_cost>(3, [](auto& cost) { cost.set_start_grade(0); }),
                Contains("table ship_cost, row 3, column start_lv: needs a higher grade than start_grade"));
    // Unlike the popup rates, this probability is in percent, from 0 to 100.
    EXPECT_THAT(FaultsAfter<Config::ships>(4, [](auto& ship) { ship.set_crit_probability(120); }),
                Contains("table ships, row 4, column crit_probability: 120 is not between 0 and 100"));
    // Each entry of a list is checked, so a zero in the third is enough for a fault.
    EXPECT_THAT(FaultsAfter<Config::captains>(11, [](auto& turret) { turret.set_sp3(2, 0); }),
                Contains("table captains, row 11, column sp3: 0 is not above 0"));
    // The entries must add up to 1. The third goes from 0.55 to 0.6, which makes the sum 1.05.
    EXPECT_THAT(FaultsAfter<Config::sailor_config>(1, [](auto& recruits) { recruits.set_gem_probability(2, 0.6f); }),
                Contains("table sailor_config, row 1, column gem_probability: adds up to 1.05, not 1"));
    EXPECT_THAT(FaultsAfter<Config::husong_ai_other>(1, [](auto& rules) { rules.set_seize_process(180); }),
                Contains("table husong_ai_other, row 1, column seize_process: 180 is not between 0 and 100"));
    EXPECT_THAT(FaultsAfter<Config::pve_f_mode_rank>(4, [](auto& bracket) { bracket.set_rank(3); }),
                Contains("table pve_f_mode_rank, row 4, column rank: is not higher than in the row before"));
    // The entries must rise within the one row: the second is set to 1, which is not above the
    // first.
    EXPECT_THAT(FaultsAfter<Config::boss_lv>(2, [](auto& boss) { boss.set_kill_rank(1, 1); }),
                Contains("table boss_lv, row 2, column kill_rank: does not rise from one entry to the next"));
}

} // namespace
