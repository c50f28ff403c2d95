/*
 * Records each path that Resources is about to load, and checks that the card managers ask for
 * their models in order and without repeats.
 */
#include "ui/common/art/CardResourceMgr.h"

#include "assets/Resources.h"
#include "config/CfgMgr.h"
#include "engine/os/Device.h"
#include "tests/rig/Rig.h"
#include "ui/common/art/CrewCardResourceMgr.h"

#include <gmock/gmock.h>

namespace {

TEST(CardArt, LoadsOneCardAFrameAndEachModelOnce) {
    Rig rig({.Headless = true});
    CfgMgr::Open(Device::DataFolder(), "1.0.0");
    const Ref<CardResourceMgr> cards = Node::Create()->Add<CardResourceMgr>();
    const Ref<CrewCardResourceMgr> crew = Node::Create()->Add<CrewCardResourceMgr>();
    std::vector<std::string> loads;
    Resources::BeforeLoad.Join(cards, [&](std::string_view path) { loads.emplace_back(path); });

    cards->Cards = {
        {.Type = MyCard::Gold}, {.Type = 1, .Id = 1}, {.Type = 2, .Id = 1}, {.Type = MyCard::CaptainPice, .Id = 1}};
    // Three boxes of one kind must add a single path to the list.
    cards->Start(cards->LoadBoxObjs(CardResourceMgr::HolidayChest, 3));
    cards->Start(cards->LoadCardObjs());
    // Both starts have loaded one model each before a frame has passed; the other cards follow
    // during the steps below.
    EXPECT_EQ(loads.size(), 2u);
    rig.Step(4);
    // Asked for twice, but expected once in the list.
    crew->GetSpr("nobody");
    crew->GetSpr("nobody");
    EXPECT_THAT(loads, testing::ElementsAre("RewardItem/HolidayChest", "RewardItem/Coin", "RewardItem/Card1",
                                            "RewardItem/Card5", "CrewCards/nobody"));
    CfgMgr::Close();
}

} // namespace
