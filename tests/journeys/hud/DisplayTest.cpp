/*
 * Checks what the battle screen shows: the feed, the respawn count, health bars, names, chat, the
 * link warning and the layout on several screen shapes. The tests start a battle through HudRig
 * and then bring about a state directly, by changing the server's fighters, handing the client a
 * message or calling BattleUI. After that they run frames and read the drawn nodes by name. Many
 * checks depend on time, so the seconds run between two steps are part of what is tested.
 */
#include "battle/modes/star/PVPMgrStar.h"
#include "data/GameData.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "tests/journeys/hud/HudRig.h"
#include "tests/rig/OnScreen.h"
#include "tests/rig/game/ScreenShapes.h"
#include "ui/battle/chat/QuickChat.h"
#include "ui/battle/hud/BattleRangeBtn.h"
#include "ui/battle/ships/HPSlider.h"
#include "ui/battle/ships/ShipMarkers.h"
#include "ui/battle/ships/ShipUIControl.h"

#include <gtest/gtest.h>

namespace {

// Hands the client a chat message as if it had come over the net, so a test can speak for another
// ship and use an index that no button offers. Valid indices run from 1 to the type's count.
void Say(const ShipControl& sender, int type, int index) {
    Msg::BattleQuickMsg said;
    said.set_id(sender.Id());
    said.set_type(type);
    said.set_index(index);
    HudRig::Receive(said);
}

TEST(Display, SinkingsFillTheFeedAndCountDownToTheRespawn) {
    HudRig rig;
    rig.Fight(1);
    // A name that looks like a text tag must appear in the feed letter for letter and not change
    // the size of the text.
    rig.Enemy().Info()->Name = "<size=90>Bligh";
    rig.Place(rig.Enemy(), 0, 150);
    // With 1 health left on the server, a single hit sinks the ship.
    rig.FighterOf(rig.Enemy()).HP = 1;
    rig.Tap("cannon");
    rig.WaitFor("RollViewUI/Kill");
    EXPECT_EQ(rig.TextOf("Kill/Victim"), "<size=90>Bligh");
    // The two texts are joined, not added: "1" and "0" make "10", one sinking for the own side and
    // none for the other.
    EXPECT_EQ(rig.TextOf("Kill1") + rig.TextOf("Kill2"), "10");

    rig.Place(rig.Enemy(1), 0, 60);
    rig.FighterOf(rig.Own()).HP = 1;
    // The foe is made to aim at the own ship and its main fire is sent to the battle at once, so
    // the sinking does not wait for a bot to decide.
    rig.Enemy(1).ChangeTargetShip(rig.Own().GetNode());
    Battle::Send(rig.Enemy(1).GetSyncMainFire());
    rig.WaitFor("RebirthUI");
    const int seconds = std::stoi(rig.TextOf("RebirthUI/Num"));
    // A little over a second, so that the count has gone down by exactly one.
    rig.RunFor(1.1f);
    rig.Shoot("hud/sunk");
    EXPECT_EQ(std::stoi(rig.TextOf("RebirthUI/Num")), seconds - 1);
    EXPECT_EQ(rig.TextOf("Kill2"), "1");
    EXPECT_FALSE(rig.IsShown("cannon"));

    // The limit is the whole count, though more than a second of it has passed, which leaves some
    // slack for the controls to return.
    rig.WaitFor("cannon", static_cast<float>(seconds));
    EXPECT_FALSE(rig.IsShown("RebirthUI"));
    rig.RunFor(5);
    EXPECT_FALSE(rig.IsShown("RollViewUI/Kill"));
}

// The second half of the rejoin journey, run by Restart in the test below. It logs in with the
// data folder it is handed and must land in the running battle with the respawn count up, and
// without the opening countdown or the controls.
CHILD_ROLE(BackWhileSunk) {
    GameRig rig({.DataFolder = argument});
    rig.Launch(GameRig::UsualAccount);
    rig.RunUntil([] { return static_cast<bool>(BattleUI::Ins); }, 60);
    rig.Step();
    EXPECT_FALSE(rig.IsShown("StartUI"));
    rig.WaitFor("RebirthUI", 2);
    EXPECT_FALSE(rig.IsShown("cannon"));
}

TEST(Display, APlayerWhoRejoinsWhileSunkSeesTheRespawnCount) {
    HudRig rig;
    rig.Fight(1);
    Server::Fighter& own = rig.FighterOf(rig.Own());
    // The sinking is written straight into the server's fighter, with the respawn set far off, so
    // the ship is still down when the restarted game has found its way back.
    own.HP = 0;
    own.RespawnAt = 100;
    rig.Restart(BackWhileSunk);
}

TEST(Display, DamageIsSummedByWeaponAndLeavesOneEntryAtATime) {
    HudRig rig;
    rig.Fight(1);
    // Hits by the same weapon in quick succession add up in one entry: 100 + 150 + 50 = 300. The
    // ram's 7 has to get an entry of its own.
    for (const int damage : {100, 150, 50}) {
        BattleUI::Ins->AddDamage(Weapon::MainGun, damage);
        rig.RunFor(0.2f);
    }
    BattleUI::Ins->AddDamage(Weapon::Ram, 7);
    rig.RunFor(2);
    EXPECT_EQ(rig.FindAll("RollViewUI/Damage").at(0)->Find<Text>("Num")->GetText(), "300");

    // About 6 s after the first hit its entry has gone, while the ram's is still there and has
    // moved up to the top place, at y 0. It leaves in its turn within the next 4 s.
    rig.RunFor(3.5f);
    const auto entries = rig.FindAll("RollViewUI/Damage");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(rig.TextOf("RollViewUI/Damage"), "7");
    EXPECT_EQ(entries[0]->Get<Rect>()->AnchoredPosition().y, 0);
    rig.RunFor(4);
    EXPECT_FALSE(rig.IsShown("RollViewUI/Damage"));
}

TEST(Display, ABarIsMarkedByThousandsAndIsEmptyWithoutAMaximum) {
    HudRig rig;
    rig.Fight(1);
    const Ref<HPSlider> bar = rig.Enemy().GetNode()->GetBelow<HPSlider>();
    const Ref<Node> front = bar->GetNode()->Find("Front");
    // A mark stands at each full thousand below the maximum: 2500 and 3000 both have 2, as none is
    // drawn at the bar's very end, and 3001 has 3. One child of the bar's front is not a mark,
    // hence the - 1.
    for (const auto& [maximum, marks] : {std::pair{2500, 2}, {3000, 2}, {3001, 3}, {1000, 0}, {0, 0}}) {
        bar->SetMaxHP(maximum);
        rig.Step();
        EXPECT_EQ(front->ChildCount() - 1, marks) << maximum;
    }
    // Switching the bar off and on makes it start afresh with a maximum of 0, where a share of the
    // health cannot be worked out. It must come up empty.
    bar->GetNode()->SetActive(false);
    bar->GetNode()->SetActive(true);
    EXPECT_EQ(front->Get<Image>()->Fill(), 0);

    // The scale does not follow the distance evenly: from 15 to 60 it grows more than fivefold,
    // from 60 to 240 it only doubles.
    for (const auto& [distance, scale] : {std::pair{0.0f, 0.0f}, {15, 0.01786f}, {60, 0.1f}, {240, 0.2f}}) {
        EXPECT_NEAR(ShipMarkers::WidgetScale(distance), scale, 1e-5f);
    }
}

TEST(Display, PhrasesAndEmojiShareACoolDownAndBadOnesAreDropped) {
    HudRig rig;
    rig.Fight(1);
    // Four messages to be dropped: a phrase with a good index but from a foe, a phrase past the
    // last one, and emoji just below and just above the valid range.
    Say(rig.Enemy(), QuickChat::PhraseType, 1);
    Say(rig.Friend(), QuickChat::PhraseType, QuickChat::PhraseCount + 1);
    Say(rig.Friend(), QuickChat::EmojiType, 0);
    Say(rig.Friend(), QuickChat::EmojiType, QuickChat::EmojiCount + 1);
    rig.Step(2);
    EXPECT_FALSE(rig.IsShown("ChatContent/Line") || rig.IsShown("ShipEmoji"));

    rig.Tap("MessageBtn");
    rig.Shoot("hud/phrases");
    rig.Tap("Message/Item2");
    rig.WaitFor("ChatContent/Line");
    EXPECT_EQ(rig.TextOf("ChatContent/Words"), rig.Own().Info()->Name + ":跟我来！");
    // The phrase has started the wait that emoji share, so the panel stays shut now and opens
    // after 3 s.
    rig.Tap("EmojiBtn");
    EXPECT_FALSE(rig.IsShown("Chat/Emoji"));

    rig.RunFor(3);
    rig.Tap("EmojiBtn");
    rig.Shoot("hud/emoji");
    rig.Tap("Emoji/Item11");
    rig.WaitFor("ShipEmoji");
    rig.RunFor(3.5f);
    EXPECT_FALSE(rig.IsShown("ShipEmoji"));

    rig.Tap("EmojiBtn");
    // This item is a switch: afterwards emoji are no longer received, and the panel has closed.
    rig.Tap("Emoji/Item12");
    EXPECT_FALSE(GameData::ReceiveEmoji() || rig.IsShown("Chat/Emoji"));
    rig.Tap("SoundBtn");
    rig.Shoot("hud/speaker");
    rig.Tap("SoundBtn/Item3");
    EXPECT_EQ(rig.TextOf("SoundBtn/Caption"), "全部");
}

TEST(Display, ASlowLinkIsWarnedOfAfterAWhile) {
    HudRig rig;
    rig.Fight(1);
    const auto runAtPing = [&](int ping, float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) {
            // Set again before each frame, so that no other value can last. The stalled server
            // keeps real answers from coming in meanwhile.
            PVPClient::Ins->Ping = ping;
            rig.Step();
        }
    };
    rig.StallServer();
    // 1.8 s of bad ping is too short for the warning, and 2.6 s in all is enough.
    runAtPing(300, 1.8f);
    EXPECT_FALSE(rig.IsShown("NetState/Icon"));
    runAtPing(300, 0.8f);
    EXPECT_TRUE(rig.IsShown("NetState/Icon"));
    rig.Tap("Wifi");
    rig.Shoot("hud/bad_link");
    rig.StallServer(false);
    rig.RunUntil([&] { return !rig.IsShown("NetState/Icon"); }, 4);
}

