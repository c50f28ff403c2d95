#include "battle/flow/PVPMgr.h"
#include "battle/modes/flag/PVPMgrFlag.h"
#include "battle/modes/star/PVPMgrStar.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/strings/Format.h"
#include "engine/core/time/Clock.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "tests/journeys/modes/PlainPlayer.h"
#include "tests/journeys/modes/ShipLabels.h"
#include "tests/rig/game/GameRig.h"
#include "ui/battle/BattleUI.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

struct PlayCase {
    const char* Name;
    int Mode;
};

/// Seconds of battle after which the server goes by the scores.
float TimeLimit(int mode) {
    if (mode == ModeNumber::Escort) {
        const auto route = CfgMgr::GetRecordById<Config::mode3_config>(GameData::MapID);
        return static_cast<float>(route->start_time() + route->add_time());
    }
    return static_cast<float>(CfgMgr::Settings<Config::game_config>()->stronghold_dur());
}

int OtherTeam() {
    return 3 - Battle::MyTeam();
}

int TeamFlags(int team) {
    const PVPMgrFlag& manager = *PVPMgr::Ins->Get<PVPMgrFlag>();
    int flags = 0;
    for (const auto& [id, count] : manager.playerFlags) {
        flags += BattleInfo::Ins->PlayerMap.at(id)->TeamID == team ? count : 0;
    }
    return flags;
}

/// What the state of the mode says of the end, by the rule that the mode's rules and its screen tell the player.
void ExpectEndedByTheRule(int mode, int winner, bool isAtTimeLimit) {
    const BattleInfo& battle = *BattleInfo::Ins;
    const int loser = 3 - winner;
    switch (mode) {
    case ModeNumber::Flag:
        if (!isAtTimeLimit) {
            ASSERT_TRUE(battle.flagProcess);
            EXPECT_EQ(battle.flagProcess->holdstate(), winner);
            EXPECT_LT(battle.flagProcess->countdown(), 1.5f);
            EXPECT_GE(TeamFlags(winner), 6);
        }
        break;
    case ModeNumber::Escort:
        if (winner == 1) {
            EXPECT_GT(battle.HuSongProcess, 0.99f);
        } else {
            EXPECT_LT(battle.EndTime, 1);
        }
        break;
    case ModeNumber::DeathMatch:
        EXPECT_GE(battle.TeamKillNum.at(winner), battle.TeamKillNum.at(loser));
        if (!isAtTimeLimit) {
            EXPECT_GE(battle.TeamKillNum.at(winner), CfgMgr::Settings<Config::death_match_config>()->win_point());
        }
        break;
    case ModeNumber::Star: {
        const PVPMgrStar& stars = *PVPMgrStar::Current();
        EXPECT_GE(stars.GetStarNum(winner), stars.GetStarNum(loser));
        if (!isAtTimeLimit) {
            EXPECT_GE(stars.GetStarNum(winner), CfgMgr::Settings<Config::mode5_config>()->team_full());
            EXPECT_LT(stars.LastDown, 1.5f);
        }
        break;
    }
    case ModeNumber::KillRace:
        EXPECT_LT(battle.EndTime, 1);
        EXPECT_GE(winner == 1 ? battle.Team1KillCout : battle.Team2KillCout,
                  winner == 1 ? battle.Team2KillCout : battle.Team1KillCout);
        break;
    case ModeNumber::FreeForAll:
        EXPECT_LT(battle.EndTime, 1);
        break;
    default:
        FAIL() << "no rule for mode " << mode;
    }
}

/// The figures that the mode's widget must show as the battle ends.
std::vector<std::string> DecidingFigures(int mode) {
    const BattleInfo& battle = *BattleInfo::Ins;
    const auto count = [](int value) { return std::to_string(value); };
    switch (mode) {
    case ModeNumber::Escort:
        return {FormatMinutesSeconds(static_cast<std::int64_t>(battle.EndTime))};
    case ModeNumber::DeathMatch:
        return {count(battle.TeamKillNum.at(Battle::MyTeam())), count(battle.TeamKillNum.at(OtherTeam()))};
    case ModeNumber::Star:
        return {count(PVPMgrStar::Current()->GetStarNum(Battle::MyTeam())),
                count(PVPMgrStar::Current()->GetStarNum(OtherTeam()))};
    case ModeNumber::KillRace:
    case ModeNumber::FreeForAll:
        return {count(battle.Team1KillCout), count(battle.Team2KillCout), "00:00"};
    default:
        return {};
    }
}

std::vector<std::string> WidgetTexts() {
    std::vector<std::string> texts;
    if (const Ref<Node> widget = BattleUI::Ins->ModeUI) {
        for (const Ref<Text>& text : widget->GetAllBelow<Text>()) {
            texts.push_back(text->PlainText());
        }
    }
    return texts;
}

