/*
 * Previews one chest of the shop and sells it for gems. Init copies the chest's id and price, and
 * the purchase, the reveal and the drop preview all work from those copies. A successful purchase
 * starts IReveal, which refreshes the shop behind the dialog, plays the opening and then closes
 * the dialog.
 */
#include "ui/economy/shop/ShopBoxDialog.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "net/MainClient.h"
#include "rules/Chests.h"
#include "ui/common/art/CardResourceMgr.h"
#include "ui/economy/shop/ChestItemUI.h"
#include "ui/economy/shop/MayDropMgr.h"
#include "ui/economy/shop/ShopSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/ChestContentsView.h"
#include "ui/widgets/PaidAction.h"

REGISTER(ShopBoxDialog);

void ShopBoxDialog::Init(ChestItemUI& item) {
    Item = &item;
    Id = item.ChestId();
    Price = item.Price();
    Contents->Show(Id, GameData::MyArenaLv());
    NeedDiamond->SetText(std::to_string(Price));
    // Gems equal to the price are enough. The button is set only here, from the balance at the
    // time of the call.
    Btn->Get<Button>()->SetInteractable(GameData::MyPlayerInfo->gem >= Price);
}

void ShopBoxDialog::BtnOnclick() {
    Audio::Play(SoundMgr::ButtonOn);
    // Cleared before the request is sent, so that cards of an earlier chest do not mix with this
    // one's.
    CardResourceMgr::Ins->ClearCards();
    Paid->Run({.Cost = {Currency::Gems, Price},
               .Send = [this] { return IBuy(); },
               .OnSuccess = {this, [this] { Start(IReveal()); }},
               .ShowsRefusal = false});
}

Task<PaidOutcome> ShopBoxDialog::IBuy() {
    const auto result = co_await MainClient::Ins->BuyChest(Id);
    co_return PaidOutcome::Of(result, Msg::BuyChestA::Success);
}

Task<> ShopBoxDialog::IReveal() {
    const auto row = CfgMgr::GetRecordById<Config::chest>(Id);
    const int arena = GameData::MyArenaLv();
    // Without a row for the chest, look 1 and type 1 stand in, so a paid chest is still revealed.
    const int look = row ? Rules::AtArena(row->quality(), arena) : 1;
    GameData::OpenBoxType = GameData::TOpenBoxType_Shop;
    // The parts won show at once in the parts offers' counts.
    if (ShopSceneMgr::Ins) {
        ShopSceneMgr::Ins->RefreshParts();
        ShopSceneMgr::Ins->RefreshChests();
    }
    co_await MenuMgr::Ins->IRevealChest(CardResourceMgr::KindOf(row ? row->type() : 1), look);
    // Reached only when the reveal has finished, so the dialog stays in place during the opening.
    CloseAnim("");
}

void ShopBoxDialog::ShowMayDrop() {
    Audio::Play(SoundMgr::ButtonOn);
    if (const Ref<Node> preview = MenuMgr::Ins->ShowDialog("MayDropPanel")) {
        preview->Get<MayDropMgr>()->Init(Id);
    }
}
