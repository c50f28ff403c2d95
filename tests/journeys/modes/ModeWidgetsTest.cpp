/*
 * Checks what the widgets, pointers, sounds and closing screens of the modes make of a given state
 * of the battle. Where the state matters, a test enters a battle, has Open stall the server and
 * writes its own values into BattleInfo or the mode's manager, from which the display is then
 * built. That order is needed, because a running server would go on sending its own values. The
 * tests of the end keep the server running instead and have its room finish the battle.
 */
#include "assets/SoundMgr.h"
#include "battle/camera/CameraCenter.h"
#include "battle/modes/escort/HuSongPath.h"
#include "battle/modes/star/PVPMgrStar.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/time/Clock.h"
#include "engine/core/time/Time.h"
#include "engine/os/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "server/battle/BattleServer.h"
#include "server/battle/Room.h"
#include "tests/journeys/modes/ShipLabels.h"
#include "tests/rig/game/GameRig.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/modes/KillModeRankMgr.h"
#include "ui/battle/modes/StrongholdUI.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// googletest makes a new fixture for each test, so each one has a rig, and with it a battle, of
// its own.
class ModeWidgets : public testing::Test {
protected:
    /// Runs until the objective is open, and silences the server, so that the test says how the battle stands.
    BattleInfo& Open() {
        rig.RunUntil([] { return Clock::Monotonic() > BattleInfo::Ins->UnlockTime + 1; }, 30);
        rig.StallServer();
        // Whatever this frame still handles comes before the values that the caller is about to
        // write, not on top of them.
        rig.Step();
        return *BattleInfo::Ins;
    }

    // Ship and camera get the same yaw, so the view goes the way the ship points. The half second
    // after it lets the widgets settle in their new places before they are measured.
    void Look(Vec3 from, float yaw) {
        PVPMgr::Ins->MyShipControl->InitPos(from, FromYaw(yaw));
        CameraCenter::Ins->GetNode()->SetRotation(FromYaw(yaw));
        rig.RunFor(0.5f);
    }

    // Ends the battle on the server with the winner given, whatever the score. The client has to
    // hear of it, so the tests that use this do not call Open.
    void Finish(int winner) { rig.TheServer().Battles().RoomOf(Battle::MyId())->Finish(winner); }

    GameRig rig;
};

