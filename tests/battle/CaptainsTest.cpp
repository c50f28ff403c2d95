/*
 * Uses captains' skills in small battles and compares damage, healing, states and charges with set
 * figures. Skirmish prepares the scene; a test then orders a skill, lets time run and reads the
 * outcome from the server's fighters, the client's ships or both. Strikes that share one pattern
 * are rows of a table run by a single parameterised test, and the other skills have tests of their
 * own. The last test plays a local battle and relies on global settings made before it is entered.
 */
#include "battle/captains/Captain.h"
#include "battle/shields/ShipShield.h"
#include "battle/skills/SkillMine.h"
#include "data/GameData.h"
#include "tests/rig/battle/SkillOrders.h"

#include <gtest/gtest.h>

namespace {

// The mine test measures its mine's place from here as well, so a change moves both the enemy and
// that mine.
constexpr Vec3 Near{60, 0, 0};
/// Longer than any skill takes to arrive, and shorter than the peace that repairs need.
constexpr float Patience = 3;

/// The own ship with a captain of level 1, an enemy abeam, and a friend at half strength astern.
struct Skirmish {
    // The skill's number doubles as the captain's id, so the two numberings must agree.
    explicit Skirmish(CaptainSkill skill) {
        Rig.EnterBattle({.CaptainId = static_cast<int>(skill)});
        Rig.Place(Own(), Vec3(0));
        Rig.Place(Enemy(), Near);
        Rig.Place(Friend(), {0, 0, -60});
        Rig.FighterOf(Friend()).HP = Friend().MaxHP() / 2;
        // A disturbance dated 60 s ahead keeps the friend from repairing itself, so that whatever
        // it gains in a test comes from the skill.
        Rig.FighterOf(Friend()).DisturbedAt = Rig.Room().Field().Now + 60;
    }

    static ShipControl& Own() { return BattleRig::Own(); }
    static ShipControl& Enemy() { return BattleRig::Enemy(); }
    static ShipControl& Friend() { return BattleRig::Friend(); }

    /// By the server's count.
    int Lost(const ShipControl& ship) { return Rig.FighterOf(ship).Record.bedamage(); }
    // With a maximum of 3000, 480 points give 16. The float factor comes first, so no fraction is
    // lost to integer division.
    float Percent(const ShipControl& ship, int points) { return 100.0f * points / ship.MaxHP(); }
    float Health(const ShipControl& ship) { return Percent(ship, Rig.FighterOf(ship).HP); }

    // A wait of 0 leaves it to the caller to watch for the skill's arrival.
    void UseOn(const ShipControl& target, float wait = 0.3f) {
        OrderSkill(Own(), target);
        Rig.RunFor(wait);
    }

    /// Has the server deal one skill hit of the enemy's to the own ship, and gives its damage.
    int TakeHit() {
        Server::Fighter& enemy = Rig.FighterOf(Enemy());
        enemy.Entry.set_captaincfgid(static_cast<int>(CaptainSkill::FireRing));
        enemy.Entry.set_captainlv(1);
        // Changing the entry doesn't change figures already worked out from it. A temporary
        // fighter is built from the new entry and only its stats are taken over, which leaves the
        // hit points and the record as they were.
        enemy.Stats = Server::Fighter(CfgMgr::All(), enemy.Entry).Stats;
        const int before = Lost(Own());
        Battle::SendVote<Msg::CaptainHitVote>(Enemy().Id(), Own().Id());
        Rig.RunFor(0.1f);
        // The record adds up over the battle, so the difference gives this hit alone and the
        // method can be called repeatedly.
        return Lost(Own()) - before;
    }

