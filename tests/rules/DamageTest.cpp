/*
 * Pins the arithmetic of a single hit, from the damage of a shell, sub or ram to the health both
 * ships are left with. The roll functions work out a weapon's damage; ResolveHit then applies
 * bonds, chapter buffs, guards and kill rewards. Chance comes in through a dice function, so each
 * case fixes its draw: a low one lets a chance effect happen, a high one prevents it. Full health
 * is 1000 in the sums below.
 */
#include "rules/HitResolution.h"
#include "tests/rules/RoundTables.h"

using namespace Rules;

namespace {

using Damage = RoundTables;

Dice Always(int draw) {
    return [draw](int) { return draw; };
}

TEST_F(Damage, ShellsWeakenOverDistance) {
    const ShipStats plain = Ship();
    EXPECT_EQ(VolleyDamage(plain, 1000, plain, 200), 100);
    EXPECT_EQ(VolleyDamage(plain, 1000, plain, 300.9f), 75);
    EXPECT_EQ(VolleyDamage(plain, 1000, plain, 900), 50);
    EXPECT_EQ(AimAt(plain, 300, false).Best, 0.75f);
    EXPECT_EQ(AimAt(plain, 300, false).Worst, 0.5f);
    EXPECT_EQ(BotAim(plain, 400, 0), 0.25f);
    EXPECT_EQ(BotAim(plain, 400, 7), 0.5f);

    const ShipStats marksman = Ship(PassiveSkill::Marksman);
    const ShipStats sloped = Ship(PassiveSkill::SlopedArmor, {10, 20, 5});
    // Marksman keeps the 100 that a plain ship has lost part of at 300. Sloped armour starts past
    // 300 with 10 percent and adds 5 for each full 20 beyond: 345 gives 10 + 2 * 5 = 20 percent,
    // so 80. At 2000 the cut passes 100 percent and the damage stops at 0.
    EXPECT_EQ(VolleyDamage(marksman, 1000, sloped, 300), 100);
    EXPECT_EQ(VolleyDamage(marksman, 1000, sloped, 301), 90);
    EXPECT_EQ(VolleyDamage(marksman, 1000, sloped, 345), 80);
    EXPECT_EQ(VolleyDamage(marksman, 1000, sloped, 2000), 0);
}

TEST_F(Damage, CriticalHitsAndTheLastStandMultiply) {
    // A draw must be below 125 to be critical, so 124 is the last that is.
    EXPECT_TRUE(RollShell(Ship(), 1000, 100, Always(124)).Critical);
    EXPECT_FALSE(RollShell(Ship(), 1000, 100, Always(125)).Critical);

    ShipStats ship = Ship(PassiveSkill::LastStand, {40, 25});
    // The last stand begins strictly below 40 percent health: at 400 the damage stays 200, at 399
    // it rises by 25 percent to 250. The draw of 999 keeps criticals out of the sum.
    EXPECT_EQ(RollSub(ship, 400, Always(999)).Damage, 200);
    EXPECT_EQ(RollSub(ship, 399, Always(999)).Damage, 250);
    ship.Modifiers.Buffs[ChapterBuff::CritDamage] = 0.5f;
    EXPECT_EQ(RollRam(ship, 399, Always(0)).Damage, 937);

    // A flame burst takes the buff as a factor.
    EditShip([](auto& row) { row.set_type(static_cast<int>(ShipType::Flame)); });
    ShipStats flame = Ship();
    flame.Modifiers = ship.Modifiers;
    // The critical factor of 2 is multiplied by 1.5, so 200 becomes 600; adding 0.5 to the factor
    // would give 500.
    EXPECT_EQ(RollSub(flame, 1000, Always(0)).Damage, 600);
}

TEST_F(Damage, TheAttackersBondWorksOnItsOwnWeaponsOnly) {
    using enum BondSkill;
    const struct {
        BondSkill Bond;
        SkillParams Values;
        HitKind Kind;
        int Damage;
        int AttackerHP;
    } cases[] = {
        {CritDrain, {0, 10}, HitKind::Ram, 100, 360},        {LowSubGamble, {40, 0, 50}, HitKind::Sub, 150, 350},
        {LowSubGamble, {35, 0, 50}, HitKind::Sub, 100, 350}, {LowSubHeal, {40, 2}, HitKind::Sub, 100, 370},
        {LowSubFury, {40, 0, 30}, HitKind::Sub, 130, 350},   {LowSubFury, {40, 0, 30}, HitKind::Shell, 100, 350},
        {KillSalvo, {}, HitKind::Shell, 125, 350},           {Underdog, {50, 40}, HitKind::Shell, 140, 350},
        {DashFury, {0, 20}, HitKind::Sub, 120, 350},         {DashFury, {0, 20}, HitKind::Ram, 100, 350},
        {LowDrain, {40, 20}, HitKind::Shell, 100, 370},      {WoundedSub, {20, 5}, HitKind::Sub, 115, 350},
        {WoundedSub, {0, 5}, HitKind::Sub, 100, 350},
    };
    const ShipStats target = Ship();
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        const ShipStats attacker = Bonded(test.Bond, test.Values);
        // The attacker stands at 350 of 1000, below 40 percent but not below 35, so {35, 0, 50}
        // leaves the hit at 100. WoundedSub counts the 65 percent lost in steps of 20: three steps
        // of 5 percent give 115, and a step size of 0 gives no bonus. The hit's 0.25 raises the
        // damage in the KillSalvo case alone.
        const HitOutcome outcome =
            ResolveHit({test.Kind, 100, true, 0.25f}, {attacker, 350, true}, {target, 1000}, Always(0));
        EXPECT_EQ(outcome.Damage, test.Damage);
        EXPECT_EQ(outcome.TargetHP, 1000 - test.Damage);
        EXPECT_EQ(outcome.AttackerHP, test.AttackerHP);
    }
}

