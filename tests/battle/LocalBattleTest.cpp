/*
 * Plays local battles to check tutorial rules, the damage carried by chapter weapons, self-repair
 * and the kills of class training. Opponents are added by hand through AddShip, and the modes are
 * set in GameData before the battle is entered. Where the hits themselves matter, a Logbook on the
 * ship's node takes them down; the other tests read hit points, deaths and the recorded kills.
 */
#include "battle/flow/BattleGuide.h"
#include "battle/flow/GuideRules.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "tests/rig/battle/BattleRig.h"

#include <gtest/gtest.h>

namespace {

// The step is a bare counter that a test may set directly, so any point of the tutorial can be
// reached without playing up to it.
class FirstBattleGuide : public Object, public BattleGuide {
public:
    Kind GuideKind() const override { return Kind::FirstBattle; }
    int CurrentStep() const override { return Step; }
    int UpcomingStep() const override { return Step + 1; }
    void NextStep() override { ++Step; }

    int Step = 0;
};

/// Notes what its ship launches, and what hits it.
class Logbook : public Component, public LocalArmory, public LocalHitTarget {
public:
    // The shell is only noted and nothing is sent flying, so a salvo logged here does not reach
    // its target.
    void LaunchShell(Vec3, const Ref<Node>&, Vec3, const LocalHit& hit) override { Launched.push_back(hit); }

    Ref<Node> LaunchTorpedo(Vec3, float, const LocalHit& hit) override {
        Launched.push_back(hit);
        // The caller gets an empty node in place of a torpedo, so it has something to hold though
        // nothing sails.
        return Node::Create();
    }

    void BeShoot(const LocalHit& hit) override { Taken.push_back(hit); }

