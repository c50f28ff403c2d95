/*
 * Shows one row of the season shop table and carries its purchase from the tap to the reward's
 * animation. Init takes the id that the later steps use to find the row and the count left. Buy
 * checks the balance and hands the request to Paid, which ends in OnBought or OnRefused. The
 * counts live in GameData::SeasonShopState, shared with SeasonShopMgr, which refills them for a
 * new season.
 */
#include "ui/economy/shop/SeasonShopItemUI.h"
#include "ui/common/art/CardResourceMgr.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/Rewards.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "net/MainClient.h"
#include "rules/Chests.h"
#include "rules/RewardNumberings.h"
#include "ui/economy/pass/BpBoxDialogMgr.h"
#include "ui/economy/shop/SeasonShopMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/PaidAction.h"
#include "ui/widgets/RewardLook.h"
#include "ui/widgets/RewardView.h"

REGISTER(SeasonShopItemUI);

namespace {

// Gold is 2 and CrewTokens 3; a type outside these three is treated as a chest.
enum ItemKind { Gems = 1, Gold, CrewTokens };

} // namespace

void SeasonShopItemUI::Init(int id) {
    Id = id;
    // Ids count from 1 and rows from 0: item 3 is row 2, and its count is entry 2 of
    // SeasonShopState.
    const auto& item = CfgMgr::GetTable<Config::season_shop>()->records(id - 1);
    ItemType = item.type();
    ItemBg->Show(RewardNumberings::SeasonShop(item.type(), item.num(), item.chestid()));
    if (IsChest()) {
        ItemBg->OnDetails = {this, [this](const Reward&) {
                                 Audio::Play(SoundMgr::ButtonOn);
                                 ShowBoxDialog();
                             }};
    }
    Cost->SetText(std::to_string(item.token()));
    RemainingNum->SetText(std::to_string(Left()));
    CheckBtn();
}

int SeasonShopItemUI::Left() const {
    const auto& counts = GameData::SeasonShopState;
    // An id without an entry counts as sold out, so the button stays off while the counts are
    // still empty.
    return Id >= 1 && Id <= std::ssize(counts) ? counts.at(Id - 1) : 0;
}

bool SeasonShopItemUI::IsChest() const {
    return ItemType != Gems && ItemType != Gold && ItemType != CrewTokens;
}

void SeasonShopItemUI::ShowBoxDialog() {
    const auto& item = CfgMgr::GetTable<Config::season_shop>()->records(Id - 1);
    if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("BpBoxPanel")) {
        dialog->Get<BpBoxDialogMgr>()->Init(item.chestid(), RewardLook::Icon(ItemBg->Shown()));
    }
}

void SeasonShopItemUI::CheckBtn() {
    Btn->Get<Button>()->SetInteractable(Left() > 0);
}

void SeasonShopItemUI::Buy() {
    const auto& item = CfgMgr::GetTable<Config::season_shop>()->records(Id - 1);
    // The button looks only at the count left, so the balance is checked here; a balance equal to
    // the price passes.
    if (GameData::MyPlayerInfo->seasonToken < item.token()) {
        Audio::Play(SoundMgr::ErrorSound);
        MenuMgr::Ins->ShowTips("[[season_token_not_enough]]");
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    // ShowsRefusal is off because OnRefused shows its own tip.
    Paid->Run({.Cost = {Currency::SeasonToken, item.token()},
               .Send = [this] { return IBuy(); },
               .OnSuccess = {this, &SeasonShopItemUI::OnBought},
               .OnRefusal = {this, &SeasonShopItemUI::OnRefused},
               .ShowsRefusal = false});
}

Task<PaidOutcome> SeasonShopItemUI::IBuy() {
    if (IsChest()) {
        GameData::OpenBoxType = GameData::TOpenBoxType_SeasonShop;
        // Old cards are cleared before the request goes out, so that nothing arriving with the
        // answer is wiped.
        Rewards::Cards.clear();
    }
    const auto answer = co_await MainClient::Ins->BuySeasonShopItem(Id);
    co_return PaidOutcome::Of(answer.rlt(), Msg::BuySeasonShopItemA::Success);
}

// A refusal is toasted, by its own text where it has one and else by its name.
void SeasonShopItemUI::OnRefused(const PaidOutcome& outcome) {
    const bool isShort = outcome.Code == Msg::BuySeasonShopItemA::Err_NotEnoughToken;
    MenuMgr::Ins->ShowTips(isShort ? "[[season_token_not_enough]]" : outcome.Name);
}

void SeasonShopItemUI::OnBought() {
    if (Id >= 1 && Id <= std::ssize(GameData::SeasonShopState)) {
        // Lowered before the label and button are refreshed, since both read Left(): with 1 left,
        // the label turns to 0 and the button goes off.
        --GameData::SeasonShopState.at(Id - 1);
    }
    RemainingNum->SetText(std::to_string(Left()));
    CheckBtn();
    if (SeasonShopMgr::Ins) {
        SeasonShopMgr::Ins->RefreshToken();
    }
    if (ItemType == Gold) {
        MenuMgr::Ins->AnimationGetGold(ItemBg->GetNode(), false);
    } else if (ItemType == Gems) {
        MenuMgr::Ins->AnimationGetDiamond(ItemBg->GetNode(), 0, false);
    } else if (ItemType == CrewTokens) {
        MenuMgr::Ins->ShowTips("[[receive_success]]");
    } else {
        const auto& item = CfgMgr::GetTable<Config::season_shop>()->records(Id - 1);
        const auto chest = CfgMgr::GetRecordById<Config::chest>(item.chestid());
        const int arena = GameData::MyArenaLv();
        // A chest id without a row is still revealed, with look 1 and type 1.
        const int look = chest ? Rules::AtArena(chest->quality(), arena) : 1;
        MenuMgr::Ins->Start(MenuMgr::Ins->IRevealChest(CardResourceMgr::KindOf(chest ? chest->type() : 1), look));
    }
}