TEST_F(ModeWidgets, TheStrongholdSaysWhoHoldsAndWhoCaptures) {
    rig.EnterBattle(ModeNumber::Stronghold);
    rig.RunFor(1);
    EXPECT_TRUE(rig.ShowsText("秒后开放"));
    rig.Shoot("modes/stronghold_locked");

    BattleInfo& battle = Open();
    const int us = Battle::MyTeam();
    const int them = 3 - us;
    (us == 1 ? battle.Team1Process : battle.Team2Process) = 62;
    (us == 1 ? battle.Team2Process : battle.Team1Process) = 35;
    // StrongholdProcess has a sign: below zero it leans to team 1, above zero to team 2. The table
    // is written from the player's side, where a plus is ours, so 40 becomes -40 for a player of
    // team 1.
    const float ourWay = us == 1 ? -1 : 1;
    const struct {
        // 0 stands for a zone that nobody holds yet.
        int Holder;
        int Inside;
        float Capture;
        const char* Line;
    } cases[] = {
        {0, us, 40, "我方正在占领"},
        {us, InZone::BothTeams, 100, "我方已占领"},
        {us, them, -30, "敌方正在占领"},
        {them, InZone::Nobody, -100, "敌方已占领"},
        {us, InZone::BothTeams, -60, "据点争夺中"},
    };
    const Image& bar = *BattleUI::Ins->ModeUI->Get<StrongholdUI>()->FlagProcess;
    for (const auto& state : cases) {
        battle.StrongholdState = state.Holder;
        battle.StrongholdIn = state.Inside;
        battle.StrongholdProcess = state.Capture * ourWay;
        rig.RunFor(0.6f);
        EXPECT_TRUE(rig.ShowsText(state.Line)) << state.Line;
        // The bar fills by the size of the capture alone: 40 gives 0.4 and -30 gives 0.3. Whose
        // capture it is shows only in the colour, checked next.
        EXPECT_NEAR(bar.Fill(), std::abs(state.Capture) / 100, 0.02f);
        EXPECT_EQ(bar.GetColor(), state.Capture > 0 ? GameConfig::BlueColor : GameConfig::RedColor);
        // Goes by the holder, not by the capture: it stays hidden while we are still taking the
        // zone, and stays up while the enemy is taking it from us.
        EXPECT_EQ(rig.IsShown("SelfFull"), state.Holder == us);
    }
    EXPECT_EQ(rig.TextOf("self/Text"), "62%");
    // No alarm yet at 62 and 35; the same sound is expected below, once our side stands at 95 with
    // the zone contested.
    EXPECT_FALSE(Audio::IsPlaying(SoundMgr::AreaEnd));

    const Vec2 screen(Window::Size());
    const Rect& cue = *BattleUI::Ins->FootholdCue->Get<Rect>();
    // From a place to the left of the zone, looking straight ahead, the pointer belongs in the
    // right half.
    Look({-60, 0, -100}, 0);
    EXPECT_GT(cue.ScreenCenter().x, screen.x / 2);
    rig.Shoot("modes/stronghold_contested");

    (us == 1 ? battle.Team1Process : battle.Team2Process) = 95;
    // Well off to the right, out of sight at every shape of screen: the ellipse's right end keeps the pointer clear of
    // the damage feed at the screen's edge.
    Look({-200, 0, -20}, 0);
    // On a screen 1920 wide this is about 1517, give or take 20.
    EXPECT_NEAR(cue.ScreenCenter().x, screen.x * 0.79f, 20);
    EXPECT_TRUE(rig.ShowsText("即可获胜"));
    EXPECT_TRUE(Audio::IsPlaying(SoundMgr::AreaEnd));
    rig.Shoot("modes/stronghold_end_phase");

    // The enemy leaves: the pulse stops, and the tip does not stay swollen where it stopped.
    const auto texts = rig.FindAll("Stronghold/Text");
    // The path can match more than one text, so the tip is told by its direct parent.
    const Ref<Node> tip =
        *std::ranges::find_if(texts, [](const Ref<Node>& text) { return text->Parent()->Name() == "Stronghold"; });
    rig.RunFor(0.25f);
    // The tip has to be caught swollen first, or the scale of 1 expected below would not show that
    // it came back.
    EXPECT_GT(tip->LocalScale().x, 1.05f);
    // With only our side inside, the zone is no longer contested.
    battle.StrongholdIn = us;
    rig.RunFor(0.1f);
    EXPECT_FLOAT_EQ(tip->LocalScale().x, 1);
}

TEST_F(ModeWidgets, ThePointerToAZoneBehindTheViewPointsToTheSideItLiesOn) {
    rig.EnterBattle(ModeNumber::Stronghold);
    Open();
    const Vec3 zone = BattleInfo::Ins->StrongholdPos;
    const Vec2 screen(Window::Size());
    const Rect& cue = *BattleUI::Ins->FootholdCue->Get<Rect>();
    const struct {
        // From the zone to the ship. The positive z puts the ship past the zone with its back to
        // it, as the view has a yaw of 0. With x = -100 the ship is to the left, so the zone lies
        // behind it on the right.
        Vec3 Offset;
        bool IsOnTheRight;
    } cases[] = {
        {{-100, 0, 150}, true},
        {{100, 0, 150}, false},
        {{-250, 0, 60}, true},
        {{250, 0, 60}, false},
    };
    for (const auto& seen : cases) {
        Look(zone + seen.Offset, 0);
        // A point behind the camera comes out mirrored by a plain perspective projection, which
        // would put the pointer on the wrong side.
        EXPECT_EQ(cue.ScreenCenter().x > screen.x / 2, seen.IsOnTheRight) << seen.Offset.x;
    }
    // At the right edge it runs past the weapons' buttons, and must not hide behind them.
    Look(zone + cases[0].Offset, 0);
    const Ref<Node> controls = cue.GetNode()->Parent();
    // The last child is the one drawn over its siblings.
    EXPECT_EQ(cue.GetNode()->SiblingIndex(), static_cast<int>(controls->Children().size()) - 1);
    rig.Shoot("modes/stronghold_pointer_at_the_right_edge");
    Look(zone + Vec3(0, 0, 300), 0);
    EXPECT_NEAR(cue.ScreenCenter().x, screen.x / 2, screen.x / 10) << "straight behind, it points down";
    // The screen's y grows upwards, so less than half is the lower part.
    EXPECT_LT(cue.ScreenCenter().y, screen.y / 2);
    rig.Shoot("modes/stronghold_pointer_behind");
}

