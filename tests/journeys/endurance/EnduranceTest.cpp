#include "battle/flow/Battle.h"
#include "battle/flow/PVPMgr.h"
#include "config/CfgMgr.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/strings/Parse.h"
#include "engine/core/time/Clock.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Scenes.h"
#include "net/MainClient.h"
#include "tests/rig/game/ActivePlayer.h"
#include "tests/rig/game/GameRig.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

// An active player plays battle after battle in one process, as a person does, so that the code that the battles free
// and use again runs long. tools/endurance runs many of these under the checking allocator and the address sanitizer.
// SKARNELL_ACTIVE_SEED chooses his moves, and SKARNELL_ACTIVE_CHAIN the battles: a comma-separated list of
// "practice", "chapter" and modes by number.
namespace {

constexpr const char* PracticeStage = "practice";
constexpr const char* ChapterStage = "chapter";
/// Beyond its time limit, a battle that is still on has gone wrong.
constexpr float BattleGrace = 60;
/// He plays a chapter for so long, or for so many levels, and then leaves it.
constexpr float ChapterSeconds = 150;
constexpr int ChapterLevels = 2;
constexpr int PracticeShip = 1;
constexpr int PracticeCaptain = 2;

std::vector<std::string> Chain(const char* usual) {
    const char* chosen = std::getenv("SKARNELL_ACTIVE_CHAIN");
    std::istringstream list(chosen != nullptr ? chosen : usual);
    std::vector<std::string> stages;
    for (std::string stage; std::getline(list, stage, ',');) {
        stages.push_back(stage);
    }
    return stages;
}

std::uint64_t Seed() {
    const char* chosen = std::getenv("SKARNELL_ACTIVE_SEED");
    return chosen != nullptr ? Parse<std::uint64_t>(chosen) : 1;
}

bool IsInBattle() {
    return Scenes::Current().starts_with("battle") && PVPMgr::Ins && PVPMgr::Ins->MyShipControl;
}

/// Taps the first of these buttons that a finger can reach. False if there is none.
bool TapAnyOf(GameRig& rig, std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) {
        if (rig.CanReach(button)) {
            rig.Tap(button);
            return true;
        }
    }
    return false;
}

class Player {
public:
    explicit Player(GameRig& rig) : rig(rig), player(rig, Seed()) {}

    void Play(const std::string& stage) {
        SCOPED_TRACE(stage);
        const double began = Clock::Monotonic();
        if (stage == ChapterStage) {
            PlayChapter();
        } else if (stage == PracticeStage) {
            rig.Await(MainClient::Ins->BeginTraining(PracticeShip, PracticeCaptain));
            Scenes::Load("loading");
            PlayBattle();
        } else {
            rig.EnterBattle(Parse<int>(stage));
            PlayBattle();
        }
        rig.WaitForScene("menu1", BattleGrace);
        const ActivePlayer::Tally& done = player.Done();
        std::cout << fmt::format(
            "{} played for {:.0f} s; so far {} salvos, {} without a lock, {} aimed and {} cancelled, "
            "{} dashes, {} anchorings, {} sinkings, {} items\n",
            stage, Clock::Monotonic() - began, done.Salvos, done.SalvosWithoutLock, done.Aimed, done.Cancelled,
            done.Dashes, done.Anchorings, done.Sinkings, done.Items);
    }

    const ActivePlayer::Tally& Done() const { return player.Done(); }

private:
    void PlayBattle() {
        rig.RunUntil(IsInBattle, BattleGrace);
        const float limit = static_cast<float>(CfgMgr::Settings<Config::game_config>()->stronghold_dur());
        const float began = Time::Now();
        while (!Battle::IsOver() && Time::Now() - began < limit + BattleGrace) {
            player.Act();
            rig.Step();
        }
        player.LetGo();
        ASSERT_TRUE(Battle::IsOver()) << "the battle is still on after " << limit + BattleGrace << " s";
        rig.TapThroughResults();
    }

    void PlayChapter() {
        rig.EnterChapter();
        int levels = 0;
        const float began = Time::Now();
        float nextLook = 0;
        while (Scenes::Current() == "battle_pve1" && Time::Now() - began < ChapterSeconds) {
            player.Act();
            rig.Step();
            if (Time::Now() >= nextLook) {
                nextLook = Time::Now() + 0.5f;
                levels += AnswerChapter(levels) ? 1 : 0;
            }
        }
        player.LetGo();
        if (Scenes::Current() == "battle_pve1") {
            // As a player leaves a chapter whose run goes on.
            Scenes::Load("to_menu");
        }
    }

    /// Whatever the chapter asks between its fights. True when a level has been won.
    bool AnswerChapter(int levels) {
        if (rig.CanReach("PveSuccessDialog/Continue")) {
            if (levels + 1 < ChapterLevels) {
                rig.Tap("PveSuccessDialog/Continue");
            } else {
                rig.Tap("PveSuccessDialog/Quit");
                rig.Tap("PromptDialog/Btn1");
            }
            return true;
        }
        TapAnyOf(rig, {"PveChooseBuffPanel/Buff", "PveRecoverDialog/GiveUp", "PveRebirthDialog/ByGem",
                       "PveOverPanel/Continue", "PromptDialog/Btn1"});
        return false;
    }

    GameRig& rig;
    ActivePlayer player;
};

void PlayChain(const char* usual) {
    GameRig rig;
    rig.EnterMenu();
    Player player(rig);
    for (const std::string& stage : Chain(usual)) {
        player.Play(stage);
        if (testing::Test::HasFatalFailure()) {
            return;
        }
    }
    const ActivePlayer::Tally& done = player.Done();
    EXPECT_GT(done.Salvos, 0);
    EXPECT_GT(done.SalvosWithoutLock, 0);
    EXPECT_GT(done.Aimed, 0);
    EXPECT_GT(done.Cancelled, 0);
    EXPECT_GT(done.Dashes, 0);
    EXPECT_GT(done.Anchorings, 0);
    EXPECT_GT(done.Sinkings, 0);
    EXPECT_GT(done.Items, 0);
}

} // namespace

TEST(Endurance, APracticeADeathmatchAndAStrongholdInOneGame) {
    PlayChain("practice,4,1");
}

TEST(Endurance, EveryOtherModeAndAChapterInOneGame) {
    PlayChain("2,3,5,6,7,chapter");
}