TEST(Display, ANameBehindANearerOneGoesFaint) {
    HudRig rig;
    rig.Fight(1);
    ShipControl& nearer = rig.Enemy(0);
    ShipControl& farther = rig.Enemy(1);
    // The other ships go behind the view, so that none of their names can cover the two under test
    // and change their alpha.
    for (const auto& [id, ship] : PVPMgr::Ins->Ships) {
        if (!ship->IsOwn() && ship != &nearer && ship != &farther) {
            rig.Place(*ship, 180, 150);
        }
    }
    const auto alphaOf = [](const ShipControl& ship) {
        return ship.Nodes.ShipTopPoint->GetBelow<ShipUIControl>()->GetColorA();
    };
    rig.Place(nearer, 0, 300);
    rig.Place(farther, 0, 320);
    EXPECT_EQ(alphaOf(nearer), 1);
    EXPECT_LT(alphaOf(farther), 1);
    rig.Place(farther, 25, 320);
    EXPECT_EQ(alphaOf(farther), 1) << "side by side, both read clearly";
}

TEST(Display, TheRecordsButtonFetchesTheScore) {
    HudRig rig;
    rig.Fight(1);
    // The button's behaviour is added to the Wifi node by hand, so a tap there asks for the score,
    // and the wait ends when the answer has opened the score panel.
    rig.WaitFor("Wifi")->Add<BattleRangeBtn>();
    rig.Tap("Wifi");
    rig.RunUntil([] { return BattleUI::Ins->GameOverUI->Active(); });
}