TEST_F(ModeWidgets, ThePointerLetsTheHitPointsOfAShipInTheZoneShowThrough) {
    rig.EnterBattle(ModeNumber::Stronghold);
    Open();
    const Vec3 zone = BattleInfo::Ins->StrongholdPos;
    // One enemy alone stays on the sea.
    Ref<ShipControl> enemy;
    for (const auto& [id, ship] : PVPMgr::Ins->Ships) {
        if (ship != PVPMgr::Ins->MyShipControl) {
            // Keeps the first ship of the other team and switches off the rest: allies fail the
            // test of the team, and enemies met later find the place taken. The next line reads
            // the result back, so it has to come second.
            ship->GetNode()->SetActive(!enemy && ship->Team() != Battle::MyTeam());
            enemy = ship->GetNode()->Active() ? ship : enemy;
        }
    }
    ASSERT_TRUE(enemy);
    // Well to the side of the view's middle, so that at first nothing lies under the pointer and
    // its alpha is a full 1.
    enemy->InitPos(zone + Vec3(150, 0, 0), FromYaw(90));
    Look(zone + Vec3(0, 0, -140), 0);
    const AlphaGroup& cue = *BattleUI::Ins->FootholdCue->Get<AlphaGroup>();
    EXPECT_EQ(cue.Alpha, 1);

    // From afar, the zone lies under the mode's display, whose lines show through the pointer too. On a 4:3 screen
    // the display shrinks with the width, and the pointer stays below its lines out to the far side of the map.
    enemy->GetNode()->SetActive(false);
    bool isUnderTheDisplay = false;
    // Backs away in steps of 50 and stops at the first distance where the pointer fades, so the
    // shot below shows that moment.
    for (float away = 200; away <= 900 && !isUnderTheDisplay; away += 50) {
        Look(zone + Vec3(0, 0, -away), 0);
        isUnderTheDisplay = cue.Alpha < 1;
    }
    const Vec2 screen(Window::Size());
    // A 16:9 screen has a ratio of 1.78 and reaches the display; a 4:3 one has 1.33 and does not.
    const bool canReachTheDisplay = screen.x / screen.y > 1.5f;
    EXPECT_EQ(isUnderTheDisplay, canReachTheDisplay);
    rig.Shoot("modes/stronghold_pointer_under_the_display");
    enemy->GetNode()->SetActive(true);
    Look(zone + Vec3(0, 0, -140), 0);

    // Somewhere beyond the middle of the zone, its bar comes to lie under the pointer.
    bool isCovered = false;
    // The view stays where it is and the ship moves away from it in steps of 10, as the height of
    // its bar on the screen is not known beforehand. Each step gets 0.2 s for the fade to show.
    for (float beyond = 0; beyond <= 200 && !isCovered; beyond += 10) {
        enemy->InitPos(zone + Vec3(0, 0, beyond), FromYaw(90));
        rig.RunFor(0.2f);
        isCovered = cue.Alpha < 1;
    }
    EXPECT_TRUE(isCovered);
    rig.Shoot("modes/stronghold_pointer_over_a_ship");
    enemy->InitPos(zone + Vec3(150, 0, 0), FromYaw(90));
    rig.RunFor(0.2f);
    // The fading must end as soon as the ship is out from under the pointer.
    EXPECT_EQ(cue.Alpha, 1);
}

TEST_F(ModeWidgets, AZoneLostWithTheLinkIsToldAgainAfterTheReconnect) {
    // The link drops just as the battle's scene starts, and takes the zone's layout with it.
    const Object owner;
    bool isCut = false;
    Scenes::Loaded.Join(&owner, [&](const std::string& scene) {
        // The exchange runs only for a battle's scene and gives false just the first time, so the
        // link is cut once even if such a scene is loaded again.
        if (scene.starts_with("battle") && !std::exchange(isCut, true)) {
            rig.CutBattleLink();
        }
    });
    rig.EnterBattle(ModeNumber::Stronghold);
    ASSERT_TRUE(isCut);
    rig.RunUntil([] { return Clock::Monotonic() > BattleInfo::Ins->UnlockTime + 1; }, 30);
    const BattleInfo& battle = *BattleInfo::Ins;
    // The server is not stalled here, because it has to say who is inside. The ship is put where
    // the client believes the zone to be, so this succeeds only if that place is right again.
    PVPMgr::Ins->MyShipControl->InitPos(battle.StrongholdPos, FromYaw(0));
    rig.RunUntil([&] { return battle.StrongholdIn != InZone::Nobody; }, 10);
}

