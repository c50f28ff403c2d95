/*
 * Plays the ship by holding and pressing keys, driven by Act once a frame. Act lets a look through
 * only every 0.1 to 0.3 seconds, and a look either waits for a running aim to end or chooses a
 * goal, steers, turns the view and perhaps uses something. The goal, the path, the aim and the
 * held keys last from one look to the next. All chances come from one seeded generator, so adding,
 * dropping or reordering a draw changes everything that follows for a given seed.
 */
#include "tests/rig/game/ActivePlayer.h"

#include "battle/camera/CameraCenter.h"
#include "battle/captains/Captain.h"
#include "battle/flow/PVPMgr.h"
#include "battle/ship/ShipControl.h"
#include "engine/core/time/Time.h"
#include "engine/nav/NavArea.h"
#include "tests/rig/game/Foes.h"
#include "tests/rig/game/GameRig.h"

namespace {

/// A person looks again a few times a second.
constexpr float ShortestLook = 0.1f;
constexpr float LongestLook = 0.3f;
/// He keeps a goal for this long, unless he reaches it.
constexpr float ShortestGoal = 3;
constexpr float LongestGoal = 8;
constexpr float HullRadius = 12;
// Serves for the goal as well as for the corners of the path: within this distance either counts
// as reached.
constexpr float CornerReached = 25;
/// Inside the guns' reach by this share, he turns the view onto his foe.
constexpr float ViewShare = 1.2f;
/// The map is about this far across from the middle.
constexpr float SeaHalfWidth = 500;

/// How often a look leads to each deed.
constexpr float DashChance = 0.03f;
constexpr float AnchorChance = 0.02f;
constexpr float WeighChance = 0.3f;
constexpr float LockedSalvoChance = 0.7f;
constexpr float BlindSalvoChance = 0.04f;
constexpr float SecondWeaponChance = 0.08f;
constexpr float SkillChance = 0.08f;
constexpr float CancelChance = 0.25f;
constexpr float ItemGoalChance = 0.3f;
constexpr float AnywhereGoalChance = 0.15f;

/// The items that last for a while, whose timers show a pick-up.
constexpr std::array TimedItems{2, BattleItem::Speed, BattleItem::Reload};

/// From -180 to 180: how far to turn clockwise from one yaw to the other.
float TurnBetween(float from, float to) {
    // Takes the short way round: from 170 to -170 the difference is -340, which becomes 20, a
    // small clockwise turn.
    return std::remainder(to - from, 360.0f);
}

} // namespace

void ActivePlayer::Act() {
    if (!PVPMgr::Ins || !PVPMgr::Ins->MyShipControl || Battle::IsOver()) {
        LetGo();
        return;
    }
    const Ref<ShipControl> own = PVPMgr::Ins->MyShipControl;
    if (own->Die) {
        // Counts a sinking once, on the first frame it is seen, and lets go of the keys then. This
        // stands before the wait for the next look, so no sinking has to wait for one.
        if (!wasSunk) {
            ++done.Sinkings;
            LetGo();
        }
        wasSunk = true;
        return;
    }
    wasSunk = false;
    if (Time::Now() < nextLook) {
        return;
    }
    nextLook = Time::Now() + chance.Range(ShortestLook, LongestLook);
    Look(own);
}

// Drops an aim without EndAim, so it counts neither as aimed nor as cancelled.
void ActivePlayer::LetGo() {
    aim.reset();
    keys.LetGo();
}

void ActivePlayer::Look(const Ref<ShipControl>& own) {
    CountItems(*own);
    // While he aims he does not steer, so A or D stays as the last look left it. The aim ends at
    // the first look after its time, not on the exact frame.
    if (aim) {
        if (Time::Now() >= aim->Until) {
            EndAim();
        }
        return;
    }
    if (Time::Now() >= nextGoal || FlatDistance(own->Position(), goal) < CornerReached) {
        ChooseGoal(*own);
    }
    // Each key runs a frame, in which the battle may end and take the ship along.
    Steer(*own);
    if (own && !Battle::IsOver()) {
        TurnView(*own);
    }
    if (own && !Battle::IsOver()) {
        UseSomething(*own);
    }
}

void ActivePlayer::ChooseGoal(const ShipControl& own) {
    nextGoal = Time::Now() + chance.Range(ShortestGoal, LongestGoal);
    // An empty path makes Steer plan a new one to the new goal.
    way.clear();
    // One roll picks the kind of goal: below 0.3 an item, below 0.45 anywhere, otherwise the
    // nearest foe. With no item to pick, a roll of 0.2 falls through to the second test and gives
    // a random point.
    const float roll = chance.Value();
    if (roll < ItemGoalChance && !PVPMgr::Ins->Items.empty()) {
        std::vector<Vec3> items;
        for (const auto& [id, item] : PVPMgr::Ins->Items) {
            if (item) {
                items.push_back(item->Position());
            }
        }
        if (!items.empty()) {
            goal = chance.Pick(items);
            return;
        }
    }
    const ShipControl* enemy = NearestFoe(own);
    if (roll < ItemGoalChance + AnywhereGoalChance || !enemy) {
        goal = Vec3(chance.Range(-SeaHalfWidth, SeaHalfWidth), 0, chance.Range(-SeaHalfWidth, SeaHalfWidth));
        return;
    }
    // The foe's place is taken once, so the goal does not follow him until the next choice.
    goal = enemy->Position();
}

