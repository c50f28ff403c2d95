/*
 * Opens the daily parts dialog for one ship and buys one of its four packs with gems. The purchase
 * is followed from the stored account to the dialog, the game's own list and the top bar, then
 * checked again after reopening. A second test empties the list to see how a ship without an entry
 * is shown.
 */
#include "config/CfgMgr.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "net/MainClient.h"
#include "tests/journeys/shop/ShopJourney.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/economy/shop/DailyPartsDialogMgr.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

constexpr int ShipId = 1;

/// As the ship screens open it.
void OpenDailyParts() {
    MenuMgr::Ins->ShowDialog("DailyPartsDialog")->Get<DailyPartsDialogMgr>()->Init(ShipId);
}

TEST(DailyParts, EachModulesPackIsBoughtOnceForGems) {
    GameRig rig;
    ShopJourney::EnterMenu(rig, [](Server::Account& account) { account.mutable_player()->set_gem(500); });
    rig.Await(MainClient::Ins->RefreshShop());
    OpenDailyParts();
    rig.WaitFor("DailyPartsDialog/Pack2/Btn");
    rig.RunFor(0.5f);
    rig.Shoot("shop/daily_parts");
    // The names keep the text's own colour and wear the ship's quality in their outline.
    const Ref<Text> name = rig.FindAll("DailyPartsDialog/Pack2/Name").front()->Get<LanguageLabel>()->GetText();
    const int quality = CfgMgr::GetRecordById<Config::ships>(ShipId)->quality();
    // Qualities count from 1 and the colours from 0, so a ship of quality 3 takes the colour at
    // index 2.
    EXPECT_EQ(name->OutlineColor, GameConfig::ShipNameColors.at(quality - 1));
    EXPECT_NE(name->GetColor(), GameConfig::ShipNameColors.at(quality - 1));
    // The price comes from the dialog itself, so the player must be charged exactly what was
    // shown.
    const int price = std::stoi(rig.TextOf("DailyPartsDialog/Pack2/Cost"));
    const std::string num = rig.TextOf("DailyPartsDialog/Pack2/Num");
    rig.Tap("DailyPartsDialog/Pack2/Btn");
    rig.RunUntil([&] { return rig.StoredAccount().player().gem() == 500 - price; });
    rig.RunFor(0.2f);
    EXPECT_EQ(rig.TextOf("DailyPartsDialog/Pack2/Num"), "×0");
    EXPECT_EQ(rig.TextOf("DailyPartsDialog/Pack1/Num"), num);
    EXPECT_FALSE(rig.FindAll("DailyPartsDialog/Pack2/Btn").front()->Get<Button>()->Interactable());
    // The state holds one flag per pack in order, and a 1 marks a bought one: here only Pack2.
    EXPECT_EQ(GameData::DailyShopPiceList.at(ShipId)->state(), "0,1,0,0");
    EXPECT_EQ(MenuMgr::Ins->GemText->PlainText(), std::to_string(500 - price));

    rig.PressBack();
    rig.RunUntil([&] { return !rig.IsShown("DailyPartsDialog"); });
    OpenDailyParts();
    rig.WaitFor("DailyPartsDialog/Pack2/Num");
    // The reopened dialog is filled anew, so the count must come from the kept state.
    EXPECT_EQ(rig.TextOf("DailyPartsDialog/Pack2/Num"), "×0");
}

TEST(DailyParts, AShipWithoutAPackShowsAllFourBought) {
    GameRig rig;
    ShopJourney::EnterMenu(rig);
    // With the list empty the ship has no entry at all, and the dialog must still open.
    GameData::DailyShopPiceList.clear();
    OpenDailyParts();
    rig.WaitFor("DailyPartsDialog/Pack1/Num");
    for (const char* pack : {"Pack1", "Pack2", "Pack3", "Pack4"}) {
        EXPECT_EQ(rig.TextOf(fmt::format("DailyPartsDialog/{}/Num", pack)), "×0") << pack;
    }
}

} // namespace