TEST(Display, TheViewersCopiesActOnNothing) {
    HudRig rig;
    rig.Fight(1);
    rig.Place(rig.Enemy(), 0, 100);
    // The real controls are hidden first, so that the names tapped below lead to the copies.
    BattleUI::Ins->ControlUI->SetActive(false);
    Templates::Load("Scenes/ControlUI4Ar")->Instantiate(BattleUI::Ins->ControlUIPanel);
    Templates::Load("Battle/ShipUI4Ar")->Instantiate(rig.Own().Nodes.ShipTopPoint)->SetLocalScale(0.05f);
    rig.Drag("helm", {100, 0});
    rig.Tap("anchor");
    rig.Tap("cannon");
    rig.RunFor(1.2f);
    rig.Shoot("hud/viewer_copies");
    EXPECT_TRUE(rig.ShowsText("没有锁定目标"));
    EXPECT_FALSE(rig.Own().Moving() || rig.IsShown("helm2"));
    // A drag to the right would give a positive turn rate and a shot a positive reload, so the two
    // cannot cancel out and a sum of 0 means neither happened.
    EXPECT_EQ(rig.Own().RotateSpeed + rig.Own().Guns.CurMainCDs.begin()->second, 0);
    EXPECT_EQ(rig.WaitFor("MyHP/Front")->Get<Image>()->Fill(), 1);
}