TEST_F(Damage, TheTargetsBondSoftensAHitUnlessItPierces) {
    using enum BondSkill;
    const ShipStats plain = Ship();
    // Underdog with a bonus of 0 adds no damage, so the full 100 below comes from piercing alone.
    const ShipStats piercing = Bonded(Underdog, {100, 0});
    const Hit shell{HitKind::Shell, 100};
    for (const auto& [bond, values] : {std::pair<BondSkill, SkillParams>{LowDodge, {40, 50, 0.25f}},
                                       {RechargeGuard, {0, 0.25f}},
                                       {LowWindow, {40, 0.25f}},
                                       {DashFury, {25}}}) {
        SCOPED_TRACE(static_cast<int>(bond));
        const ShipStats stats = Bonded(bond, values);
        const Combatant guarded{stats, 300, true, true, true};
        EXPECT_EQ(ResolveHit(shell, {plain, 100}, guarded, Always(0)).Damage, 75);
        EXPECT_EQ(ResolveHit(shell, {piercing, 100}, guarded, Always(0)).Damage, 100);

        // Without the guard flags, and with a draw of 99 against a 50 percent dodge, the hit is
        // not softened; LowWindow just reports that its window opens.
        const HitOutcome unguarded = ResolveHit(shell, {plain, 100}, {stats, 300}, Always(99));
        EXPECT_EQ(unguarded.Damage, 100);
        EXPECT_EQ(unguarded.OpensGuardWindow, bond == LowWindow);
    }
}

TEST_F(Damage, ChapterBuffsWorkForAndAroundThePlayer) {
    const ShipStats enemy = Ship();
    ShipStats player = Ship();
    ChapterBuffs& buffs = player.Modifiers.Buffs;
    buffs[ChapterBuff::SubDamage] = 0.25f;
    buffs[ChapterBuff::AgainstSingleTorpedo] = 0.5f;
    buffs[ChapterBuff::AgainstFlame] = 9;
    buffs[ChapterBuff::HullBreaker] = 0.125f;
    buffs[ChapterBuff::Drain] = 0.5f;
    buffs[ChapterBuff::Thorns] = 0.5f;
    const Hit torpedo{HitKind::Sub, 100};

    // The 0.25 and 0.5 are added before multiplying, which gives 175, and an eighth of the
    // target's 1000 adds 125, so 300; the flame buff of 9 stays out. Half of the 300 is drained,
    // which takes 500 to 650.
    EXPECT_EQ(ResolveHit(torpedo, {player, 500}, {enemy, 1000}, Always(0)).Damage, 300);
    EXPECT_EQ(ResolveHit(torpedo, {player, 500}, {enemy, 1000}, Always(0)).AttackerHP, 650);
    EXPECT_EQ(ResolveHit(torpedo, {player, 990}, {enemy, 1000}, Always(0)).AttackerHP, 1000);
    // Thorns return 50 to an attacker holding 30, whose health stops at 0.
    EXPECT_EQ(ResolveHit(torpedo, {enemy, 30}, {player, 1000}, Always(0)).AttackerHP, 0);

    // An attacker at 0 health gets neither its damage buffs nor the drain, so its late hit cannot
    // bring it back.
    const HitOutcome fromAWreck = ResolveHit(torpedo, {player, 0}, {enemy, 1000}, Always(0));
    EXPECT_EQ(fromAWreck.Damage, 100);
    EXPECT_EQ(fromAWreck.AttackerHP, 0);
}

TEST_F(Damage, AKillIsRewardedByTheWeaponThatMadeIt) {
    const ShipStats target = Ship();
    const auto kill = [&](const ShipStats& attacker, HitKind kind, int targetHP = 60) {
        return ResolveHit({kind, 100}, {attacker, 500}, {target, targetHP}, Always(0));
    };
    EXPECT_EQ(kill(target, HitKind::Shell).TargetHP, 0);
    EXPECT_EQ(kill(Ship(PassiveSkill::MainKillReload, {4}), HitKind::Shell).MainReloadCut, 4);
    // 101 health survives the 100 damage with 1 left, so no kill reward is due.
    EXPECT_EQ(kill(Ship(PassiveSkill::MainKillReload, {4}), HitKind::Shell, 101).MainReloadCut, 0);
    EXPECT_EQ(kill(Ship(PassiveSkill::MainKillReload, {4}), HitKind::Ram).MainReloadCut, 0);
    EXPECT_EQ(kill(Ship(PassiveSkill::SubKillReload, {6, 10}), HitKind::Sub).AttackerHP, 600);
    EXPECT_EQ(kill(Ship(PassiveSkill::KillHealDash, {15, 5}), HitKind::Ram).DashCooldownCut, 5);
    // 90 percent of 1000 on top of 500 would be 1400, so the heal stops at full health.
    EXPECT_EQ(kill(Bonded(BondSkill::RamKillHeal, {90}), HitKind::Ram).AttackerHP, 1000);
    EXPECT_EQ(kill(Bonded(BondSkill::KillSalvo, {50}), HitKind::Sub).NextSalvoBonus, 0.5f);
}

} // namespace