TEST_F(ModeWidgets, TheEscortShowsTheWayAndTheSpeed) {
    rig.EnterBattle(ModeNumber::Escort);
    rig.RunFor(1);
    rig.Shoot("modes/escort_locked");

    BattleInfo& battle = Open();
    battle.EndTime = 605.7f;
    Look({-20, 0, -490}, 20);
    const struct {
        int Stage;
        float Progress;
        int Inside;
        // Three arrows for the advance with team 1 inside, one for the drift back with nobody
        // there, none at a stop. At CenterPercent in stage 1 the ship stands still even with team
        // 2 alone inside.
        size_t Arrows;
        const char* Banner;
    } cases[] = {
        {0, 0.3f, InZone::Nobody, 1, "后退"},
        {0, 0.3f, InZone::BothTeams, 0, "停下"},
        {0, 0.3f, 1, 3, "前进"},
        {1, HuSongPath::Ins->CenterPercent, 2, 0, "停下"},
    };
    for (int index = 0; const auto& state : cases) {
        battle.HuSongStep = state.Stage;
        battle.HuSongProcess = state.Progress;
        battle.HuSongIn = state.Inside;
        // The same in all cases, so the arrows differ by who is inside and not by how many.
        battle.HuSongInNum = 5;
        rig.RunFor(0.6f);
        EXPECT_EQ(rig.FindAll("SpeedArrow/Arrows").size(), state.Arrows);
        EXPECT_EQ(rig.IsShown("NumBg"), state.Inside == 1);
        EXPECT_EQ(rig.IsShown("AddTime"), state.Stage == 0);
        EXPECT_TRUE(rig.ShowsText(state.Banner)) << state.Banner;
        const Bounds banner = OnScreen(rig.WaitFor("TipsBg"));
        EXPECT_THAT(LabelsDrawnIn(banner), testing::IsEmpty()) << state.Banner;
        // The names of the ships about the treasure ship lie lower, and need not give way to it.
        EXPECT_THAT(LabelsIn(banner, false), testing::IsEmpty()) << state.Banner;
        EXPECT_TRUE(banner.Intersection(OwnShipOnScreen()).IsEmpty()) << state.Banner;
        // The line is not up in every case, and WaitFor would wait for it, so it is asked for
        // first.
        if (rig.IsShown("BeginText")) {
            EXPECT_TRUE(banner.Intersection(OnScreen(rig.WaitFor("BeginText"))).IsEmpty()) << state.Banner;
        }
        rig.Shoot(fmt::format("modes/escort_{}", index++));
    }
    // 605.7 s are 10 minutes and 5.7 s, and the fraction is dropped. The cases above have taken 4
    // * 0.6 = 2.4 s, so the time left must not run on by itself while the server is stalled.
    EXPECT_EQ(rig.TextOf("HuSong/Time"), "10:05");
}

TEST_F(ModeWidgets, ARaiderSeesTheDriftAsGoodNews) {
    // The server seats a lone player with the escorts.
    const Object owner;
    // The team is changed on the client alone, as the battle's scene loads, so that what is built
    // for the battle afterwards takes the player for a raider.
    Scenes::Loaded.Join(&owner, [](const std::string&) {
        if (PVPMgr::Ins) {
            BattleInfo::Ins->MyInfo->TeamID = 2;
        }
    });
    rig.EnterBattle(ModeNumber::Escort);
    EXPECT_TRUE(rig.ShowsText("阻止宝船"));
    // The player's own side stands on the left, so for team 2 the icons change places.
    EXPECT_LT(rig.WaitFor("LockIcon2")->LocalPosition().x, rig.WaitFor("LockIcon1")->LocalPosition().x);
    rig.Shoot("modes/raider_locked");

    BattleInfo& battle = Open();
    battle.HuSongProcess = 0.3f;
    battle.HuSongIn = InZone::Nobody;
    Look({60, 0, -250}, 190);
    // With nobody inside, the treasure ship drifts back, which helps team 2: the pointer and the
    // banner have to be in the colour of the player's own side.
    EXPECT_EQ(rig.WaitFor("FootholdCue/Bg")->Get<Image>()->GetColor(), GameConfig::BlueColor);
    EXPECT_EQ(rig.WaitFor("TipsText")->Get<Graphic>()->GetColor(), GameConfig::BlueColor);
    const Bounds banner = OnScreen(rig.WaitFor("TipsBg"));
    EXPECT_THAT(LabelsDrawnIn(banner), testing::IsEmpty());
    EXPECT_THAT(LabelsIn(banner, false), testing::IsEmpty());
    EXPECT_TRUE(banner.Intersection(OwnShipOnScreen()).IsEmpty());
    rig.Shoot("modes/raider_drift");
}

