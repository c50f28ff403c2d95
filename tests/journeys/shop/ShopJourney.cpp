/*
 * Steps shared by the shop's tests: reaching the menu with no pop-up in the way, opening the
 * shop's parts, and measuring what is on screen. They keep no state of their own and work on the
 * GameRig passed in, whose frames advance only while a helper steps, waits or runs it. WatchFlight
 * only records and ExpectFlight only judges, so the two are used as a pair, right after the tap on
 * a purchase.
 */
#include "tests/journeys/shop/ShopJourney.h"

#include "engine/core/strings/Parse.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "tests/rig/game/Sales.h"
#include "ui/common/LoadingUI.h"
#include "ui/menu/root/LeftMenuMgr.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace ShopJourney {

void EnterMenu(GameRig& rig, const GameRig::AccountChange& change) {
    rig.EnterMenu(change);
    LeavePopUps(rig);
}

// Steps frame by frame and closes whichever of the four dialogs can be reached, as it is not known
// beforehand which will come, or when.
void LeavePopUps(GameRig& rig) {
    // The promotion, top-up or holiday sale that the pop-ups may offer is put aside.
    constexpr int MostFrames = 500;
    // Both must hold: the chain of pop-ups has ended and the loading overlay no longer covers the
    // menu.
    const auto isOver = [] { return MenuMgr::Ins->IsChainOver() && !MenuMgr::Ins->Loading->IsShown(); };
    for (int frame = 0; frame < MostFrames && !isOver(); ++frame) {
        for (const char* close :
             {"PromotionDialog/Close", "TopUpDialog/Close", "SubscribeDialog/Close", "HolidayPromotionDialog/Close"}) {
            if (rig.CanReach(close)) {
                rig.Tap(close);
            }
        }
        rig.Step();
    }
    // Returns at once if the loop ended well. After 500 frames without success the wait goes on
    // here, with no more closing of dialogs.
    rig.RunUntil(isOver);
}

void AlwaysPromote(GameRig& rig) {
    Sales::AlwaysPromote(rig);
}

void OpenPromotions(GameRig& rig, const GameRig::AccountChange& change) {
    // Comes before the menu is entered, so that the login already falls under the changed sales.
    AlwaysPromote(rig);
    EnterMenu(rig, change);
    rig.Tap("ShopBtn");
    rig.WaitFor("ShopPanel/PromotionChest/Btn");
    rig.RunFor(0.5f);
}

void ShowOffer(GameRig& rig, const std::string& offer) {
    rig.Tap("ShopBtn");
    rig.WaitFor("ShopPanel/Next");
    // An offer already in view needs no step. The limit of 8 keeps an offer that never shows from
    // turning the carousel forever; the wait below then decides.
    for (int step = 0; step < 8 && !rig.IsShown("ShopPanel/" + offer); ++step) {
        rig.Tap("ShopPanel/Next");
        rig.RunFor(0.4f);
    }
    rig.WaitFor("ShopPanel/" + offer + "/Btn");
}

void OpenSeasonShop(GameRig& rig) {
    rig.Tap("MenuBtn");
    rig.RunFor(0.5f);
    rig.Tap(MenuMgr::Ins->LMM->RankItem);
    rig.Tap("SeasonTab");
    rig.RunFor(1);
    rig.Tap("SeasonShop");
    rig.WaitFor("SeasonShopDialog/SeasonShopItem");
    rig.RunFor(0.5f);
}

void WatchAdvert(GameRig& rig) {
    // The stand-in lets the reward be taken after a few seconds.
    constexpr float AdvertSeconds = 3.1F;
    rig.WaitFor("SystemPanel/Confirm");
    rig.RunFor(AdvertSeconds);
    rig.Tap("SystemPanel/Confirm");
}

// Samples the label and the icons before each step, so the first sample is taken before any new
// frame runs. It gives up after 600 frames without failing and returns what it saw, leaving the
// verdict to ExpectFlight.
Flight WatchFlight(GameRig& rig, const std::string& icon, const Ref<Text>& label, int64_t landed) {
    constexpr int MostFrames = 600;
    Flight flight;
    for (int frame = 0; frame < MostFrames; ++frame) {
        const int64_t shown = Parse<int64_t>(label->PlainText());
        // Keeps changes only: a label reading 100, 100, 110 gives 100, 110.
        if (flight.Numbers.empty() || flight.Numbers.back() != shown) {
            flight.Numbers.push_back(shown);
        }
        const int icons = static_cast<int>(rig.FindAll(icon).size());
        // Only a new peak counts, so the number kept is the one shown when the most icons were
        // first in the air.
        if (icons > flight.MostIcons) {
            flight.MostIcons = icons;
            flight.ShownWhenIconsFlew = shown;
        }
        // Without the check on MostIcons, the watch could end before the first icon had appeared,
        // if the label already read the final number.
        if (shown == landed && flight.MostIcons > 0 && icons == 0) {
            break;
        }
        rig.Step();
    }
    return flight;
}

// Walks the whole tree below the node, but does not check the node itself. A hidden child is
// skipped with all below it; a child without a Rect is not measured, yet its children still are.
void ExpectInside(const Ref<Node>& node, const Rect& frame) {
    constexpr float Slack = 1;
    for (const Ref<Node>& child : node->Children()) {
        if (!GameRig::IsShown(child)) {
            continue;
        }
        if (const Ref<Rect> rect = child->Get<Rect>()) {
            // Both bounds are in the frame's own space, so they compare directly whatever the size
            // of the screen.
            const Bounds inFrame = rect->BoundsIn(frame);
            const Bounds whole = frame.LocalBounds();
            EXPECT_TRUE(inFrame.Min.x >= whole.Min.x - Slack && inFrame.Max.x <= whole.Max.x + Slack &&
                        inFrame.Min.y >= whole.Min.y - Slack && inFrame.Max.y <= whole.Max.y + Slack)
                << child->Name() << " reaches outside " << frame.GetNode()->Name();
        }
        ExpectInside(child, frame);
    }
}

void ExpectFlight(const Flight& flight, int64_t from, int64_t to) {
    // Leaves the function here when nothing was recorded, as front() and back() need at least one
    // number.
    ASSERT_FALSE(flight.Numbers.empty());
    EXPECT_EQ(flight.Numbers.front(), from) << "the bar waits for the icons";
    EXPECT_EQ(flight.Numbers.back(), to);
    EXPECT_EQ(flight.ShownWhenIconsFlew, from);
    // As many icons as the gain has tens, up to three, and its units.
    const int64_t gain = to - from;
    // The digits after the first, capped at 3, give the tens. A gain of 7 makes 0 * 10 + 7 = 7
    // icons, one of 2345 makes 3 * 10 + 5 = 35.
    const int tens = std::min(static_cast<int>(std::to_string(gain).size()) - 1, 3);
    EXPECT_EQ(flight.MostIcons, tens * 10 + gain % 10);
    EXPECT_GT(flight.Numbers.size(), 2u) << "the bar counts up through the numbers between";
    EXPECT_TRUE(std::ranges::is_sorted(flight.Numbers));
}

} // namespace ShopJourney
