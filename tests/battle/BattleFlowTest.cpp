/*
 * Plays battles with a client and a server that run together in one BattleRig. A test enters a
 * battle and then steers the ships, changes the server's room and fighters, or hands a message
 * straight to the client with Receive. Step, RunFor and RunUntil move time on, so the order of
 * actions and waits decides which state a check sees. Outcomes are read from PVPMgr::Ins,
 * BattleInfo::Ins and a display that records what the player would be shown.
 */
#include "app/App.h"
#include "assets/SoundMgr.h"
#include "battle/ai/BotDriver.h"
#include "battle/camera/CameraCenter.h"
#include "battle/flow/Podium.h"
#include "battle/modes/PVPMgrAlone.h"
#include "battle/modes/PVPMgrKill.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/time/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/render/effects/CameraGray.h"
#include "engine/scene/Scenes.h"
#include "net/MainClient.h"
#include "tests/rig/battle/BattleRig.h"

#include <gtest/gtest.h>

namespace {

// Returns while the client is still waiting to reconnect, so a test can change the server before
// the new link is answered.
void CutBattleLink(BattleRig& rig) {
    rig.TheServer().Links().Cut(rig.TheServer().Options().BattlePort);
    rig.RunUntil([] { return PVPMgr::Ins->WaitReconnectResult; });
}

TEST(BattleFlow, ASunkShipWaitsAndIsRebornWhole) {
    BattleRig rig;
    rig.EnterBattle();
    ShipControl& own = rig.Own();
    const Vec3 birthPoint = own.Position();
    const Ref<CameraGray> grey = CameraCenter::Ins->cam->Get<CameraGray>();
    rig.Place(own, Vec3(0));
    rig.Place(rig.Enemy(), {90, 0, 0});
    // The hit points are set on the server's fighter, as the server decides when a ship sinks.
    // With 1 left, the first hit is enough.
    rig.FighterOf(own).HP = 1;

    rig.FireMain(rig.Enemy(), own);
    rig.RunUntil([&] { return own.Die; });
    // The wreck needs this time to go down before its height is checked.
    rig.RunFor(2);
    EXPECT_EQ(rig.Display().Kills, (std::vector<DisplayRecorder::Kill>{{Weapon::MainGun, rig.Enemy().Id(), own.Id()}}));
    EXPECT_FALSE(rig.Display().ShowsControls);
    EXPECT_TRUE(grey->Enabled());
    EXPECT_LT(own.Nodes.Bodys->Position().y, -1);
    EXPECT_EQ(BattleInfo::Ins->TeamKillNum.at(rig.Enemy().Team()), 1);

    // The time shown to the player is also the limit for the wait, so a rebirth later than
    // announced fails. A display that never got a time fails at value().
    rig.RunUntil([&] { return !own.Die; }, static_cast<float>(rig.Display().RebirthSeconds.value()));
    rig.Step(3);
    EXPECT_EQ(own.Position(), birthPoint);
    EXPECT_EQ(own.CurHP(), own.MaxHP());
    // The ship comes back at its birth point with a spell of invincibility, its flag up and its
    // fire out.
    EXPECT_GT(own.Status.InvincibleDur, 0);
    EXPECT_NEAR(own.Nodes.Bodys->Position().y, 0, 1);
    EXPECT_TRUE(own.Nodes.Flag->ActiveInScene());
    EXPECT_FALSE(own.Nodes.FireFx->Active());
    EXPECT_TRUE(rig.Display().ShowsControls);
    EXPECT_FALSE(grey->Enabled());
}

TEST(BattleFlow, AWreckThatExplodesHurtsItsNeighbourOnce) {
    constexpr int ExplodingShip = 8;
    BattleRig rig;
    rig.EnterBattle({.ShipId = ExplodingShip});
    ShipControl& own = rig.Own();
    // Should the ship's data change, the test stops here with the reason and does not fail later
    // on a missing blast.
    ASSERT_EQ(own.Stats().Skill(), PassiveSkill::FinalBlast);
    rig.Place(own, Vec3(0));
    rig.Place(rig.Enemy(), {30, 0, 0});
    rig.FighterOf(own).HP = 1;
    rig.FireMain(rig.Enemy(), own);
    rig.RunUntil([&] { return !own.GetNode()->Active(); });
    // Two more seconds give a second blast the time to show itself.
    rig.RunFor(2);
    EXPECT_GT(rig.Display().Damage[Weapon::FinalBlast], 0);
    // The loss has to equal the recorded blast damage exactly, so neither a second blast nor
    // another weapon may have touched the neighbour.
    EXPECT_EQ(rig.Enemy().CurHP(), rig.Enemy().MaxHP() - rig.Display().Damage[Weapon::FinalBlast]);
    rig.RunUntil([&] { return own.GetNode()->Active(); }, 20);
}

TEST(BattleFlow, ACutLinkComesBackAndTheHolderVotesAgain) {
    BattleRig rig;
    rig.EnterBattle();
    CutBattleLink(rig);
    // A client without its battle link has no vote on hits. The vote returns with the link, and
    // the shot below proves that hits count again.
    EXPECT_FALSE(Battle::VotesHits());
    rig.RunUntil(Battle::VotesHits, 5);
    EXPECT_FALSE(PVPMgr::Ins->WaitReconnectResult);

    rig.Place(rig.Own(), Vec3(0));
    rig.Place(rig.Enemy(), {90, 0, 0});
    rig.FireMain(rig.Own(), rig.Enemy());
    rig.RunUntil([&] { return rig.Display().Damage[Weapon::MainGun] > 0; }, 3);
}

TEST(BattleFlow, ARefusedReconnectEndsInAPrompt) {
    BattleRig rig;
    rig.EnterBattle();
    CutBattleLink(rig);
    // The server lets the player go while the link is down, so the attempt to reconnect is
    // refused.
    rig.Room().Excuse(rig.Own().Id());
    rig.RunFor(5);
    EXPECT_EQ(rig.Display().Texts, std::vector<std::string>{"[[bad_battle_tips]]"});
    // A refusal brings one prompt but no result, so the battle does not count as over.
    EXPECT_FALSE(Battle::IsOver());
}

TEST(BattleFlow, AResultThatWasMissedIsFetchedAfterTheRefusal) {
    BattleRig rig;
    rig.EnterBattle();
    CutBattleLink(rig);
    // Without its handler the announcement of the result is lost on this client, which leaves
    // fetching it as the way to the end.
    MainClient::Ins->OpFuncs.Remove(Msg::TheGameOver, PVPMgr::Ins);
    rig.Room().Finish(2);
    rig.RunUntil(Battle::IsOver, 20);
    EXPECT_EQ(rig.Display().Result.value().winteam(), 2);
}

TEST(BattleFlow, ARejoiningClientFindsTheShipsAsTheyWere) {
    BattleRig rig;
    rig.EnterBattle();
    // The id is kept because reloading the scene replaces the ship objects.
    const int64_t id = rig.Enemy().Id();
    rig.Place(rig.Enemy(), {30, 0, 60}, 90);
    Server::Fighter::Effects& until = rig.FighterOf(rig.Enemy()).Until;
    // Both effects end 20 s from now on the server's clock, so about 19 are left once the link and
    // the scene are back.
    until.Frozen = rig.Room().Field().Now + 20;
    until.Items[Server::ItemKind::Speed] = until.Frozen;
    CutBattleLink(rig);
    rig.RunUntil(Battle::VotesHits, 5);

    // Loading the scene anew throws away what the client knew, so position and effects have to
    // come from the server.
    Scenes::Load(Scenes::Current());
    rig.Step(3);
    const ShipControl& enemy = *PVPMgr::Ins->Ships.at(id);
    EXPECT_LT(Distance(enemy.Position(), Vec3(30, 0, 60)), 1);
    EXPECT_NEAR(enemy.FrozenDur(), 19, 1.5);
    EXPECT_GT(enemy.GetItemCd(BattleItem::Speed), 0);
    // The freeze must stay with the ship it was set on.
    EXPECT_EQ(rig.Own().FrozenDur(), 0);
}

TEST(BattleFlow, HoldingTheStrongholdWinsAndASecondBattleFollows) {
    BattleRig rig;
    rig.EnterBattle();
    ShipControl& own = rig.Own();
    const int team = own.Team();
    own.SetMoving(true);
    // The stronghold lies at the origin. The ship stops within 60 of it and holds it until the
    // battle is won.
    rig.RunUntil([&] { return glm::length(own.Position()) < 60; }, 30);
    own.SetMoving(false);
    rig.RunUntil([&] { return BattleInfo::Ins->StrongholdState == team; }, 60);
    rig.RunUntil(Battle::IsOver, 200);
    rig.Step();

    EXPECT_EQ(rig.Display().Result.value().winteam(), team);
    // The fleet has been given up by now, and the podium carries five ships of its own with the
    // most valuable player in first place.
    EXPECT_TRUE(PVPMgr::Ins->Ships.empty());
    const Ref<Node> podium = PVPMgr::Ins->GameOverShips->GetNode();
    EXPECT_EQ(podium->GetAllBelow<ShipControl>().size(), 5U);
    EXPECT_EQ(podium->Find("Pos/1")->GetBelow<ShipControl>()->Id(), rig.Display().Result->mvpid());
    // The player has seen the result, so the server must not keep it to be shown again.
    EXPECT_FALSE(rig.TheServer().Players().All().at(GameData::MyPlayerInfo->id).has_unseen_result());

    rig.EnterBattle();
    EXPECT_EQ(PVPMgr::Ins->Ships.size(), 10U);
    // The second battle has its full ten ships and nobody holds the stronghold, so nothing was
    // carried over from the first.
    EXPECT_EQ(BattleInfo::Ins->StrongholdState, 0);
}

TEST(BattleFlow, ItemsAppearFlyToTheirShipAndAddUp) {
    BattleRig rig;
    rig.EnterBattle();
    ShipControl& own = rig.Own();
    rig.RunUntil([] { return !PVPMgr::Ins->Items.empty(); }, 60);
    // The pair is copied, so the item can still be watched after its entry has left the map.
    const auto [id, item] = *PVPMgr::Ins->Items.begin();
    rig.Place(own, Flat(item->Position()));
    rig.RunUntil([&] { return !PVPMgr::Ins->Items.contains(id); }, 1);
    // A picked-up item leaves the map at once, but its object lives on for the flight to the ship
    // and is gone 2.2 s later.
    EXPECT_TRUE(item);
    rig.RunFor(2.2f);
    EXPECT_FALSE(item);

    const float reload = own.GetItemCd(BattleItem::Reload);
    Msg::PickupItem pickup;
    pickup.set_playerid(own.Id());
    pickup.set_type(BattleItem::Reload);
    rig.Receive(pickup);
    // What one pickup adds is measured, not assumed, so the test holds when the duration is
    // changed. The second must add as much again.
    const float once = own.GetItemCd(BattleItem::Reload) - reload;
    rig.Receive(pickup);
    EXPECT_FLOAT_EQ(own.GetItemCd(BattleItem::Reload), reload + 2 * once);
    // While the item lasts, the main gun reloads faster than the ship's own data says.
    EXPECT_LT(own.MainGunCD(), own.Rd->main_cd());

    pickup.set_type(BattleItem::Diamonds);
    pickup.set_param(20);
    rig.Receive(pickup);
    EXPECT_EQ(rig.Display().Texts.back(), "[[diamond]]+20");
}

TEST(BattleFlow, NonsenseIsDroppedAndTheBattleGoesOn) {
    BattleRig rig;
    rig.EnterBattle();
    ShipControl& own = rig.Own();
    ShipControl& enemy = rig.Enemy();
    const Vec3 position = enemy.Position();

    Msg::SyncTrans pose = enemy.GetTrans();
    // One bad coordinate must void the whole pose, also when the message asks for a jump back.
    pose.set_posx(NAN);
    rig.Receive(pose);
    pose.set_toback(true);
    rig.Receive(pose);

    Msg::MainHit hit;
    // No ship in this battle goes by this id, so the hit has no shooter.
    hit.set_playerid(404);
    hit.set_targetid(enemy.Id());
    rig.Receive(hit);

    // The message names two real ships but says nothing more about the shot.
    Msg::SyncSubFire bolt;
    bolt.set_playerid(own.Id());
    bolt.set_targetid(enemy.Id());
    rig.Receive(bolt);

    rig.Receive(own.GetSyncTorpedoFire(Vec3(INFINITY)));

    Msg::SyncMainFire salvo;
    salvo.set_playerid(own.Id());
    salvo.set_targetid(enemy.Id());
    salvo.set_k(NAN);
    rig.Receive(salvo);
    // A refused salvo must not cost the ship its reload either.
    EXPECT_EQ(own.Guns.CurMainCDs.begin()->second, 0);

    Msg::OccupyProcess capture;
    capture.set_process(NAN);
    rig.Receive(capture);
    rig.Step();
    EXPECT_EQ(BattleInfo::Ins->StrongholdProcess, 0);

    Msg::ItemSync items;
    items.add_items()->set_type(99);
    rig.Receive(items);

    // The player steers this ship, so a pose for it from the network must not hand it over to
    // network control.
    Msg::SyncTrans stray = own.GetTrans();
    rig.Receive(stray);

    // A second passes before the checks, so that an effect that shows up late would still be
    // caught.
    rig.RunFor(1);
    EXPECT_EQ(enemy.Position(), position);
    EXPECT_FALSE(enemy.Die);
    EXPECT_TRUE(own.CanFireTorpedo());
    EXPECT_FALSE(own.NetControl);
}

TEST(BattleFlow, TheFreeForAllRanksByKillsThenDamageThenId) {
    BattleRig rig;
    rig.EnterBattle();
    const int64_t own = rig.Own().Id();
    // The new BattleInfo and the mode's manager take over inside a running battle, so no battle of
    // that mode has to be started.
    Node::Create()->Add<BattleInfo>()->MyInfo = rig.Own().Info();
    Node::Create()->Add<PVPMgrAlone>();
    rig.Step();

    Msg::AloneSync sync;
    // One entry leads with 5 kills although it did no damage. Of the three with 3 kills, the one
    // with 150 damage comes first, and the other two tie, so their ids decide.
    for (const auto& [kills, damage, id] :
         {std::tuple{3, 100, own + 9}, {3, 150, own + 4}, {5, 0, own + 7}, {3, 100, own}}) {
        Msg::AloneItem& item = *sync.add_items();
        item.set_kills(kills);
        item.set_damage(damage);
        item.set_player(id);
    }
    rig.Receive(sync);
    EXPECT_EQ(BattleInfo::Ins->AloneItems.front().player(), own + 7);
    EXPECT_EQ(BattleInfo::Ins->Team1KillCout, 3);
    EXPECT_EQ(BattleInfo::Ins->Team2KillCout, 3);
}

TEST(BattleFlow, TheKillRaceTakesItsLastTallyEvenAfterTheResult) {
    BattleRig rig;
    rig.EnterBattle();
    Node::Create()->Add<BattleInfo>()->MyInfo = rig.Own().Info();
    Node::Create()->Add<PVPMgrKill>();
    rig.Step();
    // The result is already in when the tally arrives, and the final score still has to be taken
    // over.
    BattleInfo::Ins->GameOver = true;

    Msg::KillSync tally;
    tally.set_endtime(0);
    tally.set_team1kill(4);
    tally.set_team2kill(6);
    rig.Receive(tally);
    EXPECT_EQ(BattleInfo::Ins->Team1KillCout, 4);
    EXPECT_EQ(BattleInfo::Ins->Team2KillCout, 6);
}

TEST(BattleFlow, TheHolderSailsTheBotsAndALostPlayerOnlyWhileItIsNamed) {
    BattleRig rig;
    rig.EnterBattle({.BotsFight = true});
    const ShipControl& bot = rig.Enemy();
    const ShipControl& player = rig.Friend();
    // The friend's ship is a bot in this battle, so it is marked as a person's to stand for a
    // player who loses the link.
    player.Info()->IsAI = false;
    const auto isDriven = [](const ShipControl& ship) { return ship.Get<BotDriver>()->Enabled(); };

    Msg::AIHolder holder;
    // While another player is the holder, this client drives neither the bots nor the lost player.
    holder.set_holderid(player.Id());
    rig.Receive(holder);
    Msg::LostPlayer lost;
    lost.set_playerid(player.Id());
    rig.Receive(lost);
    EXPECT_FALSE(Battle::VotesHits() || isDriven(bot) || isDriven(player));

    holder.set_holderid(rig.Own().Id());
    rig.Receive(holder);
    EXPECT_TRUE(isDriven(bot));
    // Becoming the holder does not bring back the earlier report of the loss; the player's ship is
    // driven after a report that comes while this client holds the role.
    EXPECT_FALSE(isDriven(player));

    rig.Receive(lost);
    const Vec3 start = player.Position();
    rig.RunFor(4);
    // An enabled driver is not enough; the ship has to have sailed.
    EXPECT_GT(Distance(start, player.Position()), 10);

    // The ship goes back to its player as soon as the return is announced.
    Msg::BackPlayer back;
    back.set_playerid(player.Id());
    rig.Receive(back);
    EXPECT_FALSE(isDriven(player));
}

TEST(BattleFlow, NoBotStirsDuringTheCountdown) {
    BattleRig rig;
    rig.EnterBattle();
    // The start is moved 4 s ahead, which puts the running battle back into its countdown.
    BattleInfo::Ins->BeginTime = static_cast<float>(Clock::Monotonic()) + 4;
    // The first message names nobody and the second this client, so the role is taken up in the
    // middle of the countdown.
    Msg::AIHolder holder;
    rig.Receive(holder);
    holder.set_holderid(rig.Own().Id());
    rig.Receive(holder);

    const Vec3 start = rig.Enemy().Position();
    // The bots must lie still for 3.9 of the 4 seconds and get under way soon after.
    rig.RunFor(3.9f);
    EXPECT_EQ(rig.Enemy().Position(), start);
    rig.RunUntil([&] { return Distance(rig.Enemy().Position(), start) > 5; }, 3);
}

TEST(BattleFlow, FiveSlowSecondsLowerTheGraphics) {
    // Frames of 0.1 s mean 10 a second, slow enough to count against the graphics.
    BattleRig rig({.FrameLength = 0.1f});
    rig.EnterBattle();
    ASSERT_EQ(Quality::Level(), Quality::High);
    // It counts the frames.
    Node::Create()->Add<App>();
    // The hint is still absent after 4.5 s and present after 5.5. The quality level and the ship's
    // shadow stay as they were.
    rig.RunFor(4.5f);
    EXPECT_FALSE(PVPMgr::Ins->NeedTips);
    rig.RunFor(1);
    EXPECT_TRUE(PVPMgr::Ins->NeedTips);
    EXPECT_TRUE(rig.Own().Nodes.Shadow->Active());
    EXPECT_EQ(Quality::Level(), Quality::High);
}

// The result comes on the main link and the sinking on the battle link; read in one frame, the result goes first.
TEST(BattleFlow, TheSinkingThatEndsABattleCountsThoughItsResultComesInTheSameFrame) {
    BattleRig rig;
    rig.EnterBattle();
    ShipControl& own = rig.Own();
    // The ids and the team are copied now, as the fleet is given up once the battle ends.
    const int64_t ownId = own.Id();
    const int64_t enemyId = rig.Enemy().Id();
    const int enemyTeam = rig.Enemy().Team();
    rig.Place(own, Vec3(0));
    rig.Place(rig.Enemy(), {90, 0, 0});
    rig.FighterOf(own).HP = 1;
    // As a deathmatch's rules end it at its last kill, in the same turn of the server as the hit.
    Server::Room* room = &rig.Room();
    // Finishes the room on the first turn that finds the ship sunk. The exchange clears the
    // pointer, so later turns neither finish the room twice nor touch it again.
    rig.SettleWith([&] {
        if (room && !room->Field().Find(ownId)->IsAfloat()) {
            std::exchange(room, nullptr)->Finish(enemyTeam);
        }
        return false;
    });

    rig.FireMain(rig.Enemy(), own);
    rig.RunUntil(Battle::IsOver);
    EXPECT_EQ(rig.Display().Result.value().winteam(), enemyTeam);
    // The kill must be counted once, although the result was read before the message of the
    // sinking.
    EXPECT_EQ(BattleInfo::Ins->TeamKillNum.at(enemyTeam), 1);
    EXPECT_EQ(rig.Display().Kills, (std::vector<DisplayRecorder::Kill>{{Weapon::MainGun, enemyId, ownId}}));
}

TEST(BattleFlow, AVoidBattleEndsInAPromptAndKeepsItsFleet) {
    BattleRig rig;
    rig.EnterBattle();
    // Team 0 has won nothing, which makes the battle void.
    rig.Room().Finish(0);
    rig.RunUntil([&] { return !rig.Display().Texts.empty(); });
    // Ten more seconds would reveal a second prompt or a fleet that is cleared late.
    rig.RunFor(10);
    EXPECT_EQ(rig.Display().Texts, std::vector<std::string>{"[[bad_battle_tips]]"});
    EXPECT_FALSE(PVPMgr::Ins->Ships.empty());
}

TEST(BattleFlow, TheSoundOfSailingEndsWithTheFleet) {
    BattleRig rig;
    rig.EnterBattle();
    rig.Own().SetMoving(true);
    rig.Step();
    // Without this check the test would pass even if the sound had never started.
    ASSERT_TRUE(Audio::IsPlaying(SoundMgr::ShipMove));
    // From a task, as after a refused reconnection: the ships have had their last frame by then.
    rig.Await([]() -> Task<> {
        co_await NextFrame();
        PVPMgr::Ins->DoGameOver({});
    }());
    rig.RunFor(1);
    EXPECT_FALSE(Audio::IsPlaying(SoundMgr::ShipMove));
}

} // namespace