void ActivePlayer::Steer(const ShipControl& own) {
    const Vec3 from = own.Position();
    if (way.empty() || FlatDistance(from, way.front()) < CornerReached) {
        way = NavArea::Ins ? NavArea::Ins->FindPath(from, goal, HullRadius) : std::vector<Vec3>{};
        // Corners close by are dropped, or he would steer for a point he has already reached. If
        // none are left he heads straight for the goal, and plans again at the next look.
        std::erase_if(way, [&](Vec3 corner) { return FlatDistance(from, corner) < CornerReached; });
    }
    const Vec3 next = way.empty() ? goal : way.front();
    const float turn = TurnBetween(own.GetNode()->Yaw(), YawOf(Flat(next - from)));
    constexpr float Slack = 8;
    // Within 8 degrees either way neither key is held, which keeps him from swinging to and fro.
    // Heading 90 with 100 wanted gives a turn of 10, so D is held.
    keys.Hold("A", turn < -Slack);
    keys.Hold("D", turn > Slack);
}

void ActivePlayer::TurnView(const ShipControl& own) {
    // With a lock he leaves the view alone, but still has to let go of keys held from an earlier
    // look.
    if (!CameraCenter::Ins || own.TargetShip) {
        keys.Hold("Left", false);
        keys.Hold("Right", false);
        return;
    }
    const ShipControl* enemy = NearestFoe(own);
    // With a range of 200, a foe nearer than 240 draws the view, to within 4 degrees. Otherwise
    // the view loosely follows the bow, to within 30.
    const bool isNear =
        enemy && FlatDistance(own.Position(), enemy->Position()) < static_cast<float>(own.MainGunRange()) * ViewShare;
    const float wanted = isNear ? YawOf(Flat(enemy->Position() - own.Position())) : own.GetNode()->Yaw();
    const float turn = TurnBetween(CameraCenter::Ins->GetNode()->Yaw(), wanted);
    const float slack = isNear ? 4 : 30;
    keys.Hold("Left", turn < -slack);
    keys.Hold("Right", turn > slack);
}

void ActivePlayer::UseSomething(ShipControl& own) {
    // One roll serves all the tests, and the first that passes wins. The rarer deeds take bands
    // from the top: above 0.97 a dash, above 0.95 the anchor, above 0.87 the second weapon, above
    // 0.79 the skill. A band whose other condition fails falls through, so 0.96 in a ship at rest
    // may still aim the second weapon.
    const float roll = chance.Value();
    if (own.TargetShip && own.CanFireMain(own.TargetShip) && roll < LockedSalvoChance) {
        ++done.Salvos;
        rig.PressKey("Space");
    } else if (!own.TargetShip && roll < BlindSalvoChance) {
        ++done.SalvosWithoutLock;
        rig.PressKey("Space");
    } else if (!own.Moving() && roll < WeighChance) {
        // S works both ways: at rest it weighs the anchor, and under way it drops it.
        rig.PressKey("S");
    } else if (roll > 1 - DashChance) {
        ++done.Dashes;
        rig.PressKey("W");
    } else if (roll > 1 - DashChance - AnchorChance && own.Moving()) {
        ++done.Anchorings;
        rig.PressKey("S");
    } else if (roll > 1 - DashChance - AnchorChance - SecondWeaponChance && own.CanFireTorpedo()) {
        BeginAim("E");
    } else if (roll > 1 - DashChance - AnchorChance - SecondWeaponChance - SkillChance && own.Cap &&
               own.Cap->CurCD == 0) {
        BeginAim("Q");
    }
}

void ActivePlayer::BeginAim(const std::string& key) {
    // TurnView may have left one of these held, which would work against the view key chosen
    // below.
    keys.Hold("Left", false);
    keys.Hold("Right", false);
    aim = Aim{.Key = key,
              .ViewKey = chance.Value() < 0.5f ? "Left" : "Right",
              .Until = Time::Now() + chance.Range(0.2f, 1.2f),
              .Cancels = chance.Value() < CancelChance};
    keys.Hold(aim->Key, true);
    keys.Hold(aim->ViewKey, true);
}

void ActivePlayer::EndAim() {
    const Aim ending = *std::exchange(aim, std::nullopt);
    keys.Hold(ending.ViewKey, false);
    if (ending.Cancels) {
        ++done.Cancelled;
        // X has to be down at the moment the weapon key is let go, for that is what turns the shot
        // into a cancel.
        keys.Hold("X", true);
        keys.Hold(ending.Key, false);
        keys.Hold("X", false);
    } else {
        ++done.Aimed;
        keys.Hold(ending.Key, false);
    }
}

void ActivePlayer::CountItems(const ShipControl& own) {
    const int held =
        static_cast<int>(std::ranges::count_if(TimedItems, [&](int item) { return own.GetItemCd(item) > 0; }));
    // Only a rise in the number of running timers counts: from 0 to 2 adds two, and from 2 to 1
    // adds nothing.
    done.Items += std::max(0, held - itemsHeld);
    itemsHeld = held;
}