TEST_F(ModeWidgets, StarsFillTheBarAndALeadCountsDown) {
    rig.EnterBattle(ModeNumber::Star);
    Open();
    PVPMgrStar& manager = *PVPMgrStar::Current();
    // Gives all the others' stars to the first enemy in the map, as the exchange leaves 0 for the
    // next ones. After share(17, 8) one enemy has 8, the player has 17 and the rest have none. The
    // player's own count is set after the loop, which would otherwise reset it.
    const auto share = [&](int own, int others) {
        for (const auto& [id, ship] : manager.Ships) {
            manager.playerStars[id] = ship->Team() == Battle::MyTeam() ? 0 : std::exchange(others, 0);
        }
        manager.playerStars[Battle::MyId()] = own;
        rig.Step();
    };
    share(7, 0);
    const std::vector<Ref<Node>> segments = rig.FindAll("self/HoldPList");
    ASSERT_EQ(segments.size(), 3U);
    // 7 stars fill two segments of three and leave one star in the third, which is then a third of
    // the full width of 40.
    EXPECT_NEAR(segments[2]->Get<Rect>()->Width(), 40.0f / 3, 0.1f);
    EXPECT_EQ(rig.TextOf("MyHoldTxt"), "7");

    share(20, 20);
    // Nobody leads at 20 to 20, so there is no countdown.
    EXPECT_FALSE(rig.IsShown("LastSecondTxt"));
    manager.LastDown = 11.2f;
    share(17, 8);
    // The countdown rounds up, from 11.2 to 12, unlike the clocks of the escort and the kill race,
    // which drop the fraction.
    EXPECT_EQ(rig.TextOf("LastSecondTxt"), "12");
    EXPECT_TRUE(rig.IsShown("self/Light") && !rig.IsShown("enemy/Light"));
    Look({-20, 0, -170}, 10);
    rig.Shoot("modes/stars");
}

TEST_F(ModeWidgets, TheKillRacesClockWarnsOfTheEnd) {
    rig.EnterBattle(ModeNumber::KillRace);
    rig.RunFor(1);
    EXPECT_TRUE(rig.IsShown("LockImg"));
    BattleInfo& battle = Open();
    EXPECT_TRUE(rig.TextOf("TimeDownText").starts_with("02:"));
    EXPECT_FALSE(Audio::IsPlaying(SoundMgr::AreaEnd));

    battle.EndTime = 9.5f;
    battle.Team1KillCout = 12;
    battle.Team2KillCout = 9;
    rig.Step(2);
    EXPECT_EQ(rig.TextOf("TimeDownText"), "00:09");
    // The label is for the player's own side, so the number expected depends on the team.
    EXPECT_EQ(rig.TextOf("SelfKillsText"), Battle::MyTeam() == 1 ? "12" : "9");
    EXPECT_TRUE(Audio::IsPlaying(SoundMgr::AreaEnd));
    rig.Shoot("modes/kill_race");
}

TEST_F(ModeWidgets, TheFreeForAllsRankingListsEveryoneAndGoesWithTheEnd) {
    rig.EnterBattle(ModeNumber::FreeForAll);
    rig.RunFor(45);
    rig.Shoot("modes/free_for_all");
    // A name with a size tag in it: the ranking has to show the tag as plain letters and not obey
    // it.
    PVPMgr::Ins->MyShipControl->Info()->Name = "<size=90>Ahab";
    rig.Tap("RankBtn");
    rig.RunFor(4);
    EXPECT_EQ(rig.FindAll("Items/Name").size(), BattleInfo::Ins->Players.size());
    EXPECT_TRUE(rig.ShowsText("<size=90>Ahab"));
    rig.Shoot("modes/ranking");

    // The ranking is still open here, so the end of the battle has to take it away along with its
    // button.
    Finish(2);
    rig.RunFor(1);
    EXPECT_FALSE(KillModeRankMgr::Ins);
    EXPECT_FALSE(rig.IsShown("RankBtn"));
}

