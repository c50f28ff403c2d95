/*
 * Feeds the client hit messages that report a sinking and checks how passive and bond skills
 * change the shooter's waiting times, then measures the speed of a badly hurt ship. Launch adds a
 * ship chosen by its skill and sets its waits to a known value, and Sink delivers the message.
 * Figures are compared with the ship's own skill row, so they follow the configuration.
 */
#include "config/CfgMgr.h"
#include "tests/rig/battle/BattleRig.h"

#include <gtest/gtest.h>

namespace {

/// Ships that only this client knows, so that nothing but the test's own messages changes them.
class PassiveSkills : public testing::Test {
protected:
    static constexpr float Reload = 60;
    static constexpr int64_t UnusedId = 404'000'000'000;

    void SetUp() override { rig.EnterBattle(); }

    ShipControl& Launch(PassiveSkill skill, BondSkill bond = BondSkill::None) {
        const auto ships = CfgMgr::GetTable<Config::ships>();
        // Takes the first ship that has the skill, so the table must contain one.
        const auto row = std::ranges::find(ships->records(), static_cast<int>(skill), &Config::ships::Record::skill_id);
        // A copy of the friend's data, so the changes below leave the friend alone and the new
        // ship keeps its team.
        const auto player = MakeShared<PVPPlayer>(*rig.Friend().Info());
        player->Id = UnusedId + ++launched;
        player->ShipCfgId = row->id();
        player->YokeSkillId = static_cast<int>(bond);
        player->YokeSkillLv = 1;
        ShipControl& ship = *PVPMgr::Ins->AddShip(player, {static_cast<float>(launched) * 30 - 90, 0, -60});
        // The step comes before the waits are set, or it would already eat into the 60 s that the
        // tests compare exactly.
        rig.Step();
        ship.Guns.SetReloads(Reload);
        std::ranges::fill(ship.Torpedoes.CurTorpedoCDs, Reload);
        ship.Dash.CurSpeedUpCd = Reload;
        return ship;
    }

    template <class Hit>
    void Sink(const ShipControl& shooter, bool bondActs = false) {
        Hit hit;
        hit.set_playerid(shooter.Id());
        hit.set_targetid(rig.Enemy().Id());
        hit.set_killed(true);
        // Only some hit messages have this field; for the others the line is dropped at compile
        // time and bondActs has no effect.
        if constexpr (requires { hit.activeskill(); }) {
            hit.set_activeskill(bondActs);
        }
        rig.Receive(hit);
    }

    static float MainReloadOf(const ShipControl& ship) { return ship.Guns.CurMainCDs.begin()->second; }

    float WayMadeBy(ShipControl& ship) {
        const Vec3 start = ship.Position();
        ship.MoveSpeed = 10;
        rig.RunFor(1);
        return Distance(start, ship.Position());
    }

    BattleRig rig;
    int launched = 0;
};

TEST_F(PassiveSkills, AKillShortensOnlyTheWaitThatTheSkillNames) {
    const ShipControl& gunner = Launch(PassiveSkill::MainKillReload);
    Sink<Msg::HornsHit>(gunner);
    EXPECT_EQ(MainReloadOf(gunner), Reload);
    Sink<Msg::MainHit>(gunner);
    // With a param1 of 5 the wait would fall from 60 to 55. The ramming kill before it had to
    // leave it at 60.
    EXPECT_EQ(MainReloadOf(gunner), Reload - gunner.SkillRd->param1());

    const ShipControl& hunter = Launch(PassiveSkill::SubKillReload);
    Sink<Msg::TorpedoHit>(hunter);
    EXPECT_EQ(hunter.Torpedoes.CurTorpedoCDs.at(0), Reload - hunter.SkillRd->param1());
    EXPECT_EQ(MainReloadOf(hunter), Reload);

    const ShipControl& runner = Launch(PassiveSkill::KillDash);
    Sink<Msg::FinalHit>(runner);
    EXPECT_EQ(runner.Dash.CurSpeedUpCd, Reload);
    Sink<Msg::HornsHit>(runner);
    EXPECT_EQ(runner.Dash.CurSpeedUpCd, Reload - runner.SkillRd->param1());

    const ShipControl& raider = Launch(PassiveSkill::KillHealDash, BondSkill::DashFury);
    Sink<Msg::MainHit>(raider);
    EXPECT_EQ(raider.Dash.CurSpeedUpCd, Reload - raider.SkillRd->param2());
    EXPECT_EQ(MainReloadOf(raider), Reload);
    // The same kill with the message's flag set: only now does the bond act, and it clears the
    // main guns' wait completely.
    Sink<Msg::MainHit>(raider, true);
    EXPECT_EQ(MainReloadOf(raider), 0);
}

TEST_F(PassiveSkills, AHurtShipSailsFasterUntilItIsMended) {
    ShipControl& ship = Launch(PassiveSkill::Desperation, BondSkill::LowHaste);
    const float usual = WayMadeBy(ship);
    // Both figures are percentages and add up: 20 and 10 would give 0.3.
    const float gain = (ship.SkillRd->param2() + ship.Stats().BondValues().Param2) / 100;
    // At a speed of about 10 a gain of 0.1 is roughly 1 unit of way, well clear of the 0.2 margin
    // below.
    ASSERT_GT(gain, 0.1f);

    ship.SetCurHP(2);
    // A second loss while already hurt must not add the gain again.
    ship.SetCurHP(1);
    EXPECT_NEAR(WayMadeBy(ship), usual * (1 + gain), 0.2f);
    ship.SetCurHP(ship.MaxHP());
    EXPECT_NEAR(WayMadeBy(ship), usual, 0.2f);
}

} // namespace