class DisplayShape : public testing::TestWithParam<ScreenShape> {};

TEST_P(DisplayShape, EveryControlIsInReachInTheThickOfAFight) {
    HudRig rig({.Size = GetParam().Size});
    rig.Fight(8, CaptainSkill::Mines, ModeNumber::Star);
    rig.Place(rig.Friend(), -22, 90, 20);
    rig.Place(rig.Enemy(1), 20, 210, 250);
    rig.Place(rig.Enemy(), 3, 150);
    // From here the screen is filled as far as it goes: half health, shield, blessing, items, feed
    // entries, a phrase and an emoji. Overlaps show up best when everything is drawn at once.
    rig.FighterOf(rig.Own()).HP /= 2;
    rig.RunFor(2);
    rig.Own().SkillShieldCircle(10, 500);
    rig.Friend().BeBlessing(10);
    rig.Own().PickItem(2);
    rig.Own().PickItem(BattleItem::Reload);
    BattleUI::Ins->AddKill(Weapon::Ram, rig.Friend(1).Id(), rig.Enemy(2).Id());
    BattleUI::Ins->AddKill(Weapon::Flame, rig.Enemy(3).Id(), rig.Friend(2).Id());
    BattleUI::Ins->AddDamage(Weapon::Torpedo1, 1840);
    Say(rig.Friend(), QuickChat::PhraseType, 4);
    Say(rig.Enemy(1), QuickChat::EmojiType, 3);
    rig.Tap("cannon");
    // The finger rests on the skill until the test ends, as its tip has to be open for the picture
    // and the checks after it.
    [[maybe_unused]] const Finger tip = rig.Press("ShipSkill");
    rig.WaitFor("HitTips");
    rig.RunFor(0.2f);
    // The star count is written in last, and one frame draws it over the foe before the picture is
    // taken.
    PVPMgrStar::Current()->playerStars[rig.Enemy().Id()] = 4;
    rig.Step();
    rig.Shoot(fmt::format("hud/fight_{}", GetParam().Name));

    EXPECT_EQ(rig.Enemy().GetNode()->FindDeep("StarCounter")->Find<Text>("Text")->GetText(), "4");
    EXPECT_TRUE(rig.IsShown("Item2") && rig.IsShown("ShipSkill/TipsBg"));
    EXPECT_TRUE(ScreenShapes::StandClear(rig, "ShipSkill/TipsBg", {"Items/Item2", "Items/Item4", "torpedo", "skill"}));
    EXPECT_TRUE(ScreenShapes::InReach(rig, {"helm/helm", "anchor", "cannon", "torpedo", "speedUp", "skill",
                                            "SettingBtn", "SoundBtn", "Wifi", "Items/Item4"}));
}

TEST_P(DisplayShape, AnEmojiStandsAboveItsSendersName) {
    HudRig rig({.Size = GetParam().Size});
    rig.Fight(1);
    ShipControl& sender = rig.Friend();
    rig.Place(sender, 0, 40);
    Say(sender, QuickChat::EmojiType, 1);
    const Ref<Node> name = sender.Nodes.ShipTopPoint->GetBelow<ShipUIControl>()->GetNode()->FindDeep("Name");
    // Markers change their size with the distance, so a gap that is wide enough at 40 may close at
    // 300. The one emoji said before the loop has to stay up through all eight places.
    for (const float distance : {40.0f, 60.0f, 80.0f, 100.0f, 130.0f, 170.0f, 220.0f, 300.0f}) {
        rig.Place(sender, -20, distance);
        const Bounds bubble = OnScreen(rig.WaitFor("ShipEmoji/Bubble"));
        EXPECT_TRUE(bubble.Intersection(OnScreen(name)).IsEmpty()) << "at " << distance;
    }
}

INSTANTIATE_TEST_SUITE_P(FromTabletToWide, DisplayShape, ScreenShapes::Every, ScreenShapes::NameOf);

} // namespace