struct EndCase {
    int Mode;
    // Time from the end of the battle to the game over screen; 0 means that it comes at once.
    float Seconds;
};

// Adds a parameter to the fixture, so that a TEST_P can use its rig and helpers.
class ModeEnd : public ModeWidgets, public testing::WithParamInterface<EndCase> {};

TEST_P(ModeEnd, LeadsToTheGameOverSteps) {
    const auto [mode, seconds] = GetParam();
    rig.EnterBattle(mode);
    rig.RunFor(mode == ModeNumber::DeathMatch ? 45 : 20);
    // The flag mode is the one that has no ModeUI.
    EXPECT_EQ(static_cast<bool>(BattleUI::Ins->ModeUI), mode != ModeNumber::Flag);
    rig.Shoot(fmt::format("modes/battle_{}", mode));

    Finish(Battle::MyTeam());
    rig.RunUntil(Battle::IsOver);
    const float end = Time::Now();
    if (seconds > 0) {
        // Short of the smallest delay in the table, 3.2 s, so the shot is taken before the game
        // over screen comes up.
        rig.RunFor(2.8f);
        rig.Shoot(fmt::format("modes/over_{}", mode));
    }
    rig.RunUntil([] { return BattleUI::Ins->GameOverUI->Active(); });
    EXPECT_NEAR(Time::Now() - end, seconds, 0.1f);
    EXPECT_FALSE(BattleUI::Ins->BaseUI->Active() || BattleUI::Ins->ControlUI->Active());
}

TEST_F(ModeWidgets, TheEchoOfTheDecidingScoreIsGoneBeforeItOutgrowsItsBar) {
    rig.EnterBattle(ModeNumber::Stronghold);
    rig.RunFor(20);
    Finish(Battle::MyTeam());
    rig.RunUntil(Battle::IsOver);
    // Faint enough that nothing of it reads where the bar's edge or the medal would cut it; the text's box also runs a
    // little above and below its letters.
    constexpr float Unseen = 0.08f;
    // Shows at the end that an echo was seen at all; without it, the checks in the loop could pass
    // by never running.
    bool isEchoed = false;
    // Looks every 0.05 s, so a copy that outgrows the bar for a moment is still caught, and stops
    // early once the widget is hidden.
    for (float waited = 0; waited < 4.5f && rig.IsShown("Stronghold/self"); waited += 0.05f) {
        const Bounds bar = OnScreen(rig.WaitFor("Stronghold/self"));
        const Bounds medal = OnScreen(rig.WaitFor("Stronghold/Medal"));
        for (const Ref<Node>& copy : rig.FindAll("Stronghold/self/Text")) {
            const Text& echo = *copy->Get<Text>();
            // The echo is a copy without an outline, which tells it from the score itself under
            // the same path.
            if (echo.Outline > 0 || echo.Alpha() <= Unseen) {
                continue;
            }
            isEchoed = true;
            const Bounds drawn = OnScreen(copy);
            // What is left inside the bar is as large as the copy only if no part of it sticks
            // out.
            EXPECT_EQ(drawn.Intersection(bar).Size(), drawn.Size()) << "out of its bar at alpha " << echo.Alpha();
            EXPECT_TRUE(drawn.Intersection(medal).IsEmpty()) << "under the medal at alpha " << echo.Alpha();
        }
        rig.RunFor(0.05f);
    }
    EXPECT_TRUE(isEchoed);
}

// One case for each mode from 1 to 7, with the mode's number as the name of the test.
INSTANTIATE_TEST_SUITE_P(EveryMode, ModeEnd,
                         testing::Values(EndCase{1, 3.4f}, EndCase{2, 0}, EndCase{3, 3.2f}, EndCase{4, 0},
                                         EndCase{5, 3.4f}, EndCase{6, 3.4f}, EndCase{7, 3.4f}),
                         [](const auto& info) { return std::to_string(info.param.Mode); });

} // namespace
