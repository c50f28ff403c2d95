/*
 * Checks the figures of a ship in battle, and the bond, crew, power and arena rules, on the round
 * tables, so that each expected number can be worked out by hand. A test edits rows first, then
 * builds the ship through Ship or Bonded, and may change its Modifiers afterwards, which the next
 * query takes into account.
 */
#include "rules/Fleet.h"
#include "tests/rules/RoundTables.h"

namespace {

using Statistics = RoundTables;

TEST_F(Statistics, AModuleGivesItsShareOfTheNextGradeExceptAtTheTop) {
    EXPECT_EQ(Rules::BaseStat(tables, ShipPart::Armor, 1, 0, 1, false), 1000);
    // The active module gives half of the way to the next grade: 1000 + 101 / 2 = 1050.5, cut to
    // 1050. For the cannon at grade 1 and level 2 it is 110 + 10 + (30 - 10) / 2 = 130. At grade 2
    // no next grade exists, so only 1000 + 300 counts.
    EXPECT_EQ(Rules::BaseStat(tables, ShipPart::Armor, 1, 0, 1, true), 1050);
    EXPECT_EQ(Rules::BaseStat(tables, ShipPart::Cannon, 1, 1, 2, true), 130);
    EXPECT_EQ(Rules::BaseStat(tables, ShipPart::Armor, 1, 2, 1, true), 1300);
    EXPECT_THROW(ShipStats(tables, {.Level = 3}), std::out_of_range);
}

TEST_F(Statistics, BonusesToHitPointsAddUpAndAreCut) {
    EditRow<Config::ship_skin>(tables, 2, [](auto& skin) { skin.set_add_hp(0.05f); });
    // Skin 2 makes 1999 * 1.05 = 2098.95, cut to 2098. The empty slots, the unknown skin 999 and
    // the coating -1 add nothing and do not throw.
    EXPECT_EQ(Ship(NoSkill, {}, {.Level = 2, .Skins = {0, 2, 999, 0}, .CoatingId = -1}).MaxHP(), 2098);

    EditRow<Config::coating>(tables, 1, [](auto& coating) { coating.set_add_attr_rate(25); });
    EditRow<Config::team_battle_config>(tables, 1, [](auto& rules) { rules.set_clan_match_ss_sub_attr(0.125f); });
    ShipLoadout loadout{.CoatingId = 1, .SameShip = true};
    loadout.Crew[CrewAttribute::MaxHP] = 50;
    ShipStats ship = Ship(NoSkill, {}, loadout);
    EXPECT_EQ(ship.MaxHP(), 1625);
    // The coating's 25 percent on the torpedo's 200.
    EXPECT_EQ(ship.SubGunDamage(), 250);
    ship.Modifiers.BossBattle = true;
    // Against the boss the crew's 50 percent, here 500 points, falls away and the rest stays.
    EXPECT_EQ(ship.MaxHP(), 1125);
}

TEST_F(Statistics, ReloadsShortenDownToTheirFloorButNotAgainstTheBoss) {
    ShipStats ship = Bonded(BondSkill::LowHaste, {40, 0, 25});
    // The bond works strictly below 40 percent of the hit points: 400 of 1000 is not yet low, 399
    // is, and takes 25 percent off the 8 seconds.
    EXPECT_EQ(ship.MainGunCD(400), 8);
    EXPECT_EQ(ship.MainGunCD(399), 6);
    ship.Modifiers.MainCooldownCut = 1;
    ship.Modifiers.Buffs[ChapterBuff::MainCooldown] = 2;
    // The flat cuts come off after that: 6 - 1 - 2 = 3.
    EXPECT_EQ(ship.MainGunCD(399), 3);
    ship.Modifiers.MainCooldown = 5;
    // The modifier replaces the ship's own 8 by 5. The cuts would take it below 2, where the floor
    // of the constants holds it.
    EXPECT_EQ(ship.MainGunCD(399), 2);
    ship.Modifiers.BossBattle = true;
    // Neither bond nor cuts apply here, so the 5 comes through whole.
    EXPECT_EQ(ship.MainGunCD(399), 5);
}

TEST_F(Statistics, EachSubWeaponTakesItsOwnCrew) {
    using enum CrewAttribute;
    const struct {
        ShipType Type;
        int Launchers;
        CrewAttribute Crit;
        CrewAttribute Cooldown;
    } weapons[] = {{ShipType::Torpedo, 1, SingleTorpedoCrit, SingleTorpedoCooldown},
                   {ShipType::Torpedo, 2, DoubleTorpedoCrit, DoubleTorpedoCooldown},
                   {ShipType::Torpedo, 3, DoubleTorpedoCrit, SingleTorpedoCooldown},
                   {ShipType::Crossbow, 1, CrossbowCrit, CrossbowCooldown},
                   {ShipType::Flame, 1, FlameCrit, FlameCooldown}};
    for (const auto& weapon : weapons) {
        EditShip([&](auto& ship) {
            ship.set_type(static_cast<int>(weapon.Type));
            ship.set_sub_batch(weapon.Launchers);
        });
        ShipLoadout loadout;
        loadout.Crew[weapon.Crit] = 5;
        loadout.Crew[weapon.Cooldown] = 2;
        const ShipStats ship = Ship(NoSkill, {}, loadout);
        // 12.5 + 5 for the crit and 10 - 2 for the reload. The main gun's rate must stay at 12.5,
        // as this crew serves the sub weapon only.
        EXPECT_EQ(ship.SubCrit(1000), 17.5f);
        EXPECT_EQ(ship.SubGunCD(), 8);
        EXPECT_EQ(ship.CritRate(1000), 12.5f);
    }
}

TEST_F(Statistics, RepairFollowsThePassiveSkillAndAZeroDivisorDoesNothing) {
    // 1000 hit points over a recovery time of 20 give 50.
    EXPECT_EQ(Ship().RepairPerSecond(650), 50);
    // At 650 the ship has lost 35 percent, which holds three full steps of 10. Each adds 20
    // percent of 50, so 50 + 3 * 10 = 80.
    EXPECT_EQ(Ship(PassiveSkill::DeepRepair, {10, 20}).RepairPerSecond(650), 80);
    EXPECT_EQ(Ship(PassiveSkill::DeepRepair, {0, 20}).RepairPerSecond(650), 50);
    EXPECT_EQ(Ship(PassiveSkill::RunningRepair, {100}).RepairPerSecond(650), 100);
}

TEST_F(Statistics, ACrewCardGrantsOnlyTheAttributesThatItLists) {
    EditRow<Config::sailor>(tables, 51, [](auto& card) {
        card.set_cannon_crits(2);
        card.set_hp_max(9);
    });
    EditRow<Config::sailor>(tables, 52, [](auto& card) {
        card.clear_column_number();
        card.add_column_number(0);
        // A number beyond the last attribute must be passed over, not used as an index.
        card.add_column_number(CrewBonuses::Count + 1);
        card.set_hp_max(7);
    });
    const CrewBonuses crew = Rules::SumCrew(tables, "51,0,51,,9999,x,52");
    // Card 51 is named twice and counts twice, 2 + 2. Its 9 hit points are missing from the sum
    // because its list of columns does not name them; the blank, 0, 9999 and x add nothing.
    EXPECT_EQ(crew[CrewAttribute::CannonCrit], 4);
    EXPECT_EQ(crew[CrewAttribute::MaxHP], 7);
}

TEST_F(Statistics, ABondLevelNeedsAllItsPartners) {
    EditShip([](auto& ship) { ship.set_yoke_skill_id(1); });
    EditRow<Config::yoke_skill>(tables, 1, [](auto& bond) {
        bond.clear_yoke_ships();
        bond.clear_yoke_ships_lv();
        for (const auto& [ships, levels] : {std::pair{"", ""}, {"2", "3"}, {"2:3", "5:3"}}) {
            bond.add_yoke_ships(ships);
            bond.add_yoke_ships_lv(levels);
        }
    });
    const auto bondAt = [&](int second, int third) {
        // Ship 2 has the first level and any other ship the second. With 5 and 2, ship 3 misses
        // its required 3, so the bond stays at level 1.
        return Rules::BondLevel(tables, 1, [=](int ship) { return ship == 2 ? second : third; });
    };
    EXPECT_EQ(bondAt(2, 9), 0);
    EXPECT_EQ(bondAt(5, 2), 1);
    EXPECT_EQ(bondAt(5, 3), 2);
}

TEST_F(Statistics, ThePowerRatingWeighsLevelGradeAndModules) {
    EditRow<Config::attr_config>(tables, 1, [](auto& scale) {
        scale.set_min_pr(100);
        scale.set_max_pr(900);
    });
    EXPECT_EQ(Rules::PowerRating(tables, {.Level = 0}), 300);
    // The results fit 200 for a grade and 25 for one module, a quarter of half a grade: 300 + 200
    // + 25. At grade 2 the module adds nothing: 300 + 400.
    EXPECT_EQ(Rules::PowerRating(tables, {.Level = 0, .Grade = 1, .RamActive = true}), 525);
    EXPECT_EQ(Rules::PowerRating(tables, {.Level = 0, .Grade = 2, .RamActive = true}), 700);
}

TEST_F(Statistics, AScoreFallsIntoTheLastArenaThatItReaches) {
    const int second = tables.At<Config::arena>(2)->score();
    // A score below the first threshold still belongs to arena 1, and one beyond the last to the
    // last arena.
    EXPECT_EQ(Rules::ArenaOfScore(tables, -5), 1);
    EXPECT_EQ(Rules::ArenaOfScore(tables, second - 1), 1);
    EXPECT_EQ(Rules::ArenaOfScore(tables, second), 2);
    EXPECT_EQ(Rules::ArenaOfScore(tables, 999999), tables.Get<Config::arena>()->records_size());
}

} // namespace
