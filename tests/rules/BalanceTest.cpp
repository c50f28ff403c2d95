// Holds the game's tables to the aims of their design. Run it with --gtest_output=json to see the figures.

#include "data/GameConfig.h"
#include "rules/Damage.h"
#include "rules/Fleet.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

// A fair player's fight: the distance, and the share of each weapon's shots that land.
constexpr float Distance = 200;
constexpr float ShellsLanding = 0.75f;
constexpr float TorpedoesLanding = 0.35f;
constexpr float BoltsLanding = 0.7f;
constexpr float FlamesLanding = 0.55f;
constexpr float RamsLanding = 0.2f;

float SubShotsLandingPerSecond(const ShipStats& stats) {
    const auto& ship = stats.Ship();
    switch (stats.Type()) {
    case ShipType::Torpedo:
        return TorpedoesLanding * ship.sub_cnt() * ship.sub_batch() / stats.SubGunCD();
    case ShipType::Crossbow: {
        // Heat rises at twice the clock's rate, and starts to fall a second after the last bolt.
        const float burst = stats.HeatCapacity() / 2;
        return BoltsLanding * burst / stats.SubDt() / (burst + 1 + stats.SubGunCD());
    }
    default:
        return FlamesLanding * ship.sub_cnt() / stats.SubGunCD();
    }
}

float SecondsToSink(const ShipStats& attacker, const ShipStats& target) {
    const int hp = attacker.MaxHP();
    const auto& ship = attacker.Ship();
    const int guns = GameConfig::MainGunNum.at(ship.id() - 1);
    const float shells = ShellsLanding * guns * ship.main_cnt() / attacker.MainGunCD(hp);
    const float perSecond = shells * Rules::VolleyDamage(attacker, hp, target, Distance) +
                            SubShotsLandingPerSecond(attacker) * attacker.SubGunDamage() +
                            RamsLanding * Rules::PlainRamDamage(attacker) / attacker.SpeedUpCd();
    return target.MaxHP() / (perSecond * (1 + attacker.CritRate(hp) / 100 * (ship.crit_damage() - 1)));
}

std::vector<ShipStats> FleetAt(const Tables& tables, int level) {
    std::vector<ShipStats> fleet;
    for (const auto& ship : tables.Get<Config::ships>()->records()) {
        fleet.emplace_back(tables, ShipLoadout{ship.id(), level, Rules::GradeOfLevel(tables, level)});
    }
    return fleet;
}

TEST(Balance, UnderAnEqualsFireEveryShipSinksInTenToTwentySeconds) {
    const Tables tables = Tables::BuiltIn();
    for (const int level : {1, 60, 200}) {
        const auto fleet = FleetAt(tables, level);
        for (const ShipStats& attacker : fleet) {
            for (const ShipStats& target : fleet) {
                EXPECT_NEAR(SecondsToSink(attacker, target), 15, 5)
                    << attacker.Ship().id() << " against " << target.Ship().id() << " at level " << level;
            }
        }
    }
}

// What a ship lacks in a duel she makes up in speed or range, so that none is simply the best.
TEST(Balance, NoShipOutclassesTheFirst) {
    const Tables tables = Tables::BuiltIn();
    const auto fleet = FleetAt(tables, 60);
    for (const ShipStats& ship : fleet) {
        const float sinks = SecondsToSink(ship, fleet.front());
        const float lasts = SecondsToSink(fleet.front(), ship);
        RecordProperty(fmt::format("ship{}", ship.Ship().id()),
                       fmt::format("sinks {:.1f}, lasts {:.1f}", sinks, lasts));
        EXPECT_NEAR(lasts / sinks, 1.05, 0.17) << ship.Ship().id();
    }
}

TEST(Balance, NoCaptainSinksAHealthyShipWithOneHit) {
    const Tables tables = Tables::BuiltIn();
    for (const auto& captain : tables.Get<Config::captains>()->records()) {
        const ShipStats caster(tables, {.CaptainId = captain.id(), .CaptainLevel = captain.cd_size() - 1});
        EXPECT_LT(Rules::CaptainSkillDamage(caster, caster, 1), caster.MaxHP() * 0.6) << captain.id();
    }
}

TEST(Balance, TheFirstWinsEachBringAnUpgradeWithinReach) {
    const Tables tables = Tables::BuiltIn();
    const auto arena = tables.At<Config::arena>(1);
    const auto cost = tables.At<Config::ship_cost>(1);
    const auto chest = tables.At<Config::chest>(tables.At<Config::loot_box>(1)->box_quality(0));

    // A win raises the ship a level and pays for a module, and the parts of any one card of its chest fit one.
    for (int wins = 1; wins <= 5; ++wins) {
        EXPECT_GE(wins * arena->ship_exp(), tables.At<Config::ships_exp>(wins + 1)->exp());
    }
    EXPECT_GE(arena->gold_reward(), cost->moudle_prices(1));
    EXPECT_GE(chest->pices_count(1) / chest->min_kind(1), cost->lv_pices(1));
    EXPECT_LE(chest->open_duration(), tables.Settings<Config::game_config>()->stronghold_dur());
}

} // namespace
