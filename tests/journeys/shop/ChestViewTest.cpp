#include "data/GameData.h"
#include "data/Rewards.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/journeys/shop/ShopJourney.h"
#include "tests/rig/game/ScreenShapes.h"
#include "ui/common/art/CardResourceMgr.h"
#include "ui/economy/chests/CardMgr.h"
#include "ui/economy/chests/OpenBoxSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/ChestReveal.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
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

/// A rectangle of a picture, in pixels from its top left.
struct PictureArea {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

/// Where the frame of a big card is drawn, kept a few pixels inside its edges, which blend with what lies behind.
PictureArea FaceInPicture(const Ref<CardMgr>& card) {
    constexpr float EdgePixels = 3;
    const Ref<Camera> eye = MenuMgr::Ins->OpenBoxCamPanel->FindDeep("OpenBoxCam")->Get<Camera>();
    // A card's first model is its frame; its glow comes after it.
    const Ref<MeshRenderer> frame = card->GetNode()->GetAllBelow<MeshRenderer>().front();
    const MeshExtent& extent = frame->Model->Extent();
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local{corner & 1 ? extent.Max.x : extent.Min.x, corner & 2 ? extent.Max.y : extent.Min.y,
                         corner & 4 ? extent.Max.z : extent.Min.z};
        const Vec2 onScreen = eye->WorldToScreen(frame->GetNode()->ToWorld(local));
        low = glm::min(low, onScreen);
        high = glm::max(high, onScreen);
    }
    const int pictureHeight = eye->PixelSize().y;
    const int left = static_cast<int>(std::ceil(low.x + EdgePixels));
    const int top = pictureHeight - static_cast<int>(std::floor(high.y - EdgePixels));
    return {.Left = left,
            .Top = top,
            .Width = static_cast<int>(std::floor(high.x - EdgePixels)) - left,
            .Height = pictureHeight - static_cast<int>(std::ceil(low.y + EdgePixels)) - top};
}

/// How many pixels of the face of `later` change when `first` is left out of the picture: whatever of `first`, its
/// model or its texts, is drawn over that face.
int PixelsOfFirstOnFace(const Ref<CardMgr>& first, const Ref<CardMgr>& later) {
    const PictureArea face = FaceInPicture(later);
    const auto picture = [&face] { return Graphics::Capture().Cropped(face.Left, face.Top, face.Width, face.Height); };
    const Bitmap withFirst = picture();
    std::vector<Ref<Component>> drawn;
    for (const Ref<Renderer>& renderer : first->GetNode()->GetAllBelow<Renderer>()) {
        drawn.emplace_back(renderer.Get());
    }
    for (const Ref<Canvas>& canvas : first->GetNode()->GetAllBelow<Canvas>()) {
        drawn.emplace_back(canvas.Get());
    }
    for (const Ref<Component>& part : drawn) {
        part->SetEnabled(false);
    }
    const Bitmap withoutFirst = picture();
    for (const Ref<Component>& part : drawn) {
        part->SetEnabled(true);
    }
    int changed = 0;
    for (int y = 0; y < withFirst.Height(); ++y) {
        for (int x = 0; x < withFirst.Width(); ++x) {
            changed += withFirst.At(x, y) == withoutFirst.At(x, y) ? 0 : 1;
        }
    }
    return changed;
}

/// Cards 2 to the last come out one a tap over the first, which stays at the bottom of the stack; each that has
/// landed hides all of the first card behind its face. Pictures of the first, second and last card are taken.
void TapThroughTheStack(GameRig& rig, const std::function<std::string(std::string_view)>& shot) {
    const Ref<OpenBoxSceneMgr> view = OpenBoxSceneMgr::Ins;
    const int count = view->CardNum;
    const auto expectFirstCovered = [&view](int card) {
        EXPECT_EQ(PixelsOfFirstOnFace(view->Cards.front(), view->Cards.at(card - 1)), 0)
            << "the first card shows over the face of card " << card;
    };
    rig.RunFor(1.2f);
    EXPECT_EQ(view->Num, 1);
    rig.Shoot(shot("first_card"));

    for (int card = 2; card <= count; ++card) {
        rig.Tap("ChestReveal");
        EXPECT_EQ(view->Num, card) << "a tap during a flip places the next card at once";
        // The third card and the last are tapped on while they still fly.
        const bool tappedInFlight = card == 3 || card == count;
        rig.RunFor(tappedInFlight ? 0.1f : 0.7f);
        if (!tappedInFlight) {
            expectFirstCovered(card);
        }
        if (card == 2) {
            rig.Shoot(shot("second_card"));
        }
    }
    rig.Tap("ChestReveal");
    EXPECT_EQ(view->Num, count) << "the summary waits for the last card's flip";
    rig.RunFor(1);
    EXPECT_TRUE(view->Cards.front()->GetNode()->Active()) << "the first card stays under the stack";
    expectFirstCovered(count);
    rig.Shoot(shot("last_card"));
}

/// Stands for an answer that won gems before the parts of a chest, as a daily free chest's may: no chest of the local
/// server holds gems, and every answer puts them first.
Task<bool> WinGemsBefore(std::vector<MyCard> parts) {
    constexpr int WonGems = 120;
    Rewards::Cards.push_back({.Type = MyCard::Gem, .Num = WonGems});
    Rewards::Cards.insert(Rewards::Cards.end(), parts.begin(), parts.end());
    co_return true;
}

/// A won chest, unlocked and opened from its slot: its cards come out one a tap, then stand together, and a last tap
/// gives the menu back with the balances grown by exactly the cards. Then an opening that starts with gems: the coins
/// or the gem of the first card stay under the stack without showing on any card laid over them.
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
    EXPECT_EQ(cards.front().Type, MyCard::Gold) << "a battle chest opens with its gold";
    const int chestLook = CardResourceMgr::Ins->BoxQuality;
    const Ref<OpenBoxSceneMgr> view = OpenBoxSceneMgr::Ins;
    TapThroughTheStack(rig, [this](std::string_view moment) { return Shot(moment); });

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
    std::vector<MyCard> parts = cards;
    std::erase_if(parts, [](const MyCard& card) { return card.Type == MyCard::Gold; });
    rig.Await(ChestReveal::OpenChest({.Quality = chestLook, .Request = [parts] { return WinGemsBefore(parts); }}));
    rig.WaitFor("ChestReveal");
    TapThroughTheStack(rig, [this](std::string_view moment) { return Shot(fmt::format("gems_{}", moment)); });
    rig.TapThroughReveal();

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