/// A gain of trophies reads "+25"; no change reads "0", and a loss "-12".
std::string TrophyChange(int change) {
    return change > 0 ? fmt::format("+{}", change) : std::to_string(change);
}

class ModePlay : public testing::TestWithParam<PlayCase> {};

// A plain player sails towards the objective or the nearest foe and fires what is ready; the battle must come to its
// end by the mode's own rule, with a widget that followed it, and rewards that are what the server granted.
TEST_P(ModePlay, APlainPlayerSeesTheBattleToItsEnd) {
    const int mode = GetParam().Mode;
    GameRig rig({}, {.Mode = mode});
    rig.EnterMenu();
    rig.RunUntil([] {
        MenuMgr::Ins->DialogPanel->DestroyChildren();
        return MenuMgr::Ins->IsChainOver();
    });
    rig.Tap("MainPanel/FightBtn");
    rig.Tap("ChooseBattleMode/Btn1");
    rig.Tap("BattleReadyPanel/FightBtn");
    rig.RunUntil([] { return Scenes::Current().starts_with("battle") && PVPMgr::Ins && PVPMgr::Ins->MyShipControl; },
                 60);
    rig.RunUntil([] { return Clock::Monotonic() > BattleInfo::Ins->BeginTime; }, 30);
    const Msg::Player before = rig.StoredAccount().player();
    const std::string name = fmt::format("play/{}", GetParam().Name);

    PlainPlayer player(rig);
    const float begin = Time::Now();
    const float limit = TimeLimit(mode);
    bool hasShotMiddle = false;
    // The kill feed stands above the names over the ships, wherever the battle takes them.
    std::vector<std::string> underTheFeed;
    for (int frame = 0; !Battle::IsOver() && Time::Now() - begin < limit + 60; ++frame) {
        player.Act();
        rig.Step();
        if (frame % 5 == 0 && underTheFeed.empty()) {
            underTheFeed = LabelsOverTheKillFeed(rig);
        }
        if (!hasShotMiddle && Time::Now() - begin > limit / 2) {
            rig.Shoot(name + "_middle");
            hasShotMiddle = true;
        }
    }
    player.LetGo();
    ASSERT_TRUE(Battle::IsOver()) << "the battle is still on after " << limit + 60 << " s";
    EXPECT_TRUE(underTheFeed.empty()) << fmt::format("drawn over the kill feed: {}", fmt::join(underTheFeed, ", "));
    const float length = Time::Now() - begin;
    // The widgets show their figures in each frame, and the last sinking may have come in the frame of the result,
    // after they did.
    rig.Step();
    EXPECT_GT(length, 60);
    EXPECT_LT(length, limit + 15);

    const Msg::Player after = rig.StoredAccount().player();
    const bool isWon = after.wintimes() > before.wintimes();
    if (mode == ModeNumber::FreeForAll) {
        EXPECT_EQ(isWon, BattleInfo::Ins->Team2KillCout == 1) << "the first of the ranking wins";
    } else {
        ExpectEndedByTheRule(mode, isWon ? Battle::MyTeam() : OtherTeam(), length > limit - 5);
    }
    const std::vector<std::string> shown = WidgetTexts();
    for (const std::string& figure : DecidingFigures(mode)) {
        EXPECT_NE(std::ranges::find(shown, figure), shown.end()) << figure << " is not on the widget";
    }

    rig.WaitFor("Record", 15);
    // The scoreboard takes no taps while it opens. The trophy's banner then leaves it, and the trophy flies down to
    // the count of trophies won, which comes up 2 s after.
    rig.RunFor(2);
    rig.RunUntil([&rig] { return !rig.IsShown("CupBanner"); }, 5);
    rig.RunFor(2);
    rig.Shoot(name + "_end");
    rig.Tap("Foot/Ok");
    rig.WaitFor("GameOverStep2/Ok");
    rig.Tap("GameOverStep2/Ok");
    rig.WaitFor("GameOverStep3/Ok");
    rig.RunFor(3);
    EXPECT_EQ(rig.TextOf("Trophies/ScoreText"), TrophyChange(after.score() - before.score()));
    EXPECT_EQ(rig.TextOf("Currency/ClanBattleGemText"), fmt::format("{:+}", after.gold() - before.gold()));
    rig.Shoot(name + "_rewards");
}

INSTANTIATE_TEST_SUITE_P(, ModePlay,
                         testing::Values(PlayCase{"Flag", ModeNumber::Flag}, PlayCase{"Escort", ModeNumber::Escort},
                                         PlayCase{"DeathMatch", ModeNumber::DeathMatch},
                                         PlayCase{"Star", ModeNumber::Star}, PlayCase{"KillRace", ModeNumber::KillRace},
                                         PlayCase{"FreeForAll", ModeNumber::FreeForAll}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