    std::vector<LocalHit> Launched;
    std::vector<LocalHit> Taken;
};

ShipControl& AddShip(int64_t id, int team, int shipId, Vec3 position) {
    const auto player = MakeShared<PVPPlayer>(
        PVPPlayer{.Id = id, .BestScore = 5000, .TeamID = team, .ShipCfgId = shipId, .ShipLv = 1, .CaptainCfgId = 2});
    // The first ship added while no player is known becomes the player's own. A test that relies
    // on this must add its own ship before the others.
    if (!BattleInfo::Ins->MyInfo) {
        BattleInfo::Ins->MyInfo = player;
    }
    return *PVPMgr::Ins->AddShip(player, position);
}

TEST(LocalBattle, ATutorialSparesThePlayerAndAdvancesOnHisKill) {
    BattleRig rig;
    GameData::IsGuide = true;
    rig.EnterLocalBattle("battle1_1");
    FirstBattleGuide guide;
    BattleGuide::Current = &guide;
    ShipControl& own = rig.Own();
    ShipControl& enemy = AddShip(12, 2, 1, {90, 0, 0});
    rig.Step();
    EXPECT_EQ(enemy.MaxHP(), 3000);

    // Leaves few enough points for the enemy's fire to use up; a base of 400 would give 101. The
    // ship must then be found at 1, not sunk.
    own.SetCurHP(enemy.Stats().Base(ShipPart::Cannon) / 4 + 1);
    enemy.ChangeTargetShip(own.GetNode());
    enemy.FireMain(enemy.GetSyncMainFire(), 0);
    rig.RunFor(3);
    EXPECT_EQ(own.CurHP(), 1);

    // Jumps straight to the torpedo step, from which the kill must carry the guide to GoodKill.
    guide.Step = GuideStep::UseTorpedo;
    own.FireTorpedo(own.GetSyncTorpedoFire(enemy.Position()), 0);
    rig.RunUntil([&] { return enemy.Die; }, 3);
    EXPECT_EQ(guide.Step, GuideStep::GoodKill);
    EXPECT_EQ(rig.Display().Kills.size(), 1U);
}

TEST(LocalBattle, ChapterWeaponsCarryTheirDamageAndAQuietShipRepairsItself) {
    BattleRig rig;
    GameData::BattleMode = GameConfig::BM_Pve;
    rig.EnterLocalBattle("battle1_1");
    ShipControl& own = AddShip(100, 1, 1, Vec3(0));
    ShipControl& archer = AddShip(1, 2, 7, {90, 0, 0});
    ShipControl& burner = AddShip(2, 2, 14, {0, 0, 60});
    const Ref<Logbook> ours = own.GetNode()->Add<Logbook>();
    const Ref<Logbook> theirs = burner.GetNode()->Add<Logbook>();
    // Hits without damage are left out, so a weapon that lost its damage shows up as a missing
    // hit.
    const auto count = [](const std::vector<LocalHit>& hits, HitKind kind) {
        return std::ranges::count_if(hits,
                                     [=](const LocalHit& hit) { return hit.Kind == kind && hit.Shot.Damage > 0; });
    };

    own.FireMain3();
    EXPECT_TRUE(own.CanFireMain(archer.GetNode())) << "without a lock nothing is spent";
    own.ChangeTargetShip(archer.GetNode());
    own.FireMain3();
    own.FireTorpedo3(archer.Position());
    archer.FireSub2(&own);
    rig.RunFor(2);
    // Each gun adds its own shells: three guns with two each would make 6.
    EXPECT_EQ(count(ours->Launched, HitKind::Shell), own.MainCnt() * std::ssize(own.Guns.MainGuns));
    EXPECT_EQ(count(ours->Launched, HitKind::Sub), ToInt(own.Rd->sub_cnt()));
    // The first entry belongs to salvo 1, so the attempt without a target used up no salvo number.
    EXPECT_EQ(ours->Launched.front().Salvo, 1);
    EXPECT_EQ(count(ours->Taken, HitKind::Sub), 1);

    burner.ChangeTargetShip(own.GetNode());
    burner.FireShot2();
    own.SkillSpeedUp(0);
    rig.RunFor(3);
    EXPECT_GT(count(ours->Taken, HitKind::Sub), 1);
    EXPECT_EQ(count(theirs->Taken, HitKind::Ram), 1);

    own.SetCurHP(own.MaxHP() / 2);
    // No repair by 4.9 s and some by 6.1 s, so the wait for quiet ends between the two.
    rig.RunFor(4.9f);
    EXPECT_EQ(own.CurHP(), own.MaxHP() / 2);
    rig.RunFor(1.2f);
    EXPECT_GT(own.CurHP(), own.MaxHP() / 2);
}

TEST(LocalBattle, EachClassTrainingSinksItsTargetWithItsOwnWeapon) {
    BattleRig rig;
    GameData::IsGuide = true;
    for (const auto& [training, weapon] : {std::pair{TrainingKind::Crossbow, Weapon::Crossbow},
                                           {TrainingKind::Ram, Weapon::Ram},
                                           {TrainingKind::Flame, Weapon::Flame}}) {
        SCOPED_TRACE(training);
        GameData::GuideBattleMode = training;
        rig.EnterLocalBattle("battle1_1");
        ShipControl& own = rig.Own();
        ShipControl& target = AddShip(1, 2, 1, {0, 0, 60});
        rig.Step();
        own.ChangeTargetShip(target.GetNode());
        if (weapon == Weapon::Crossbow) {
            // Cut to the base strength of the crossbow part, so that the shot can sink it within
            // the 4 s.
            target.SetCurHP(own.Stats().Base(ShipPart::Sub));
            own.FireSub(0);
        } else if (weapon == Weapon::Ram) {
            own.SkillSpeedUp(0);
        } else {
            own.FireShot2();
        }
        rig.RunFor(4);
        EXPECT_TRUE(target.Die);
        // The whole list is compared, so a second kill, or one kept from the previous round, would
        // fail as well.
        EXPECT_EQ(rig.Display().Kills, (std::vector<DisplayRecorder::Kill>{{weapon, own.Id(), target.Id()}}));
    }
}

} // namespace
