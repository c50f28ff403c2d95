#include "battle/flow/PVPMgr.h"
#include "battle/modes/Stronghold.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Scenes.h"
#include "tests/rig/game/GameRig.h"

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr float SampleSeconds = 2;
constexpr int EnoughBotsInRing = 3;

/// A fresh account after the first guide, before his first or second battle. He fights no more than that.
struct FirstBattle {
    uint64_t Seed = 0;
    int FoughtBefore = 0;
};

/// What a newcomer who lay at anchor all game saw of the stronghold.
struct Watch {
    int OwnBotsEverInRing = 0;
    float FirstOwnBotInRingAt = -1;
    int OwnBar = 0;
    int EnemyBar = 0;
    bool HasStayedAtAnchor = true;

    std::string Figures() const {
        return fmt::format("bar {}:{}, {} of his bots in the ring, the first after {} s{}", OwnBar, EnemyBar,
                           OwnBotsEverInRing, FirstOwnBotInRingAt, HasStayedAtAnchor ? "" : ", and he left anchor");
    }
};

int BarOf(int team) {
    return team == 1 ? BattleInfo::Ins->Team1Process : BattleInfo::Ins->Team2Process;
}

/// Pictures the battle once, when it first sees his side's bar above 0.
Watch Play(const FirstBattle& battle, bool& isPictured) {
    GameRig rig({.Seed = battle.Seed}, {.Seed = battle.Seed, .PrepareAccount = [&](Server::Account& account) {
                                            account.mutable_player()->set_fighttimes(battle.FoughtBefore);
                                        }});
    rig.LogIn();
    rig.EnterBattle(ModeNumber::Stronghold);
    rig.RunUntil(Battle::VotesHits);
    const Server::Room& room = *rig.TheServer().Battles().RoomOf(Battle::MyId());
    const Vec3 ring = BattleInfo::Ins->StrongholdPos;
    const float radius = Scenes::FindAll<Stronghold>().at(0)->R;
    const Ref<ShipControl> own = PVPMgr::Ins->MyShipControl;
    const int side = Battle::MyTeam();
    const Vec3 birthPoint = own->Position();

    Watch watch;
    std::set<int64_t> botsInRing;
    for (float seconds = SampleSeconds;; seconds += SampleSeconds) {
        rig.RunFor(SampleSeconds);
        // Once his side has taken the ring with enough of his bots, the rest of the battle tells nothing more.
        const bool hasShownEnough = watch.OwnBar > 0 && std::ssize(botsInRing) >= EnoughBotsInRing;
        if (room.IsOver() || hasShownEnough) {
            break;
        }
        for (const auto& [id, ship] : PVPMgr::Ins->Ships) {
            if (ship != own && ship->Team() == side && !ship->Die && Distance(ship->Position(), ring) < radius) {
                botsInRing.insert(id);
                watch.FirstOwnBotInRingAt = watch.FirstOwnBotInRingAt < 0 ? seconds : watch.FirstOwnBotInRingAt;
            }
        }
        watch.OwnBar = std::max(watch.OwnBar, BarOf(side));
        watch.EnemyBar = std::max(watch.EnemyBar, BarOf(3 - side));
        watch.HasStayedAtAnchor = watch.HasStayedAtAnchor && (own->Die || Distance(own->Position(), birthPoint) < 1);
        if (watch.OwnBar > 0 && !std::exchange(isPictured, true)) {
            rig.Shoot("bots/idle_newcomer_bar");
        }
    }
    watch.OwnBotsEverInRing = static_cast<int>(botsInRing.size());
    return watch;
}

/// His first and his second battle, under many seeds. Who takes the ring turns on the bots' draws, so that a few
/// battles would say little: one more or less taken would tip the judgement.
std::vector<FirstBattle> FirstTwoBattles() {
    constexpr uint64_t Seeds = 10;
    std::vector<FirstBattle> battles;
    for (uint64_t seed = 1; seed <= Seeds; ++seed) {
        battles.push_back({seed, 0});
        battles.push_back({seed, 1});
    }
    return battles;
}

} // namespace

TEST(IdleNewcomer, HisBotsTakeTheRingInMostOfHisFirstBattles) {
    const std::vector<FirstBattle> battles = FirstTwoBattles();
    int withOwnBar = 0;
    bool isPictured = false;
    for (const FirstBattle& battle : battles) {
        SCOPED_TRACE(fmt::format("seed {}, after {} battles", battle.Seed, battle.FoughtBefore));
        const Watch watch = Play(battle, isPictured);
        ::testing::Test::RecordProperty(fmt::format("seed{}_fought{}", battle.Seed, battle.FoughtBefore),
                                        watch.Figures());
        EXPECT_TRUE(watch.HasStayedAtAnchor);
        EXPECT_GE(watch.OwnBotsEverInRing, EnoughBotsInRing) << watch.Figures();
        withOwnBar += watch.OwnBar > 0 ? 1 : 0;
    }
    EXPECT_GT(withOwnBar, std::ssize(battles) / 2);
}
