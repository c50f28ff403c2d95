#include "battle/ai/modes/AIController.h"
#include "battle/flow/PVPMgr.h"
#include "battle/modes/Stronghold.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Scenes.h"
#include "tests/journeys/bots/ScreenPlayer.h"
#include "tests/rig/game/GameRig.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

/// Steers at the nearest enemy and fires what is loaded once the view has locked on. It knows no tactics, and
/// uses no skill.
class Newcomer {
public:
    void Act(ShipControl& own) {
        if (own.Die || !own.CanMove()) {
            return;
        }
        if (!own.Moving()) {
            own.SetMoving(true);
        }
        const Ref<ShipControl> enemy = NearestEnemy(own);
        if (!enemy) {
            own.RotateSpeed = 0;
            return;
        }
        Steer(own, enemy->Position());
        if (own.TargetShip && own.CanFireMain(own.TargetShip)) {
            Battle::Send(own.GetSyncMainFire());
        }
        const auto reach = static_cast<float>(own.Rd->sub_range());
        if (own.TargetShip && own.CanFireTorpedo() && Distance(own.Position(), enemy->Position()) < reach) {
            Battle::Send(own.GetSyncTorpedoFire(enemy->Position()));
        }
    }

private:
    static constexpr float StuckDistance = 3;
    static constexpr float StuckSeconds = 2;
    static constexpr float TurnAwaySeconds = 3;
    static constexpr float StraightEnough = 10;

    static Ref<ShipControl> NearestEnemy(const ShipControl& own) {
        Ref<ShipControl> nearest;
        for (const auto& [id, ship] : PVPMgr::Ins->Ships) {
            const bool isNearer =
                !nearest || Distance(own.Position(), ship->Position()) < Distance(own.Position(), nearest->Position());
            if (ship->IsEnemyOf(own) && ship->CanBeFire() && isNearer) {
                nearest = ship;
            }
        }
        return nearest;
    }

    /// Like a thumb on the helm: hard over or straight on. Stuck against land, it turns away for a while.
    void Steer(ShipControl& own, Vec3 aim) {
        const float rate = own.Rd->rotate_speed();
        stuckFor += Time::Delta();
        if (Distance(own.Position(), lastSpot) > StuckDistance) {
            lastSpot = own.Position();
            stuckFor = 0;
        }
        if (stuckFor > StuckSeconds) {
            turningAway = TurnAwaySeconds;
            stuckFor = 0;
        }
        if (turningAway > 0) {
            turningAway -= Time::Delta();
            own.RotateSpeed = rate;
            return;
        }
        const Vec3 local = own.GetNode()->ToLocal(aim);
        const float turn = AngleBetween(Axis::Forward, local) > StraightEnough ? rate : 0;
        own.RotateSpeed = local.x < 0 ? -turn : turn;
    }

    Vec3 lastSpot{0};
    float stuckFor = 0;
    float turningAway = 0;
};

enum class Helm { Newcomer, EvenBot, Keys };

/// What the server counted of one battle, seen from the player's side.
struct Outcome {
    bool IsWon = false;
    int OwnSideSunk = 0;
    int EnemiesSunk = 0;
    int OwnSideDamage = 0;
    int EnemyDamage = 0;
    Msg::BattleRecord Own;
    /// From the helm coming up after the countdown until his ship first lay in the ring.
    float SecondsToRing = 0;

    std::string Figures() const {
        return fmt::format("{}, ships lost {}:{}, damage {}:{}; he sank {} and was sunk {} times, and dealt {}; in the "
                           "ring after {:.1f} s",
                           IsWon ? "won" : "lost", OwnSideSunk, EnemiesSunk, OwnSideDamage, EnemyDamage, Own.kills(),
                           Own.bekills(), Own.dps(), SecondsToRing);
    }
};

/// His second battle: the guide is behind him, and he has no score yet.
void MakeNewcomer(Server::Account& account) {
    Msg::Player& player = *account.mutable_player();
    player.set_lv(1);
    player.set_exp(0);
    player.set_score(0);
    player.set_bestscore(0);
    player.set_fighttimes(1);
}

/// The player's ship under a bot, with a bot's guns, and the bots of neither side spare him.
void HandToEvenBot(Server::Room& room) {
    const int64_t me = Battle::MyId();
    Server::Fighter& own = *room.Field().Find(me);
    own.WeaponPercent =
        std::ranges::find_if(room.Field().Fighters, &Msg::PVPPlayer::isai, &Server::Fighter::Entry)->WeaponPercent;
    BattleInfo::Ins->RealCnt = 0;
    for (const auto& [id, ship] : PVPMgr::Ins->Ships) {
        // A new run takes the tuning again.
        if (const Ref<ShipDriver> driver = ship->Get<ShipDriver>()) {
            driver->SetEnabled(false);
            driver->SetEnabled(true);
        }
    }
    PVPMgr::Ins->MyShipControl->GetNode()->Add<AIController>();
}

