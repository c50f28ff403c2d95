#include "data/GameData.h"
#include "data/Rewards.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "tests/journeys/shop/ShopJourney.h"
#include "tests/rig/game/ScreenShapes.h"
#include "ui/economy/chests/CardMgr.h"
#include "ui/economy/chests/OpenBoxSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr int RoyalChest = 6;
constexpr int CaptainsChest = 7;

struct ChestOnShape {
    ScreenShape Shape;
    int ChestId;
};

class ChestView : public testing::TestWithParam<ChestOnShape> {
protected:
    std::string Shot(std::string_view moment) const {
        return fmt::format("chests/view_{}_{}", moment, GetParam().Shape.Name);
    }
};

/// Gold, gems and the parts of every ship module and captain, as the server keeps them.
std::map<std::string, int64_t> Holdings(const Server::Account& account) {
    std::map<std::string, int64_t> held{{"gold", account.player().gold()}, {"gem", account.player().gem()}};
    for (const Msg::Ship& ship : account.ships()) {
        held[fmt::format("ship{}:{}", ship.cfgid(), static_cast<int>(Msg::MT_Armor))] = ship.armorpices();
        held[fmt::format("ship{}:{}", ship.cfgid(), static_cast<int>(Msg::MT_Cannon))] = ship.cannonpices();
        held[fmt::format("ship{}:{}", ship.cfgid(), static_cast<int>(Msg::MT_Torpedo))] = ship.torpedopices();
        held[fmt::format("ship{}:{}", ship.cfgid(), static_cast<int>(Msg::MT_Horns))] = ship.hornspices();
    }
    for (const Msg::Captain& captain : account.captains()) {
        held[fmt::format("captain{}", captain.cfgid())] = captain.pices();
    }
    return held;
}

std::string KeyOf(const MyCard& card) {
    switch (card.Type) {
    case MyCard::Gold:
        return "gold";
    case MyCard::Gem:
        return "gem";
    case MyCard::CaptainPice:
        return fmt::format("captain{}", card.Id);
    default:
        return fmt::format("ship{}:{}", card.Id, card.Type);
    }
}

bool IsShowingTheView() {
    return MenuMgr::Ins->OpenBoxCamPanel->Active() && !MenuMgr::Ins->UICamera->GetNode()->Active();
}

/// A won chest, unlocked and opened from its slot: its cards come out one a tap, then stand together, and a last tap
/// gives the menu back with the balances grown by exactly the cards.
TEST_P(ChestView, AWonChestOpensCardByCardThenAllTogether) {
    GameRig rig({.Size = GetParam().Shape.Size});
    const int chestId = GetParam().ChestId;
    const int unlockSeconds = Tables::BuiltIn().At<Config::chest>(chestId)->open_duration();
    ShopJourney::EnterMenu(rig, [&](Server::Account& account) {
        Msg::BattleChest& chest = *account.add_chests();
        chest.set_idx(1);
        chest.set_quality(chestId);
        chest.set_arena(4);
        chest.set_remaintime(unlockSeconds);
    });
    rig.Tap("Box1");
    rig.Tap("OpenBoxPanel/Btn1");
    rig.RunUntil([&] { return !rig.IsShown("OpenBoxPanel"); });
    rig.MoveDate(unlockSeconds + 1);
    rig.RunFor(1.1f);
    const auto before = Holdings(rig.StoredAccount());

    rig.Tap("Box1");
    rig.WaitFor("ChestReveal");
    EXPECT_TRUE(IsShowingTheView());
    const std::vector<MyCard> cards = Rewards::Cards;
    const int count = static_cast<int>(cards.size());
    ASSERT_GE(count, 2);
    const Ref<OpenBoxSceneMgr> view = OpenBoxSceneMgr::Ins;
    rig.RunFor(1.2f);
    EXPECT_EQ(view->Num, 1);
    rig.Shoot(Shot("first_card"));

    for (int card = 2; card <= count; ++card) {
        rig.Tap("ChestReveal");
        EXPECT_EQ(view->Num, card) << "a tap during a flip places the next card at once";
        // The third card and the last are tapped on while they still fly.
        rig.RunFor(card == 3 || card == count ? 0.1f : 0.7f);
    }
    rig.Tap("ChestReveal");
    EXPECT_EQ(view->Num, count) << "the summary waits for the last card's flip";
    rig.RunFor(1);
    rig.Shoot(Shot("last_card"));

    rig.Tap("ChestReveal");
    EXPECT_EQ(view->Num, count + 1);
    ASSERT_EQ(std::ssize(view->Cards), count);
    for (int card = 0; card < count; ++card) {
        EXPECT_EQ(view->Cards.at(card)->GetNode()->LocalPosition(), OpenBoxSceneMgr::SummaryPlace(card, count));
    }
    rig.RunFor(1);
    rig.Shoot(Shot("summary"));

    rig.Tap("ChestReveal");
    rig.RunFor(0.5f);
    EXPECT_FALSE(rig.IsShown("ChestReveal"));
    EXPECT_FALSE(IsShowingTheView());
    EXPECT_TRUE(MenuMgr::Ins->MainCamPanel->Active());

    const Server::Account& after = rig.StoredAccount();
    auto expected = before;
    for (const MyCard& card : cards) {
        expected[KeyOf(card)] += card.Num;
    }
    EXPECT_EQ(Holdings(after), expected);
    EXPECT_EQ(after.chests_size(), 0);
    EXPECT_EQ(MenuMgr::Ins->GoldText->PlainText(), std::to_string(after.player().gold()));
    EXPECT_EQ(MenuMgr::Ins->GemText->PlainText(), std::to_string(after.player().gem()));

    rig.RunFor(0.5f);
    Rewards::Cards.clear();
    MenuMgr::Ins->ShowOpenBoxPanel();
    EXPECT_FALSE(IsShowingTheView()) << "an opening without a card enters no view";
}

INSTANTIATE_TEST_SUITE_P(EveryShape, ChestView,
                         testing::Values(ChestOnShape{ScreenShapes::SixteenByNine, RoyalChest},
                                         ChestOnShape{ScreenShapes::FourByThree, CaptainsChest},
                                         ChestOnShape{ScreenShapes::TwentyOneByNine, RoyalChest}),
                         [](const auto& info) { return std::string(info.param.Shape.Name); });

} // namespace