    BattleRig Rig;
};

struct StrikeCase {
    CaptainSkill Skill;
    /// Of the enemy's hit points, as the skill's description promises.
    float Percent;
    // Null for a strike whose state isn't checked. Being a plain function pointer, it takes only
    // lambdas without captures.
    bool (*Afflicts)(const ShipControl& enemy) = nullptr;
};

class StrikingSkill : public testing::TestWithParam<StrikeCase> {};

TEST_P(StrikingSkill, TakesItsShareFromTheEnemyOnceAndSparesFriends) {
    Skirmish fight(GetParam().Skill);
    fight.UseOn(fight.Enemy(), 0.1f);
    EXPECT_EQ(fight.Own().Cap->MagicCount, fight.Own().Cap->MaxCount() - 1);
    fight.Rig.RunUntil([&] { return fight.Enemy().CurHP() < fight.Enemy().MaxHP(); }, Patience);
    if (GetParam().Afflicts != nullptr) {
        // Looked at as soon as the loss shows, because the state wears off during the two seconds
        // that follow.
        EXPECT_TRUE(GetParam().Afflicts(fight.Enemy()));
    }
    // Leaves time for a second hit, which would push the loss beyond the expected share.
    fight.Rig.RunFor(2);
    EXPECT_NEAR(fight.Percent(fight.Enemy(), fight.Lost(fight.Enemy())), GetParam().Percent, 0.5f);
    EXPECT_EQ(fight.Rig.Display().Damage[Weapon::Captain], fight.Lost(fight.Enemy()));
    EXPECT_EQ(fight.Lost(fight.Friend()) + fight.Lost(fight.Own()), 0);
}

const StrikeCase Strikes[] = {
    {CaptainSkill::FireRing, 16},
    {CaptainSkill::Freeze, 4, [](const ShipControl& enemy) { return enemy.FrozenDur() > 1.8f; }},
    {CaptainSkill::Slow, 8, [](const ShipControl& enemy) { return enemy.IsFreezing(); }},
    {CaptainSkill::ShockWave, 20},
    {CaptainSkill::Nova, 12},
    // 18, and a tenth of the way to 36.
    {CaptainSkill::Shark, 19.8f},
    {CaptainSkill::Seal, 10, [](const ShipControl& enemy) { return enemy.Status.BeSealDur > 4.8f; }},
};

// Cases are named by the skill's number. GoogleTest wants these names unique, so a skill can have
// only one row.
INSTANTIATE_TEST_SUITE_P(Captains, StrikingSkill, testing::ValuesIn(Strikes),
                         [](const auto& test) { return std::to_string(static_cast<int>(test.param.Skill)); });

TEST(Captains, ShieldsTakeASalvoInTheShipsPlace) {
    for (const CaptainSkill skill : {CaptainSkill::CircleShield, CaptainSkill::ShieldWall}) {
        Skirmish fight(skill);
        fight.UseOn(fight.Enemy());
        const Ref<ShipShield> shield = fight.Own().spsd;
        EXPECT_EQ(shield->maxHp, skill == CaptainSkill::CircleShield ? 900 : 1600);
        BattleRig::FireMain(fight.Enemy(), fight.Own());
        // Waits until the shield is worn or gone, so that the check below can't pass merely
        // because the shells are still in flight.
        fight.Rig.RunUntil([&] { return !shield || shield->curHp < shield->maxHp; }, Patience);
        EXPECT_EQ(fight.Lost(fight.Own()), 0);
    }
}

TEST(Captains, TheDoctorHealsTenAtOnceAndFifteenOverTime) {
    Skirmish fight(CaptainSkill::Heal);
    fight.UseOn(fight.Friend(), 0);
    // The friend starts at 50 percent, so passing 51 marks the first portion: 50 + 10 = 60. It is
    // read at once, before the slower 15 raise it to 75.
    fight.Rig.RunUntil([&] { return fight.Health(fight.Friend()) > 51; }, Patience);
    EXPECT_NEAR(fight.Health(fight.Friend()), 60, 0.5f);
    fight.Rig.RunFor(7);
    EXPECT_NEAR(fight.Health(fight.Friend()), 75, 0.5f);
}

TEST(Captains, TheNovaHealsFriends) {
    Skirmish fight(CaptainSkill::Nova);
    fight.UseOn(fight.Enemy(), Patience);
    // The order was aimed at the enemy, yet the friend gains a tenth of its maximum: 50 + 10 = 60.
    EXPECT_NEAR(fight.Health(fight.Friend()), 60, 0.5f);
}

TEST(Captains, AMineWaitsForAnEnemyAndChargesReturnOneByOne) {
    Skirmish fight(CaptainSkill::Mines);
    Captain& captain = *fight.Own().Cap;
    // Shortens the recharge. The two uses end at 0.3 s with both charges spent; the looks at about
    // 2.3 s and 4.3 s then find one and two back, which shows that the charges don't recharge side
    // by side.
    captain.CD = 2;
    fight.UseOn(fight.Enemy(), 0);
    fight.UseOn(fight.Enemy());
    EXPECT_EQ(captain.MagicCount, 0);
    fight.Rig.RunFor(2);
    EXPECT_EQ(captain.MagicCount, 1);
    fight.Rig.RunFor(2);
    EXPECT_EQ(captain.MagicCount, 2);
    EXPECT_EQ(captain.CurCD, 0);

    ASSERT_EQ(PVPMgr::Ins->Mines.size(), 2U);
    const Vec3 mines = PVPMgr::Ins->Mines.begin()->second->GetNode()->Position();
    fight.Rig.Place(fight.Own(), {-80, 0, 0});
    fight.Rig.Place(fight.Enemy(), mines);
    fight.Rig.RunFor(1);
    EXPECT_TRUE(PVPMgr::Ins->Mines.empty());
    // One visit sets off the pair: 18 + 18 = 36 percent.
    EXPECT_NEAR(fight.Percent(fight.Enemy(), fight.Lost(fight.Enemy())), 2 * 18, 0.5f);
}

TEST(Captains, AnEnemysMineHidesAndIsClearedByTheRingOrTheWave) {
    for (const CaptainSkill skill : {CaptainSkill::FireRing, CaptainSkill::ShockWave}) {
        Skirmish fight(skill);
        Server::Fighter& layer = fight.Rig.FighterOf(fight.Enemy());
        layer.Entry.set_captaincfgid(static_cast<int>(CaptainSkill::Mines));
        // As after a use of the skill, without which the server lays no mine.
        layer.MineUnspent = true;
        Msg::PutMine order;
        order.set_playerid(fight.Enemy().Id());
        // 60 - 15 = 45, between the two ships; z isn't set and so stays at protobuf's default of
        // 0.
        order.set_x(Near.x - 15);
        order.set_dur(30);
        Battle::Send(order);
        fight.Rig.RunFor(2);
        ASSERT_EQ(PVPMgr::Ins->Mines.size(), 1U);
        const Ref<Node> model = PVPMgr::Ins->Mines.begin()->second->GetNode()->Find("Mine");
        EXPECT_TRUE(model->Active());
        // The model still shows after 2 s and is hidden by 3.5 s, so the change falls between
        // these looks.
        fight.Rig.RunFor(1.5f);
        EXPECT_FALSE(model->Active());

        fight.UseOn(fight.Enemy(), 1);
        EXPECT_TRUE(PVPMgr::Ins->Mines.empty());
        EXPECT_EQ(fight.Lost(fight.Own()), 0);
    }
}

TEST(Captains, ACancelledWallCostsNothingAndCanBeAimedAgain) {
    Skirmish fight(CaptainSkill::ShieldWall);
    Captain& captain = *fight.Own().Cap;
    // Aiming alone already puts up a shield, though no charge is spent until the skill is used.
    captain.Lock(Near);
    ASSERT_TRUE(fight.Own().spsd);
    captain.Cancel();
    // The shield is looked for only after a step has followed the cancelling.
    fight.Rig.Step();
    EXPECT_FALSE(fight.Own().spsd);
    EXPECT_EQ(captain.MagicCount, 1);

    fight.UseOn(fight.Enemy());
    ASSERT_TRUE(fight.Own().spsd);
    EXPECT_GT(fight.Own().spsd->curHp, 0);
}

TEST(Captains, TheMistHidesTheShipForItsTime) {
    Skirmish fight(CaptainSkill::Invisibility);
    // Hidden at 6.5 s and open to fire again at 7.5 s, which brackets the time.
    fight.UseOn(fight.Enemy(), 6.5f);
    EXPECT_FALSE(fight.Own().CanBeFire());
    fight.Rig.RunFor(1);
    EXPECT_TRUE(fight.Own().CanBeFire());
}

TEST(Captains, RageStrengthensTheMainGuns) {
    constexpr int Salvos = 3;
    Skirmish fight(CaptainSkill::Rage);
    Server::Battlefield& field = fight.Rig.Room().Field();
    const int itemSteps = RoundToInt(field.DeathmatchRow()->item_birth_interval() / Server::StepSeconds);
    // Each salvo rolls the same dice in a rage as it did calm, so that its critical hits fall alike. One over which an
    // item came up, which draws from the battle's generator too, is fired again.
    const auto salvo = [&](int dice) {
        for (;;) {
            fight.Rig.FighterOf(fight.Enemy()).HP = fight.Enemy().MaxHP();
            fight.Own().ClearMainSubCd();
            const int before = fight.Lost(fight.Enemy());
            const int from = field.Steps;
            field.Random = RandomGenerator(dice);
            BattleRig::FireMain(fight.Own(), fight.Enemy());
            fight.Rig.RunFor(1.5f);
            // Integer division numbers the stretches between items. If one lasted 100 steps, a
            // salvo from step 95 to 110 would go from stretch 0 to 1 and be repeated, while 101 to
            // 116 would count. The loop can end only if a stretch is longer than the 1.5 s of a
            // salvo.
            if (field.Steps / itemSteps == from / itemSteps) {
                return static_cast<float>(fight.Lost(fight.Enemy()) - before);
            }
        }
    };
    std::vector<float> calm;
    for (int dice = 1; dice <= Salvos; ++dice) {
        calm.push_back(salvo(dice));
    }
    // The calm salvos must all be measured before this order, and the rage has to outlast the
    // three salvos below, at least 4.5 s together.
    fight.UseOn(fight.Enemy());
    for (int dice = 1; dice <= Salvos; ++dice) {
        EXPECT_NEAR(salvo(dice) / calm.at(dice - 1), 1.35f, 0.1f) << "salvo " << dice;
    }
}

TEST(Captains, TheTurretFiresAtItsPaceUntilItsTimeIsUp) {
    Skirmish fight(CaptainSkill::Turret);
    // Enough to outlive all the shots, since a sunk target would cut the count short.
    fight.Rig.FighterOf(fight.Enemy()).HP = 100000;
    fight.UseOn(fight.Own(), 13);
    // After a second, every 1.2 s of its 10.
    EXPECT_EQ(fight.Lost(fight.Enemy()), 8 * 140);
}

TEST(Captains, TheMirrorAbsorbsThirtyAndReturnsForty) {
    Skirmish fight(CaptainSkill::CounterShield);
    const int plain = fight.TakeHit();
    fight.UseOn(fight.Enemy());
    EXPECT_TRUE(fight.Own().scsd);
    const int softened = fight.TakeHit();
    EXPECT_NEAR(softened, plain * 0.7f, 1);
    // The return is reckoned from what got through, not from the full hit: of 100, 70 are taken
    // and 28 go back. The margin of 1 allows for rounding.
    EXPECT_NEAR(fight.Enemy().MaxHP() - fight.Enemy().CurHP(), softened * 0.4f, 1);
}

TEST(Captains, ABlessingThawsAndSoftens) {
    Skirmish fight(CaptainSkill::Blessing);
    const int plain = fight.TakeHit();
    fight.Own().BeFrozen(5);
    // Ordered while frozen, so the skill must work in that state. Only 0.3 s pass, so the thaw
    // can't come from the 5 s running out.
    fight.UseOn(fight.Enemy());
    EXPECT_EQ(fight.Own().FrozenDur(), 0);
    EXPECT_NEAR(fight.TakeHit(), plain * 0.7f, 1);
}

TEST(Captains, TheAgeOfAnOrderComesOffTheRecharge) {
    Skirmish fight(CaptainSkill::CircleShield);
    Captain& captain = *fight.Own().Cap;
    EXPECT_EQ(captain.CD, 24);
    captain.Fire(0, 1.5f);
    // Read before any step, which would take off more time: 24 - 1.5 = 22.5 for the recharge, and
    // likewise 5 - 1.5 = 3.5 for the shield.
    EXPECT_FLOAT_EQ(captain.CurCD, 22.5f);
    EXPECT_FLOAT_EQ(fight.Own().spsd->Dur, 3.5f);
    // An order older than the whole recharge of 24 s has its charge back by the next step.
    captain.Fire(0, 30);
    fight.Rig.Step();
    EXPECT_EQ(captain.MagicCount, 1);
}

TEST(Captains, TheShowcaseFreezesAFriendWhomABlessingSavesFromTheSeal) {
    BattleRig rig;
    for (const int shipId : {5, 9, 10, 11}) {
        // Ship 1's data is entered under these ids as well, so that looking them up finds a ship.
        GameData::AllShips[shipId] = GameData::AllShips.at(1);
    }
    GameConfig::TestCaptain = true;
    GameData::BattleMode = GameConfig::BM_Pve;
    rig.EnterLocalBattle("battle_captain_skill");
    rig.RunUntil([&] { return rig.Friend().FrozenDur() > 0; }, Patience);
    rig.Friend().BeBlessing(5);
    rig.RunFor(Patience);
    // The spent charge shows that this enemy did use its skill, so the friend's quiet isn't due to
    // an order that never came.
    EXPECT_EQ(rig.Enemy(1).Cap->MagicCount, 0);
    EXPECT_TRUE(rig.Friend().CheckQuiet());
    // The setting is global and would otherwise carry over into later tests in the same process.
    GameConfig::TestCaptain = false;
}

} // namespace