/// Notes when the helm first came up after the countdown, and when his ship first lay inside the ring.
void MarkTheRing(const GameRig& rig, float radius, std::optional<float>& helmSince, std::optional<float>& inRingAt) {
    const ShipControl& own = *PVPMgr::Ins->MyShipControl;
    if (!helmSince && rig.IsShown("helm")) {
        helmSince = Time::Now();
    }
    const bool isIn = Distance(Flat(own.Position()), Flat(BattleInfo::Ins->StrongholdPos)) < radius;
    if (helmSince && !inRingAt && isIn) {
        inRingAt = Time::Now();
    }
}

/// Turns his ship, which starts facing the ring, that many degrees away from it.
void TurnAway(float degrees) {
    ShipControl& own = *PVPMgr::Ins->MyShipControl;
    own.InitPos(own.Position(), own.GetNode()->Rotation() * FromYaw(degrees));
    Battle::Send(own.GetTrans());
}

Outcome Play(uint64_t seed, Helm helm, float startTurn) {
    GameRig rig({.Seed = seed}, {.Mode = ModeNumber::Stronghold, .Seed = seed});
    rig.EnterMenu(MakeNewcomer);
    rig.EnterBattle(ModeNumber::Stronghold);
    rig.RunUntil(Battle::VotesHits);
    rig.Step();
    Server::Room& room = *rig.TheServer().Battles().RoomOf(Battle::MyId());
    if (helm == Helm::EvenBot) {
        HandToEvenBot(room);
    }
    if (startTurn != 0) {
        TurnAway(startTurn);
    }
    const float radius = Scenes::FindAll<Stronghold>().at(0)->R;
    Newcomer newcomer;
    ScreenPlayer player(rig);
    std::optional<float> helmSince;
    std::optional<float> inRingAt;
    rig.RunUntil(
        [&] {
            if (room.IsOver()) {
                return true;
            }
            MarkTheRing(rig, radius, helmSince, inRingAt);
            if (helm == Helm::Newcomer) {
                newcomer.Act(*PVPMgr::Ins->MyShipControl);
            } else if (helm == Helm::Keys) {
                player.Act();
            }
            return room.IsOver();
        },
        400);
    player.LetGo();

    Outcome outcome;
    outcome.SecondsToRing = inRingAt && helmSince ? *inRingAt - *helmSince : std::numeric_limits<float>::infinity();
    const int side = Battle::MyTeam();
    outcome.IsWon = rig.StoredAccount().unseen_result().mgo().winteam() == side;
    for (const Server::Fighter& ship : room.Field().Fighters) {
        (ship.Team() == side ? outcome.OwnSideSunk : outcome.EnemiesSunk) += ship.Record.bekills();
        (ship.Team() == side ? outcome.OwnSideDamage : outcome.EnemyDamage) += ship.Record.dps();
        if (ship.Entry.id() == Battle::MyId()) {
            outcome.Own = ship.Record;
        }
    }
    return outcome;
}

/// Plays one battle for each seed, and records its figures: run them with --gtest_output=json to see them.
std::vector<Outcome> PlayEach(std::initializer_list<uint64_t> seeds, Helm helm, float startTurn = 0) {
    std::vector<Outcome> outcomes;
    for (const uint64_t seed : seeds) {
        outcomes.push_back(Play(seed, helm, startTurn));
        ::testing::Test::RecordProperty(fmt::format("seed{}", seed), outcomes.back().Figures());
    }
    return outcomes;
}

int WonOf(const std::vector<Outcome>& outcomes) {
    return static_cast<int>(std::ranges::count(outcomes, true, &Outcome::IsWon));
}

TEST(FirstBattles, ANewcomerWhoSteersAndFiresWinsSome) {
    EXPECT_GE(WonOf(PlayEach({1, 2, 3}, Helm::Newcomer)), 2);
}

TEST(FirstBattles, ANewcomerAtTheKeysWhoHoldsTheRingWinsMost) {
    EXPECT_GE(WonOf(PlayEach({1, 2, 3, 4, 5}, Helm::Keys)), 4);
}

TEST(FirstBattles, ANewcomerAtTheKeysTurnedAwayFromTheRingFindsItByTheCourseLine) {
    // Only the course line on the water shows him where his bow points. Facing the ring, he is in it after 11 s; a
    // newcomer who cannot read the line sails off and is there after a minute.
    EXPECT_LT(PlayEach({1}, Helm::Keys, 135).front().SecondsToRing, 20);
}

TEST(FirstBattles, UnderBotsAlikeNeitherSideIsFavoured) {
    // A stronghold falls to whoever holds the ring at the end, so a few battles say little: six, between one and
    // five of them won, show a bias, and the sinkings show it better.
    const std::vector<Outcome> outcomes = PlayEach({1, 2, 3, 4, 5, 6}, Helm::EvenBot);
    int ownSideSunk = 0;
    int enemiesSunk = 0;
    for (const Outcome& outcome : outcomes) {
        ownSideSunk += outcome.OwnSideSunk;
        enemiesSunk += outcome.EnemiesSunk;
    }
    EXPECT_GE(WonOf(outcomes), 1);
    EXPECT_LE(WonOf(outcomes), 5);
    EXPECT_NEAR(ownSideSunk, enemiesSunk, 0.3 * enemiesSunk);
}

} // namespace
