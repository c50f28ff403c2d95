/*
 * Gives each test its own set of tables, in which the shared constants and ship 1 carry figures
 * that are easy to reckon with. A test may edit further rows and then calls Ship or Bonded, which
 * write the values of a skill or a bond into the same tables before they build a ShipStats from
 * them. The helpers all work on the one tables member, so an edit holds for the rest of the test.
 */
#pragma once

#include "rules/ShipStats.h"
#include "tests/support/TableEdits.h"

#include <gtest/gtest.h>

/// Tables in which ship 1 has round figures, so that the formulas' tests outlive a change of the balance.
/// At level 1 it has 1000 hit points; a shell does 100, a torpedo 200 and the ram 300.
class RoundTables : public testing::Test {
protected:
    RoundTables() {
        EditRow<Config::game_config>(tables, 1, [](auto& constants) {
            constants.set_module_up_rate(0.5f);
            constants.set_grade_up_rate(0.5f);
            constants.set_recovery_time(20);
            constants.set_max_speed(40);
            constants.set_min_main_cd(2);
            constants.set_min_sub_cd(3);
            constants.set_max_damage_dis_dd(1);
            constants.set_min_damage_per_dd(1);
            constants.set_max_damage_dis_qte(1);
            constants.set_min_damage_per_qte(1);
        });
        EditShip([](auto& ship) {
            const auto assign = [](auto* list, std::initializer_list<int> values) {
                list->Assign(values.begin(), values.end());
            };
            // The index is the level: 1000 at level 1 and 1999 at level 2. There is no entry for
            // level 3, which a test relies on.
            assign(ship.mutable_hps(), {0, 1000, 1999});
            // The index is the grade and the value is the whole gain so far, so grade 2 at level 1
            // makes 1000 + 300. The odd 101 leaves a fraction when halved, which shows how results
            // are cut.
            assign(ship.mutable_hps_start_up(), {0, 101, 300});
            assign(ship.mutable_damages(), {0, 100, 110});
            assign(ship.mutable_damages_start_up(), {0, 10, 30});
            assign(ship.mutable_sub_damages(), {0, 200, 220});
            assign(ship.mutable_horns_damages(), {0, 300, 330});
            ship.set_type(static_cast<int>(ShipType::Torpedo));
            ship.set_sub_batch(1);
            ship.set_speed(30);
            ship.set_main_cd(8);
            ship.set_sub_cd(10);
            ship.set_main_range(400);
            ship.set_max_damage_dis_qte(200);
            ship.set_min_damage_per_dd(50);
            ship.set_min_damage_per_qte(50);
            ship.set_crit_probability(12.5f);
            ship.set_crit_damage(2);
        });
    }

    template <class Edit>
    void EditShip(Edit edit) {
        EditRow<Config::ships>(tables, 1, edit);
    }

    /// A skill that touches none of the formulas.
    static constexpr PassiveSkill NoSkill = PassiveSkill::Drill;

    // Each call writes all three parameters, so an earlier call with the same skill leaves nothing
    // behind.
    ShipStats Ship(PassiveSkill skill = NoSkill, SkillParams values = {}, ShipLoadout loadout = {}) {
        EditShip([&](auto& ship) { ship.set_skill_id(static_cast<int>(skill)); });
        EditRow<Config::ship_skill>(tables, static_cast<int>(skill), [&](auto& row) {
            row.set_param1(values.Param1);
            row.set_param2(values.Param2);
            row.set_param3(values.Param3);
        });
        return {tables, loadout};
    }

    ShipStats Bonded(BondSkill bond, SkillParams values) {
        EditRow<Config::yoke_skill>(tables, static_cast<int>(bond), [&](auto& row) {
            // Index 1 has to match the BondLevel of 1 in the loadout below.
            row.set_param1(1, values.Param1);
            row.set_param2(1, values.Param2);
            row.set_param3(1, values.Param3);
        });
        return Ship(NoSkill, {}, {.BondId = static_cast<int>(bond), .BondLevel = 1});
    }

    Tables tables = Tables::BuiltIn();
};
